#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

struct FrameworkSettings;

// The game's front to the device: its identifiers and address, its other apps, and the link that opened it.
class NativePluginController : public ComponentSingleton<NativePluginController> {
public:
    void Initialize();
    const FrameworkSettings& frameworkSettings();

    // An identifier is asked of the device once per installation; after that the callback runs inside the
    // call. A request takes the place of one of its kind that is still waiting.
    void RequestUUID(Action<std::string> callBack);
    void RequestAID(Action<std::string> callBack);

    // The answer goes to DB::Native()'s myAddress and mContury. None comes after TerminateGeolocation.
    void RequestAddress(Action<> callBack = nullptr);
    void TerminateGeolocation() { hasGeolocation_ = false; }

    void ShowURL(const std::string& url);
    // The user number is added to the text.
    void RequestSendEamil(const std::string& email, const std::string& subject, const std::string& text,
                          const std::string& usn);
    void ShareAndroidText(const std::string& text, const std::string& title);

    // What follows the "?" of the link that opened the game.
    std::optional<std::string> GetAndroidIntentData() const;

    // Whether a geocoding status says "OK"; false for none.
    static bool isNullValue(std::string_view json) { return json == "OK"; }

private:
    void ResponseUUID(std::string uuid);
    void ResponseAID(std::string aid);
    void ResponseAddress(std::string address);

    Ref<FrameworkSettings> frameworkSettings_;
    bool hasGeolocation_ = false;
    Action<std::string> requestUUIDCallBack_;
    Action<std::string> requestAIDCallBack_;
    Action<> requestAddressCallBack_;
};
