/*
 * Nested records that mirror a JSON document of settings for the native plugins. JSON_FIELDS names
 * the members that take part at each level, so a new setting must be listed there as well as
 * declared.
 */
#pragma once

#include <string>

#include "platform/core/json_record.h"

// content/app/FrameworkSettings.json.
struct FrameworkSettings {
    // NONE is what a useType holds until JSON gives it another value.
    enum class USE_TYPE { NONE, ONCE, WHOLE_TIMES };

    struct NativePlugins {
        struct UUID {
            USE_TYPE useType = USE_TYPE::NONE;
            JSON_FIELDS(useType)
        };

        struct Geolocation {
            USE_TYPE useType = USE_TYPE::NONE;
            std::string googleWebBrowserKey;  // a secret: never log it
            JSON_FIELDS(useType, googleWebBrowserKey)
        };

        UUID uuid;
        Geolocation geolocation;
        JSON_FIELDS(uuid, geolocation)
    };

    NativePlugins nativePlugins;
    JSON_FIELDS(nativePlugins)
};
