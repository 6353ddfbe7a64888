#pragma once

#include <string>

#include "platform/core/handle.h"
#include "platform/scene/component.h"

enum class PUSH_ID : int32_t;

// Schedules reminders with the device, if it offers that. Each call first hides those that are showing.
class AndroidNotificationHelper : public Component {
public:
    // Made on demand, and again once it has gone with its scene.
    static Handle<AndroidNotificationHelper> Instance();

    void Init();
    void SetAndroidNotification(PUSH_ID id, int delaySeconds);
    void SetAndroidNotification(int id, std::string title, std::string text, int delaySeconds, bool isCancel);
};
