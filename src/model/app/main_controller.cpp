/*
 * Prepares the process when the component is created, and starts patching and the scene manager
 * once it has started. The identifier requests run beside that boot as a chain of callbacks that
 * ends in a web report. The other methods serve callers elsewhere: they keep friend records,
 * compare network addresses, measure the frame rate and fade out the intro music.
 */
#include "model/app/main_controller.h"

#include "flow/content/patch_system.h"
#include "flow/intro/intro_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/scenes/scene_management_system.h"
#include "model/db/game.h"
#include "model/db/native.h"
#include "model/game_config.h"
#include "net/records/friend_records.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/core/encoding.h"
#include "platform/core/fault.h"
#include "platform/core/random.h"
#include "platform/device/system_info.h"
#include "platform/io/network.h"

REGISTER_COMPONENT(MainController);

namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kIntroFadeSeconds = 0.01f;

std::string TrackedIdentifier(const std::string& identifier) {
    // Both an empty identifier and the text "NULL" count as absent and are sent as "9999". Others
    // are encoded, since they become part of a URL.
    return identifier.empty() || identifier == "NULL" ? "9999" : PercentEncode(identifier);
}

}  // namespace

void MainController::OnCreated() {
    ComponentSingleton::OnCreated();
    setIP();
    SystemInfo::Current().set_keepsScreenAwake(true);
    Random::Seed(Calendar::LocalNow().millisecond());
    NativePluginController::instance()->Initialize();
    if (GameConfig::instance().useTracking) FetchIdentifiers();
    // The UUID is a guest's only credential.
    Debug::LogFormat("udid : {0}, uuid : ", DB::Native().udid.value());
}

void MainController::OnStarted() {
    StartRoutine(Boot());
}

Routine MainController::Boot() {
    // Boot resumes only when the patch job is done, so the scene manager is not initialized before
    // that.
    co_yield InitializeContentPackManager();
    SceneManagementSystem::instance()->Initialize();
}

Routine MainController::InitializeContentPackManager() {
    co_yield Job::Make(PatchSystem::Initialize(GameConfig::instance().patchURL()))->routine();
}

void MainController::FetchIdentifiers() {
    // Copied into the callback below, because this local is gone by the time a later answer
    // arrives.
    const auto onUuid = [this](const std::string& uuid) {
        DB::Native().uuid.set_value(uuid);
        StartRoutine(requestUDID(DB::Native().udid.value(), uuid));
    };
    NativePluginController::instance()->RequestAID({this, [this, onUuid](const std::string& udid) {
                                                        // Stored before the UUID is requested, so onUuid
                                                        // finds the new udid when it builds the report.
                                                        DB::Native().udid.set_value(udid);
                                                        NativePluginController::instance()->RequestUUID(
                                                            {this, onUuid});
                                                    }});
}

// The install report.
Routine MainController::requestUDID(std::string udid, std::string uuid) {
    // The coroutine takes both identifiers by value, since references to the callback's arguments
    // could dangle once it suspends.
    const auto request =
        Http::Get(Format(GameConfig::instance().udidURL(), TrackedIdentifier(udid), TrackedIdentifier(uuid)));
    co_yield request->Completion();
    if (request->failed()) {
        Debug::LogError("requestUDID ERROR: " + request->error());
    } else {
        Debug::Log("---------- requsetUDID : " + request->body());
    }
}

void MainController::SetFriendsAlarm(bool alarm, Ref<FRIEND_INFO> info) {
    bFriendsAlarm = alarm;
    // Replaces any earlier record of the same friend. A call without a record changes only the
    // flag.
    if (info) friendInfoDic()[info->m_usn] = info;
    Debug::LogFormat("*** Friends Alarm : {0}", alarm);
}

OrderedMap<int64_t, Ref<FRIEND_INFO>>& MainController::friendInfoDic() {
    // Immortal is asked by type, so this local type gives the map an instance apart from any other
    // map with the same key and value.
    struct ChangedFriends : OrderedMap<int64_t, Ref<FRIEND_INFO>> {};
    return Immortal<ChangedFriends>();
}

std::optional<std::string> MainController::GetLocalIPAddress() {
    try {
        for (const IpAddress& address : Network::Current().Resolve(SystemInfo::Current().hostName)) {
            // A colon marks an IPv6 address, which is skipped.
            if (address.text.find(':') == std::string::npos) return address.text;
        }
    } catch (const Fault&) {
        // Many a machine cannot resolve its own name.
    }
    // Two empty results compare equal, so isEqualIP holds if the name could be resolved neither
    // then nor now.
    return std::nullopt;
}

Routine MainController::FpsCheck() {
    for (float frameTime = 0;;) {
        // Moves a tenth of the way to the newest frame time. From 0.020 s, a frame of 0.030 s
        // gives 0.021 s, or about 48 fps.
        frameTime += (Clock::realDeltaTime() - frameTime) * kFrameTimeSmoothing;
        const float fps = 1 / frameTime;
        GameSection& game = DB::Game();
        if (game.maxFPS.value() < fps) game.maxFPS.set_value(fps);
        // A stored 0 means that no minimum has been recorded yet.
        if (fps < game.minFPS.value() || game.minFPS.value() == 0) game.minFPS.set_value(fps);
        co_yield NextFrame;
    }
}

void MainController::StopIntroBGM() {
    if (IntroScene::IntroBGMState == 1) StartRoutine(SetVolumeIntroBGM());
}

Routine MainController::SetVolumeIntroBGM() {
    constexpr auto kLoop = IntroScene::INTRO_SOUND::INTRO_START_B_SOUND;
    for (float volume = 1; volume > 0;) {
        // Frames of 0.004 s take the volume through 0.6 and 0.2 to 0, and any frame of 0.01 s or
        // more silences it at once. The clamp keeps the volume from going negative.
        volume = std::max(0.f, volume - Clock::deltaTime() / kIntroFadeSeconds);
        IntroScene::SetVolumeIntroSound(kLoop, volume);
        co_yield NextFrame;
    }
    IntroScene::StopIntroSound(kLoop);
    IntroScene::IntroBGMState = 2;
}
