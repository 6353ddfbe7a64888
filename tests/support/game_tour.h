#pragma once

#include "flow/launch.h"
#include "support/servers/test_servers.h"
#include "support/tour.h"

class BaccaratTableManager;
class BlackJackGameController;

// A tour of the whole client against the stand-in servers.
class GameTour : public Tour {
protected:
    static constexpr double kLoadingLimit = 60;
    static constexpr std::string_view kGuestButton = "Canvas/.../Later";
    static constexpr std::string_view kBox = "Canvas/.../MessageBox";
    static constexpr std::string_view kBoxLeft = "Canvas/.../MessageBox/.../ButtonLeft";
    static constexpr std::string_view kBoxRight = "Canvas/.../MessageBox/.../ButtonRight";  // or the only one

    // Starts the game as `options` say, pointed at the servers, and returns before its first frame.
    void Launch();

    // Makes this device's guest that player, and logs in.
    void LoginAs(const Player& player);
    void Enrol(const Player& player);
    // Launches unless that has been done, taps through the intro and waits for the lobby.
    void LoginAsGuest();

    void WaitForLoginButtons();
    // From the settings' Facebook button: back at the login, signs in with Facebook, confirms and waits for
    // the lobby.
    void SignInWithFacebookFromTheSettings();
    // A guest of level 35 or more is asked once to connect to Facebook, as the lobby opens.
    void DeclineSocialInvitation();
    // Until the loading screen has gone.
    void WaitForLobby(double limit = kLoadingLimit);
    static bool IsInLobby();

    // Taps the baccarat game, until its channel picker shows.
    void OpenBaccaratChannels();
    // Taps the baccarat game and a card of its channel picker: "Standard", "HighLimit", "VIP" or "VVIP".
    void PickBaccaratChannel(std::string_view card = "Standard");
    // From the lobby's baccarat button and that card of its channel picker; the first tap fetches the
    // baccarat packs.
    void EnterBaccaratLobby(std::string_view card = "Standard");
    // Through the first row of the baccarat lobby's list, until the room's tables are set up.
    void EnterBaccaratRoom();
    // From the baccarat room or its lobby, back to the lobby.
    void LeaveBaccarat();
    // The tables of the baccarat room, once they are set up.
    static Handle<BaccaratTableManager> BaccaratTables();

    // From the lobby's Blackjack button and the standard channel, until the table is set up.
    void EnterBlackjackTable();
    // From the table while no bet of the player's is on it or waiting, back to the lobby.
    void LeaveBlackjack();
    // Answers the mascot until she has gone, whatever her buttons say.
    void AnswerMascot(double limit = 30);
    // The blackjack room's table, once it is set up.
    static Handle<BlackJackGameController> BlackjackTable();
    // Where the player sees a bet spot of the table, 0 to 2.
    static Vector2 BlackjackSpotPoint(int hole);

    // Collects the levels of the level-up window until it has gone: in turn by a tap, by the back key and by
    // leaving it to collect by itself. Returns how many levels it showed.
    int CollectEveryLevel();

    // Waits for the shell's message box.
    std::string BoxText();

    // The model's chips and gems, and the top bar's chips, are what the servers keep.
    void ExpectBalancesAsTheServers();

    // Plays a run of the game that comes before the test's own, and ends it abruptly. The data folder, the
    // accounts and the calendar carry over; nothing else that `play` changes does, as it has a process to
    // itself. Only before Launch.
    void EarlierRun(const std::function<void()>& play);

    static std::string DeviceId();

    std::string DescribeSituation() const override;

    TestServers servers{dataFolder.path()};
    // Its settings go on top of the servers'.
    LaunchOptions options;

private:
    [[noreturn]] void PlayAndExit(const std::function<void()>& play, const std::filesystem::path& handover);

    bool isLaunched_ = false;
};
