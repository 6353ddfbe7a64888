/*
 * Turns the launch options into settings and then loads the main scene. Configure has to run
 * before LoadStartScene, since the scene's code reads GameConfig. Options that cannot be used
 * throw a Fault.
 */
#include "flow/launch.h"

#include "model/game_config.h"
#include "net/wire/scrambler.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/device/device_identity.h"
#include "platform/device/system_info.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/scene/scenes.h"

namespace {

void ConfigureStore(const LaunchOptions& options) {
    DesktopStore& store = DesktopStore::Instance();
    store.serverUrl = GameConfig::instance().hosts.store;
    // The server address is set in any case; without a --store answer the store's usual one stays
    // as it was.
    if (options.storeAnswer.empty()) return;
    if (!options.isDevelopmentBuild) throw Fault("Only a development build takes --store");
    const auto answer = DesktopStore::Answer::Parse(options.storeAnswer);
    if (!answer) throw Fault("--store takes pay, withhold or a failure such as PaymentDeclined");
    store.usual = *answer;
}

}  // namespace

void Configure(const LaunchOptions& options) {
    if (!options.dataFolder.empty()) AppPaths::set_dataFolder(options.dataFolder);
    SystemInfo::Current().launchData = options.link;
    SystemInfo::Current().isDevelopmentBuild = options.isDevelopmentBuild;

    // Later overrides win: first the development asset, then the configuration file, then the
    // single settings. A value given in all three ends up as options.settings has it.
    GameConfig& config = GameConfig::instance();
    if (options.isDevelopmentBuild)
        config.Override(Json::Parse(Resources::Load<TextAsset>("GameConfigDevelopment")->text));
    if (!options.configFile.empty())
        config.Override(Json::Parse(Files::ReadText(options.configFile), options.configFile));
    if (!options.settings.isNull()) config.Override(options.settings);
    // Tested after the last override, so that the key checked is the one that will be used.
    if (!ParseScrambleKey(config.ENCRYPT_KEY)) throw Fault("ENCRYPT_KEY must be 188 hexadecimal digits");
    ConfigureStore(options);
}

void LoadStartScene() {
    StorePushToken();
    Scenes::Load(*Resources::Load<SceneAsset>("MainScene"));
}
