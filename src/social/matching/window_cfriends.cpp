/*
 * Fetches the friend list each time the window opens, shows the online friends as scroll rows, and
 * turns a row's invite into a request. Opening starts GetFriendList, which blanks the widgets,
 * waits for the request and then fills _MatchingList, the count label and the empty message from
 * one CoupleFriends::Collect result. A row's tap comes back through OnClick_Invite, which puts up
 * the waiting window and starts the request. OnInviteCallBack later takes that window down and
 * handles the outcome.
 */
#include "social/matching/window_cfriends.h"

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/lobby/matching.h"
#include "platform/core/enum_names.h"
#include "platform/widgets/ux_label.h"
#include "social/matching/couple_friends.h"
#include "social/matching/scroll_couple_rows.h"
#include "social/matching/window_cwaiting.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr int kRows = 8;

}  // namespace

// The list is a function-local static, so the whole program shares it and it outlives the window;
// GetFriendList clears and refills it.
std::vector<Ref<FRIEND_INFO>>& WINDOW_CFriends::_MatchingList() {
    static std::vector<Ref<FRIEND_INFO>> list;
    return list;
}

void WINDOW_CFriends::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_otherProfile = WINDOW_OtherProfile::Regist();
    // Registered here because OnClick_Invite later opens and looks up the waiting window by its
    // key alone.
    Window_Waiting = WINDOW_CWaiting::Regist();
    const Handle<Node> bg = node()->Get("Bg");
    _scroll = UI::Scroll::AttachBase<Scroll_MatchingFriends>(
        bg->Get("Scroll View"), {.rowCount = kRows, .listParent = this, .itemName = "Player"});
    // The handler is static to the row class rather than held by this scroll, so this assignment
    // replaces any earlier target.
    Scroll_MatchingFriends::OnClick_Invite() = {this, &WINDOW_CFriends::OnClick_Invite};
    _Friend_Count = bg->Get<UxLabel>("Label");
    _FriendEmptyTex = bg->Get<UxLabel>("EmptyMessage");
    _FriendEmptyTex->set_text(GetTableText(Localize::COUPLE_SLOT_NO_FRIEND));
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_CFriends::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_CFriends::OnEscape});
    UI::Button::Attach(bg->Get("BtnInvite"), {this, &WINDOW_CFriends::FBInviteFriend});
}

void WINDOW_CFriends::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRoutine(GetFriendList());
}

void WINDOW_CFriends::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_CFriends::OnEscape() {
    GUIController::instance()->CloseWindow(key());
}

Routine WINDOW_CFriends::GetFriendList() {
    // The list and the empty message both stay hidden during the wait, so neither old rows nor an
    // early "no friend" text shows.
    _scroll->node()->SetActive(false);
    _FriendEmptyTex->node()->SetActive(false);
    _Friend_Count->set_text(CoupleFriends::CountText(0, 0));
    _MatchingList().clear();
    co_yield GameInfoControl::instance()->GetFriendListInfo();

    CoupleFriends::Invitable friends = CoupleFriends::Collect();
    // Counted before the move below, after which friends.online has no dependable contents;
    // friends.all is not moved and still serves the label.
    const int online = static_cast<int>(friends.online.size());
    _MatchingList() = std::move(friends.online);
    _scroll->node()->SetActive(online > 0);
    _scroll->Reset();
    _Friend_Count->set_text(CoupleFriends::CountText(online, friends.all));
    _FriendEmptyTex->node()->SetActive(online == 0);
    // A count equal to kRowsWithoutDrag still keeps the list fixed; one more row lets it drag.
    const bool drags = online > CoupleFriends::kRowsWithoutDrag;
    _scroll->set_enabled(drags);
    _scroll->scrollView()->set_enabled(drags);
}

void WINDOW_CFriends::OnClick_Invite(Ref<FRIEND_INFO> friendInfo) {
    GUIController::instance()->OpenWindow(WINDOW_KEY::waiting);
    if (const auto waiting = GUIController::instance()->GetWindow<WINDOW_CWaiting>(WINDOW_KEY::waiting)) {
        waiting->SetLabel(GetTableText(Localize::MATCHING_WAITING_FRIEND_TEXT));
        // Must follow the opening. With the button hidden, the waiting window ignores escape and
        // goes away through OnInviteCallBack or its automatic cancel.
        waiting->IsCancel(false);
    }
    // Sent even if no waiting window was found. friendInfo must not be null, as it is dereferenced
    // here.
    GameAccessControl::instance()->Start_FriendTogether(*friendInfo,
                                                        {this, &WINDOW_CFriends::OnInviteCallBack});
}

void WINDOW_CFriends::FBInviteFriend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GameInfoControl::FBInviteFriend();
}

void WINDOW_CFriends::OnInviteCallBack(uint8_t result) {
    using enum CLLSStartSlotMatchingTogetherFriendAck::ResultType;
    const auto kind = CLLSStartSlotMatchingTogetherFriendAck::ResultType{result};
    // Closed first and for every result, so that a message box does not share the screen with the
    // waiting window.
    GUIController::instance()->CloseWindow(WINDOW_KEY::waiting);
    if (kind == RET_START_SLOT_MATCHING_TOGETHER_FRIEND_ALREADY_INVITEED) {
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::COUPLE_SLOT_ALREADY_INVITE),
                                              GetTableText(Localize::BUTTON_OK));
    } else if (kind == RET_START_SLOT_MATCHING_TOGETHER_FRIEND_INVITE_REJECT) {
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::COUPLE_SLOT_INVITE_REJECTED),
                                              GetTableText(Localize::BUTTON_OK));
    } else {
        Debug::LogError(std::string(EnumName(kind)));
    }
}
