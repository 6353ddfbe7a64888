/*
 * Handles the presses on the notice that shown_ describes. OK branches on the kind of notice, and
 * an invitation then goes by its type to a tournament, straight into a room, or through
 * AcceptOnceOutOfRoom, which holds the answer until the player has left the current game. A claim
 * runs as a routine that sends the quest number and acts on the reply. The handlers read shown_
 * before they call HideAndNextPopMessage, which moves the queue on.
 */
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "hud/missions/window_quest.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/window_top_bar.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "model/slot_tournament_info.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/unanswered_asks.h"
#include "net/game/rooms.h"
#include "net/lobby/friends.h"
#include "net/lobby/quests.h"
#include "net/records/room_codes.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tresult.h"

using Utils::GetTableText;

namespace {

using enum TOPMENUKEY;
using enum GAME_INVITE_TYPE;
using Access = GameAccessControl;

// A slot invitation is entered by its m_nGameSubType and any other by its m_sRoomNo, so the second
// argument changes its meaning with the game type.
void EnterRoomOf(const CLLSUserInviteBr& invitation) {
    const bool isSlot = invitation.m_byGameType == Access::kSlot;
    Access::instance()->GoDirectGame(invitation.m_byGameType,
                                     isSlot ? invitation.m_nGameSubType : invitation.m_sRoomNo,
                                     invitation.m_byGameGrade, SLOT_ENTER_TYPE::NONE, !isSlot);
}

// Builds the answer without sending it; the caller has to invoke the result. Only the usn is
// copied, so the action can outlive the invitation.
Action<> AnswerTo(const CLLSUserInviteBr& invitation, bool isAccepted) {
    return {NoOwner, [isAccepted, usn = invitation.m_usn] {
                Access::instance()->OnFriendInviteSelect(isAccepted, usn);
            }};
}

bool IsPlayingTournament() {
    return WINDOW_Slot_Tournament::s_Tournament_State != TOURNAMENT_STATE::NONE;
}

void OpenTournamentResult() {
    MainScene::instance()->HideMessageBox();
    Job::Make(WINDOW_Slot_TResult::OpenAsNotice());
}

}  // namespace

void NoticeQueue::OnClick_PopOK() {
    if (shown_.kind == MATCH_INVITE || shown_.kind == INGAME_INVITE) {
        // Taken, so that a press while the panel fades does not answer again.
        const Ref<CLLSUserInviteBr> invitation = std::exchange(shown_.invitation, nullptr);
        if (!invitation) return;
        const bool isMatch = GAME_INVITE_TYPE{invitation->m_byInviteType} == eGAME_INVITE_TYPE_MATCH;
        // If isUpdateSlots returns true for a match, the friend is refused at once and the panel
        // fades, without the move to the next notice at the end.
        if (isMatch && Utils::isUpdateSlots(invitation->m_sRoomNo, true, true)) {
            FadeOut();
            return AnswerTo(*invitation, false)();
        }
        AcceptInvitation(invitation);
    } else if (shown_.kind == INGAME_TOURNAMENT) {
        GoDirectGamePlay();
    } else if (shown_.kind == TOURNAMENT_RESULT) {
        OpenTournamentResult();
    }
    HideAndNextPopMessage();
}

// Sorts by the invitation's type first; the notice's kind matters only for a match. Under
// MATCH_INVITE the friend is sent a yes or a no, while under another kind the player joins the
// given room and there is no refusal to send.
void NoticeQueue::AcceptInvitation(Ref<CLLSUserInviteBr> invitation) {
    const GAME_INVITE_TYPE type{invitation->m_byInviteType};
    if (type == eGAME_INVITE_TYPE_TOURNAMENT) return GoDirectGamePlay();
    if (type != eGAME_INVITE_TYPE_MATCH) return EnterRoomOf(*invitation);
    if (shown_.kind == MATCH_INVITE)
        return AcceptOnceOutOfRoom(AnswerTo(*invitation, true), AnswerTo(*invitation, false));

    const auto join = [invitation] {
        Access::instance()->StartMatchingPlay(invitation->m_byGameType, invitation->m_sRoomNo,
                                              invitation->m_sGameServerNo);
    };
    AcceptOnceOutOfRoom({NoOwner, join}, nullptr);
}

// With no game connected, accept runs at once and refuse is dropped. Otherwise both are left on
// the bar before OnExit is called, so that they are in place whenever the exit needs them.
void NoticeQueue::AcceptOnceOutOfRoom(Action<> accept, Action<> refuse) {
    if (DB::Game().connectGameType.value() == Access::kNoGame) return accept();
    const auto once = [this](Action<> answer) -> Action<> {
        if (!answer) return nullptr;
        return {this, [this, answer] {
                    // Both callbacks are emptied before the answer goes out, so one invitation is
                    // not accepted and refused in turn, and a later exit does not find an old
                    // answer.
                    bar()->InviteAccessCallBack = bar()->InviteRejectCallBack = nullptr;
                    answer();
                }};
    };
    bar()->InviteAccessCallBack = once(std::move(accept));
    bar()->InviteRejectCallBack = once(std::move(refuse));
    bar()->OnExit();
}

// Only the friend who asks for a couple's room waits for an answer.
void NoticeQueue::OnClick_PopCancel() {
    if (shown_.kind == MATCH_INVITE && shown_.invitation) AnswerTo(*shown_.invitation, false)();
    HideAndNextPopMessage();
}

void NoticeQueue::OnClick_Invite() {
    GameServer::instance()->Send(New<CLGSUserInviteReq>(std::vector{shown_.friendUsn}));
    HideAndNextPopMessage();
}

void NoticeQueue::GoDirectGamePlay() {
    // While a tournament is being played the player stays where they are, but the queue is cleared
    // in either case.
    if (!IsPlayingTournament()) GoDirectTournamentPlay();
    DB::Game().topbarPopMessage.Clear();
}

// The player's channel stays bound to the current tournament across the unbinding. A player who has entered
// no tournament room in this run has no channel yet, and enters the first that the lobby's picker would
// offer.
void NoticeQueue::GoDirectTournamentPlay() {
    // Read before SetCurrentTournamentGame and written back before the early return below, so the
    // channel is kept even when there is no tournament to enter.
    const int channel = ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL;
    WINDOW_Channel::SetCurrentTournamentGame(0, 0, 0, false);
    DB::Packet().slotTournamentInfo.set_value(SlotPlayCounter::instance().GetCurrentTournamentSlotInfo());
    ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL = channel;
    const Ref<SLOT_TOURNAMENT_INFO> tournament = DB::Packet().slotTournamentInfo.value();
    if (!tournament) return;
    // 0 stands for no channel: with channel 3 the player enters 3, with 0 the first open one for
    // this game. Both numbers are cast to a byte below, so they have to lie within 0 to 255.
    const int entered =
        channel != 0 ? channel : WINDOW_Channel::FirstOpenTournamentChannel(tournament->nGameNo);
    Access::instance()->GoDirectGame(Access::kSlot, static_cast<uint8_t>(tournament->nGameNo),
                                     static_cast<uint8_t>(entered), SLOT_ENTER_TYPE::TOURNAMENT);
}

void NoticeQueue::OnClick_Claim() {
    const SubjectList<int>& queue = DB::Game().topbarPopMessage;
    // The count is tested before queue[0] is read, so an empty queue gives end() and the press
    // does nothing.
    const auto head = queue.count() > 0 ? details_.find(queue[0]) : details_.end();
    if (head != details_.end() && head->second.kind == DAILY_MISSION)
        Job::Make(CompleteQuest(head->second.questNo));
}

Routine NoticeQueue::CompleteQuest(int questNo) {
    using enum CLLSGetUserDailyQuestRewardAck::ResultType;
    const auto reply = New<CLLSGetUserDailyQuestRewardAck>();
    // Noted before the request goes out, and followed by either GaveUp or Answered, depending on
    // whether a reply came.
    WINDOW_Quest::UnansweredClaims().Sent(questNo);
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetUserDailyQuestRewardReq>(questNo), reply);

    if (!reply->answered()) {
        WINDOW_Quest::UnansweredClaims().GaveUp();
        MainScene::instance()->ShowMessageBox(GetTableText("TODOLIST_REWARD_NO_ANSWER"),
                                              GetTableText(Localize::BUTTON_OK));
        co_return HideAndNextPopMessage();
    }
    // The notice pays, and leaves its own quest's row to the quest window. The answer of a claim that gave up
    // before this one, when one is owed, pays that quest, which the claim would have settled.
    const int answered = WINDOW_Quest::UnansweredClaims().Answered(questNo);
    if (reply->m_Result == SUCCESS) {
        // With questNo 9 and answered 4, quest 4 is marked here; with 9 and 9 nothing is marked.
        if (answered != questNo) WINDOW_Quest::MarkClaimed(answered);
        Pay(BigInteger::Parse(reply->m_iAddRewardMoney));
    } else {
        const bool isNotDue = reply->m_Result == RET_GET_USER_DAILY_QUEST_REWARD_ERR_ALREADY_REWARDED ||
                              reply->m_Result == RET_GET_USER_DAILY_QUEST_REWARD_ERR_NOT_COMPLETE;
        MainScene::instance()->ShowMessageBox(
            isNotDue ? GetTableText(Localize::TODOLIST_REWARD_ERR) : "Error",
            GetTableText(Localize::BUTTON_OK));
    }
    HideAndNextPopMessage();
}
