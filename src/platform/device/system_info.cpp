/*
 * Fills the shared device facts with what uname reports about the desktop, and passes the
 * screen-awake wish on to SDL.
 */
#include "platform/device/system_info.h"

#include <SDL_video.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include "platform/core/immortal.h"

namespace {

struct ThisMachine : SystemInfo {
    ThisMachine() {
        utsname system{};
        uname(&system);
        deviceModel = fmt::format("Desktop ({})", system.machine);
        operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        hostName = system.nodename;
    }
};

}  // namespace

SystemInfo& SystemInfo::Current() {
    return Immortal<ThisMachine>();
}

// The flag and SDL's setting are opposites: keeping the screen awake means disabling the screen
// saver.
void SystemInfo::set_keepsScreenAwake(bool awake) {
    keepsScreenAwake_ = awake;
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}
