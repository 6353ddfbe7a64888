/*
 * Shows how far the player has come in the buddy invite event. Init finds the marks and labels of
 * both groups of steps; each opening then asks the lobby server for the rewards and switches on
 * the marks it lists. Once the list has been answered, a second routine checks every second
 * whether inviting is still open. Closing runs the callback left by whoever opened the window.
 */
#include "social/buddy/window_social_buddy_event.h"

#include "flow/info/general_share.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/buddies.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "social/buddy/buddy_event_time.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// The bracketed codes colour the count differently from the 50 behind it.
constexpr std::string_view kCountOutOf50 = "[fffbaa]{0}[6c8eff]/50";
// Reward types 1 to 5 are the steps of buddies brought in, 11 to 15 those of their levels.
constexpr int kFirstCountStep = 1;
// Type 13 is the third level step: 13 less 11 gives index 2 in the arrays.
constexpr int kFirstLevelStep = 11;

}  // namespace

Handle<WINDOW_SocialBuddyEvent> WINDOW_SocialBuddyEvent::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_SocialBuddyEvent>(
        "ui/windows/window_friends", "WINDOW_Buddy", WINDOW_KEY::Social_buddy_event);
}

void WINDOW_SocialBuddyEvent::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    // Nodes are numbered from 1 and the arrays from 0, so List1 lands at index 0.
    for (int step = 0; step < kSteps; ++step) {
        objBuddyCountEventComplete.at(step) = bg->Get(Format("Events/1/List{0}/Complete", step + 1));
        const Handle<Node> level = bg->Get(Format("Events/2/List{0}", step + 1));
        objBuddyLevelUpEventComplete.at(step) = level->Get("Complete");
        lblBuddyLevelUpText.at(step) = level->Get<UxLabel>("Label_Buddies");
        // The reply may leave out a level step, so each label starts at 0 of 50.
        lblBuddyLevelUpText.at(step)->set_text(Format(kCountOutOf50, 0));
    }
    btnInvite =
        UI::Button::Attach(bg->Get("BtnInvite"), {this, &WINDOW_SocialBuddyEvent::OnButtonDown_InviteFriend});
    btnClose = UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_SocialBuddyEvent::OnButtonDown_Close});
}

void WINDOW_SocialBuddyEvent::OpenWindow() {
    WINDOWBase::OpenWindow();
    StartRoutine(OpenWindow_Routine());
}

void WINDOW_SocialBuddyEvent::CloseWindow() {
    WINDOWBase::CloseWindow();
    // The callback is taken out before it runs. It therefore runs once, and one that it sets
    // itself is kept for the next closing.
    if (const Action<> then = std::exchange(onCloseCallBack, nullptr)) then();
}

// Waits for the reward list and then marks the steps. Without an answer the marks stay as they
// were, and the check of the invite button is not started.
Routine WINDOW_SocialBuddyEvent::OpenWindow_Routine() {
    const auto reply = New<CLLSSocialFriendInviteEventRewardListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSocialFriendInviteEventRewardListReq>(), reply);
    if (!reply->answered()) co_return;
    // Marks are only ever added while the window lives.
    for (const SOCIAL_FRIEND_INVITE_EVENT_REWARD& reward : reply->m_eventRewardList) {
        // Types outside both ranges, such as 6 or 16, are passed over, which also keeps the index
        // within the arrays.
        const int type = reward.m_eventRewardType;
        if (type >= kFirstCountStep && type < kFirstCountStep + kSteps) {
            objBuddyCountEventComplete.at(type - kFirstCountStep)->SetActive(true);
        } else if (type >= kFirstLevelStep && type < kFirstLevelStep + kSteps) {
            objBuddyLevelUpEventComplete.at(type - kFirstLevelStep)->SetActive(true);
            lblBuddyLevelUpText.at(type - kFirstLevelStep)->set_text(Format(kCountOutOf50, reward.m_count));
        }
    }
    StartRoutine(IsVisibleInviteButton_Routine());
}

Routine WINDOW_SocialBuddyEvent::IsVisibleInviteButton_Routine() {
    while (true) {
        // Once inviting has ended, the button stays off while the window lives.
        if (!BuddyEventTime::IsInviting()) btnInvite->SetState(UxButtonColor::State::Disabled, true);
        // The event's end is noticed within about a second.
        co_yield Seconds(1);
    }
}

void WINDOW_SocialBuddyEvent::OnButtonDown_InviteFriend() {
    GeneralShare::RequestSocialFriend();
}

void WINDOW_SocialBuddyEvent::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::Social_buddy_event);
}
