#pragma once

#include <string>

#include "framework/singleton.h"

enum class PUSH_ID : int32_t;

// Reminds the player, on the device, that a free reward is ready again.
class PushMgr : public ComponentSingleton<PushMgr> {
public:
    // The stored setting that holds the device's token for remote pushes.
    static constexpr const char* FIRE_BASE_TOKEN = "FIRE_BASE_TOKEN";

    // Before the first reminder.
    void InitPush();

    // With the reminder's own title and the text of the day.
    void SetAndroidNotification(PUSH_ID id, int delaySeconds);
    // `isCancel` first withdraws the pending reminder with that id.
    void SetAndroidNotification(PUSH_ID id, std::string title, std::string text, int delaySeconds,
                                bool isCancel);
    void SetAndroidNotification(int id, std::string title, std::string text, int delaySeconds, bool isCancel);
};
