#pragma once

#include <string>

#include "platform/core/action.h"
#include "platform/core/replaceable.h"

// The identifiers of this installation. Answers come on a later frame, and are empty when there is none to
// give.
class DeviceIdentity : public Replaceable<DeviceIdentity> {
public:
    static DeviceIdentity& Default();

    virtual void RequestUuid(Action<std::string> onAnswer) = 0;
    virtual void RequestAdvertisingId(Action<std::string> onAnswer) = 0;
    // The address under which remote notifications reach this installation.
    virtual void RequestPushToken(Action<std::string> onAnswer) = 0;
};

// Asks for the push token and keeps it in the stored setting "FIRE_BASE_TOKEN", where the log-in looks for
// it. Call once at start-up.
void StorePushToken();
