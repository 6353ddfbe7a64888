/*
 * Turns digit keys into chat commands for the game server, and handles one command on the client
 * itself.
 */
#include "slot/room/cheat_key_listener.h"

#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "platform/scene/input.h"

void CheatKeyListener::OnFrame() {
    // Key 6 has no command. If several keys go down in one frame, the first in this order wins and
    // the others are dropped.
    for (const int digit : {1, 2, 3, 4, 5, 7, 8, 9, 0}) {
        if (!Input::GetKeyDown(DigitKey(digit))) continue;
        GameServer::instance()->Send(New<RoomChattingReq>(std::string(TakeCommand(digit))));
        return;
    }
}

std::string_view CheatKeyListener::TakeCommand(int digit) {
    switch (digit) {
        // exchange returns the old flag while flipping it, so the first press sends @free@100, the
        // second @addfree@100, the third @free@100 again. The flag follows the presses, not the
        // server's state.
        case 1: return std::exchange(m_isFreespin, !m_isFreespin) ? "@addfree@100" : "@free@100";
        case 2: return std::exchange(m_isExtendBonus, !m_isExtendBonus) ? "@bonusextend@100" : "@bonus@100";
        case 3: return "@respin@100";
        case 4: return "@jackpotbonus@100";
        case 5: return "@allwin@100";
        case 7: return "@highreel@100";
        case 8: return "@jackpot@100";
        case 9: return "@money@1000000000";
        // Reached by key 0.
        default: return "@delete";
    }
}

bool CheatKeyListener::ApplyClientCheat(std::string_view strCheat) {
    if (strCheat != "@showeffect") return false;
    GameConfig& config = GameConfig::instance();
    config.effect = !config.ShowEffect();
    return true;
}
