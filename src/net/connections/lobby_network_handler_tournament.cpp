/*
 * Reacts to two slot tournament messages that arrive without a request's wait: the change to the
 * next tournament, and a result. The first is stored, then the views that exist are refreshed, and
 * pickers that show the old tournament are closed with one message. The second leaves its ranks in
 * the result window's static list and announces them on the top bar. RegisterTournamentEvents has
 * to run on the connection before either message is taken.
 */
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "lobby/window_lobby.h"
#include "lobby/window_slots.h"
#include "model/define/localize.h"
#include "net/connections/lobby_network_handler.h"
#include "net/connections/server_connection.h"
#include "net/lobby/slots.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "slot/features/tournament/window_slot_tresult.h"
#include "ui/gui_controller.h"

namespace {

// A window can exist without being active, so both are asked; a missing one counts as not shown.
bool IsShown(WINDOW_KEY key) {
    const auto window = GUIController::instance()->GetWindow(key);
    return window && window->isActive();
}

void OnCLLSSlotTournamentIndexUpdateBR(const Ref<CLLSSlotTournamentIndexUpdateBR>& next) {
    // Stored before the views are refreshed, so that a refresh that reads the counter finds the
    // new tournament.
    SlotPlayCounter::instance().SetNextSlotTournamentInfo(
        next->m_byIndex, next->m_nGameNo, next->m_tStartTime, next->m_tEndTime, next->m_tFeverStartTime);
    Debug::LogFormat("====> SlotTournamentIndexUpdateBR : {0}, {1}, {2}, {3}, {4}", next->m_byIndex,
                     next->m_nGameNo, next->m_tStartTime, next->m_tEndTime, next->m_tFeverStartTime);
    WINDOW_Channel::SetCurrentTournamentGame(0, 0, 0, false);

    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->RefreshUI();
    if (const auto list = GUIController::instance()->GetWindow<WINDOW_Slots>(WINDOW_KEY::lobby_slot_ui))
        list->UpdateTournamentSlotBtn();
    // The tournament's own picker too: a tap there enters the current tournament's machine, which is now
    // another than the one it shows, and may not have been fetched.
    bool hasClosedPicker = false;
    // Both pickers are tried even when the first has closed, and the flag gathers the results, so
    // the player gets one message at most, and none when no picker was open.
    for (const WINDOW_KEY picker : {WINDOW_KEY::channel, WINDOW_KEY::tchannel}) {
        if (IsShown(picker)) hasClosedPicker |= GUIController::instance()->CloseWindow(picker);
    }
    if (hasClosedPicker)
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::NEW_TOURNAMENT_UPDATE));
    WINDOW_Slot_Tournament::s_ShowMaxBetButton = false;
}

void OnCLLSSlotTournamentResultNt(const Ref<CLLSSlotTournamentResultNt>& result) {
    // Stored before the early return, so an empty list also replaces the ranks of the tournament
    // before.
    WINDOW_Slot_TResult::_ResultRankList = result->m_ResultRankList;
    const auto bar = WINDOW_TopBar::Find();
    if (result->m_ResultRankList.empty() || !bar) return;

    Debug::Log("로비라서 말풍선 띄운다.");
    bar->ShowTournamentResult();
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->GetInBoxListReq(false);
}

}  // namespace

void LobbyNetworkHandler::RegisterTournamentEvents(ServerConnection& server) {
    server.AddPacketEvent<CLLSSlotTournamentIndexUpdateBR>(&OnCLLSSlotTournamentIndexUpdateBR);
    server.AddPacketEvent<CLLSSlotTournamentResultNt>(&OnCLLSSlotTournamentResultNt);
}
