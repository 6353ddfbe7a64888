/*
 * Lists the buddies the player brought in and lets him send gifts to one or to all of them. The
 * window and its rows read one static list, which OpenWindow_Routine replaces with the server's
 * answer; ShowList then refreshes the rows and starts the checks of the two buttons. Gift routines
 * run as jobs, write the new gift times and counts back into the list, and rows and buttons pick
 * these up from there. Each row also rechecks its own gift state every second.
 */
#include "social/buddy/window_social_buddy_list.h"

#include <algorithm>

#include "flow/info/general_share.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/buddies.h"
#include "platform/core/date_time.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "social/buddy/buddy_event_time.h"
#include "social/buddy/window_social_buddy_event.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

using Utils::GetTableText;

namespace {

constexpr int kRows = 9;
constexpr std::string_view kDate = "MM-dd-yyyy";

void Tell(std::string text) {
    MainScene::instance()->ShowMessageBox(std::move(text), GetTableText(Localize::BUTTON_OK));
}

// The text sent along with a gift, carrying the sender's own nickname.
std::string GiftText() {
    return Format(GetTableText(Localize::SOCIAL_FRIEND_RECV_GIFT_MSG), DB::Account().nickname.value());
}

// The node needs its button attached already, which Init does for each node passed here.
void SetEnabled(const Handle<Node>& button, bool isEnabled) {
    button->GetComponent<UI::Button>()->SetState(
        isEnabled ? UxButtonColor::State::Normal : UxButtonColor::State::Disabled, true);
}

}  // namespace

// One list for the window and all rows. It is returned by reference, so that assigning to it
// replaces the list for all of them. Null means that none has been loaded or that the last request
// went unanswered.
Ref<std::vector<SOCIAL_FRIEND_INVITE_INFO>>& WINDOW_SocialBuddyList::m_socialFriendInviteList() {
    static Ref<std::vector<SOCIAL_FRIEND_INVITE_INFO>> list;
    return list;
}

// A gift is possible while the count is below the limit and the waiting time is over; a gift time
// equal to the server time already counts as over. The rows decide by the same two conditions, so
// both places have to change together.
bool WINDOW_SocialBuddyList::CanGetGift(const SOCIAL_FRIEND_INVITE_INFO& buddy) {
    return buddy.socialGiftCount < MAX_SEND_GIFT_COUNT &&
           buddy.socialGiftTime - UTCTimer::instance().serverTime() <= 0;
}

Handle<WINDOW_SocialBuddyList> WINDOW_SocialBuddyList::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_SocialBuddyList>(
        "ui/windows/window_friends", "WINDOW_BuddyList", WINDOW_KEY::Social_buddy_list);
}

void WINDOW_SocialBuddyList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_objRewardDetail = bg->Get("Wbg/BtnDetails");
    m_lblAcceptedTotalCount = bg->Get<UxLabel>("Wbg/Label_Number");
    m_objInvite = bg->Get("Btn_Invite");
    m_objClose = bg->Get("BtnClose");
    m_objSendGiftAll = bg->Get("BBg/BtnGiftAll");
    m_lableEventPeriod = bg->Get<UxLabel>("BBg/Label");
    UI::Button::Attach(m_objRewardDetail, {this, &WINDOW_SocialBuddyList::OnButtonDown_RewardDetail});
    UI::Button::Attach(m_objInvite, {this, &WINDOW_SocialBuddyList::OnButtonDown_InviteFriend});
    UI::Button::Attach(m_objClose, {this, &WINDOW_SocialBuddyList::OnButtonDown_Close});
    UI::Button::Attach(m_objSendGiftAll, {this, &WINDOW_SocialBuddyList::OnButtonDown_SendGiftAll});
    m_lableEventPeriod->set_text(GetTableText(Localize::SOCIAL_FRIEND_EVENT_PERIOD));
    // Needs the class of the rows, which then find their own data by index in the static list.
    m_scrollBuddyList = UI::Scroll::AttachBase<Scroll_SocialBuddy>(
        bg->Get("WBg/List"), {.rowCount = kRows, .pivot = Pivot::TopLeft});
}

void WINDOW_SocialBuddyList::OpenWindow() {
    WINDOWBase::OpenWindow();
    ShowList();
}

void WINDOW_SocialBuddyList::CloseWindow() {
    WINDOWBase::CloseWindow();
}

// Shows what the static list holds now, without asking the server. A null list counts as 0
// buddies.
void WINDOW_SocialBuddyList::ShowList() {
    const auto& buddies = m_socialFriendInviteList();
    m_lblAcceptedTotalCount->set_text(
        Format(GetTableText(Localize::SOCIAL_FRIEND_TOTAL_COUNT), buddies ? buddies->size() : 0));
    m_scrollBuddyList->UpdateAllScrollItemsData();
    StartRoutine(CheckSendAllGiftButton_Routine());
    StartRoutine(CheckInviteButton_Routine());
}

// Asks the server for the buddies and shows them. A new vector is made each time, so a gift
// routine still waiting keeps the one it started with.
Routine WINDOW_SocialBuddyList::OpenWindow_Routine() {
    const auto reply = New<CLLSSocialFriendInviteListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSocialFriendInviteListReq>(), reply);
    m_socialFriendInviteList() =
        reply->answered() ? New<std::vector<SOCIAL_FRIEND_INVITE_INFO>>(reply->m_socialFriendInviteList)
                          : nullptr;
    ShowList();
}

Routine WINDOW_SocialBuddyList::CheckSendAllGiftButton_Routine() {
    while (true) {
        // Looked up anew on every round, because the list may have been replaced or a waiting time
        // may have run out since the last one.
        const auto& buddies = m_socialFriendInviteList();
        // Disabled as well when there is nobody.
        const bool anyone = buddies && std::ranges::any_of(*buddies, &CanGetGift);
        SetEnabled(m_objSendGiftAll, anyone);
        co_yield Seconds(1);
    }
}

Routine WINDOW_SocialBuddyList::CheckInviteButton_Routine() {
    while (true) {
        // Only ever switches the button off; nothing here switches it back on.
        if (!BuddyEventTime::IsInviting()) SetEnabled(m_objInvite, false);
        co_yield Seconds(1);
    }
}

void WINDOW_SocialBuddyList::OnButtonDown_InviteFriend() {
    GeneralShare::RequestSocialFriend();
}

void WINDOW_SocialBuddyList::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::Social_buddy_list);
}

void WINDOW_SocialBuddyList::OnButtonDown_RewardDetail() {
    // The window has to be registered before it can be opened by its key.
    WINDOW_SocialBuddyEvent::Regist();
    // Closed first, so that an event window still open starts over and asks for its rewards again.
    GUIController::instance()->CloseWindow(WINDOW_KEY::Social_buddy_event);
    GUIController::instance()->OpenWindow(WINDOW_KEY::Social_buddy_event);
}

// As jobs, so that the loading circle goes whatever happens to the list meanwhile.
void WINDOW_SocialBuddyList::OnButtonDown_SendGiftAll() {
    Job::Make(SendGiftAll_Routine());
}

// Sends one request for all buddies, then writes the answer into the list. Anything but a success
// ends without a message and leaves the list unchanged.
Routine WINDOW_SocialBuddyList::SendGiftAll_Routine() {
    // A Ref of its own keeps this vector alive during the wait, even if the shared list is
    // replaced meanwhile.
    const Ref<std::vector<SOCIAL_FRIEND_INVITE_INFO>> buddies = m_socialFriendInviteList();
    if (!buddies) co_return;
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSStarFriendGiftAck>();
    // The gift to all passes true and usn 0, where SendGift_Routine passes false and the buddy's
    // usn.
    co_yield LobbyServerUtil::Send_Routine(New<CLLSStarFriendGiftReq>(true, true, 0, GiftText()), reply);
    // Comes before the result is checked, so that a failed request removes the circle too.
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (!reply->answered() || reply->m_Result != CLLSStarFriendGiftAck::ResultType::SUCCESS) co_return;

    for (const FRIEND_GIFT_INFO& gift : reply->m_iDayInitFriendList) {
        const auto buddy = std::ranges::find(*buddies, gift.usn, &SOCIAL_FRIEND_INVITE_INFO::usn);
        // The answer may name someone who is not in this list. Buddies it does not name keep their
        // time and count.
        if (buddy == buddies->end()) continue;
        buddy->socialGiftTime = reply->m_DayInitTime;
        buddy->socialGiftCount = gift.giftCount;
    }
    // Refreshes the rows at once, without waiting for their own timers.
    m_scrollBuddyList->UpdateAllScrollItemsData();
    Tell(GetTableText(Localize::SOCIAL_FRIEND_SEND_ALL_GIFT_MSG));
}

using Row = WINDOW_SocialBuddyList::Scroll_SocialBuddy;

void Row::Init(int) {
    m_labelNumber = node()->Get<UxLabel>("Label_No");
    m_labelName = node()->Get<UxLabel>("Label_Name");
    m_labelJoinDate = node()->Get<UxLabel>("Label_Join");
    m_labelLoginDate = node()->Get<UxLabel>("Label_Login");
    m_labelLevel = node()->Get<UxLabel>("Label_Level");
    m_objRemainTime = node()->Get("Cooltime");
    m_labelRemainTime = m_objRemainTime->Get<UxLabel>("Label");
    m_objComplete = node()->Get("Complete");
    m_objSendGift = node()->Get("BtnGift");
    UI::Button::Attach(m_objSendGift, {this, &Row::OnButtonClick_SendGift});
}

// A null list has no rows at all, so the methods that check this first may use the list without a
// test of their own.
bool Row::IsInData(int index) {
    const auto& buddies = WINDOW_SocialBuddyList::m_socialFriendInviteList();
    return buddies && index >= 0 && index < static_cast<int>(buddies->size());
}

void Row::OnUpdateData() {
    if (!IsInData(indexOfData())) return;
    const SOCIAL_FRIEND_INVITE_INFO& buddy =
        WINDOW_SocialBuddyList::m_socialFriendInviteList()->at(indexOfData());
    // Rows are numbered from 1 for the player.
    m_labelNumber->set_text(ToText(indexOfData() + 1));
    m_labelName->set_text(buddy.nickName);
    m_labelJoinDate->set_text(Utils::Int64ToDateTime(buddy.createTime).ToString(kDate));
    m_labelLoginDate->set_text(Utils::Int64ToDateTime(buddy.loginTime).ToString(kDate));
    m_labelLevel->set_text(ToText(buddy.level));
    ChangeSendGiftButtonState();
}

// The timer is started on each activation, after the base class has done its part.
void Row::OnActivated() {
    UI::ScrollItem::OnActivated();
    StartRoutine(UpdateTimer_Routine());
}

Routine Row::UpdateTimer_Routine() {
    while (true) {
        // Waits first, as OnUpdateData sets the state itself when the row gets its data.
        co_yield Seconds(1);
        ChangeSendGiftButtonState();
    }
}

// Shows exactly one of three things: the completion mark, the gift button or the time left. The
// mark wins whatever the time: at the limit it is shown even with 90 seconds remaining, and below
// the limit those 90 seconds show the timer.
void Row::ChangeSendGiftButtonState() {
    // The list can shrink or be replaced by null between two ticks of the timer.
    if (!IsInData(indexOfData())) return;
    const SOCIAL_FRIEND_INVITE_INFO& buddy =
        WINDOW_SocialBuddyList::m_socialFriendInviteList()->at(indexOfData());
    const int remaining = buddy.socialGiftTime - UTCTimer::instance().serverTime();
    const bool isDone = buddy.socialGiftCount >= MAX_SEND_GIFT_COUNT;
    m_objComplete->SetActive(isDone);
    m_objSendGift->SetActive(!isDone && remaining <= 0);
    m_objRemainTime->SetActive(!isDone && remaining > 0);
    if (!isDone && remaining > 0) m_labelRemainTime->set_text(Utils::ToStringTime_hhmmss(remaining, false));
}

void Row::OnButtonClick_SendGift() {
    Job::Make(SendGift_Routine());
}

// Sends a gift to the buddy shown when the button was clicked. After the wait it uses only its own
// locals and none of the row's members, since the row may show someone else by then.
Routine Row::SendGift_Routine() {
    const Ref<std::vector<SOCIAL_FRIEND_INVITE_INFO>> buddies =
        WINDOW_SocialBuddyList::m_socialFriendInviteList();
    const int index = indexOfData();
    if (!buddies || index < 0 || index >= static_cast<int>(buddies->size())) co_return;
    // Copied before the wait, because an index may stand for another buddy afterwards.
    const int64_t usn = buddies->at(index).usn;
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto answer = New<CLLSStarFriendGiftAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSStarFriendGiftReq>(true, false, usn, GiftText()), answer);
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (!answer->answered() || answer->m_Result != CLLSStarFriendGiftAck::ResultType::SUCCESS) co_return;

    // The buddy the gift went to, wherever the rows have moved since.
    const auto buddy = std::ranges::find(*buddies, usn, &SOCIAL_FRIEND_INVITE_INFO::usn);
    if (buddy == buddies->end()) co_return;
    // The row is not refreshed here; its timer shows the new state within about a second.
    buddy->socialGiftTime = answer->m_DayInitTime;
    // An answer without an entry still moves the time but leaves the count as it was.
    if (!answer->m_iDayInitFriendList.empty())
        buddy->socialGiftCount = answer->m_iDayInitFriendList.front().giftCount;
    // Escaped, so that markup in the buddy's name is printed as typed.
    Tell(Format(GetTableText(Localize::SOCIAL_FRIEND_SEND_GIFT_MSG), UxText::Escape(buddy->nickName)));
}
