/*
 * Reads the command line into LaunchOptions and runs the game in one window until Application::Run
 * returns. A standard exception from the start or the run is printed to stderr and becomes a
 * failure exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "flow/launch.h"
#include "platform/app/app_window.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/audio/audio_output.h"
#include "platform/core/scope_exit.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/device/system_info.h"

namespace {

void Play(const LaunchOptions& options) {
    Configure(options);
    AppWindow window(SystemInfo::Current().productName);
    AudioOutput::Open();
    // Registered after Open has returned and declared after the window, so the audio is closed
    // before the window is destroyed, even when an exception leaves Play.
    const ScopeExit closeAudio([] { AudioOutput::Close(); });
    DesktopApps::Instance().UseSystemOpener();
    LoadStartScene();
    Application::Run(window);
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CommandLine commandLine("ViduvEdizu, a social casino");
    commandLine.AddFlag("--dev", options.isDevelopmentBuild, "Run as a development build");
    commandLine.AddOption("--data", "DIR", options.dataFolder, "Keep the player's files in this folder");
    commandLine.AddOption("--config", "FILE", options.configFile,
                          "Take the settings that this JSON file names");
    commandLine.AddOption("--store", "ANSWER", options.storeAnswer,
                          "With --dev: pay, withhold (deliver at the next start), or fail with a reason "
                          "such as UserCancelled or PaymentDeclined");
    commandLine.AddOption("link", "URL", options.link,
                          "The link that opens the game, with launch parameters after its '?'");
    // A status from Parse ends the process here, before a window or audio exists. Without one, the
    // options are filled in and the game can start.
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    try {
        Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "viduvedizu: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
