/*
 * Developer aids that print package prices, drop connections and fill the block list on key
 * presses. TestDisconnect and TestBlockList both react to K, so with both hooked up one press
 * disconnects the game server and also refills the list.
 */
#include "framework/log/debug.h"
#include "framework/utils/friends.h"
#include "model/app/log_system.h"
#include "model/db/table.h"
#include "model/tables/shop_records.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "platform/scene/input.h"

Routine LogSystem::TestInapppackageinfo() {
    constexpr std::array kEntries{120, 123};
    for (;;) {
        // Waiting at the top of the loop covers the continue below too, which would otherwise spin
        // without a pause.
        co_yield Seconds(3);
        const auto& packages = DB::Table().inapppackageinfo;
        // The last entry is the highest index, so the table needs at least 124 records before 120
        // and 123 can be read.
        if (packages.count() <= kEntries.back()) {
            Debug::Log("DB is null");
            continue;
        }
        for (const int entry : kEntries) {
            Debug::LogFormat("DB.instance.table.inapppackageinfo.list[{0}]:{1} {2}", entry,
                             packages[entry]->basechips, packages[entry]->priceusd);
        }
    }
}

void LogSystem::TestDisconnect() {
    if (Input::GetKeyDown(Key::L) && LobbyServer::instance()->HadBeenConnected()) {
        LobbyServer::instance()->Disconnect(false);
    }
    if (Input::GetKeyDown(Key::K) && GameServer::instance()->HadBeenConnected()) {
        GameServer::instance()->Disconnect(false);
        Debug::LogError("GameServer.instance.Disconnect():");
    }
}

void LogSystem::TestBlockList() {
    std::vector<std::string>& blocked = DB::blockList();
    if (Input::GetKeyDown(Key::K)) {
        blocked.clear();
        for (int number = 0; number < 30; ++number) Utils::BlockListAdd(Format("temp{0}", number));
    }
    if (Input::GetKeyDown(Key::I)) {
        for (int number = 0; number < 20; ++number) Utils::BlockListAdd(Format("M{0}", number));
    }
    if (Input::GetKeyDown(Key::O) && !blocked.empty()) Utils::BlockListRemove(blocked.back());
    // Checked again, because O in the same frame may have removed the last name.
    if (Input::GetKeyDown(Key::P) && !blocked.empty()) Utils::BlockListRemove(blocked.front());
}
