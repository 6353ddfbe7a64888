/*
 * Draws one star-friend gift as a list row: the sender's name and picture, and the chips in the
 * gift. IsInData picks the row's records by index, and OnUpdateData draws from what it stored, so
 * it has to run first. A tap raises one event shared by all rows, carrying the sender's user
 * number.
 */
#include "social/scroll_star_friend_gift_item.h"

#include "flow/info/game_info_control.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/table.h"
#include "model/tables/avatar_records.h"
#include "net/records/friend_records.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"

namespace {

// A missing item is simply not chips, so the result of a failed table lookup can be passed in
// directly.
bool IsChips(const Ref<VIPCharacterItem>& item) {
    return item && item->moneyType == MONEY_TYPE::NONE && item->itemShopName_ENG == "Chip";
}

}  // namespace

ActionList<int64_t>& Scroll_StarFriendGiftItem::onClickPicture() {
    static ActionList<int64_t> event;
    return event;
}

void Scroll_StarFriendGiftItem::Init(int) {
    node()->Get<UxLabel>("Label_Name")->set_text("");
    UI::Button::Attach(node(), {this, &Scroll_StarFriendGiftItem::OnClickProfileIMG},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

bool Scroll_StarFriendGiftItem::IsInData(int index) {
    const auto& mails = DB::Lobby().StarFriendGiftMessage;
    const auto& looks = DB::Account().starFriendGiftInfos;
    // The gifts and the senders' looks are two lists read at the same index, so the index must lie
    // within both: with 5 gifts and 4 looks, index 4 has no row.
    const bool exists = index >= 0 && index < mails.count() && index < looks.count();
    mailInfo = exists ? mails[index] : nullptr;
    characterInfo = exists ? looks[index] : nullptr;

    const int64_t sender = exists ? mailInfo->m_usn_Sender : 0;
    // The picture is reloaded only when the sender changes. Going from sender 7 to 9 marks it due,
    // while refreshing 7 with 7 does not.
    if (std::exchange(m_usn_Sender, sender) != sender) isPictureDue_ = true;
    return exists;
}

void Scroll_StarFriendGiftItem::OnUpdateData() {
    // The mark is cleared only when there is a character to draw; without one the picture stays
    // due for a later update.
    if (characterInfo && std::exchange(isPictureDue_, false)) LoadCharacterImg(*characterInfo, m_usn_Sender);
    if (!mailInfo) return;

    // Escaped so that markup typed into a nickname appears as plain characters.
    node()->Get<UxLabel>("Label_Name")->set_text(UxText::Escape(mailInfo->m_szSenderNickName));
    const auto chips = node()->Get<UxLabel>("Label_Chips");
    for (const int index : mailInfo->m_arrItemList) {
        if (const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(index); IsChips(item))
            chips->set_text(Utils::GetMoneyStringWithColor(chips, item->price, INCREASETYPE::CHIP_SHORT));
    }
}

void Scroll_StarFriendGiftItem::LoadCharacterImg(const CHARACTER_INFO& info, int64_t usn) {
    const Handle<Node> picture = node()->Get("BgIMG/IMG");
    GameInfoControl::LoadCharacterImg(info, usn, node()->Get("BgIMG/IMG_Blank"), picture,
                                      picture->GetComponent<UxTexture>(), node()->name);
}
