/*
 * Asks for the push token; an empty answer leaves the stored one untouched.
 */
#include "platform/device/device_identity.h"

#include "platform/io/stored_settings.h"

void StorePushToken() {
    DeviceIdentity::Current().RequestPushToken([](const std::string& token) {
        if (!token.empty()) StoredSettings::SetString("FIRE_BASE_TOKEN", token);
    });
}
