/*
 * Declares the desktop's device ids. They are public fields, so they can be replaced before a
 * request, and each has a separate script, so one request can fail while the others succeed.
 */
#pragma once

#include <string>

#include "platform/device/desktop/script.h"
#include "platform/device/device_identity.h"

class DesktopIdentity final : public DeviceIdentity {
public:
    static DesktopIdentity& Instance();

    DesktopIdentity();

    // Stable for a data folder.
    std::string uuid;
    std::string advertisingId;
    std::string pushToken;

    Script uuidScript;
    Script advertisingIdScript;
    Script pushTokenScript;

    void RequestUuid(Action<std::string> onAnswer) override;
    void RequestAdvertisingId(Action<std::string> onAnswer) override;
    void RequestPushToken(Action<std::string> onAnswer) override;
};
