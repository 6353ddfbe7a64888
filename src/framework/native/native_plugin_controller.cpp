/*
 * Carries requests from the game to the device and brings the answers back. A request for an
 * identifier is answered from StoredSettings if it can be; otherwise its callback waits in a
 * member while the device works, and the matching Response method stores the answer and runs it.
 * An address is asked for anew each time and goes to DB::Native() before its callback runs. Links,
 * mail and sharing are handed to other apps and bring nothing back here.
 */
#include "framework/native/native_plugin_controller.h"

#include "framework/native/framework_settings.h"
#include "framework/utils/texts.h"
#include "model/db/native.h"
#include "model/define/const_value.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/text.h"
#include "platform/device/device_identity.h"
#include "platform/device/geolocation.h"
#include "platform/device/other_apps.h"
#include "platform/device/system_info.h"
#include "platform/io/stored_settings.h"

using Define::ConstValue::NATIVE_PLUGINS_AID;
using Define::ConstValue::NATIVE_PLUGINS_UUID;

namespace {

// The UUID is a guest's only credential, so its line has no value.
constexpr std::string_view kUuidLine = "UUID : ";

// An empty answer is not kept, so that the device is asked again.
void Remember(std::string_view key, const std::string& identifier) {
    if (!identifier.empty()) StoredSettings::SetString(key, identifier);
}

}  // namespace

void NativePluginController::Initialize() {
    const Json settings = Json::Parse(Resources::Load<TextAsset>("FrameworkSettings")->text);
    frameworkSettings_ = FromJson<Ref<FrameworkSettings>>(settings);
    // Until this is set, RequestAddress keeps its callback but asks the device nothing. Calling
    // Initialize again also undoes TerminateGeolocation.
    hasGeolocation_ = true;
}

const FrameworkSettings& NativePluginController::frameworkSettings() {
    // The first call may therefore switch geolocation on as well. A later Initialize replaces the
    // record, so do not hold the returned reference across one.
    if (!frameworkSettings_) Initialize();
    return *frameworkSettings_;
}

void NativePluginController::RequestUUID(Action<std::string> callBack) {
    if (StoredSettings::HasKey(NATIVE_PLUGINS_UUID)) {
        Log(LogTypeEx::Log, kUuidLine);
        callBack(StoredSettings::GetString(NATIVE_PLUGINS_UUID));
    } else {
        // Stored before the device is asked, so that an answer given inside the call finds its
        // callback.
        requestUUIDCallBack_ = std::move(callBack);
        DeviceIdentity::Current().RequestUuid({this, &NativePluginController::ResponseUUID});
    }
}

void NativePluginController::ResponseUUID(std::string uuid) {
    Log(LogTypeEx::Log, kUuidLine);
    Remember(NATIVE_PLUGINS_UUID, uuid);
    // The member is emptied before the callback runs, so a new request made from inside the
    // callback is not wiped out afterwards. An empty answer is passed on too, so the callback must
    // expect one.
    std::exchange(requestUUIDCallBack_, nullptr)(uuid);
}

void NativePluginController::RequestAID(Action<std::string> callBack) {
    if (StoredSettings::HasKey(NATIVE_PLUGINS_AID)) {
        const std::string aid = StoredSettings::GetString(NATIVE_PLUGINS_AID);
        LogFormat(LogTypeEx::Log, "AID : {0}", aid);
        callBack(aid);
    } else {
        // The advertising identifier has a callback and a stored key of its own, so it can be
        // awaited at the same time as the UUID.
        requestAIDCallBack_ = std::move(callBack);
        DeviceIdentity::Current().RequestAdvertisingId({this, &NativePluginController::ResponseAID});
    }
}

void NativePluginController::ResponseAID(std::string aid) {
    LogFormat(LogTypeEx::Log, "AID : {0}", aid);
    // Stored before the callback runs, so that asking again from inside it is answered from
    // storage.
    Remember(NATIVE_PLUGINS_AID, aid);
    std::exchange(requestAIDCallBack_, nullptr)(aid);
}

void NativePluginController::RequestAddress(Action<> callBack) {
    requestAddressCallBack_ = std::move(callBack);
    if (hasGeolocation_)
        Geolocation::Current().RequestAddress({this, &NativePluginController::ResponseAddress});
}

void NativePluginController::ResponseAddress(std::string address) {
    // The part before the first comma goes to mContury and the whole to myAddress: "A,B,C" gives
    // "A" and "A,B,C". Both are set before the callback, which can then read them.
    DB::Native().mContury.set_value(Split(address, ',').front());
    DB::Native().myAddress.set_value(address);
    std::exchange(requestAddressCallBack_, nullptr)();
}

void NativePluginController::ShowURL(const std::string& url) {
    OtherApps::Current().OpenUrl(url);
}

void NativePluginController::RequestSendEamil(const std::string& email, const std::string& subject,
                                              const std::string& text, const std::string& usn) {
    // The user number comes first, on a line of its own: usn 42 and the text "Hi" give "- UserID :
    // 42", then "Hi".
    OtherApps::Current().ComposeMail(
        {.to = email, .subject = subject, .body = "- UserID : " + usn + "\n" + text});
}

void NativePluginController::ShareAndroidText(const std::string& text, const std::string& title) {
    const std::string chooserTitle = Utils::GetTableText("INVITE_SOCIAL_FRIEND_ANDORID_CHOOSER_TITLE");
    OtherApps::Current().Share({.title = title, .text = text, .chooserTitle = chooserTitle});
}

std::optional<std::string> NativePluginController::GetAndroidIntentData() const {
    const std::vector<std::string> pieces = Split(SystemInfo::Current().launchData, '?');
    // Only the piece between the first "?" and a second one is returned: "game?a=1?b=2" gives
    // "a=1". Without a "?" there is no value.
    return pieces.size() < 2 ? std::nullopt : std::optional(pieces[1]);
}
