/*
 * Handles what surrounds the lobby's loading: the store's replies, the start, the end, the back
 * key and a lost connection. OnSceneStart either hands the player over to GameAccessControl for a
 * machine, or clears old notices and begins to listen to the shell's onEscape, which OnSceneEnd
 * leaves again. The disconnect box and GoToIntroScene both finish in ReturnToIntro.
 */
#include "flow/lobby/lobby_scene.h"

#include "avatar/character_renderer.h"
#include "flow/access/game_access_control.h"
#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "hud/character_create/window_character_create.h"
#include "hud/window_top_bar.h"
#include "lobby/pending_purchases.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_lobby.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "platform/app/application.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "shop/purchase/iapp_mgr.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

REGISTER_SCENE(LobbyScene);

namespace {

void ReturnToIntro() {
    // Marks the return first, so that the scene change that follows already finds
    // NETWORK_DISCONNECT_STATE at 1 and shows no loading screen.
    MainScene::instance()->GotoIntroScene();
    GameAccessControl::instance()->SceneChange_Intro();
}

// Empties the level-up and offer notices, so that nothing in the lobby finds one that came in
// before this start.
void ForgetRoomNotices() {
    PacketSection& packet = DB::Packet();
    packet.clgsUserLevelUpNt.Set(nullptr, false);
    DB::Blackjack().userLevelupInfoHolder.Set(nullptr, false);
    packet.cllsOfferSpecialNt.Set(nullptr, false);
    packet.cllsOfferHotNt.Set(nullptr, false);
    packet.cllsOfferVorinNt.Set(nullptr, false);
}

}  // namespace

Handle<LobbyScene> LobbyScene::instance() {
    return Immortal<Handle<LobbyScene>>();
}

LobbyScene::LobbyScene() : BaseScene("scenes/lobbyscene", "LobbyScene", SCENE_NAME::LobbyScene) {
    Immortal<Handle<LobbyScene>>() = this;
    // The mascot, the free gift and the other windows of the lobby open in the rooms and the closets too.
    keepsPacksWhileAway = true;
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    // These two handlers capture nothing and OnSceneEnd does not remove them, so a purchase
    // answered while the player is in a room still reaches IAPPMgr.
    lobby->AddPacketEvent<CLLSCreateDeveloperPayloadAck>(
        [](Ref<CLLSCreateDeveloperPayloadAck> reply) { IAPPMgr::instance()->PayloadAck_Result(reply); });
    lobby->AddPacketEvent<CLLSBuyItemAck>(
        [](Ref<CLLSBuyItemAck> reply) { IAPPMgr::instance()->ProductReceipt_Result(reply); });
}

bool LobbyScene::OnSceneStart() {
    WINDOW_TopBar::s_Is_Tournament_Alarm_Enable = true;
    // Returns before the notices are cleared and onEscape is hooked, as the player does not stay
    // here.
    if (ReturnToLastGame()) return false;
    ForgetRoomNotices();
    MainScene::instance()->onEscape.Add(this, &LobbyScene::OnEscape);
    return true;
}

bool LobbyScene::ReturnToLastGame() {
    const Ref<CLLSLoginAck> login = DB::Packet().cllsLoginAck.value();
    // The purchase is tested before the number is taken, so a return put off by it is still
    // possible at a later start.
    if (login->m_nLastLoginGameServerNo == 0 || PendingPurchases::Current().isProcessing()) return false;

    // Takes the number and leaves 0: with 7 stored, server is 7 and the next call stops at the
    // check above. The number is spent even if isUpdateSlots then turns the return down.
    const int server = std::exchange(login->m_nLastLoginGameServerNo, 0);
    if (Utils::isUpdateSlots(login->m_byLastPlayingGameNo, true, false)) return false;
    DB::Packet().slotTournamentInfo.set_value(SlotPlayCounter::instance().GetCurrentTournamentSlotInfo());
    LogFormat(LogTypeEx::Log, "Back to game {0}, channel {1}, on server {2}", login->m_byLastPlayingGameNo,
              login->m_byLastPlayingGameGrade, server);
    GameAccessControl::instance()->QuickEnterForATC(server, GameAccessControl::kSlot,
                                                    login->m_byLastPlayingGameNo,
                                                    login->m_byLastPlayingGameGrade, SLOT_ENTER_TYPE::NONE);
    return true;
}

void LobbyScene::OnSceneEnd() {
    fsm.Stop();
    MainScene::instance()->onEscape.Remove(this, &LobbyScene::OnEscape);
    // OnSceneLoadingAsync adds this handler for one call. If the character window has not closed
    // since, it is still attached and has to go while the lobby window exists, so before
    // DestroyAll.
    if (const Handle<WINDOW_LOBBY> lobby = WINDOW_LOBBY::Find())
        WINDOW_CharacterCreate::onCloseCharacterCreate().Remove(lobby.get(), &WINDOW_LOBBY::ShowLobby);

    const Handle<SoundController> sound = SoundController::instance();
    sound->StopBGM();
    sound->MuteBGM(false, false);
    sound->ClearAudioClipPool();
    CharacterRenderer::instance()->DestroyCTRInfoAll();
    JackpotHelper::instance()->StopRegistJackpotRequest();
    if (IntroScene::HasIntroSound()) {
        IntroScene::DestroyAllIntroSound();
        Log(LogTypeEx::Log, "The intro's music is gone.");
    }
    GUIController::instance()->DestroyAll();
}

void LobbyScene::OnEscape() {
    const Handle<GUIController> gui = GUIController::instance();
    const Handle<WINDOWBase> mascot = gui->GetWindow(WINDOW_KEY::nalia);
    // ShowTitleMessageBox_2 leaves touch free, so onEscape can be raised with a box up. The key
    // then does nothing here, nor while the mascot's window is visible.
    if (MainScene::instance()->isMsgBoxShown() || (mascot && mascot->node()->activeSelf())) return;

    Debug::Log("로비에서 종료버튼 눌렀음");
    if (DB::Game().isTutorialEnter.value()) return;
    // An open window gets the key first. The question about quitting comes only when none took it.
    if (const Handle<WINDOWBase> window = gui->CallEscape())
        return Debug::Log("The back key went to " + window->node()->name);
    AskToQuit();
}

void LobbyScene::AskToQuit() {
    const BigInteger comp = DB::Account().comp.value();
    // With comps of 500 the text names that amount and the mascot appears with sound; with 0 it is
    // the plain question. "No" is the left button and has no action, so it just closes the box.
    const std::string question =
        comp > 0 ? Format(GetTableText(Localize::RESERVE_REWARD_TEXT), Utils::GetMoneyString(comp))
                 : GetTableText(Localize::QUIT_TEXT);
    MainScene::instance()->ShowMessageBox(
        question, GetTableText(Localize::BUTTON_NO), nullptr, GetTableText(Localize::BUTTON_YES),
        &Application::Quit, 0, true, comp > 0 ? MSGBOX_NALIA_TYPE::NALIA_AND_SOUND : MSGBOX_NALIA_TYPE::NONE);
}

void LobbyScene::SocketDisconnectAlert() {
    MainScene::instance()->HideMessageBox();
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::NETWORK_FAIL), [] {
        const GameConfig& config = GameConfig::instance();
        const std::string page = config.liveServerIP ? config.reloadLogURL()
                                                     : config.hosts.developmentLog + "/logreload.php?usn={0}";
        // Reserved before the scene changes. The player's usn fills {0} in the page's address.
        GameAccessControl::instance()->ReserveSendURL(Format(page, DB::Account().usn.value()));
        ReturnToIntro();
    });
}

Routine LobbyScene::GoToIntroScene() {
    LobbyServer::instance()->Disconnect(false);
    Debug::Log("Lobby Disconnect ] Go to Intro");
    // Disconnect need not have finished when it returns, so the intro waits for the flag to drop.
    // There is no time limit.
    co_yield WaitWhile([] { return LobbyServer::instance()->HadBeenConnected(); });
    ReturnToIntro();
}

void LobbyScene::OnCLLSGuildMemberAlarmAck(const Ref<CLLSGuildMemberAlarmAck>& packet) {
    DB::Account().MyMemberFlag.set_value(packet->m_nGMAlarm);
}
