#include "framework/log/debug.h"
#include "model/app/log_system.h"
#include "model/db/table.h"
#include "model/tables/shop_records.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "platform/core/incidents.h"
#include "platform/scene/input.h"

namespace {

void Block(const std::string& format, int count) {
    for (int number = 0; number < count; ++number) {
        [[maybe_unused]] const std::string name = Format(format, number);
        NotBuilt("Utils::AddBlockList");
    }
}

}  // namespace

Routine LogSystem::TestInapppackageinfo() {
    constexpr std::array kEntries{120, 123};
    for (;;) {
        co_yield Seconds(3);
        const auto& packages = DB::Table().inapppackageinfo;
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
    if (Input::GetKeyDown(Key::K) && GameServer::instance()->HadBeenConnected()) {
        blocked.clear();
        Block("temp{0}", 30);
    }
    if (Input::GetKeyDown(Key::I)) Block("M{0}", 20);
    if (Input::GetKeyDown(Key::O) && !blocked.empty()) NotBuilt("Utils::RemoveBlockList");  // the last
    if (Input::GetKeyDown(Key::P) && !blocked.empty()) NotBuilt("Utils::RemoveBlockList");  // the first
}
