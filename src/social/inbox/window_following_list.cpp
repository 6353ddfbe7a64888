/*
 * Lets the player pick a friend as the receiver of a mail. Opening the window starts a job that
 * fetches the friends into a static list and fills the cells from it over several frames. OK
 * searches the cells for a tick, stores that friend in the lobby data and raises
 * onClickFollowListOK before closing; cancel closes without touching the receiver.
 */
#include "social/inbox/window_following_list.h"

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/lobby.h"
#include "model/define/localize.h"
#include "net/records/friend_records.h"
#include "platform/widgets/ux_label.h"
#include "social/inbox/scroll_inbox_following_item.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 5;

}  // namespace

// The list belongs to no window instance, so cells can read it without a handle. It is created
// empty at the first call, and the reference allows it to be replaced as a whole.
std::vector<Ref<FRIEND_INFO>>& WINDOW_FollowingList::friendList() {
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

Handle<WINDOW_FollowingList> WINDOW_FollowingList::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_FollowingList>(
        "ui/windows/window_inbox", "WINDOW_FollowingList", WINDOW_KEY::followinglist);
}

void WINDOW_FollowingList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(bg->Get("BtnCancel"), {this, &WINDOW_FollowingList::OnButtonDown_Close});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_FollowingList::OnButtonDown_Close});
    UI::Button::Attach(bg->Get("BtnOK"), {this, &WINDOW_FollowingList::OnButtonDown_OK});
    _scroll = UI::Scroll::AttachBase<Scroll_InboxFollowingItem>(
        bg->Get("Scroll View"),
        {.rowCount = kRows, .columnCount = kColumns, .listParent = this, .itemName = "Player_"});
    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::TITLE_FRIEND_LIST));
    bg->Get<UxLabel>("BtnCancel/Label")->set_text(GetTableText(Localize::BUTTON_CANCEL));
    bg->Get<UxLabel>("BtnOK/Label")->set_text(GetTableText(Localize::BUTTON_OK));
}

void WINDOW_FollowingList::OpenWindow() {
    WINDOWBase::OpenWindow();
    Job::Make(coOpenWindow());
}

Routine WINDOW_FollowingList::coOpenWindow() {
    MainScene::instance()->SetActiveLoadingCircle(true);
    // Gives up a frame with the loading circle on before the friends are gathered.
    co_yield NextFrame;
    // Cells refuse every index while this is set, so it must be cleared, and the list filled,
    // before the scroll is reset.
    isInit = false;
    friendList() = GameInfoControl::GetFriendList(true, false);
    // The rows fill one a frame.
    _scroll->ResetWithDataStartIndex(0);
    for (int index = 0; index < static_cast<int>(friendList().size()); ++index) {
        _scroll->UpdateScrollItemData(index, true);
        co_yield NextFrame;
    }
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_FollowingList::OnButtonDown_OK() {
    // The loop does not stop at a tick: should several cells be ticked, the last one visited
    // becomes the receiver. A cell that was never filled has no friend and is passed over. With no
    // tick, the receiver stays what it was.
    for (const Handle<Scroll_InboxFollowingItem>& row :
         node()->Get("Bg/Scroll View")->GetComponentsInChildren<Scroll_InboxFollowingItem>(Search::All)) {
        if (row->GetToggleValue() && row->GetSlotCellInfo())
            DB::Lobby().inboxMailReceiver.set_value(row->GetSlotCellInfo());
    }
    onClickFollowListOK.Raise();
    GUIController::instance()->CloseWindow(WINDOW_KEY::followinglist);
}

void WINDOW_FollowingList::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(WINDOW_KEY::followinglist);
}
