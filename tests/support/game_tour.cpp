/*
 * Drives the client as a player would, with taps on node paths and waits on scenes, windows and
 * table controllers. A login launches the game if that has not been done and ends in the lobby,
 * where the helpers for baccarat and blackjack begin and to which they return. `servers` is the
 * other side of it all: players are enrolled there before the login, and balances are compared
 * with it later. EarlierRun plays a run in a forked child before the launch and takes over its
 * clock and player through a file.
 */
#include "support/game_tour.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/money.h"
#include "framework/utils/updates.h"
#include "hud/window_level_up.h"
#include "model/db/account.h"
#include "model/tables/room_records.h"
#include "platform/core/calendar.h"
#include "platform/core/format.h"
#include "platform/device/desktop/desktop_identity.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_label.h"
#include "support/shell.h"
#include "tables/baccarat/table_manager.h"
#include "tables/blackjack/game_controller.h"
#include "ui/gui_controller.h"

namespace {

// How far the clock moves on between the end of an earlier run and the next one.
constexpr double kSecondsBetweenRuns = 10;

}  // namespace

std::string GameTour::DeviceId() {
    return DesktopIdentity::Instance().uuid;
}

void GameTour::Launch() {
    // The flag is set before any work, so a second call gives up even if the first failed midway.
    // A launch inside EarlierRun sets it only in the child's memory, and the parent can still
    // launch.
    if (std::exchange(isLaunched_, true)) GiveUp("A process launches the game once; see EarlierRun");
    PrepareShots();
    LaunchOptions pointed = options;
    // A copy is changed, so `options` stays as the test set it.
    pointed.configFile = dataFolder / "servers.json";
    Files::Write(pointed.configFile, servers.casino().ClientConfig().Dump());
    LaunchGame(pointed);
}

void GameTour::Enrol(const Player& player) {
    servers.Enrol(DeviceId(), player);
}

void GameTour::LoginAs(const Player& player) {
    Enrol(player);
    LoginAsGuest();
}

void GameTour::LoginAsGuest() {
    if (!isLaunched_) Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForLobby();
}

void GameTour::DeclineSocialInvitation() {
    WaitFor("the mascot's invitation", [] { return CanTap("WINDOW_Nalia2/.../BtnRed"); });
    Tap("WINDOW_Nalia2/.../BtnRed");
    WaitFor("the mascot to go", [] { return !IsShown("WINDOW_Nalia2"); });
}

void GameTour::SignInWithFacebookFromTheSettings() {
    Tap("WINDOW_UI/Btn_Menu");
    Tap("WINDOW_Setting2/Bg/BtnFacebook");
    WaitForLoginButtons();
    Tap("Canvas/.../Facebook");
    Tap(kBoxRight);
    WaitForLobby();
}

void GameTour::WaitForLoginButtons() {
    WaitFor("the login buttons", [] { return CanTap(kGuestButton); }, kLoadingLimit);
}

void GameTour::WaitForLobby(double limit) {
    WaitFor("the lobby", IsInLobby, limit);
}

bool GameTour::IsInLobby() {
    // The scene can be active while the transition or the loading screen is still running, so all
    // three have to hold.
    return Scenes::active() == "LobbyScene" &&
           SceneManagementSystem::instance()->state() == SceneManagementSystem::State::Idle &&
           !MainScene::instance()->IsLoading();
}

void GameTour::EnterBaccaratLobby(std::string_view card) {
    PickBaccaratChannel(card);
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
}

void GameTour::OpenBaccaratChannels() {
    // The first tap fetches the baccarat packs, the next opens the channels.
    Tap("WINDOW_Lobby/.../Games/TableGame/Baccarat");
    WaitFor(
        "the baccarat packs",
        [] { return PatchSystem::IsPatched(Utils::makeBaccaratInfo()->contentPackNames); }, 30);
    // If the picker already shows after the first tap, a second one is not needed.
    if (!IsShown("WINDOW_Channel")) Tap("WINDOW_Lobby/.../Games/TableGame/Baccarat");
    WaitUntilShown("WINDOW_Channel");
}

void GameTour::PickBaccaratChannel(std::string_view card) {
    OpenBaccaratChannels();
    Tap(Format("WINDOW_Channel/.../{0}", card));
}

void GameTour::EnterBaccaratRoom() {
    EnterBaccaratLobby();
    Tap("WINDOW_Baccarat/.../Section_0");
    WaitFor(
        "the room",
        [] {
            // The scene can be up before its tables are, so the wait also asks for an initialised
            // manager.
            return Scenes::active() == "BaccaratScene" && !MainScene::instance()->IsLoading() &&
                   BaccaratTables();
        },
        kLoadingLimit);
}

void GameTour::LeaveBaccarat() {
    // From the room it takes two steps, first to the baccarat lobby and then to the main one. From
    // the baccarat lobby only the second is left.
    if (Scenes::active() == "BaccaratScene") {
        Tap("WINDOW_UI/.../Btn_Lobby");
        WaitFor(
            "the baccarat lobby",
            [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
            kLoadingLimit);
    }
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForLobby();
}

Handle<BaccaratTableManager> GameTour::BaccaratTables() {
    for (const Handle<Node>& root : Scenes::RootsOf("BaccaratScene")) {
        if (root->name == "BaccaratTableManager") {
            const auto manager = root->GetComponent<BaccaratTableManager>();
            // A manager that is not initialised yet counts as none, so callers can poll this until
            // it gives one.
            return manager && manager->isInit ? manager : nullptr;
        }
    }
    return nullptr;
}

void GameTour::EnterBlackjackTable() {
    Tap("WINDOW_Lobby/.../Games/TableGame/BlackJack");
    WaitUntilShown("WINDOW_Channel");
    Tap("WINDOW_Channel/.../Standard");
    WaitFor(
        "the table",
        [] {
            return Scenes::active() == "BlackjackScene" && !MainScene::instance()->IsLoading() &&
                   BlackjackTable();
        },
        kLoadingLimit);
}

int GameTour::CollectEveryLevel() {
    constexpr std::string_view kCollect = "WINDOW_LevelUp_n/Bg/BtnCollect";
    constexpr std::string_view kNewLevel = "WINDOW_LevelUp_n/.../Label_Next";
    // Gives an empty text while the label is hidden, so it can be polled while the window changes.
    const auto shownLevel = [&] {
        const Handle<Node> label = FindShown(kNewLevel);
        return label ? label->GetComponent<UxLabel>()->text() : std::string();
    };
    int shown = 0;
    while (WINDOW_LevelUp::IsWindowWorking()) {
        WaitUntilShown(kCollect);
        const std::string level = shownLevel();
        Wait(0.5);  // grown, which opens the collect
        // The count picks the answer: the first level gets a tap, the second the back key, the
        // third nothing, and the fourth a tap again.
        switch (shown++ % 3) {
            case 0: Tap(kCollect); break;
            case 1: PressBack(); break;
            default: break;
        }
        // The limit lies 5 seconds beyond the window's own collect time, because every third level
        // is left to that.
        WaitFor(
            "the next level",
            [&] {
                // The collect button looks the same for each level, so a changed level text is
                // what tells the next one from the last.
                return !WINDOW_LevelUp::IsWindowWorking() || (IsShown(kCollect) && shownLevel() != level);
            },
            WINDOWBase_Collect::AUTOCOLLECT_WAIT + 5);
    }
    return shown;
}

void GameTour::AnswerMascot(double limit) {
    WaitUntilShown("WINDOW_Nalia2", 20);
    WaitFor(
        "the mascot's answer",
        [this] {
            // The condition acts as well as checks: each call taps at most one button, the first
            // in this order that can be tapped, and pauses before it looks whether the mascot has
            // gone.
            for (const char* button : {"BtnBlue", "BtnPink", "BtnRed"}) {
                const std::string path = Format("WINDOW_Nalia2/.../{0}", button);
                if (CanTap(path)) {
                    Tap(path);
                    Wait(0.8);
                    break;
                }
            }
            return !IsShown("WINDOW_Nalia2");
        },
        limit);
}

void GameTour::LeaveBlackjack() {
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForLobby();
}

Handle<BlackJackGameController> GameTour::BlackjackTable() {
    for (const Handle<Node>& root : Scenes::RootsOf("BlackjackScene")) {
        // The table may be a root of the scene or lie anywhere below one.
        const Handle<Node> table = root->name == "BlackJack" ? root : root->FindDescendant("BlackJack");
        if (table) return table->GetComponent<BlackJackGameController>();
    }
    return nullptr;
}

Vector2 GameTour::BlackjackSpotPoint(int hole) {
    const Handle<BlackJackGameController> table = BlackjackTable();
    // The nodes count from 1, so hole 0 is bet_frame01 and hole 2 is bet_frame03. The table has to
    // exist already, as its handle is used unchecked.
    const Handle<Node> spot = table->node()->Get(Format("bet_frame0{0}", hole + 1));
    return table->mainCamera->WorldToScreenPoint(spot->position()).xy();
}

void GameTour::ExpectBalancesAsTheServers() {
    // These checks look once, so replies that change a balance must have arrived before the call.
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
}

std::string GameTour::BoxText() {
    WaitUntilShown(kBox, kLoadingLimit);
    return TextOf("Canvas/.../MessageBox/BG/Text");
}

void GameTour::EarlierRun(const std::function<void()>& play) {
    if (isLaunched_) GiveUp("An earlier run has to come before Launch");
    const std::filesystem::path handover = dataFolder / "handover.json";
    // A file left from a previous call must not pass for this run's handover.
    Files::Delete(handover);

    // An open database must not cross a fork.
    servers.Stop();
    StoredSettings::Reread();
    // Unflushed output would be copied into the child by the fork and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    // PlayAndExit does not return, so all that follows runs in the parent.
    if (child == 0) PlayAndExit(play, handover);

    int status = 0;
    // The status is 0 only after an exit with code 0, so failed checks and a child killed by a
    // signal both end here.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0) GiveUp("The earlier run failed");
    // The child may have changed the stored settings, and the parent's memory knows nothing of
    // that.
    StoredSettings::Reread();
    const Json end = Json::Parse(Files::ReadText(handover));
    const TimeSpan zone = Calendar::LocalNow() - Calendar::UtcNow();
    // If the earlier run ended at 12:00:00 UTC, this one is pinned to 12:00:10. The offset to
    // local time is worked out first, from the clock as it was before the pin.
    Calendar::Pin(DateTime(end.at("ticks").AsInt64()).AddSeconds(kSecondsBetweenRuns), zone);
    // The child chose its player in its own memory, so the number has to come through the file.
    servers.playerUsn = end.at("player").AsInt64();
    servers.Start();
}

void GameTour::PlayAndExit(const std::function<void()>& play, const std::filesystem::path& handover) {
    // Has Linux kill the child if the parent dies, so that it is not left running alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        servers.Start();
        play();
        servers.Stop();
        Files::Write(
            handover,
            Json::Object({{"ticks", Calendar::UtcNow().ticks()}, {"player", servers.playerUsn}}).Dump());
    } catch (const std::exception& error) {
        // The recorded failure makes the exit code non-zero, so the parent gives up before it
        // reads a handover that may not exist.
        ADD_FAILURE() << "In the earlier run: " << error.what();
    }
    // The process leaves before googletest can end the test, so its incidents are settled and its
    // teardown is run by hand. Both come before HasFailure is read, so that what they report
    // counts.
    CheckIncidents();
    TearDown();
    std::fflush(nullptr);
    // _exit skips the exit handlers and static destructors inherited from the parent, and flushes
    // no streams, hence the flush above. The code is 1 after a failure and 0 otherwise.
    _exit(HasFailure());
}

std::string GameTour::DescribeSituation() const {
    std::string text = fmt::format("Scene: {}\nOpen windows:\n", Scenes::active());
    // A failure can be described before the launch too, so the singletons are asked for only once
    // the game is launched.
    if (isLaunched_ && GUIController::instance()) {
        for (const auto& window : GUIController::instance()->openWindows())
            text += fmt::format("  {}\n", window->node()->name);
    }
    if (isLaunched_ && MainScene::instance() && MainScene::instance()->IsActiveMessageBox())
        text += fmt::format("Message box: \"{}\"\n", MessageBoxText());
    return text + "Last seen by the servers:\n" + servers.DescribeTraffic();
}
