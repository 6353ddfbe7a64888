/*
 * Holds the timed events of a tournament and the ranking and fever steps they set off. UpdateEvent
 * advances the table and passes an ended event to HandleEvent, at most one a frame. Handlers start
 * further events, which forms loops and chains: a rank request starts the wait for the next one,
 * and a pop of the ranking runs through TOP_RANKING_OPEN, TOP_RANKING_CHANGE and
 * TOP_RANKING_CLOSE.
 */
#include "chat/window_chat_window.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "hud/window_top_bar.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/game/slot.h"
#include "net/game/tournament.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tranking.h"
#include "ui/gui_controller.h"

namespace {

using enum TOURNAMENT_EVENT;

constexpr float MY_RANKING_NUMBER_REQUEST_TIMER = 30;
constexpr float TOP_RANKING_REQUEST_TIMER = 60;
// Counts twice for one pop, first up to the change of the list and then up to the close, so a pop
// stays for 3 + 3 = 6.
constexpr float TOP_RANKING_SHOW_TIMER = 3;
constexpr float TOURNAMENT_GOTO_LOBBY_WAIT_TIMER = 60;
// StartFever hides the banner too; this limit covers the case where a spin holds FEVER_TIME_START
// up.
constexpr float kFeverBannerSeconds = 3;

// An event that has ended holds up those after it.
constexpr TournamentEvent kEvents[] = {
    {MY_RANKING_NUMBER, MY_RANKING_NUMBER_REQUEST_TIMER},
    {TOP_RANKING_OPEN, TOP_RANKING_REQUEST_TIMER},
    {TOP_RANKING_CHANGE, TOP_RANKING_SHOW_TIMER},
    {TOP_RANKING_CLOSE, TOP_RANKING_SHOW_TIMER},
    {RANKING_EFFECT, 1},
    {AUTO_GOTO_LOBBY, TOURNAMENT_GOTO_LOBBY_WAIT_TIMER},
    {FEVER_TIME_START, 2},
    {FEVER_TIME_PLAY, 2.5f},
    {FEVER_TIME_MAX_BET_PLAY, 6},
};

bool IsChatting() {
    const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow);
    return chat && chat->IsChat();
}

}  // namespace

void WINDOW_Slot_Tournament::FillEvents() {
    for (const TournamentEvent& event : kEvents) m_TournamentEventDic.Add(event.m_Event, event);
}

// Replies and effects may come after the table has been emptied.
void WINDOW_Slot_Tournament::StartEvent(TOURNAMENT_EVENT event) {
    if (TournamentEvent* found = m_TournamentEventDic.Find(event)) found->StartEvent();
}

void WINDOW_Slot_Tournament::StopEvent(TOURNAMENT_EVENT event) {
    if (TournamentEvent* found = m_TournamentEventDic.Find(event)) found->StopEvent();
}

void WINDOW_Slot_Tournament::StopAllEvents() {
    for (auto& [name, event] : m_TournamentEventDic) event.StopEvent();
}

// The fever banner and the offer of the maximum bet lie where the ranking would: a pop that falls due
// meanwhile waits for them to go, as it waits for a spin, without holding up the fever's own events.
void WINDOW_Slot_Tournament::UpdateEvent(bool is_play_spin) {
    for (auto& [name, event] : m_TournamentEventDic) {
        event.UpdateEvent();
        if (event.m_State != TournamentEvent::State::END) continue;
        // The event stays ended and is looked at again next frame, while those behind it get their
        // turn.
        if (name == TOP_RANKING_OPEN && IsAnnouncingFever()) continue;
        // Ends the loop because a handler may start and stop other entries or, through MoveOn,
        // leave the room.
        return HandleEvent(name, is_play_spin);
    }
}

void WINDOW_Slot_Tournament::HandleEvent(TOURNAMENT_EVENT event, bool is_play_spin) {
    const bool waitsForSpin =
        event == MY_RANKING_NUMBER || event == TOP_RANKING_OPEN || event == FEVER_TIME_START;
    // Returning before StopEvent leaves the event ended, so it can still fire once no spin is
    // running.
    if (waitsForSpin && is_play_spin) return;

    // Has to come before the handlers: PopTopRanking starts TOP_RANKING_OPEN anew, and a later
    // stop would undo that.
    StopEvent(event);
    switch (event) {
        case NONE: break;
        case MY_RANKING_NUMBER: StartRoutine(ReqMyTournamentRankingNumber()); break;
        case TOP_RANKING_OPEN: PopTopRanking(); break;
        case TOP_RANKING_CHANGE:
            if (ranking_->CheckOpen()) ranking_->ChangeRankingList();
            StartEvent(TOP_RANKING_CLOSE);
            break;
        case TOP_RANKING_CLOSE: GUIController::instance()->CloseWindow(WINDOW_KEY::slot_tranking); break;
        case RANKING_EFFECT: coinArrival_->SetActive(false); break;
        case AUTO_GOTO_LOBBY:
            Debug::Log("No choice after the tournament: going to the lobby");
            MainScene::instance()->HideMessageBox();
            MoveOn(false);
            break;
        case FEVER_TIME_START: StartFever(); break;
        case FEVER_TIME_PLAY:
            Debug::Log("=================  FEVER TIME END  =============");
            feverSparks_->SetActive(false);
            break;
        case FEVER_TIME_MAX_BET_PLAY: maxBetOffer_->SetActive(false); break;
    }
}

Routine WINDOW_Slot_Tournament::ReqMyTournamentRankingNumber() {
    // The flag means that a request is outstanding. A call that finds it set clears it, redraws
    // the known rank and starts the wait again, so the call after that sends anew even if the
    // first reply was lost.
    if (std::exchange(_requestMyRankingEnd, false)) {
        Debug::LogFormat("The own rank is being asked for already; it was {0}", s_MyTournamentRankingNumber);
        UpdateMyTournamentRankingNumber(s_MyTournamentRankingNumber);
        co_return;
    }
    if (s_WindowTopBar && s_WindowTopBar->IsLeaveRoomReserve()) {
        // The leave may yet be cancelled.
        StartEvent(MY_RANKING_NUMBER);
        co_return;
    }

    _requestMyRankingEnd = true;
    // The reply does not name its tournament, and the next one is announced in place of the current as this
    // one ends: a reply that comes after that is the ended one's rank, shown here as such, which binds the
    // player to no other.
    const Ref<SLOT_TOURNAMENT_INFO> asked = DB::Packet().slotTournamentInfo.value();
    const SLOT_TOURNAMENT_INFO askedAbout = asked ? *asked : SLOT_TOURNAMENT_INFO{};
    // Drops the wait of an earlier request that was given up, as only one reply of this type can
    // be awaited.
    GameServer::instance()->RemovePacketEvent<CLGSGetSlotTournamentRankNoAck>();
    const auto reply = New<CLGSGetSlotTournamentRankNoAck>();
    co_yield GameServerUtil::Send_Routine(New<CLGSGetSlotTournamentRankNoReq>(), reply);

    int rank = reply->nRankNo;
    const Ref<SLOT_TOURNAMENT_INFO> tournament = DB::Packet().slotTournamentInfo.value();
    // Both must match: the same index with another start time is another tournament.
    const bool isStillAsked = tournament && tournament->m_Index == askedAbout.m_Index &&
                              tournament->m_tStartTime == askedAbout.m_tStartTime;
    if (reply->m_Result != CLGSGetSlotTournamentRankNoAck::QZMMPacketResultType::SUCCESS) {
        Debug::LogFormat("!!!!! Request My Tournament Ranking Number Result : {0}", reply->m_Result);
        // A refusal counts as 0, which keeps the last known rank on the button.
        rank = 0;
    } else if (rank > 0 && isStillAsked) {
        WINDOW_Channel::SetCurrentTournamentGame(tournament->m_Index, tournament->nGameNo,
                                                 ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL, true);
    }
    UpdateMyTournamentRankingNumber(rank);
    _requestMyRankingEnd = false;
}

// A rank_no of 0 keeps what is known: with 12 stored, the label stays 12 and nothing moves. The
// tween replays when the number grows, from 12 to 15 or from unranked to 12, but not from 15 to
// 12. Starting MY_RANKING_NUMBER at the end keeps the periodic request going after success and
// failure alike.
void WINDOW_Slot_Tournament::UpdateMyTournamentRankingNumber(int rank_no) {
    const int previous = s_MyTournamentRankingNumber;
    if (rank_no > 0) s_MyTournamentRankingNumber = rank_no;

    const bool isRanked = s_MyTournamentRankingNumber > 0;
    rankButton_->SetActive(isRanked);
    winToRank_->SetActive(!isRanked);
    if (isRanked) {
        if (previous < rank_no) rankButton_->GetComponent<UxTweenPosition>()->Replay();
        rankLabel_->set_text(std::to_string(s_MyTournamentRankingNumber));
    }
    StartEvent(MY_RANKING_NUMBER);
}

// The ranking the player asks for takes the place of the fever's banner and offer.
void WINDOW_Slot_Tournament::OnClickRanking() {
    feverBanner_->SetActive(false);
    StopEvent(FEVER_TIME_MAX_BET_PLAY);
    maxBetOffer_->SetActive(false);
    StopEvent(MY_RANKING_NUMBER);
    StopEvent(TOP_RANKING_CLOSE);
    // Marks the ranking as the player's own choice, which AnnounceFever leaves open.
    s_TournamentRankingType = RankingRows::kLeaders;
    OpenRanking();
}

void WINDOW_Slot_Tournament::PopTopRanking() {
    StopEvent(MY_RANKING_NUMBER);
    StartEvent(TOP_RANKING_OPEN);
    // Closing an open ranking runs its callback, which sets kLeaders and, during play, stops
    // TOP_RANKING_CHANGE. The type and that event must therefore be set after this line.
    GUIController::instance()->CloseWindowAll();
    s_TournamentRankingType = RankingRows::kLeadersAndNeighbours;
    StartEvent(TOP_RANKING_CHANGE);
    if (!IsChatting()) OpenRanking();
}

void WINDOW_Slot_Tournament::OpenRanking() {
    ranking_->RegisterCloseCallback({this, &WINDOW_Slot_Tournament::RankingWindowCloseCallback});
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_tranking);
}

void WINDOW_Slot_Tournament::RankingWindowCloseCallback() {
    s_TournamentRankingType = RankingRows::kLeaders;
    StopEvent(TOP_RANKING_CLOSE);
    // Outside play a closing ranking sends no request; EndPlay relies on this.
    if (s_Tournament_State != TOURNAMENT_STATE::GAME_PLAY) return;
    StopEvent(TOP_RANKING_CHANGE);
    StopEvent(MY_RANKING_NUMBER);
    StartRoutine(ReqMyTournamentRankingNumber());
}

// True from the announcement until StartFever, even while a spin holds that event up, and as long
// as the banner or the offer shows. After the table is emptied the event is not found and the two
// nodes decide.
bool WINDOW_Slot_Tournament::IsAnnouncingFever() {
    const TournamentEvent* start = m_TournamentEventDic.Find(FEVER_TIME_START);
    return (start && start->m_State != TournamentEvent::State::NONE) || feverBanner_->activeSelf() ||
           maxBetOffer_->activeSelf();
}

// A ranking that popped up by itself gives way to fever time; one that the player opened stays.
void WINDOW_Slot_Tournament::AnnounceFever() {
    Is_FeverEffectStart = true;
    StartEvent(FEVER_TIME_START);
    if (s_TournamentRankingType == RankingRows::kLeadersAndNeighbours && ranking_->CheckOpen())
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_tranking);
    // Someone who entered during fever gets neither banner nor sound, but FEVER_TIME_START has
    // been started above and still leads to StartFever.
    if (DB::Packet().enterSlotRoomAck.value()->m_bTournamentFever) return;
    StartRoutine(TFeverStartActiveState());
    SoundController::instance()->PlaySFX("E_Tourna_fever");
}

Routine WINDOW_Slot_Tournament::TFeverStartActiveState() {
    feverBanner_->SetActive(true);
    co_yield Seconds(kFeverBannerSeconds);
    feverBanner_->SetActive(false);
}

void WINDOW_Slot_Tournament::StartFever() {
    // Rebuilds the bets first, so that _IsMaxBetCallback below judges the new ones.
    onFeverMaxBet(false);
    feverBanner_->SetActive(false);
    StartEvent(FEVER_TIME_PLAY);
    Debug::Log("=================  FEVER TIME START  =============");
    feverSparks_->SetActive(true);
    feverReel_->SetActive(true);

    if (MaxBetClickState != MaxBet::NotChosen) return;
    StartEvent(FEVER_TIME_MAX_BET_PLAY);
    // The exchange comes first in the condition, so the one offer counts as made even when the bet
    // is already at the top or the ranking is open.
    if (!std::exchange(s_ShowMaxBetButton, true) && _IsMaxBetCallback && !_IsMaxBetCallback() &&
        !ranking_->CheckOpen())
        maxBetOffer_->SetActive(true);
}

// The bet moves once no spin is running.
void WINDOW_Slot_Tournament::OnClickFeverMaxBet() {
    SoundController::instance()->PlaySFX("E_Tourna_maxbet");
    StopEvent(FEVER_TIME_MAX_BET_PLAY);
    maxBetOffer_->SetActive(false);
    s_ShowMaxBetButton = true;
    // UpdatePlay turns Chosen into Applied; a further click then leaves the bet alone.
    if (MaxBetClickState == MaxBet::NotChosen) MaxBetClickState = MaxBet::Chosen;
}
