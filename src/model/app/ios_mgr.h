#pragma once

#include <string>

#include "framework/singleton.h"

// What the iOS side needs of the game, and what it reports to it.
class IosMgr : public ComponentSingleton<IosMgr> {
public:
    // Opens a support mail that says who and what is writing.
    void SendEmail(const std::string& emailaddress);
    void OpenURL(const std::string& url);
    static std::string EscapeURL(const std::string& url);

    void SetiOSAddress_City(std::string city) { city_ = std::move(city); }
    void SetiOSAddress_RegionName(std::string regionName) { regionName_ = std::move(regionName); }
    std::string GetiOSAddress() const { return city_ + " " + regionName_; }

    // Keeps a link that opened the app only if it is an invitation.
    void SetiOSLaunchURLData(const std::string& data);
    const std::string& GetiOSLaunchURLData() const { return launchUrlData_; }

private:
    std::string city_;
    std::string regionName_;
    std::string launchUrlData_;
};
