/*
 * Takes a room from the reply that let the player in to one that can be played. InitAsync leads:
 * it creates the machine, loads the tables and content it needs, opens the windows, seats the
 * members, restores the round and ends with bet and speed. Each step uses what earlier ones left
 * in _slot, the window members and _enterSlotRoomAck, so the order is not free. _state goes from
 * NONE through IN_INITING to INITED, and lets the whole run once.
 */
#include "chat/window_chat.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/tiers.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/features/tournament/window_slot_teffects.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tranking.h"
#include "slot/room/cheat_key_listener.h"
#include "slot/room/machine_registry.h"
#include "slot/room/room_content.h"
#include "slot/room/room_tournament.h"
#include "slot/room/slot_controller.h"
#include "slot/room/slot_room_presence.h"
#include "slot/room/window_count_down.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "slot/room/window_slot_ui.h"
#include "slot/room/window_slot_win.h"
#include "slot/room/window_social_free_spin.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_facebook.h"

namespace {

// Five reels of three rows.
constexpr int kShownWays = 243;
constexpr int kFirstSpinTutorialStage = 1;

}  // namespace

Routine SlotController::InitAsync(Ref<EnterSlotRoomAck> ack) {
    if (_state != STATE::NONE) {
        Log(LogTypeEx::Error, "Aleady inited");
        co_return;
    }
    // Set before the first co_yield, so that a second call during the loading is turned away too.
    _state = STATE::IN_INITING;
    if (!ack) {
        Log(LogTypeEx::Error, "ack is null!!");
        co_return;
    }
    _enterSlotRoomAck = ack;
    // Not before now: the scene that has just ended took the back key's handlers with it.
    MainScene::instance()->onEscape.AddOnce(SystemUIManager::instance().get(), &SystemUIManager::OnEscape);

    InitMachine();
    co_yield InitContentPackLoad();
    _slot->PreLoadAudioClips();
    co_yield InitUI();
    // After InitUI, since the node belongs to the game window that InitMachineWindows registers.
    co_yield _slot->InitAsync(_windowSlot->node());
    GUIController::instance()->GetWindow(WINDOW_KEY::chatwindow)->WindObjActive(true);
    if (GameConfig::instance().useReporter) _windowSlot->node()->AddComponent<CheatKeyListener>();

    const int lines = _slot->payLineInfosCount();
    // The view first: it picks the label's wording.
    _windowSlotUi->ChangePayTableLineView(lines == 0);
    // A machine with 20 lines shows 20. One without lines shows its ways: three rows on each of
    // five reels give 3 × 3 × 3 × 3 × 3 = 243.
    _windowSlotUi->SetPayTableLines(lines == 0 ? kShownWays : lines);

    co_yield InitEnterSlotRoomAck();
    co_yield InitBetMoney();
    InitSpeed();
    _state = STATE::INITED;
}

void SlotController::InitMachine() {
    _slot = MachineRegistry::CreateMachine(_slotGameId);
    _slot->Init();
    // StartStateSpin calls this handler itself for a pending result, so a change to it also
    // touches restored spins.
    _slot->SetOnSpinStopped({this, &SlotController::OnSlotSpinStopped});
}

// The tables are looked up by the machine's gameNo, hence after InitMachine. The content load is
// waited for, so it has ended before InitUI registers its windows.
Routine SlotController::InitContentPackLoad() {
    reelSpeedInfos = SlotTables::ReelSpeeds(_slot->gameNo());
    _slot->SetPayInfos(SlotTables::Pays(_slot->gameNo()));
    _slot->SetPayLineColors(SlotTables::PayLineColors());
    co_yield RoomContent::Load(_enterSlotRoomAck->m_bTournament);
}

// The windows stack in the order they are opened here.
Routine SlotController::InitUI() {
    JackpotHelper::instance()->StartRegistJackpotRequest(true);
    co_yield NextFrame;

    // The stacking is not the only reason for this order: InitRoomWindows hands the HUD to the
    // seats, and InitTournament further down takes both the HUD and the top bar.
    InitMachineWindows();
    InitHud();
    InitRoomWindows();
    InitTopBar();

    RoomTournament::Reset();
    if (_enterSlotRoomAck->m_bTournament) co_yield InitTournament();
    // A tournament's overlay decides when the player may spin.
    if (!_windowSlotTournament) {
        _windowSlotUi->EnableSpinButton(true);
        _windowSlotUi->SetButtonSpinDSActive(false);
    }
    WINDOW_Chat::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::chat);
    co_yield NextFrame;

    // levelUps lists the levels that the stored experience reaches beyond the stored level. Short
    // of the next level it is empty, and the bar gets 0 and the rate alone.
    const auto progress = Utils::CalculateExp(DB::Account().level.value(), DB::Account().exp.value());
    _windowTopbar->SetExpRate(static_cast<int>(progress.levelUps.size()), progress.endExpRate);
    if (_windowSlotTournament) {
        _windowSlotTournament->windowSlotTStart = WINDOW_Slot_TStart::Open();
        _windowSlotTournament->windowSlotTEnd = WINDOW_Slot_TEnd::Open();
    }
    // Registered for every machine, and wired before a pending jackpot is resumed:
    // StartStateJackpot uses this window without a check.
    _windowSlotJackpot = WINDOW_Slot_Jackpot::Register();
    _windowSlotJackpot->hideSlotAndUI.Add(this, &SlotController::HideSlotAndUI);
    _windowSlotJackpot->showSlotAndUI.Add(this, &SlotController::ShowSlotAndUI);
    if (_slot->SocialFreeSpinSlot) {
        _windowSocialFreeSpin = GUIController::instance()->RegistWindow<WINDOW_SocialFreeSpin>(
            "slot/common/blueprints", "WINDOW_SocialFree", WINDOW_KEY::slot_socialFreespin);
    }
}

// The machine registers both windows itself and is then handed each back to set up. _windowSlot is
// kept, as InitAsync needs its node.
void SlotController::InitMachineWindows() {
    _slot->InitSlotBackgroundWindow(_slot->RegistSlotBackgroundWindow());
    _windowSlot = _slot->RegistSlotGameWindow(SlotRoomRules::Of(_slotGameId).ownLayers ? "" : "UI");
    _slot->InitSlotGameWindow(_windowSlot);
}

void SlotController::InitHud() {
    using Self = SlotController;
    const auto gui = GUIController::instance();
    _windowSlotUi = gui->RegistWindow<WINDOW_Slot_UI>("ui/windows/window_ui_slot", "WINDOW_GAMEUI",
                                                      WINDOW_KEY::slot_game_ui);
    gui->OpenWindow(WINDOW_KEY::slot_game_ui);

    WINDOW_Slot_UI& hud = *_windowSlotUi;
    // Hidden until the round is restored, which shows it again except in bonus games whose staging
    // keeps it away.
    hud.ShowBottomUI(false);
    hud.onClickSpin.Add(this, &Self::OnClickSpin);
    hud.onClickAutoSpin.Add(this, &Self::OnClickAutoSpin);
    hud.onClickAutoSpinCount.Add(this, &Self::OnClickAutoSpinCount);
    hud.onClickSpeed.Add(this, &Self::OnClickSpeed);
    hud.onClickBetUp.Add(this, &Self::OnClickBetUp);
    hud.onClickBetDown.Add(this, &Self::OnClickBetDown);
    hud.onClickPayTable.Add(this, &Self::OnClickPayTable);
    hud.onClickLobby.Add(this, &Self::OnClickLobby);
    hud.onClickMegaSpin.Add(this, &Self::OnClickMegaSpin);
    hud.node()->Get<UxLabel>("Slot_UI/Win/Label")->set_text("0");
}

void SlotController::InitRoomWindows() {
    const auto gui = GUIController::instance();
    _windowSlotWin = WINDOW_Slot_Win::Regist();
    _windowSlotJackpotWin = WINDOW_Slot_Jackpot_Win::Regist();
    InitMegaSpinWindows();
    InitOwnBanner();
    WINDOW_Facebook::Register();
    WINDOW_CountDown::Regist();

    // Opened after the HUD and before the top bar, this window takes that place in the stack for
    // the seats.
    const auto stage = WINDOWBase::RegistDummy();
    stage->isClose = false;
    gui->OpenWindow(WINDOW_KEY::dummy);
    // SeatMembers comes later, from InitEnterSlotRoomAck, so the seats have to be set up by then.
    presence_->InitSeats(_windowSlotUi, stage, _slot->SocialFreeSpinSlot);
}

void SlotController::InitTopBar() {
    _windowTopbar = WINDOW_TopBar::Open();
    _windowTopbar->LobbyButton_Enable(true);
    _windowTopbar->onClickFacebookConnect.Add(this, &SlotController::OnClickAutoSpinForceStop);
    // The tournament's onGotoLobby ends in the same OnExit, so both ways out share one path.
    _windowTopbar->onExit.Add(this, &SlotController::OnExit);
    _windowTopbar->onExitCancle.Add(this, &SlotController::OnExitCancel);
}

Routine SlotController::InitTournament() {
    _windowSlotTournament = WINDOW_Slot_Tournament::Register();
    // Set before the window is opened, and only possible now that InitHud and InitTopBar have run.
    WINDOW_Slot_Tournament::s_WindowTopBar = _windowTopbar;
    WINDOW_Slot_Tournament::s_WindowSlotUi = _windowSlotUi;
    _windowSlotTournament->onGotoLobby = {this, &SlotController::OnExit};
    _windowSlotTournament->onClickLobby = {this, &SlotController::OnClickLobby};
    _windowSlotTournament->onFeverMaxBet = {this, &SlotController::SetTournamentFeverMaxBet};
    _windowSlotTournament->_IsMaxBetCallback = {this, [this] { return IsMaxBet(); }};

    // The rules, which may open with the overlay, list the prizes of this reply.
    co_yield _windowSlotTournament->ranking()->RequestTournamentRankingInfo();
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_tournament);
    // Its plate shares the strip under the bar with the bar's notices, which must stay readable.
    GUIController::instance()->PlaceUnder(_windowSlotTournament, _windowTopbar);
    Log(LogTypeEx::Log,
        Format("Tournament Game : {0}", WINDOW_Slot_Tournament::s_PlayingTonamentInfo.nGameNo));
    Log(LogTypeEx::Log, Format("Tournament : {0}", _enterSlotRoomAck->m_bTournament));
}

Routine SlotController::InitEnterSlotRoomAck() {
    presence_->SeatMembers(*_enterSlotRoomAck);
    // The first argument asks for the tutorial to be set up and not started. For a game other than
    // NALIAS_WHEEL, or a finished tutorial, the call does nothing.
    CheckSlotTutorial(true, false);
    co_yield InitState();
}

void SlotController::InitSpeed() {
    // The first match decides. A player at this tutorial stage gets slow reels even on a machine
    // with social free spins, which otherwise starts fast; the remaining rooms go through
    // UpdateSlotSpeedScale.
    if (DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage == kFirstSpinTutorialStage) {
        SetSlotSpeedLevel(static_cast<int>(SLOT_SPEED_TYPE::SLOW));
    } else if (_slot->SocialFreeSpinSlot) {
        SetSlotSpeedLevel(static_cast<int>(SLOT_SPEED_TYPE::FAST));
    } else {
        UpdateSlotSpeedScale();
    }
}
