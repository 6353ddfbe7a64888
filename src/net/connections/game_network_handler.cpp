/*
 * Routes the game server's messages into the model and the slot screens. Register binds each
 * message type in one of three ways: stored in a DB section, passed to a function in this file, or
 * ignored. The tournament functions mostly leave static flags and lists on the tournament windows,
 * so they work whether or not such a window is open. The connection callbacks log in to the game
 * server once it is connected, and turn to the lobby connection when it closes.
 */
#include "net/connections/game_network_handler.h"

#include "chat/seats/character.h"
#include "flow/access/game_access_control.h"
#include "framework/log/debug.h"
#include "hud/window_top_bar.h"
#include "model/app/log_system.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/store_in_model.h"
#include "net/game/account.h"
#include "net/game/blackjack_play.h"
#include "net/game/blackjack_table.h"
#include "net/game/chat.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/game/tournament.h"
#include "net/records/slot_codes.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tresult.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

namespace {

void OnServeDrink(const Ref<CLGSServeDrinkBJRoomBr>& broadcast) {
    DB::Packet().cllsServeDrinkBJRoomBr.set_value(New<CLGSServeDrinkBJRoomBr>(*broadcast));
    Debug::Log("SendDrink");
}

void OnSpecialBonus(const Ref<CLGSSpecialBonusNt>& notice) {
    // A copy, as StoreInModel keeps: the mascot pays this notice's amount, whatever comes after it.
    DB::Packet().clgSSpecialBonusNt.set_value(New<CLGSSpecialBonusNt>(*notice));
    // Raised after the notice is stored, so that whoever sees the flag finds the new amount.
    DB::Packet().clgSSpecialBonusNtCheck.set_value(true);
}

// Only raises flags, which the tournament overlay polls.
void OnTournamentState(const Ref<CLGSSlotTournamentStateBr>& broadcast) {
    using enum SLOT_TOURNAMENT_STATE;
    // The conversion checks no range: an unknown byte becomes an enum value without a name,
    // reaches `default` and returns before the log line.
    const SLOT_TOURNAMENT_STATE state{broadcast->byState};
    switch (state) {
        case eSLOT_TOURNAMENT_STATE_START: WINDOW_Slot_Tournament::s_TournamentGameStart = true; break;
        case eSLOT_TOURNAMENT_STATE_FEVER_PLAY:
            WINDOW_Slot_Tournament::s_TournamentFeverTimeStart = true;
            break;
        case eSLOT_TOURNAMENT_STATE_END:
            WINDOW_Slot_Tournament::s_TournamentGameEnd = true;
            WINDOW_Slot_Tournament::s_ShowMaxBetButton = false;
            break;
        // Raises nothing, but breaks rather than returns, so that the state is still logged.
        case eSLOT_TOURNAMENT_STATE_CALCURATE: break;
        case eSLOT_TOURNAMENT_STATE_CLEAR:
            WINDOW_Slot_Tournament::s_TournamentGameClear = true;
            WINDOW_Slot_Tournament::s_ShowMaxBetButton = false;
            break;
        default: return;
    }
    Debug::LogFormat("=======  CLGSSlotTournamentStateBr : SLOT_TOURNAMENT_STATE.{0}", state);
}

void OnTournamentResult(const Ref<CLGSSlotTournamentResultInfoBr>& broadcast) {
    Debug::Log("토너먼트 인게임 결과 팝업 : CLGSSlotTournamentResultInfoBr");
    // Replaced before the tournament is compared, so the list is the latest one received, even
    // when it belongs to a tournament the player is not in.
    WINDOW_Slot_TResult::_ResultRankList = broadcast->m_ResultRankList;
    // The player's own tournament only raises a flag. For another one, an empty ranking shows
    // nothing and a filled one brings up the top bar's bubble. While game 7 is played, a result
    // for game 9 with two ranks goes to the bubble, and one for game 7 to the flag.
    if (broadcast->m_nGameNo == WINDOW_Slot_Tournament::s_PlayingTonamentInfo.nGameNo) {
        WINDOW_Slot_Tournament::s_TournamentGameRecieveResult = true;
    } else if (broadcast->m_ResultRankList.empty()) {
        Debug::Log("아무도 플레이 안해서 버블 팝업 안띄운다.");
    } else if (const auto bar = WINDOW_TopBar::Find()) {
        Debug::Log("플레이 중이던 토너먼트가 아니라서 말풍선 띄운다.");
        bar->ShowTournamentResult();
    }
}

void OnSocialFreeSpin(const Ref<CLGSSlotSocialFreeSpinActiveBr>& broadcast) {
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    // Without the slot window there is no seat to mark, and the broadcast is dropped.
    if (!hud) return;
    if (const auto seat = hud->vorinHelper->GetCharacter(broadcast->usn))
        seat->SetSocialSpinUI(broadcast->usn, broadcast->isActive);
}

}  // namespace

// GameServer::Initialize calls this before it hands the handler to the connection, so the bindings
// are in place before a connect.
void GameNetworkHandler::Register(ServerConnection& server) {
    server.AddPacketEvent<KeepAliveReq>([] { GameServer::instance()->Send(New<KeepAliveAck>()); });
    server.AddPacketEvent<CLGSCheckPingReq>([] { GameServer::instance()->Send(New<CLGSCheckPingAck>()); });

    PacketSection& packet = DB::Packet();
    // No message type is named in these calls: it follows from the field that is passed.
    StoreInModel(server, packet.clgsUpdateUserInfoNt);
    StoreInModel(server, packet.cllsServeDrinkBJRoomAck);
    StoreInModel(server, packet.cllsPushLikeBJRoomBr);
    StoreInModel(server, packet.roomchattingBr);
    StoreInModel(server, packet.clgsUserLevelUpNt);
    StoreInModel(server, packet.clgsUpdateCharacterInfoBr);
    StoreInModel(server, packet.clgsResetCardDeckBr);
    StoreInModel(server, packet.clgsSlotPayAllInRewardNT);
    StoreInModel(server, DB::Game().emoticonBr);

    server.AddPacketEvent<CLGSServeDrinkBJRoomBr>(&OnServeDrink);
    server.AddPacketEvent<CLGSSpecialBonusNt>(&OnSpecialBonus);
    server.AddPacketEvent<CLGSSlotTournamentStateBr>(&OnTournamentState);
    server.AddPacketEvent<CLGSSlotTournamentResultInfoBr>(&OnTournamentResult);
    server.AddPacketEvent<CLGSSlotSocialFreeSpinActiveBr>(&OnSocialFreeSpin);

    Ignore<CLGSQuestAllClearBr>(server);
    Ignore<CLGSBJEndGameAck>(server);
}

void GameNetworkHandler::OnConnection() {
    LogSystem::LogNetwork("GameNetworkHandler:OnConnection");
    GameAccessControl::instance()->LoginGameServer();
}

// The flag for a forced close is left unnamed because both kinds of close are treated alike here.
void GameNetworkHandler::OnDisconnection(bool) {
    LogSystem::LogErrorNetwork("GameNetworkHandler:OnDisconnection");
    // The lobby connection may be gone already, hence the check.
    if (const auto lobby = LobbyServer::instance()) lobby->SendKeepAliveAck();
}

// Only logs. GameServer::OnDisconnected tells GameAccessControl of a failed attempt, which it
// knows by the TryConnect state.
void GameNetworkHandler::OnConnectFailed() {
    LogSystem::LogErrorNetwork("GameNetworkHandler:OnConnectFailed");
}
