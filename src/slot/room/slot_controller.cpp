/*
 * Covers the beginning and the end of a stay in a slot room: subscribing to the account and the
 * servers, leaving, and teardown. A wish to leave goes through OnExit, which either reserves it or
 * asks the game server. The answer, or the loss of the connection, starts the teardown, and
 * OnLeftRoom then chooses where the player goes. Two shared values steer this: isLeaveReserved
 * holds the wish, and gameMovePossible says whether the cycle may be left now. Once _term is set,
 * messages from the game server are ignored.
 */
#include "slot/room/slot_controller.h"

#include "avatar/character_renderer.h"
#include "avatar/meeting_character_renderer.h"
#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/proc_favorite.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/immortal.h"
#include "slot/engine/post_fx.h"
#include "slot/engine/slot_base.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/room/room_tournament.h"
#include "slot/room/slot_room_presence.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "slot/room/window_slot_ui.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

Handle<SlotController>& Current() {
    return Immortal<Handle<SlotController>>();
}

Routine WaitForDisconnection(Action<> then) {
    // A connection object that is gone counts as disconnected, so the wait cannot hang on a
    // missing one.
    co_yield WaitUntil([] {
        const auto game = GameServer::instance();
        return !game || game->IsDisconnected();
    });
    then();
}

}  // namespace

Handle<SlotController> SlotController::instance() {
    return Current();
}

SlotController::SlotController(SLOT_GAME_ID slotGameID)
    : BaseLog("SlotController"), _slotGameId(slotGameID), presence_(New<SlotRoomPresence>()) {
    // Set first, so that instance() already finds this room while the rest of the constructor
    // runs.
    Current() = this;
    // These values are shared and may still hold what an earlier room left. Leaving starts out
    // barred, so an early OnExit only reserves it.
    DB::Game().gameLeaveType.set_value(GAME_LEAVE_TYPE::LEAVE_TO_LOBBY);
    DB::Game().isLeaveReserved.set_value(false);
    DB::Game().gameMovePossible.set_value(false);
    DB::Account().balance.onNotify.Add(this, &SlotController::OnDBAccountBalance);
    InitPacket();
    CharacterRenderer::instance()->Capture();
    CharacterRenderer::instance()->SetEnabled(false);
}

bool SlotController::Start() {
    // Also refuses a second call, because the state is then STARTED and no longer INITED.
    if (_state != STATE::INITED) {
        Log(LogTypeEx::Error, "Not yet inited");
        return false;
    }
    _state = STATE::STARTED;
    StartState();
    return true;
}

bool SlotController::IsOfferDelay() const {
    return _slot && _slot->isOfferDelay;
}

void SlotController::TermEventListener() {
    MainScene::instance()->onEscape.Remove(SystemUIManager::instance().get(), &SystemUIManager::OnEscape);
    DB::Account().balance.onNotify.RemoveAllOf(this);
}

// The registration stays until the next room replaces it, but is deaf from the teardown on.
template <class Message, class Handler>
void SlotController::Listen(Handler handler) {
    GameServer::instance()->AddPacketEvent<Message>(this, [this, handler](const Ref<Message>& message) {
        if (!_term) std::invoke(handler, this, message);
    });
}

// Notices come by two routes. Values stored in DB::Packet are observed here and released in
// TermPacket, while messages from the game connection go through Listen, which falls silent once
// _term is set.
void SlotController::InitPacket() {
    using Self = SlotController;
    PacketSection& last = DB::Packet();
    last.clgsUserLevelUpNt.onNotify.Add(this, &Self::OnCLGSUserLevelUpNt);
    last.cllsOfferSpecialNt.onNotify.Add(this, &Self::OfferSpecialNt);
    last.cllsOfferHotNt.onNotify.Add(this, &Self::OfferHotNt);
    last.cllsOfferVorinNt.onNotify.Add(this, &Self::OfferVorinNt);

    Listen<UpdateSlotBetInfoAck>(&Self::OnUpdateSlotBetInfoAck);
    Listen<SpinReelAck>(&Self::OnSpinReelAck);
    Listen<SLotSpinEndAck>(&Self::OnSLotSpinEndAck);
    Listen<SlotJackpotStartAck>(&Self::OnSlotJackpotStartAck);
    Listen<SlotJackpotEndAck>(&Self::OnSlotJackpotEndAck);
    Listen<SlotBonusGameStartAck>(&Self::OnSlotBonusGameStartAck);
    Listen<SlotBonusGameEndAck>(&Self::OnSlotBonusGameEndAck);
    Listen<SlotGameResultNT>(&Self::OnSlotGameResultNT);
    Listen<LeaveGameRoomAck>(&Self::OnLeaveSlotRoomAck);
    Listen<CLGSSocialSlotStateBR>(&Self::OnSocialSlotStateBr);
    Listen<CLGSRespinStartAck>(&Self::OnCLGSRespinStartAck);
    Listen<CLGSRespinEndAck>(&Self::OnCLGSRespinEndAck);
    Listen<CLGSChangeSlotBetMoney>(&Self::OnCLGSChangeSlotBetMoney);
}

void SlotController::TermPacket() {
    PacketSection& last = DB::Packet();
    last.clgsUserLevelUpNt.onNotify.RemoveAllOf(this);
    last.cllsOfferSpecialNt.onNotify.RemoveAllOf(this);
    last.cllsOfferHotNt.onNotify.RemoveAllOf(this);
    last.cllsOfferVorinNt.onNotify.RemoveAllOf(this);
    presence_->Close();
}

void SlotController::TermStart(Action<> onTermed) {
    // Only the first call gets through, and its callback is the one that runs. The callback of a
    // later call is dropped.
    if (std::exchange(_term, true)) return;
    onTermed_ = std::move(onTermed);
    // What is still held from a level-up is stored before the jobs close, so that it does not
    // depend on a routine that is about to be stopped.
    StoreToldLevel();
    StoreLevelUpComps();
    jobs_.Close();
    _isWaitInput = false;
    DB::Game().isSlotAutoSpin.set_value(false);
    TerminateBonusGame();
    // Without a machine there is nothing to wait for, so the second half runs at once. Otherwise
    // it waits for the machine's signal, subscribed to before Terminate so that a signal raised
    // within that call is not missed.
    if (!_slot) return OnTermed();
    _slot->onTermed.Add(this, &SlotController::OnTermed);
    _slot->Terminate();
    PostFX::Remove("SLOT");
}

void SlotController::OnTermed() {
    TermUI();
    SoundController::instance()->StopJukeBox();
    SoundController::instance()->ClearAudioClipPool();
    JackpotHelper::instance()->StopRegistJackpotRequest();
    CharacterRenderer::instance()->Apply(false);
    CharacterRenderer::instance()->DestroyCTRInfoAll();
    TermPacket();
    TermEventListener();
    // The callback is moved out of the member before it runs, so it does not execute from inside a
    // field that it might cause to be replaced or destroyed.
    std::exchange(onTermed_, nullptr)();
}

// Either window may be absent, for instance when the teardown comes before the set-up has made
// them.
void SlotController::TermUI() {
    if (_windowSlotTournament) _windowSlotTournament->TournamentExit();
    if (!_windowTopbar) return;
    _windowTopbar->onClickFacebookConnect.RemoveAllOf(this);
    _windowTopbar->onExit.RemoveAllOf(this);
    _windowTopbar->onExitCancle.RemoveAllOf(this);
}

// The rescue is paid as the servers tell of it, and the mascot tells of it only after a spin in a room. A
// lesson that leads out of the room ends the chain before her, as may the player or a lost connection: the
// chips reach the balance without her. Had she begun to tell of it, her closing paid it.
void SlotController::HandOverUntoldRescue() {
    auto& held = DB::Packet().clgsSlotPayAllInRewardNT;
    const Ref<CLGSSlotPayAllInRewardNT> rescue = held.value();
    if (!rescue) return;
    // Cleared before the chips are credited, so a second call finds no notice and pays nothing.
    held.set_value(nullptr);
    // An amount that cannot be parsed counts as 0, and the next line then leaves the balance
    // alone.
    const BigInteger chips = BigInteger::TryParse(rescue->m_iRewardMoney).value_or(0);
    if (chips <= 0) return;
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + chips);
    EffectManager::instance()->StartIncreaseEffect(chips, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

// The windows went with the scene. From here on no callback reaches this room, and instance() is empty.
void SlotController::DestroyData() {
    // Until the machine has become a window, nobody else knows of it.
    if (_slot && !_windowSlot) _slot->node()->Destroy();
    MarkDestroyed();
}

void SlotController::OnClickLobby() {
    _windowTopbar->OnExit();
}

void SlotController::OnExit() {
    GameSection& game = DB::Game();
    // Reserves first and asks second. In mid-cycle gameMovePossible is false, so the call ends
    // here with the wish noted, and Exit calls again when the cycle reaches a point where it may
    // be left.
    game.isLeaveReserved.set_value(true);
    if (!game.gameMovePossible.value()) return;

    RoomTournament::OnLeave();
    MeetingCharacterRenderer::instance()->CloseWindow();
    // Both values are lowered before the request goes out, so another press while the answer is
    // pending only reserves and sends no second request.
    game.isLeaveReserved.set_value(false);
    game.gameMovePossible.set_value(false);
    LeaveRoom();
}

// Without its connection the room is left already, and nothing else would end it: also when the connection
// ends before the answer.
void SlotController::LeaveRoom() {
    // Makes up the answer that the server would have given and feeds it to the ordinary handler,
    // so both ways of leaving share one path.
    const Action<> left{this, [this] {
                            const auto ack = New<LeaveGameRoomAck>();
                            ack->m_Result = LeaveGameRoomAck::QZMMPacketResultType::SUCCESS;
                            OnLeaveSlotRoomAck(ack);
                        }};
    _isLeaving = true;
    if (!GameAccessControl::instance()->LeaveGameRoom()) return left();
    // If the real answer comes first, the teardown closes jobs_ and this wait with it. Should both
    // still arrive, TermStart ignores the second.
    jobs_.Make(WaitForDisconnection(left));
}

void SlotController::OnExitCancel() {
    DB::Game().isLeaveReserved.set_value(false);
}

void SlotController::CancelReservedExit() {
    _windowTopbar->OnCancleExit();
}

// Called wherever the cycle may be left. Says whether it has been.
bool SlotController::Exit() {
    // Opened only for the length of this call: OnExit needs it to get past its own check, and it
    // is closed again if the player stays.
    DB::Game().gameMovePossible.set_value(true);
    PacketSection& last = DB::Packet();
    // A special bonus that is waiting to be told takes precedence: it withdraws a reserved exit
    // and stops the automatic spins before its popup opens. Clearing the check value keeps the
    // next pass from opening the popup again.
    if (last.clgSSpecialBonusNt.value() && last.clgSSpecialBonusNtCheck.value()) {
        CancelReservedExit();
        OnClickAutoSpinForceStop();
        last.clgSSpecialBonusNtCheck.set_value(false);
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SPECIALUSER_MONEY);
    }

    if (DB::Game().isLeaveReserved.value()) {
        OnExit();
        return true;
    }
    DB::Game().gameMovePossible.set_value(false);
    return false;
}

void SlotController::GoToLobbyAsForced() {
    // Opened first, so that OnExit leaves now instead of merely reserving it.
    DB::Game().gameMovePossible.set_value(true);
    // After the teardown the top bar has no handler, and goes straight to the lobby.
    if (_windowTopbar) _windowTopbar->OnExit();
    ProcFavorite::Save();
}

void SlotController::ShowFailure(std::string_view text) {
    MainScene::instance()->ShowMessageBox(text, {this, &SlotController::GoToLobbyAsForced});
}

void SlotController::OnLeaveSlotRoomAck(const Ref<LeaveGameRoomAck>& ack) {
    using enum LeaveGameRoomAck::QZMMPacketResultType;
    // An answer that arrives while the player is connected to another kind of game is not for this
    // room.
    if (DB::Game().connectGameType.value() != GameAccessControl::kSlot) return;

    if (ack->m_Result == SUCCESS) {
        // The move to the next place waits until the teardown has finished. If the server says
        // that the player had already left, the box's button starts the teardown and goes to the
        // lobby without waiting for it.
        Term({this, &SlotController::OnLeftRoom});
    } else if (ack->m_Result == RET_LEAVER_ROOM_ACK_ERR_ALREADY_LEAVE) {
        MainScene::instance()->ShowMessageBox(EnumName(ack->m_Result),
                                              {this, [this] {
                                                   Term(nullptr);
                                                   GameAccessControl::instance()->GoToLobby();
                                               }});
    }
}

// By now the top bar has lost this room's handlers. In the MOVE_ROOM case the button of the
// message leads to GoToLobbyAsForced, which relies on that to reach the lobby.
void SlotController::OnLeftRoom() {
    using enum GAME_LEAVE_TYPE;
    switch (const GAME_LEAVE_TYPE leaveType = DB::Game().gameLeaveType.value()) {
        case LEAVE_TO_LOBBY:
        case RESERVE_TO_LOBBY: return GameAccessControl::instance()->GoToLobby();
        case RESERVE_BY_FOLLOWING:
            return GameAccessControl::instance()->FollowPlayTogether(GAME_ENTER_TYPE::FOLLOW_PLAY_TOGETHER);
        case MOVE_ROOM: return ShowFailure(Utils::GetTableText(Localize::SLOT_SOCIALFREESPIN_EXIT));
        default: return MainScene::instance()->ShowMessageBox(EnumName(leaveType));
    }
}

void SlotController::HideSlotAndUI() {
    SetRoomShown(false);
}

void SlotController::ShowSlotAndUI() {
    SetRoomShown(true);
    // Reset after the windows are active again, not while they are hidden.
    _slot->ResetSlotWindow();
}

void SlotController::SetRoomShown(bool isShown) {
    const auto gui = GUIController::instance();
    // The machine has to exist here, while a missing window is skipped below. Windows are switched
    // off by their nodes and not closed, so the same ones can be shown again.
    const Handle<WINDOWBase> windows[] = {_windowSlot, _slot->GetWindowSlotBg(), _windowSlotUi,
                                          gui->GetWindow(WINDOW_KEY::topbar),
                                          gui->GetWindow(WINDOW_KEY::chat)};
    for (const Handle<WINDOWBase>& window : windows) {
        if (window) window->node()->SetActive(isShown);
    }
}
