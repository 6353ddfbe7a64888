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
    // The city and the region joined by a space, which is also kept as the last address.
    std::string GetiOSAddress();
    const std::string& iOS_Address() const { return address_; }

    // Keeps a link that opened the app only if it is an invitation.
    void SetiOSLaunchURLData(const std::string& data);
    const std::string& GetiOSLaunchURLData() const { return launchUrlData_; }

    // What the iOS side answers on its own: on this platform nothing, and the empty text.
    std::string GetLocalUDID() const;
    static std::string DNSResolvedIPAddress(const std::string&) { return {}; }
    static std::string GetSystemContryCode() { return {}; }
    static std::string GetSystemContryCity() { return {}; }
    void RequestReview() {}
    void getAdress() {}

private:
    std::string city_;
    std::string regionName_;
    std::string address_;
    std::string launchUrlData_;
};
