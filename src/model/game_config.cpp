/*
 * Keeps the program's settings and builds the service addresses from them. The shared instance is
 * a LoadedConfig, which lays the "GameConfig" asset over the defaults by way of Override; later
 * overrides go the same way. Override hands the JSON to the ReadSettings functions, which walk its
 * nested objects with one SettingsReader each and end with Finish. The address methods join their
 * strings at each call, so a changed setting shows in the next address but not in one already
 * handed out.
 */
#include "model/game_config.h"

#include "model/web_records.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/immortal.h"
#include "platform/io/stored_settings.h"
#include "platform/io/url.h"

namespace {

constexpr std::string_view kLanguageKey = "SELECT_LANGUAGE";

// How a host must be written: a web address that a request can go to, or a bare name or address for a
// socket. Checked here, as a request that cannot be made would fail only later and far from its setting.
enum class HostForm { Web, WebOrNone, Bare };

bool IsHost(const Json& value, HostForm form) {
    if (!value.isString()) return false;
    const std::string& host = value.AsString();
    if (host.empty()) return form == HostForm::WebOrNone;
    if (host.find_first_of(" \t\r\n") != std::string::npos) return false;
    if (form == HostForm::Bare) return host.find('/') == std::string::npos;
    const size_t start = host.find("://");
    return Url::IsWeb(host) && start + 3 < host.size() && host[start + 3] != '/';
}

// Reads the members of one object, and refuses those that nobody asked for: a misspelt host would otherwise
// quietly leave the live one in use. A refusal names the setting by its path, such as "hosts.live.webFront".
class SettingsReader {
public:
    // Holds `settings` by reference, so the JSON must outlive the reader. The list of unread
    // members is the reader's own, and each read shortens it.
    explicit SettingsReader(const Json& settings, std::string path = {})
        : settings_(settings), path_(std::move(path)), unread_(settings.members()) {}

    // A name that is not in the JSON leaves the field as it was, which is how defaults and earlier
    // overrides survive.
    template <class T>
    SettingsReader& Read(const std::string& name, T& field) {
        if (!unread_.contains(name)) return *this;
        unread_.erase(name);
        // A class other than a string is a nested object and gets its own reader, with the path
        // extended from "hosts." to "hosts.live.", for example. The ReadSettings overloads stand
        // further down; they are found through the type of their argument, SettingsReader, so they
        // must stay in its namespace.
        if constexpr (std::is_class_v<T> && !std::same_as<T, std::string>) {
            ReadSettings(SettingsReader(settings_[name], path_ + name + "."), field);
        } else {
            JsonMapping::ReadMember(settings_, name, field);
        }
        return *this;
    }

    // Checks the value before Read stores it, so a refused host never reaches the field. A null
    // skips the check and is left to Read.
    SettingsReader& ReadHost(const std::string& name, std::string& field, HostForm form = HostForm::Web) {
        if (!unread_.contains(name)) return *this;
        const Json& value = settings_[name];
        if (!value.isNull() && !IsHost(value, form)) {
            throw Fault(path_ + name + ": " + value.Dump() +
                        (form == HostForm::Bare
                             ? " is not a host name or address"
                             : " is not a web address that starts with http:// or https://"));
        }
        return Read(name, field);
    }

    // Must end each chain of reads, since a member not yet read counts as unknown. It names only
    // one of those left over.
    void Finish() const {
        if (!unread_.empty()) throw Fault("Unknown setting: " + path_ + unread_.Keys().front());
    }

private:
    const Json& settings_;
    std::string path_;
    Json::Members unread_;
};

void ReadSettings(SettingsReader reader, GameConfig::ServiceHosts& hosts) {
    reader.ReadHost("packs", hosts.packs)
        .ReadHost("tables", hosts.tables)
        .ReadHost("events", hosts.events)
        .ReadHost("webFront", hosts.webFront)
        .Finish();
}

// "live" and "development" are objects of the same shape, so Read passes each to the overload for
// ServiceHosts.
void ReadSettings(SettingsReader reader, GameConfig::Hosts& hosts) {
    reader.Read("live", hosts.live)
        .Read("development", hosts.development)
        .ReadHost("tracking", hosts.tracking)
        .ReadHost("developmentLog", hosts.developmentLog)
        .ReadHost("product", hosts.product)
        .ReadHost("maker", hosts.maker)
        .ReadHost("ping", hosts.ping, HostForm::Bare)
        .ReadHost("testServer", hosts.testServer, HostForm::Bare)
        // Without one, the desktop store has no server to pay at.
        .ReadHost("store", hosts.store, HostForm::WebOrNone)
        .Finish();
}

// A new setting needs its line here before any configuration may carry it; otherwise Finish
// refuses the whole configuration.
void ReadSettings(SettingsReader reader, GameConfig& config) {
    reader.Read("clientVersion", config.clientVersion)
        .Read("selectLanguage", config.selectLanguage)
        .Read("liveServerIP", config.liveServerIP)
        .Read("versionCheck", config.versionCheck)
        .Read("pingCheck", config.pingCheck)
        .Read("useTracking", config.useTracking)
        .Read("useReporter", config.useReporter)
        .Read("notServerList", config.notServerList)
        .Read("is_web_test", config.is_web_test)
        .Read("effect", config.effect)
        .Read("hosts", config.hosts)
        .Read("supportEmail", config.supportEmail)
        .Read("developerAccessCode", config.developerAccessCode)
        .Read("ENCRYPT_KEY", config.ENCRYPT_KEY)
        .Finish();
}

// Even logging asks for the configuration, so content without one, such as a test's, gets the defaults.
struct LoadedConfig : GameConfig {
    // Only a missing asset leaves the defaults in force. One with an unknown setting or a
    // malformed host makes the constructor throw.
    LoadedConfig() {
        if (const auto asset = Resources::TryLoad<TextAsset>("GameConfig"))
            Override(Json::Parse(asset->text, "GameConfig"));
    }
};

Ref<Web_ServerList_JsonWebData> TestServer(const std::string& address, int port, int type, int number) {
    return New<Web_ServerList_JsonWebData>(
        Web_ServerList_JsonWebData{.serveridx = number, .serverType = type, .ip = address, .port = port});
}

}  // namespace

GameConfig& GameConfig::instance() {
    return Immortal<LoadedConfig>();
}

void GameConfig::Override(const Json& settings) {
    // Reads into a copy, so a Fault halfway leaves the current configuration untouched. As the
    // copy starts from the current values, overrides add up: one that holds only hosts.ping
    // changes that host and nothing else.
    GameConfig changed = *this;
    ReadSettings(SettingsReader(settings), changed);
    *this = std::move(changed);
}

// Sets the stored value and the running one together, so that they agree after a change.
void GameConfig::SaveSelectLanguage(SELECT_LANGUAGE language) {
    StoredSettings::SetInt(kLanguageKey, static_cast<int>(language));
    selectLanguage = language;
}

SELECT_LANGUAGE GameConfig::LoadSelectLanguage() {
    using enum SELECT_LANGUAGE;
    constexpr int kNone = static_cast<int>(None);
    if (StoredSettings::GetInt(kLanguageKey, kNone) == kNone)
        SaveSelectLanguage(selectLanguage == None ? ENGLISH : selectLanguage);
    return selectLanguage = ENGLISH;
}

// The version is a folder of the path: with clientVersion "7" the address ends in
// "/PatchNew/7/ContentPacks/".
std::string GameConfig::patchURL() const {
    return services().packs + "/ViduvEdizu/PatchNew/" + clientVersion + "/ContentPacks/";
}

std::string GameConfig::tableURL() const {
    return services().tables + "/ViduvEdizu/tables/";
}

// The test folder needs both flags; is_web_test without liveServerIP still gives "/ViduvEdizu/".
std::string GameConfig::phpWebUrl() const {
    return services().events + (liveServerIP && is_web_test ? "/SlotsTest/" : "/ViduvEdizu/");
}

std::string GameConfig::clientVersionURL() const {
    return services().webFront + "/WebFront/v100/AppStart/VersionCheck";
}

std::string GameConfig::WebLinkURL() const {
    return services().webFront + "/WebFront/v100/AppStart/WebLinkURL";
}

// The flag changes the last part of the path as well: "ServerList" when liveServerIP is set,
// "ServerListAll" when not.
std::string GameConfig::serverListURL() const {
    return services().webFront + "/WebFront/v100/AppStart/" + (liveServerIP ? "ServerList" : "ServerListAll");
}

// Here versionCheck chooses the host: tracking when it is set, developmentLog when not. The
// numbers in braces stay in the text as places for the caller's values.
std::string GameConfig::offerShowURL() const {
    return (versionCheck ? hosts.tracking : hosts.developmentLog) +
           "/viduvedizu/logoffer.php?usn={0}&offertype={1}&offerstep={2}&offernumber={3}";
}

// This format and the four after it go to the tracking host whatever the other flags say.
std::string GameConfig::udidURL() const {
    return hosts.tracking + "/viduvedizu/loginstall.php?udid={0}&uuid={1}";
}

std::string GameConfig::reloadLogURL() const {
    return hosts.tracking + "/viduvedizu/logreload.php?usn={0}";
}

std::string GameConfig::trackURL() const {
    return hosts.tracking + "/viduvedizu/logentergame.php?usn={0}&gametype={1}&gameno={2}&entertype={3}";
}

// {2} and {3} share one parameter: 1920 and 1080 give "resolution=1920x1080". Values must be
// passed in the order of the numbers.
std::string GameConfig::userDeviceInfo() const {
    return hosts.tracking +
           "/viduvedizu/"
           "logdeviceinfo.php?usn={0}&devicemodel={1}&resolution={2}x{3}&ram={4}&os={5}&currency={6}";
}

std::string GameConfig::FPSCheckUrl() const {
    return hosts.tracking +
           "/viduvedizu/loggamefps.php?usn={0}&sceneindex={1}&maxfps={2}&minfps={3}&avgfps={4}";
}

// From here to EVENT_SHOP_LSIT_URL the addresses begin with BASE_URL. It is not among the settings
// that ReadSettings takes, so an override of the hosts does not move them.
std::string GameConfig::iOSReviewURL() const {
    return BASE_URL + "/WebLobby/v100/Service/WebLinkURL";
}

std::string GameConfig::iOSSocialFriendURL() const {
    return BASE_URL + "/WebLobby/v100/Service/FriendInviteLink";
}

std::string GameConfig::wepApiProcessURL() const {
    return BASE_URL + "/WebLobby/v100/AppStart/WebApiProcess";
}

std::string GameConfig::wepRegisterPushIdURL() const {
    return BASE_URL + "/WebLobby/v100/Push/PushRegister";
}

std::string GameConfig::NoticeListInfo() const {
    return BASE_URL + "/WebLobby/v100/Service/NoticeList";
}

std::string GameConfig::NoticeUpdateRead() const {
    return BASE_URL + "/WebLobby/v100/Service/NoticeLinkRead";
}

std::string GameConfig::introFacebookURL() const {
    return BASE_URL + "/WebLobby/v100/AppStart/GameIntroProcess";
}

std::string GameConfig::EVENT_SHOP_LSIT_URL() const {
    return BASE_URL + "/WebLobby/v100/Service/EventShopList";
}

// Both test servers share the host hosts.testServer and differ in port, type and index: 20101 and
// 0 for the lobby, 20201 and 1 for the game.
Ref<Web_ServerList_JsonWebData> GameConfig::TestLobbyServer() const {
    return TestServer(hosts.testServer, 20101, Web_ServerList_JsonWebData::kLobbyServer, 0);
}

Ref<Web_ServerList_JsonWebData> GameConfig::TestGameServer() const {
    return TestServer(hosts.testServer, 20201, Web_ServerList_JsonWebData::kGameServer, 1);
}
