#pragma once

#include <cstdint>
#include <string>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"

class Json;
struct Web_ServerList_JsonWebData;

NAMED_ENUM(SELECT_LANGUAGE, int32_t, None = -1, ENGLISH, VIETNAM, CHINA, JAPAN, KOREA);

// The switches and endpoints of this build, from content/app/GameConfig.json. Changes last for the run only.
struct GameConfig {
    // A scheme, a host and perhaps a port each, without a closing slash.
    struct ServiceHosts {
        std::string packs;
        std::string tables;
        std::string events;
        std::string webFront;
    };

    struct Hosts {
        ServiceHosts live;
        ServiceHosts development;
        std::string tracking;
        std::string developmentLog;
        std::string product;
        std::string maker;
        // These two are bare names or addresses.
        std::string ping;
        std::string testServer;
        // The device store's server, which signs its payments; on a phone the platform's own.
        std::string store;
    };

    static GameConfig& instance();

    // Takes the settings that the object names and keeps the others. An unknown setting or an unsuitable
    // value throws a Fault, and nothing changes.
    void Override(const Json& settings);

    std::string clientVersion;
    SELECT_LANGUAGE selectLanguage = SELECT_LANGUAGE::None;
    bool liveServerIP = false;
    bool versionCheck = false;
    bool pingCheck = false;
    bool useTracking = false;
    bool useReporter = false;    // developer logs and tools
    bool notServerList = false;  // the test servers take the place of the server list
    bool is_web_test = false;    // a live build asks the event service's test path
    bool effect = false;

    Hosts hosts;
    std::string supportEmail;
    std::string developerAccessCode;
    std::string ENCRYPT_KEY;  // hexadecimal, for ParseScrambleKey

    // The web lobby, which the server list names. Until then its addresses are bare paths.
    std::string BASE_URL;

    // Test shortcuts that every build has switched off.
    static constexpr bool autoLogin = false;
    static constexpr bool skipBigWin = false;
    static constexpr bool skipFreeSpinWindow = false;
    static constexpr bool skipBonusGameWindow = false;
    static constexpr bool skipJackpotWindow = false;

    // The first field of every form that goes to the web front or the web lobby.
    static constexpr const char* PostGameCode = "GameCode=K730V";

    bool ShowEffect() const { return useReporter && effect; }
    int64_t GameLockTable2Usn() const { return liveServerIP ? 12000 : 1900; }

    void SaveSelectLanguage(SELECT_LANGUAGE language);
    // A stored choice is kept but not applied: this always selects English.
    SELECT_LANGUAGE LoadSelectLanguage();

    std::string patchURL() const;
    std::string tableURL() const;
    std::string phpWebUrl() const;
    std::string clientVersionURL() const;
    std::string WebLinkURL() const;
    std::string serverListURL() const;
    std::string pingServerURL() const { return hosts.ping; }

    // The tracking pages, as formats for the caller to fill.
    std::string udidURL() const;
    std::string reloadLogURL() const;
    std::string trackURL() const;
    std::string offerShowURL() const;
    std::string userDeviceInfo() const;
    std::string FPSCheckUrl() const;

    std::string iOSReviewURL() const;
    std::string iOSSocialFriendURL() const;
    std::string wepApiProcessURL() const;
    std::string wepRegisterPushIdURL() const;
    std::string NoticeListInfo() const;
    std::string NoticeUpdateRead() const;
    std::string introFacebookURL() const;
    std::string EVENT_SHOP_LSIT_URL() const;

    // A new record each time.
    Ref<Web_ServerList_JsonWebData> TestLobbyServer() const;
    Ref<Web_ServerList_JsonWebData> TestGameServer() const;
    Ref<Web_ServerList_JsonWebData> TestGameServer2() const { return TestGameServer(); }

private:
    const ServiceHosts& services() const { return liveServerIP ? hosts.live : hosts.development; }
};
