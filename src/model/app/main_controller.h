#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton.h"
#include "platform/core/ordered_map.h"

struct FRIEND_INFO;

// The root of the application, placed in the start scene. It prepares the process, starts content patching
// and then the scene manager, and decides after a long pause whether the session can go on.
class MainController : public ComponentSingleton<MainController> {
public:
    void OnCreated() override;
    void OnStarted() override;
    void OnAppFocus(bool isFocused) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    // Whether a friend's state has changed and the player has not looked yet, and the friends' latest
    // records.
    static void SetFriendsAlarm(bool alarm, Ref<FRIEND_INFO> info = nullptr);
    static inline bool bFriendsAlarm = false;
    static OrderedMap<int64_t, Ref<FRIEND_INFO>>& friendInfoDic();

    // The device's first IPv4 address. isEqualIP compares it with what it was at the start or the last setIP.
    static std::optional<std::string> GetLocalIPAddress();
    void setIP() { ipAddress_ = GetLocalIPAddress(); }
    bool isEqualIP() const { return ipAddress_ == GetLocalIPAddress(); }

    static Routine InitializeContentPackManager();

    // Keeps DB::Game()'s maxFPS and minFPS up to date for as long as it runs.
    Routine FpsCheck();

    void StopIntroBGM();

private:
    Routine Boot();
    void FetchIdentifiers();
    Routine requestUDID(std::string udid, std::string uuid);
    Routine SetVolumeIntroBGM();

    std::optional<std::string> ipAddress_;
};
