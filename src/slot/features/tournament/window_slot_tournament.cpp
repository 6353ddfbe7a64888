/*
 * Drives a tournament frame by frame as a state machine over s_Tournament_State, which OpenWindow
 * enters at WAIT_TIME, RULES_WINDOW or GAME_START. OnFrame first compares the tournament server's
 * clock with the copied schedule, then runs the step of the current state, so a state set in one
 * step acts in the next frame. Play hands over to the end sequence through EndPlay. The event
 * table filled in Init keeps OnFrame going: TournamentExit empties it, and from then on frames do
 * nothing.
 */
#include "slot/features/tournament/window_slot_tournament.h"

#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "lobby/window_channel.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "platform/core/incidents.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_label.h"
#include "shop/offers/window_special_offer.h"
#include "shop/store/window_buy_chip.h"
#include "slot/features/tournament/window_slot_tcalculating.h"
#include "slot/features/tournament/window_slot_teffects.h"
#include "slot/features/tournament/window_slot_tranking.h"
#include "slot/features/tournament/window_slot_tresult.h"
#include "slot/features/tournament/window_slot_trules.h"
#include "slot/room/window_slot_ui.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

using Self = WINDOW_Slot_Tournament;
using State = TOURNAMENT_STATE;
using Phase = TOURNAMENT_GAME_STATE;
using Event = TOURNAMENT_EVENT;

// Goes negative once the time has passed, so UpdateTimer asks only in phases where it still lies
// ahead.
int64_t TicksUntil(int time) {
    return (UTCTimer::ToDateTime(time) - UTCTimer::instance().tournamentServerDateTime()).ticks();
}

}  // namespace

Handle<Self> WINDOW_Slot_Tournament::Register() {
    return GUIController::instance()->RegistWindow<Self>("ui/windows/window_tournament", "WINDOW_Tournament",
                                                         WINDOW_KEY::slot_tournament);
}

Handle<Self> WINDOW_Slot_Tournament::Find() {
    return GUIController::instance()->GetWindow<Self>(WINDOW_KEY::slot_tournament);
}

// Negative until the end time is reached; HandOver weighs it against the settling time.
int WINDOW_Slot_Tournament::SecondsSinceEnd() {
    return UTCTimer::instance().tournamentServerTime() - s_PlayingTonamentInfo.m_tEndTime;
}

// Each phase includes its own first second: with a start of 100, fever at 160 and an end of 200,
// 99 is WAIT, 100 is PLAY, 160 is FEVER and 200 is END. The end is tested before fever, so a fever
// time at or past the end leaves PLAY running up to END.
Phase WINDOW_Slot_Tournament::GetPlayingTournamentState() {
    const int now = UTCTimer::instance().tournamentServerTime();
    if (now < s_PlayingTonamentInfo.m_tStartTime) return Phase::WAIT;
    if (now >= s_PlayingTonamentInfo.m_tEndTime) return Phase::END;
    return now < s_PlayingTonamentInfo.m_tFeverTime ? Phase::PLAY : Phase::FEVER;
}

void WINDOW_Slot_Tournament::LockSpin(bool isLocked) {
    s_WindowSlotUi->EnableSpinButton(!isLocked);
    s_WindowSlotUi->SetButtonSpinDSActive(isLocked);
}

void WINDOW_Slot_Tournament::Unbind() {
    WINDOW_Channel::SetCurrentTournamentGame(0, 0, 0, false);
}

void WINDOW_Slot_Tournament::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Method("OnClickPopupClose", this, &Self::OnClickPopupClose);
}

// The nodes must be found before handlers are attached to them. _strPopupDesc keeps the text
// without dots for UpdateDots to extend.
void WINDOW_Slot_Tournament::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    RegisterWindows();
    FindNodes();
    UI::Button::Attach(rulesButton_, {this, &Self::OnClickRules}, UI::kCommonButton);
    UI::Button::Attach(rankButton_, {this, &Self::OnClickRanking}, UI::kCommonButton);
    UI::Button::Attach(maxBetOffer_->Get("BtnOn"), {this, &Self::OnClickFeverMaxBet});
    _strPopupDesc = GetTableText(Localize::TOURNAMENT_GENERATING_RESULTS2);
    popupDesc_->set_text(_strPopupDesc);
    FillEvents();
}

void WINDOW_Slot_Tournament::RegisterWindows() {
    const auto gui = GUIController::instance();
    ranking_ = gui->RegistWindow<WINDOW_Slot_TRanking>("ui/windows/window_tranking", "WINDOW_TRanking",
                                                       WINDOW_KEY::slot_tranking);
    rules_ = gui->RegistWindow<WINDOW_Slot_TRules>("ui/windows/window_trules", "WINDOW_TRules",
                                                   WINDOW_KEY::slot_trules);
    rules_->RegisterCloseCallback({this, &Self::RulesWindowCloseCallback});
    WINDOW_Slot_TResult::Register();
    gui->RegistWindow<WINDOW_Slot_TCalculating>(WINDOW_Slot_TResult::kPack, "WINDOW_TCalculating",
                                                WINDOW_KEY::slot_tCalculating);
    gui->RegistWindow<WINDOW_Slot_TFResult>(WINDOW_Slot_TResult::kPack, "WINDOW_TFResult",
                                            WINDOW_KEY::slot_tfResult);
    WINDOW_BuyChip::Register();
    WINDOW_SpecialOffer::Register();
}

void WINDOW_Slot_Tournament::FindNodes() {
    startIn_ = node()->Get("StartIn");
    startTime_ = startIn_->Get<UxLabel>("Label_Time");
    playTime_ = node()->Get<UxLabel>("Label_Time/Label");
    rulesButton_ = node()->Get("TournamentRule");
    winToRank_ = node()->Get("BtnWintoRank");
    rankButton_ = node()->Get("Btn/BtnRank");
    rankLabel_ = rankButton_->Get<UxLabel>("Label");
    trophy_ = rankButton_->Get("Trophy");
    coinArrival_ = trophy_->Get("Par_TrophyArrive");
    feverSparks_ = trophy_->Get("Par_FeverStart");
    feverReel_ = node()->Get("FeverReel");
    feverBanner_ = node()->Get("TFeverStart");
    maxBetOffer_ = node()->Get("MaxBetUp");
    popup_ = node()->Get("Pop");
    popupDesc_ = popup_->Get<UxLabel>("Label_2");
}

void WINDOW_Slot_Tournament::OpenWindow() {
    WINDOWBase::OpenWindow();
    startTime_->set_text(Utils::ToStringTime_mmssnn(0));
    playTime_->set_text("[b]" + Utils::ToStringTime_mmssnn(0));
    for (const Handle<Node>& part : {winToRank_, rankButton_, popup_, maxBetOffer_, feverBanner_,
                                     feverSparks_, coinArrival_, feverReel_})
        part->SetActive(false);

    // These statics outlive the window, so an exit or a spin's end left from the last room would
    // otherwise act on the first frames.
    s_TournamentGameSpinStart = s_TournamentGameSpinEnd = s_TournamentRankingEffectStart = false;
    s_ShowTournamentGameResult = s_Is_Tournament_Exit = false;
    s_PlayingTonamentInfo = *DB::Packet().slotTournamentInfo.value();
    isForceDisconnect = Is_FeverEffectStart = is_exit = _requestMyRankingEnd = false;
    MaxBetClickState = MaxBet::NotChosen;
    m_nRankingListCount = s_MyTournamentRankingNumber = 0;

    const bool isEarly = Utils::GetCurrentTournamentState() == Phase::WAIT;
    startIn_->SetActive(isEarly);
    rulesButton_->SetActive(true);
    LockSpin(isEarly);
    // Starts only after _requestMyRankingEnd has been cleared above; a flag left set would make
    // the routine redraw the old rank and send nothing.
    StartRoutine(ReqMyTournamentRankingNumber());

    s_Tournament_State = isEarly ? State::WAIT_TIME : State::GAME_START;
    // The exchange yields the old value: the first opening in a run gets false and goes on to show
    // the rules, later ones return here.
    if (std::exchange(s_ShowRulesWindow, true)) return;
    rules_->_isFirstOpen = true;
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_trules);
    // A late entry stays at GAME_START, so play begins behind the rules.
    if (isEarly) s_Tournament_State = State::RULES_WINDOW;
}

// Clears the end broadcast among others, since a stale s_TournamentGameEnd would let the next
// tournament's end sequence go on before its server had closed it.
void WINDOW_Slot_Tournament::CloseWindow() {
    s_TournamentGameStart = s_TournamentGameEnd = s_TournamentGameRecieveResult = s_TournamentGameClear =
        false;
    s_PlayingTonamentInfo.nGameNo = 0;
    TournamentExit();
    WINDOWBase::CloseWindow();
}

void WINDOW_Slot_Tournament::TournamentExit() {
    m_TournamentEventDic.clear();
    WINDOW_Slot_TResult::_ResultRankList.clear();
    s_Tournament_State = State::NONE;
}

// The timer runs before the state so that the frame in which time runs out already takes the end
// step instead of another play step. A lost connection skips just the frame that reports it. An
// exit requested during the frame is latched at its end, and later frames return at once.
void WINDOW_Slot_Tournament::OnFrame() {
    if (is_exit || m_TournamentEventDic.empty() || ReportsLostConnection()) return;
    if (popup_->activeSelf()) UpdateDots();
    UpdateTimer();
    UpdateState();
    if (s_Is_Tournament_Exit) is_exit = true;
}

bool WINDOW_Slot_Tournament::ReportsLostConnection() {
    if (isForceDisconnect || GameServer::instance()->HadBeenConnected()) return false;
    Debug::Log("The tournament has lost its game server");
    isForceDisconnect = true;
    MainScene::instance()->HideMessageBox();
    MainScene::instance()->ShowReloadPopup();
    return true;
}

void WINDOW_Slot_Tournament::UpdateTimer() {
    const Phase phase = GetPlayingTournamentState();
    // Only GAME_PLAY ends this way. A player who comes back after the end while still in WAIT_TIME
    // passes through GAME_START and GAME_PLAY first and is then caught here.
    if (phase == Phase::END && s_Tournament_State == State::GAME_PLAY) EndPlay();

    const bool isRunning = phase == Phase::PLAY || phase == Phase::FEVER;
    // One label counts at a time: in WAIT the play label shows zero, in PLAY and FEVER the start
    // label does, and after the end both do.
    const int64_t untilStart = phase == Phase::WAIT ? TicksUntil(s_PlayingTonamentInfo.m_tStartTime) : 0;
    const int64_t untilEnd = isRunning ? TicksUntil(s_PlayingTonamentInfo.m_tEndTime) : 0;
    startTime_->set_text(Utils::ToStringTimeTicks_mmssnn(untilStart));
    playTime_->set_text("[b]" + Utils::ToStringTimeTicks_mmssnn(untilEnd));
}

void WINDOW_Slot_Tournament::UpdateState() {
    switch (s_Tournament_State) {
        case State::NONE: return;
        // RULES_WINDOW lasts until this step, which goes over to waiting even while the rules are
        // still open.
        case State::RULES_WINDOW: s_Tournament_State = State::WAIT_TIME; return LockSpin(true);
        case State::WAIT_TIME: return WaitForStart();
        case State::GAME_START: return StartPlay();
        case State::GAME_PLAY: return UpdatePlay();
        case State::GAME_END_EFFECT: return PlayEndEffect();
        case State::END: return WaitForServerEnd();
        case State::CALCULATE: return HandOver();
        // Nothing is held back for a spin any more; here AUTO_GOTO_LOBBY gets its time.
        case State::RESULT: return UpdateEvent(false);
    }
}

// An app that was in the background may come back in any phase.
void WINDOW_Slot_Tournament::WaitForStart() {
    LockSpin(true);
    const Phase phase = GetPlayingTournamentState();
    // The step repeats until the start effect's window is there, because PlayEffect is called
    // through it below.
    if (phase == Phase::WAIT || !windowSlotTStart) return;
    s_Tournament_State = State::GAME_START;
    if (GUIController::instance()->CloseWindow(WINDOW_KEY::slot_trules))
        Debug::Log("!!!!!  Close Rules Window");
    startIn_->SetActive(false);
    if (phase != Phase::END) windowSlotTStart->PlayEffect();
}

void WINDOW_Slot_Tournament::StartPlay() {
    s_Tournament_State = State::GAME_PLAY;
    LockSpin(false);
    StartEvent(Event::MY_RANKING_NUMBER);
    StartEvent(Event::TOP_RANKING_OPEN);
    startIn_->SetActive(false);
    MainScene::instance()->HideMessageBox();
}

// Steps that touch the bet or announce fever wait for the spin to finish, so a fever that begins
// in mid-spin is announced after it.
void WINDOW_Slot_Tournament::UpdatePlay() {
    const bool isSpinning = IsSpinning();
    if (!isSpinning) {
        // Consumes the spin's end, so one spin leads to one request. The periodic event is stopped
        // first; the request starts it again when it is done.
        if (std::exchange(s_TournamentGameSpinEnd, false)) {
            StopEvent(Event::MY_RANKING_NUMBER);
            StartRoutine(ReqMyTournamentRankingNumber());
        }
        if (!Is_FeverEffectStart && GetPlayingTournamentState() == Phase::FEVER) AnnounceFever();
        if (MaxBetClickState == MaxBet::Chosen) {
            MaxBetClickState = MaxBet::Applied;
            Debug::Log("Fever time: the bet goes to the top");
            onFeverMaxBet(true);
        }
    }
    if (std::exchange(s_TournamentRankingEffectStart, false)) FlyCoinToTrophy();
    UpdateEvent(isSpinning);
}

void WINDOW_Slot_Tournament::FlyCoinToTrophy() {
    SoundController::instance()->PlaySFX("E_Tourna_coinfly");
    const auto onArrival = [this] {
        StartEvent(Event::RANKING_EFFECT);
        coinArrival_->SetActive(true);
    };
    Job::Make(EffectManager::instance()->AddTournamentRankingEffect(s_WindowSlotUi->GetSpinButtonObject(),
                                                                    trophy_, {this, onArrival}));
}

void WINDOW_Slot_Tournament::OnClickRules() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_trules);
}

void WINDOW_Slot_Tournament::OnClickPopupClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onClickLobby();
}

// Acts only while the rules hold up the start. Without the test, closing them in mid-play could
// set GAME_START and run StartPlay again.
void WINDOW_Slot_Tournament::RulesWindowCloseCallback() {
    if (s_Tournament_State != State::RULES_WINDOW) return;
    s_Tournament_State =
        Utils::GetCurrentTournamentState() == Phase::WAIT ? State::WAIT_TIME : State::GAME_START;
}
