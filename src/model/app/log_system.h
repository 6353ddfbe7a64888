#pragma once

#include <optional>
#include <string_view>

#include "platform/core/console.h"
#include "platform/scene/component.h"

// The log files of a development build, in a folder for each day under the player's data. Placed in the start
// scene, and inert unless GameConfig's useReporter is on.
class LogSystem : public Component {
public:
    void OnCreated() override;
    void OnStarted() override;

    // These three may be called from any thread. A line that cannot be written is dropped.
    static void Log(std::string_view fileName, std::string_view log);
    static void LogNetwork(std::string_view log);
    static void LogErrorNetwork(std::string_view log);

    // Aids for a developer to hook up by hand. The two that read keys are meant to be called every frame.
    static Routine TestInapppackageinfo();
    static void TestDisconnect();
    static void TestBlockList();

private:
    Routine CoStart();

    std::optional<Console::Listener> listener_;
};
