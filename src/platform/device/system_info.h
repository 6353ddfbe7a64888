#pragma once

#include <string>

enum class DevicePlatform { Android, IPhone };

// Facts about the device and this run. Start-up code and tests may overwrite them.
class SystemInfo {
public:
    static SystemInfo& Current();

    // Servers and content know only the phone platforms, so a desktop passes for one of them.
    DevicePlatform platform = DevicePlatform::Android;
    std::string deviceModel;
    std::string operatingSystem;
    std::string hostName;

    std::string productName = "ViduvEdizu";
    std::string appIdentifier = "com.holvenrit.viduvedizu";
    std::string appVersion = "1.0.0";
    // The whole link that the app was opened with; empty for a plain start.
    std::string launchData;
    // A build for the makers, with their servers and tools.
    bool isDevelopmentBuild = false;

    bool keepsScreenAwake() const { return keepsScreenAwake_; }
    void set_keepsScreenAwake(bool awake);

private:
    bool keepsScreenAwake_ = false;
};
