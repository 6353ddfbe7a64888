#include <csignal>
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>

#include "platform/core/console.h"
#include "platform/io/app_paths.h"
#include "standin/core/casino.h"
#include "standin/lobby/daily.h"
#include "standin/rooms/lively_bots.h"
#include "standin/transport/socket_host.h"
#include "standin/transport/wall_clock.h"

namespace {

// Two stand-ins over one folder would each keep the accounts in memory and write them back over the other's:
// a win booked by one would be gone from the wallet the other writes. The folder is held for as long as this
// process runs; the system lets go of it however the process ends.
bool HoldAccountsFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataFolder = AppPaths::dataFolder();
    std::filesystem::path configFile;
    standin::Casino::Settings settings{.contentFolder = AppPaths::contentFolder(),
                                       .seed = std::random_device()()};
    bool endsWithParent = false;

    CLI::App app("Local stand-ins for the servers of ViduvEdizu");
    app.add_option("--write-config", configFile,
                   "Written once the servers listen; give it to the game's --config")
        ->required();
    app.add_option("--data", dataFolder, "The folder in which the accounts are kept");
    app.add_option("--content", settings.contentFolder, "The packer's output");
    app.add_option("--seed", settings.seed, "Makes the outcomes repeatable");
    app.add_flag("--dev", settings.obeysTestCommands, "Obey the test commands that players type as chat");
    app.add_option("--store-key", settings.storeKey, "Signs the store's payments and judges their receipts");
    app.add_flag("--end-with-parent", endsWithParent, "Stop when the process that started this one ends");
    CLI11_PARSE(app, argc, argv);
    settings.accountsFile = dataFolder / "StandIn/accounts.db";

    if (endsWithParent) prctl(PR_SET_PDEATHSIG, SIGTERM);
    Console::EchoFrom(Console::Level::Warning);
    try {
        if (!HoldAccountsFolder(settings.accountsFile.parent_path())) {
            std::cerr << "standin: the accounts in " << dataFolder.string()
                      << " are open in another game; close that one, or give this one another --data\n";
            return 1;
        }
        standin::Casino casino(settings, standin::WallClock());
        standin::WakeBots(casino);
        standin::KeepDays(casino);
        standin::SocketHost host(casino);
        Files::Write(configFile, casino.ClientConfig().Dump(2));
        host.Run();
        casino.Stop();
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
