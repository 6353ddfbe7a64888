/*
 * Fills one row of the sent or the received requests and reports its buttons through static events
 * shared by all rows. The current tab of the friends window decides which list of ids a row reads
 * and which buttons it shows. OnUpdateData takes the id at the row's index, looks up the record in
 * the account and keeps a copy in info, from which the click handlers later take the id. Init must
 * have run first, since it binds the labels and buttons that OnUpdateData sets.
 */
#include "social/friends/scroll_friend_requests.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "model/define/social_enums.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/friend_row_parts.h"
#include "social/friends/window_friends.h"
#include "ui/button.h"

using Utils::GetTableText;

namespace {

constexpr int kSentTab = 2;
constexpr int kReceivedTab = 3;

// Null on any other tab.
const std::vector<int64_t>* ListOfTab() {
    // A pointer to the window's own list, not a copy. IsInData and OnUpdateData both ask here, so
    // the bounds and the contents come from the same list.
    if (WINDOW_FRIENDS::_curTabIdx == kSentTab) return &WINDOW_FRIENDS::sentfriendList();
    if (WINDOW_FRIENDS::_curTabIdx == kReceivedTab) return &WINDOW_FRIENDS::receivedfriendList();
    return nullptr;
}

}  // namespace

ActionList<int64_t, int>& Scroll_FriendRequests::onClickPicture() {
    static ActionList<int64_t, int> event;
    return event;
}

ActionList<int64_t, bool>& Scroll_FriendRequests::onClickDeleteFriend() {
    static ActionList<int64_t, bool> event;
    return event;
}

ActionList<int64_t, bool>& Scroll_FriendRequests::onClickAcceptFriend() {
    static ActionList<int64_t, bool> event;
    return event;
}

void Scroll_FriendRequests::Init(int) {
    _strObjectName = node()->name;
    _u2sRootBg = node()->GetComponent<Ux2DSprite>();
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), _strObjectName);
    _ulName = node()->Get<UxLabel>("Label");
    _ulLevel = node()->Get<UxLabel>("Level/Label_Level");
    _ulRequest = node()->Get<UxLabel>("Label_Request");
    _goBtnCancel = node()->Get("BtnCancel");
    _goBtnAccept = node()->Get("BtnAccept");
    _goBtnDecline = node()->Get("BtnDecline");

    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_FriendRequests::OnClickProfileIMG},
                       {.addScaleAni = false});
    UI::Button::Attach(_goBtnCancel, {this, &Scroll_FriendRequests::OnButtonDown_Cancel}, {});
    // Declining shares the handler of cancelling: both end in onClickDeleteFriend, and the tab
    // decides which of the two buttons is visible.
    UI::Button::Attach(_goBtnDecline, {this, &Scroll_FriendRequests::OnButtonDown_Cancel}, {});
    UI::Button::Attach(_goBtnAccept, {this, &Scroll_FriendRequests::OnButtonDown_Accept}, {});

    _goBtnCancel->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_CANCEL));
    _goBtnAccept->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_ACCEPT));
    _goBtnDecline->Get<UxLabel>("Label")->set_text(GetTableText(Localize::BUTTON_DECLINE));
    _ulName->set_text("");
}

bool Scroll_FriendRequests::IsInData(int index) {
    const std::vector<int64_t>* list = ListOfTab();
    // The null test comes first, so on any other tab no index is in the data.
    return list && index >= 0 && index < std::ssize(*list);
}

void Scroll_FriendRequests::OnUpdateData() {
    const std::vector<int64_t>* list = ListOfTab();
    // On a tab without requests the row keeps what it showed before.
    if (!list) return;
    const bool isSent = WINDOW_FRIENDS::_curTabIdx == kSentTab;
    _goBtnCancel->SetActive(isSent);
    _goBtnAccept->SetActive(!isSent);
    _goBtnDecline->SetActive(!isSent);

    // The list holds ids alone; the details are in myfriendInfo, which must have a record for each
    // id listed, as the result is dereferenced at once.
    info = *DB::Account().myfriendInfo[list->at(indexOfData())];
    if (_u2sRootBg) _u2sRootBg->set_color(FriendRow::BASE_BACK_COLOR);
    const auto status = FRIEND_STATUS{info.m_byStatus};
    // Either direction of a star request gets the star colour and text. The base colour was set
    // just before, so a reused row does not keep the star colour for a plain request.
    if (status == FRIEND_STATUS::SENT_STARFRIEND || status == FRIEND_STATUS::RECEIVED_STARFRIEND) {
        if (_u2sRootBg) _u2sRootBg->set_color(FriendRow::STAR_BACK_COLOR);
        _ulRequest->set_text(GetTableText(Localize::BUTTON_STAR_FRIEND_REQUEST));
    } else {
        _ulRequest->set_text(GetTableText(Localize::BUTTON_FRIEND_REQUEST));
    }
    picture_.Show(info.m_CharInfo, info.m_usn);
    _ulName->set_text(FriendRow::Literal(info.m_szNickName));
    _ulLevel->set_text(ToText(info.m_wLevel));
}

void Scroll_FriendRequests::OnClickProfileIMG() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickPicture().Raise(info.m_usn, indexOfData());
}

void Scroll_FriendRequests::OnButtonDown_Cancel() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickDeleteFriend().Raise(info.m_usn, false);
}

void Scroll_FriendRequests::OnButtonDown_Accept() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickAcceptFriend().Raise(info.m_usn, false);
}
