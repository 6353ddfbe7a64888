/*
 * Hands mails and links to the device's other apps, and keeps the address and the launch link that
 * it is given.
 */
#include "model/app/ios_mgr.h"

#include "framework/log/debug.h"
#include "framework/native/app_launch_setting.h"
#include "model/db/account.h"
#include "platform/core/encoding.h"
#include "platform/core/text.h"
#include "platform/device/other_apps.h"
#include "platform/device/system_info.h"

void IosMgr::SendEmail(const std::string& emailaddress) {
    const SystemInfo& system = SystemInfo::Current();
    const std::string body = Format(
        "- Game Info : {0} {1}\n- UserID : {2}\n- OS : {3}\n- Device Info : {4}\n"
        "================================================\n\n",
        system.productName, system.appVersion, DB::Account().usn.value(), system.operatingSystem,
        system.deviceModel);
    // Subject and body are encoded separately, because a bare & in "HELP & SUPPORT" would end the
    // subject field early.
    OpenURL("mailto:" + emailaddress + "?subject=" + EscapeURL("HELP & SUPPORT") +
            "&body=" + EscapeURL(body));
}

void IosMgr::OpenURL(const std::string& url) {
    OtherApps::Current().OpenUrl(url);
}

std::string IosMgr::EscapeURL(const std::string& url) {
    return PercentEncode(url);
}

std::string IosMgr::GetiOSAddress() {
    // iOS_Address returns this stored text, so it does not follow a newly set city or region until
    // this method runs again.
    address_ = city_ + " " + regionName_;
    return address_;
}

std::string IosMgr::GetLocalUDID() const {
    Debug::LogFormat("udid : {0}", "");
    return {};
}

void IosMgr::SetiOSLaunchURLData(const std::string& data) {
    // Both markers are required. A link with only one of them leaves the earlier link in place.
    if (Contains(data, "hVal=") && Contains(data, "fusn=")) launchUrlData_ = data;
    Debug::Log("====> SetiOSLaunchURLData -> data" + AppLaunchSetting::WithoutAccessCode(data) +
               "\niOSLaunchURLData : " + AppLaunchSetting::WithoutAccessCode(launchUrlData_));
}
