/*
 * Gives arbitrary bytes to the game as its configuration file and checks the settings that a
 * launch takes from it. A run resets the shared GameConfig, writes the input to a scratch file and
 * calls Configure. A Fault is an accepted outcome, while a file that is taken must leave
 * well-formed hosts and a key that parses.
 */
#include "flow/launch.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"
#include "model/game_config.h"
#include "net/wire/scrambler.h"
#include "platform/core/json.h"
#include "platform/io/files.h"
#include "platform/io/url.h"

namespace {

const ScratchFolder scratch("config_fuzzer");

// The settings that the game is built with, which a file given at launch changes.
GameConfig BuiltIn() {
    GameConfig config = GameConfig::instance();
    config.Override(Json::Parse(Files::ReadText(BUILT_IN_CONFIG)));
    return config;
}

// Read once, before the first run, and from a copy, so that building it leaves the shared instance
// alone.
const GameConfig builtIn = BuiltIn();

bool IsBareHost(const std::string& host) {
    return !host.empty() && host.find('/') == std::string::npos;
}

void CheckTaken(const GameConfig& config) {
    const GameConfig::Hosts& hosts = config.hosts;
    for (const GameConfig::ServiceHosts* services : {&hosts.live, &hosts.development}) {
        for (const std::string* host :
             {&services->packs, &services->tables, &services->events, &services->webFront})
            Check(Url::IsWeb(*host), "a service's host is a web address");
    }
    for (const std::string* host : {&hosts.tracking, &hosts.developmentLog, &hosts.product, &hosts.maker})
        Check(Url::IsWeb(*host), "a page's host is a web address");
    Check(hosts.store.empty() || Url::IsWeb(hosts.store), "the store's server is a web address or none");
    Check(IsBareHost(hosts.ping) && IsBareHost(hosts.testServer), "a socket's host is a bare name");
    Check(ParseScrambleKey(config.ENCRYPT_KEY).has_value(), "the servers' key is one");
}

}  // namespace

// The input is the file that --config names, as a launch takes it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameConfig& config = GameConfig::instance();
    // This assigns to the shared instance. Without it, settings from an earlier input would
    // remain, and a saved input might not show its failure when run alone.
    config = builtIn;
    const auto file = scratch / "config.json";
    Files::Write(file, ByteView(data, size));
    try {
        Configure({.configFile = file});
    } catch (const Fault&) {
        return 0;
    }
    CheckTaken(config);
    return 0;
}
