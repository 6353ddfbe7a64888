/*
 * Lists the friends who are logged in and keeps the ids of those ticked. Opening refills the
 * static list that the rows index into, then resets the scroll. Row toggles edit the chosen ids in
 * the window model, where rows read them back when redrawn. Closing clears them, so each opening
 * starts with nobody ticked.
 */
#include "social/invite/window_invite_list.h"

#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/records/friend_records.h"
#include "platform/widgets/ux_label.h"
#include "social/invite/scroll_sns_friend_item.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 5;

}  // namespace

// One list for the whole program, so that the rows can reach it without a pointer to the window.
// It keeps its entries after closing, until the next opening replaces them.
std::vector<Ref<FRIEND_INFO>>& WINDOW_InviteList::friendList() {
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

Handle<WINDOW_InviteList> WINDOW_InviteList::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_InviteList>(
        "ui/windows/window_invitelist", "WINDOW_InviteList", WINDOW_KEY::invitelist);
}

void WINDOW_InviteList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    message = node()->Get<UxLabel>("Bg/Message");
    message->set_text(Utils::GetTableText(Localize::INVITE_NOTONLINE));
    message->node()->SetActive(false);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_InviteList::OnClickClose},
                       {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_InviteList::OnClickClose});
    UI::Button::Attach(node()->Get("Bg/BtnInvite"), {this, &WINDOW_InviteList::OnClickInvite});
    scroll = UI::Scroll::AttachBase<Scroll_SnsFriendItem>(
        node()->Get("Bg/Scroll View"),
        {.rowCount = kRows, .columnCount = kColumns, .listParent = this, .itemName = "Player_"});
    // The search covers the rows that the scroll has just made, so it has to follow AttachBase.
    for (const Handle<Scroll_SnsFriendItem>& row :
         node()->Get("Bg/Scroll View")->GetComponentsInChildren<Scroll_SnsFriendItem>(Search::All)) {
        // Removing first keeps a row from being subscribed twice, which would report each tick two
        // times.
        row->onClickToggle.Remove(this, &WINDOW_InviteList::OnClickToggle);
        row->onClickToggle.Add(this, &WINDOW_InviteList::OnClickToggle);
    }
}

void WINDOW_InviteList::OpenWindow() {
    WINDOWBase::OpenWindow();
    friendList() = GameInfoControl::GetFriendList(true, false);
    // A login state of 0 counts as offline. The filter runs before the message and the scroll are
    // updated, since both depend on what is left.
    std::erase_if(friendList(), [](const Ref<FRIEND_INFO>& info) { return info->m_byLoginState == 0; });
    message->node()->SetActive(friendList().empty());
    scroll->ResetWithDataStartIndex(0);
    scroll->UpdateAllScrollItemsData();
}

void WINDOW_InviteList::CloseWindow() {
    WINDOWBase::CloseWindow();
    DB::Window().followingIndiceForIgnoreInviteList.Clear();
}

void WINDOW_InviteList::OnClickToggle(int64_t usn, bool isOn) {
    auto& chosen = DB::Window().followingIndiceForIgnoreInviteList;
    if (isOn) {
        // An id is stored once even if its row reports "on" repeatedly, so a single "off" takes it
        // out.
        if (!chosen.Contains(usn)) chosen.Add(usn);
    } else {
        chosen.Remove(usn);
    }
}

void WINDOW_InviteList::OnClickClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(WINDOW_KEY::invitelist);
}

void WINDOW_InviteList::OnClickInvite() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Comes before the close, because CloseWindow clears the ticked ids.
    GameAccessControl::instance()->InviteMyRoom();
    GUIController::instance()->CloseWindow(WINDOW_KEY::invitelist);
}
