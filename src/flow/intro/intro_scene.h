#pragma once

#include <string>
#include <string_view>

#include "framework/scenes/base_scene.h"

struct CLLSLoginAck;
struct WebData;

// The start-up: version check, server list, tables, login, and what the lobby needs from its first frame.
// Every entry, at launch or after a failure or log-out, runs the same machine from its first state. Whatever
// the player sees of that, apart from the art, is the shell's.
class IntroScene final : public BaseScene {
public:
    // Only the first two have a source; the operations ignore the others.
    enum class INTRO_SOUND {
        INTRO_START_A_SOUND,
        INTRO_START_B_SOUND,
        INTRO_SLOT_VORIN_TEXT_LOGO_SOUND,
        INTRO_BUTTON_SOUND,
    };

    struct State {
        using Name = std::string_view;
        static constexpr Name SELECT_BLUEPRINT = "SELECT_BLUEPRINT";
        static constexpr Name SHOW_INTRO_TIPS = "SHOW_INTRO_TIPS";
        static constexpr Name GET_SERVER_LIST = "GET_SERVER_LIST";
        static constexpr Name LOBBY_SERVER_CONNECT = "LOBBY_SERVER_CONNECT";
        static constexpr Name VERSION_CHECK = "VERSION_CHECK";
        static constexpr Name SHOW_MARKET = "SHOW_MARKET";
        static constexpr Name SHOW_SELECT_MARKET = "SHOW_SELECT_MARKET";
        static constexpr Name SHOW_SERVER_NOTIFY = "SHOW_SERVER_NOTIFY";
        static constexpr Name SHOW_SERVER_VERSION_NOTIFY = "SHOW_SERVER_VERSION_NOTIFY";
        static constexpr Name INPUT_UUID = "INPUT_UUID";
        static constexpr Name UPDATE_UUID = "UPDATE_UUID";
        static constexpr Name PATCHING = "PATCHING";
        static constexpr Name LOAD_TABLES = "GET_XMLFILES";
        static constexpr Name WAIT_INTRO_EFFECT = "WAIT_INTRO_EFFECT";
        static constexpr Name AUTO_LOGIN = "AUTO_LOGIN";
        static constexpr Name SHOW_INTRO_BUTTONS = "SHOW_INTRO_BUTTONS";
        static constexpr Name PREPARE_GUEST = "PREPARE_GUEST";
        static constexpr Name PREPARE_FACEBOOK = "PREPARE_FACEBOOK";
        static constexpr Name PREPARE_APPLE = "PREPARE_APPLE";
        static constexpr Name LOGIN = "LOGIN";
        static constexpr Name GET_PURCHASE_ONETIME_PACKAGE = "GET_PURCHASE_ONETIME_PACKAGE";
        static constexpr Name UPDATE_ADDRESS = "UPDATE_ADDRESS";
        static constexpr Name UPDATE_FRIENDS = "UPDATE_FRIENDS";
        static constexpr Name UPDATE_TOURNAMENT_INFO = "UPDATE_TOURNAMENT_INFO";
        static constexpr Name GET_USER_DAILYINFO = "GET_USER_DAILYINFO";
        static constexpr Name GET_NOTICE_INFO = "GET_NOTICE_INFO";
        static constexpr Name GET_MATCH_INFO = "GET_MATCH_INFO";
    };

    IntroScene();

    // The intro's music plays on through scene changes, until it is destroyed.
    static void LoadAllIntroSound();
    static void DestroyAllIntroSound();
    static bool HasIntroSound();
    static float GetIntroSoundLength(INTRO_SOUND sound);
    static void PlayIntroSound(INTRO_SOUND sound);
    static void StopIntroSound(INTRO_SOUND sound);
    static void SetVolumeIntroSound(INTRO_SOUND sound, float volume);
    static bool IsPlayIntroSound(INTRO_SOUND sound);

    // 0 once the music is loaded. MainController fades it out only at 1, and then sets 2.
    static inline int IntroBGMState = 0;

private:
    // The stored setting with the id of the last Apple user.
    static constexpr std::string_view kAppleLogin = "AppleLogin";

    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    void PlayIntroMusic();
    Routine SelectBlueprint();
    Routine ShowIntroTips();
    Routine Patching();
    Routine LoadTables();
    Routine WaitIntroEffect();

    // From the version check to the device's identifiers.
    Routine VersionCheck();
    Routine ShowMarket();
    Routine showSelectMarket();
    Routine VisitMarket();
    Routine ShowServerNotify();
    Routine GetServerList();
    bool TakeServerList(const WebData& reply);
    Routine LobbyServerSelectConfirm();
    Routine LobbyServerConnect();
    Routine ShowServerVersionNotify();
    Routine InputUUID();
    Routine UpdateUUID();

    // Who logs in.
    void OnClickFacebook();
    void OnClickApple();
    void OnClickLater();
    Routine AutoLogin();
    void GoOnAutomatically(std::string_view state);
    Routine ShowIntroButtons();
    Routine PrepareGuest();
    Routine PrepareFacebook();
    Routine FacebookConfirm();
    Routine PrepareApple();
    Routine SignInWithApple(Action<std::string> onSignedIn);

    // The login, and the requests that follow it.
    Routine Login();
    Routine OnLoginRefused(Ref<CLLSLoginAck> reply);
    Routine UpdateAddress();
    Routine UpdateFriends();
    Routine UpdateTournamentInfo();
    Routine GetPurchaseOnTimePackage();
    Routine GetNoticeInfoList();
    Routine GetSlotMatchingInfoReq();
    Routine GetUserDailyInfo();

    // A Facebook login that the player asked for has the account check first.
    bool isBtnClickFacebook_ = false;
};
