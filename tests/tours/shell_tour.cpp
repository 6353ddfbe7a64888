/*
 * Runs the start scene and its shell, with its loading screen, message boxes, overlays, pickers
 * and login buttons, over plain scenes that need no servers. Scenes and button callbacks write to
 * one shared diary, and the tests compare its entries to see what ran and in which order. Most
 * tests first go through the intro to the lobby, then ask for a scene or show a box and let time
 * pass. The last test uses a plain Tour instead and works the patch screen.
 */
#include <set>

#include <gmock/gmock.h>

#include "flow/content/patch_system.h"
#include "flow/launch.h"
#include "framework/scenes/scene_management_system.h"
#include "framework/utils/texts.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/tables/table_files.h"
#include "model/web_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "platform/assets/resources.h"
#include "platform/core/immortal.h"
#include "platform/core/names.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"
#include "support/blueprints.h"
#include "support/incidents.h"
#include "support/packed_content.h"
#include "support/scripted_network.h"
#include "support/shell.h"
#include "support/tour.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reached through Immortal, so that scenes, which know nothing of the fixture, write to the same
// object that the tests read.
struct Diary {
    std::vector<std::string> entries;
    // Hands over the entries and leaves the list empty, so each check covers only what happened
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(entries, {}); }
};

// Takes a second to load its two tasks, and notes what happens to it.
class NotingScene final : public BaseScene {
public:
    // The key made by NameKey is also the folder name that Sources() gives the scene's pack; the
    // two have to stay in step for the scene to be found.
    NotingScene(std::string name, SCENE_NAME type) : BaseScene(NameKey(name), name, type) {}

private:
    void Note(std::string_view what) const {
        Immortal<Diary>().entries.push_back(Format("{0} {1}", what, assetName));
    }
    Routine OnSceneLoadingAsync() override {
        Note("load");
        allTaskCount = 2;
        // The routine itself ends at once, and the two calls carry the progress: one of two tasks
        // is done after 0.5 seconds, two of two after 1 second.
        for (const float seconds : {0.5f, 1.f}) WaitCall(seconds, {this, [this] { ++hasDoneTaskCount; }});
        co_return;
    }
    bool OnSceneStart() override {
        Note("start");
        return true;
    }
    void OnSceneUpdate() override {}
    void OnSceneEnd() override { Note("end"); }
};

// The real start scene and shell, with plain scenes in place of the game's and no servers.
class ShellTour : public Tour {
protected:
    static constexpr std::string_view kLeft = "MessageBox/.../ButtonLeft";
    static constexpr std::string_view kRight = "MessageBox/.../ButtonRight";

    // The order matters: the factories and the pack location must be in place before the launch,
    // which starts making scenes and loading packs. TableScene goes under the blackjack type, as
    // any type of its own would do for a plain scene.
    ShellTour() {
        BaseScene::factories() = {
            []() -> Ref<BaseScene> { return New<MainScene>(); },
            []() -> Ref<BaseScene> { return New<NotingScene>("IntroScene", SCENE_NAME::IntroScene); },
            []() -> Ref<BaseScene> { return New<NotingScene>("LobbyScene", SCENE_NAME::LobbyScene); },
            []() -> Ref<BaseScene> { return New<NotingScene>("TableScene", SCENE_NAME::BlackjackScene); }};
        Job::Make(PatchSystem::Initialize(host.packsLocation()));
        LaunchGame({.settings = Json::Object({{"useTracking", false}})});
        // The manager is only asked once the main scene exists, and the wait lasts until it has
        // left its Initialize state, so that tests can request scenes straight away.
        WaitFor("the shell", [] {
            return MainScene::instance() && Manager()->state() != SceneManagementSystem::State::Initialize;
        });
        shell = MainScene::instance();
        FixtureBlueprint(R"(<Backdrop name="Backdrop"/>)")->Instantiate(FindShown("UI Root"));
    }

    // Each scene pack needs the common one, which brings the touch block. Each scene holds a
    // single node named after it, such as "InLobbyScene", by which the tests tell whose content is
    // on screen.
    static PackedContent::Sources Sources() {
        PackedContent::Sources sources = {
            {"packs/resources/common/pack.xml", "<pack/>"},
            {"packs/resources/common/block.blueprint.xml", R"(<Node name="Window_Block" with="UxPanel"/>)"}};
        for (const std::string name : {"IntroScene", "LobbyScene", "TableScene"}) {
            const std::string folder = "packs/" + NameKey(name);
            sources[folder + "/pack.xml"] = R"(<pack needs="resources/common"/>)";
            sources[folder + "/" + name + ".scene.xml"] =
                Format(R"(<scene name="{0}"><Node name="In{0}"/></scene>)", name);
        }
        return sources;
    }

    static Handle<SceneManagementSystem> Manager() { return SceneManagementSystem::instance(); }
    // A lock shows as an empty event mask on the windows' camera. It says nothing about the
    // shell's own buttons, which can still be tapped while a box is up.
    static bool AreWindowsTouchable() { return UxCamera::ForLayer()->eventMask != 0; }

    // Asks for the name, an idle manager and a finished loading screen together, so that a caller
    // doesn't go on in the middle of a change.
    void WaitForScene(std::string_view name) {
        WaitFor(name, [&] {
            return DB::Scene().currSceneName() == name &&
                   Manager()->state() == SceneManagementSystem::State::Idle && !shell->IsLoading();
        });
    }
    void Enter(std::string_view name) {
        Manager()->ChangeScene("", name);
        WaitForScene(name);
    }
    // The plain intro only takes notes, so the splash is removed and the loading bar raised here.
    // The diary is emptied last, and a test starts with nothing but its own events.
    void EnterLobby() {
        WaitForScene("IntroScene");
        shell->DestroySplash();
        shell->ShowLoadingBar(true);
        Enter("LobbyScene");
        diary.Take();
    }
    // The entry is copied into the callback, so it may run long after the caller is done. It has
    // no owner; if a call stays out of the diary, that is due to whoever was to run it.
    Action<> Noting(std::string entry) {
        return {NoOwner, [entry] { Immortal<Diary>().entries.push_back(entry); }};
    }

    // Members are initialised in this order before the constructor's body runs, and the body
    // already needs the network and the packs.
    ScriptedNetwork& network = ScriptedNetwork::Install();
    PackedContent host{Sources()};
    Diary& diary = Immortal<Diary>();
    Handle<MainScene> shell;
};

TEST_F(ShellTour, ASceneChangeRunsBehindARisingBarAndLeavesNothingOfTheOldScene) {
    Shot("shell_splash");
    EnterLobby();
    // Three things the lobby must not leave behind: a node outside its own content, a pending
    // timed call and a back key listener. The handle turns false when the node is destroyed, and
    // the other two would show up in the diary.
    const Handle<Node> stray = Node::Create("Stray");
    Manager()->subScene()->WaitCall(1, Noting("late call"));
    shell->onEscape.Add(Noting("back"));

    shell->ShuffleTips(TIPS_TYPE_KEY::BLACK_JACK, 2);
    Manager()->ChangeScene("", "TableScene");
    // Comes before a frame has run, and the diary below has no trace of the intro: the first
    // request stands.
    Manager()->ChangeScene("", "IntroScene");
    WaitUntilShown("Loading/BG_TO_GAME");
    EXPECT_FALSE(AreWindowsTouchable());
    float shown = 0;
    WaitFor("most of the bar", [&] {
        // Runs at every poll, with the previous reading kept in shown, so a single step backwards
        // of the bar fails the test.
        EXPECT_GE(shell->loadingPer(), shown);
        return (shown = shell->loadingPer()) > 0.55f;
    });
    EXPECT_NE(TextOf("Loading/Tip"), "");
    Shot("shell_loading_game");
    WaitFor("the whole bar", [&] { return shell->loadingPer() == 1; });
    // The text stops at 99% even though the bar is full.
    EXPECT_EQ(TextOf("NewLoading/Bg/Text"), "99%");

    WaitForScene("TableScene");
    PressBack();
    EXPECT_THAT(diary.Take(), ElementsAre("end LobbyScene", "load TableScene", "start TableScene"));
    EXPECT_FALSE(stray);
    EXPECT_FALSE(IsShown("InLobbyScene"));
    EXPECT_TRUE(IsShown("InTableScene"));
    EXPECT_TRUE(AreWindowsTouchable());
    EXPECT_EQ(DB::Scene().lastSceneName.value(), "LobbyScene");

    Manager()->ChangeScene("", "LobbyScene");
    WaitUntilShown("Loading/BG_TO_LOBBY");
    Wait(0.5);
    Shot("shell_loading_lobby");
}

TEST_F(ShellTour, TheLastRequestDuringAChangeReplacesTheSceneBeforeItStarts) {
    EnterLobby();
    // Three frames are far less than the second a scene takes to load, so the later requests fall
    // into the first change. TableScene has begun loading and is ended without a start, IntroScene
    // is overtaken and never loaded, and LobbyScene, asked for last, is the one that starts.
    for (const char* name : {"TableScene", "IntroScene", "LobbyScene"}) {
        Manager()->ChangeScene("", name);
        RunFrames(3);
    }
    WaitForScene("LobbyScene");
    EXPECT_THAT(diary.Take(), ElementsAre("end LobbyScene", "load TableScene", "end TableScene",
                                          "load LobbyScene", "start LobbyScene"));
}

TEST_F(ShellTour, ASceneWhosePackFailsLeadsBackToTheIntro) {
    EnterLobby();
    // A connection is opened first, so that its absence at the end shows that the way back to the
    // intro drops it.
    LobbyServer::instance()->Initialize("server", 1);
    LobbyServer::instance()->Connect();
    // Spoils the pack before the scene is first entered. TableScene then leaves no entry at all,
    // while the lobby has already ended, which is why the intro has to take over.
    Files::Write(host.HostedPack("tablescene"), "rubbish");
    Manager()->ChangeScene("", "TableScene");
    WaitForScene("IntroScene");
    EXPECT_THAT(diary.Take(), ElementsAre("end LobbyScene", "load IntroScene", "start IntroScene"));
    EXPECT_FALSE(LobbyServer::instance()->HadBeenConnected());
    EXPECT_FALSE(IsShown("NewLoading") || IsShown("Nalia") || IsShown("MessageBox"));
    EXPECT_TRUE(AreWindowsTouchable());
}

TEST_F(ShellTour, ATipIsDrawnFromTheGeneralOnesAndThoseOfThePlace) {
    const Handle<UxLabel> tip = shell->canvas->Get<UxLabel>("Root/Loading/Tip/Text");
    // Collects the distinct tips of 60 draws. If two tips are equally likely, the chance of
    // missing one is 2 in 2^60, so the set can be taken for the whole pool. A set is sorted, hence
    // "any" before "seven" below.
    const auto drawn = [&](TIPS_TYPE_KEY type, int game) {
        std::set<std::string> tips;
        for (int draw = 0; draw < 60; ++draw) {
            shell->ShuffleTips(type, game);
            tips.insert(tip->text());
        }
        return tips;
    };
    MainScene::LoadTips(
        R"([[], [0, "", "lobby", "", ""], [1, "", "seven", "", ""], [2, "", "any", "", ""]])");
    DB::Table().load_language = SELECT_LANGUAGE::None;
    // The _index links a condition to a tip: 0 is "lobby", 1 is "seven", and 99 belongs to no tip
    // that was loaded.
    const std::string places =
        R"({"_gametype": 5, "_gameid": 1, "_index": 0}, {"_gametype": 3, "_gameid": 7, "_index": 1},
                                  {"_gametype": 3, "_gameid": 8, "_index": 99})";
    TableFiles::LoadTipCondition(Json::Parse("[" + places + "]"));
    EXPECT_THAT(drawn(TIPS_TYPE_KEY::ALL, 1), ElementsAre("lobby"));
    // Game 8 has only the condition with index 99, so nothing of its own can be drawn and the
    // lobby's tip steps in.
    EXPECT_THAT(drawn(TIPS_TYPE_KEY::SLOT, 8), ElementsAre("lobby"));

    // The added row has _gametype 1, and its tip counts for game 7 although its _gameid is 4. With
    // tips to choose from, "lobby" is no longer drawn.
    TableFiles::LoadTipCondition(
        Json::Parse("[" + places + R"(, {"_gametype": 1, "_gameid": 4, "_index": 2}])"));
    EXPECT_THAT(drawn(TIPS_TYPE_KEY::SLOT, 7), ElementsAre("any", "seven"));
}

TEST_F(ShellTour, ABoxLocksTheWindowsButNotItsOwnButtonsNorTheBackKey) {
    EnterLobby();
    shell->ShowMessageUpdateBox("New Version",
                                "A new version of ViduvEdizu is ready.\nUpdate now for a gift!", "Later",
                                Noting("left"), "Update", Noting("right"), "What's new?", Noting("third"), 0,
                                true, MSGBOX_NALIA_TYPE::NALIA);
    // Hiding a circle that was not up must not release the lock that the box holds, as the touch
    // check below confirms.
    shell->SetActiveLoadingCircle(false);
    Wait(0.5);
    Shot("shell_box_mascot");
    // The node called Update is the third button, "What's new?", and not the right one whose label
    // reads "Update". Pressing it leaves the box open, so the back key can still cancel it.
    Tap("MessageBox/BG/Update");
    EXPECT_FALSE(AreWindowsTouchable());
    // The back key is the box's cancel button, also while the box holds touch.
    PressBack();
    EXPECT_THAT(diary.Take(), ElementsAre("third", "left"));
    EXPECT_FALSE(IsShown("MessageBox") || IsShown("Nalia"));
    EXPECT_TRUE(AreWindowsTouchable());

    shell->ShowTitleMessageBox_2("Leave", "Leave this room?", "No", Noting("no"), "Yes", Noting("yes"));
    PressBack();
    EXPECT_THAT(diary.Take(), ElementsAre("no"));
    // The box has taken its own listener off again; one left behind would swallow or repeat later
    // presses.
    EXPECT_TRUE(shell->onEscape.empty());
}

// A circle that a box's button raises went up under the box, where no lock is taken: it holds touch and the
// back key from the box's close until it is hidden, whether or not the box itself held them.
TEST_F(ShellTour, ACircleRaisedByABoxsButtonHoldsTouchOnceTheBoxHasClosed) {
    EnterLobby();
    shell->onEscape.Add(Noting("back"));
    const Action<> raise{NoOwner, [this] { shell->SetActiveLoadingCircle(true); }};
    for (const bool locking : {true, false}) {
        SCOPED_TRACE(locking ? "a box that locks" : "a box that leaves touch free");
        if (locking) {
            shell->ShowMessageBox("Promote Pixie Pat to co-leader?", "No", nullptr, "OK", raise);
        } else {
            shell->ShowTitleMessageBox_2("Clan", "Promote Pixie Pat to co-leader?", "No", nullptr, "OK",
                                         raise);
        }
        Tap(kRight);
        EXPECT_FALSE(shell->IsActiveMessageBox());
        EXPECT_TRUE(IsShown("LoadingCircle"));
        EXPECT_FALSE(AreWindowsTouchable());
        // The "back" listener was added before the box and is still there, yet it must stay silent
        // until the circle is hidden.
        PressBack();
        EXPECT_THAT(diary.Take(), ElementsAre());

        shell->SetActiveLoadingCircle(false);
        EXPECT_TRUE(AreWindowsTouchable());
        PressBack();
        EXPECT_THAT(diary.Take(), ElementsAre("back"));
    }

    // A circle hidden while the box is still up leaves the box's close to free touch.
    shell->ShowMessageBox("Welcome!");
    shell->SetActiveLoadingCircle(true);
    shell->SetActiveLoadingCircle(false);
    Tap(kRight);
    EXPECT_TRUE(AreWindowsTouchable());
}

TEST_F(ShellTour, ABoxPressesItsOwnButtonUnlessItIsReplacedFirst) {
    EnterLobby();
    shell->ShowMessageBox("Join?", "No", Noting("no"), "Yes", Noting("yes"), 3, false);
    // The box presses its right button after 3 seconds: it is still up at 2.9 and gone at 3.1,
    // with "yes" in the diary.
    Wait(2.9);
    EXPECT_TRUE(shell->isMsgBoxShown());
    Wait(0.2);
    // A time of -1 runs the callback straight away, without the box being shown.
    shell->ShowMessageBox("Gone", "OK", Noting("at once"), -1);
    EXPECT_FALSE(shell->isMsgBoxShown());

    // Replaced before its second is over. The wait of 2 seconds goes past that moment, and the
    // missing "first" shows that the timer went with the box.
    shell->ShowMessageBox("First", "OK", Noting("first"), 1);
    shell->ShowMessageBox("Second", Noting("second"));
    Wait(2);
    // Buttons and a title that a one-button box doesn't use must be hidden, whatever earlier boxes
    // had switched on.
    EXPECT_FALSE(IsShown(kLeft) || IsShown("MessageBox/BG/Title") || IsShown("MessageBox/BG/Update"));
    Tap(kRight);
    EXPECT_THAT(diary.Take(), ElementsAre("yes", "at once", "second"));
}

TEST_F(ShellTour, TheReloadOfferWaitsForTheBoxThatIsUpAndComesOnce) {
    EnterLobby();
    shell->ShowMessageBox("Something else");
    shell->ShowReloadPopup();
    EXPECT_EQ(MessageBoxText(), "Something else");
    Tap(kRight);
    EXPECT_THAT(MessageBoxText(), HasSubstr("connection"));
    Wait(0.5);
    Shot("shell_box_reload");

    // Asks again while the offer is already up. After one tap no box is left, so the second
    // request was not queued.
    shell->ShowReloadPopup();
    Tap(kRight);
    EXPECT_FALSE(shell->IsActiveMessageBox());
    EXPECT_EQ(MainScene::NETWORK_DISCONNECT_STATE, 1);
}

TEST_F(ShellTour, TheReloadOfferComesBackAfterABoxThatCoveredIt) {
    EnterLobby();
    shell->ShowReloadPopup();
    // An ordinary box may replace the offer on screen, but it doesn't use it up: closing the box
    // brings the offer back, once.
    shell->ShowMessageBox("Something else");
    EXPECT_EQ(MessageBoxText(), "Something else");
    Tap(kRight);
    EXPECT_THAT(MessageBoxText(), HasSubstr("connection"));
    Tap(kRight);
    EXPECT_FALSE(shell->IsActiveMessageBox());
    EXPECT_EQ(MainScene::NETWORK_DISCONNECT_STATE, 1);
}

TEST_F(ShellTour, ALineThatLosesTheConnectionShowsABoxEvenWithoutLogsAndLeadsToTheIntro) {
    EnterLobby();
    // With the reporter off the line is not logged, hence the count of zero, but the box must come
    // all the same because it is the player's way back to the intro.
    GameConfig::instance().useReporter = false;
    const LogCapture log;
    LogMaker::Log(LogTypeEx::GoToIntroScenePopup, "Lobby", "The lobby has gone away");
    EXPECT_EQ(log.Count("The lobby has gone away"), 0);
    EXPECT_EQ(MessageBoxText(), "The lobby has gone away");
    Tap(kRight);
    WaitForScene("IntroScene");
    EXPECT_THAT(diary.Take(), ElementsAre("end LobbyScene", "load IntroScene", "start IntroScene"));
}

TEST_F(ShellTour, TheOperatorsNoticeStaysTenSecondsFromItsLatestText) {
    EnterLobby();
    // The same notice is shown twice, with its text changed in between. The first showing would
    // end at 10 seconds; the second, at 6, moves the end to 16. The text is therefore still there
    // at 15.9 and gone at 16.1.
    const auto notice = New<CLLSGMNoticeBr>();
    shell->ShowUrgentMessage(notice);
    Wait(6);
    notice->m_szNotice = "The casino closes for maintenance in ten minutes. Please finish your games.";
    shell->ShowUrgentMessage(notice);
    shell->ShowGray();
    shell->ShowWifi();
    shell->SetActiveLoadingCircle(true);
    Wait(9.9);
    EXPECT_EQ(TextOf("UrgentMessage/BG/Text"), notice->m_szNotice);
    Shot("shell_overlays");
    Wait(0.2);
    EXPECT_FALSE(IsShown("UrgentMessage"));
}

TEST_F(ShellTour, TheStartUpControlsAnswer) {
    WaitForScene("IntroScene");
    diary.Take();
    shell->ShowLoadingBarText(true);
    shell->StartLoadingBarText("Logging in");
    Wait(1);
    // The dots are not part of the text that was passed in; the shell adds them as time goes by.
    EXPECT_EQ(TextOf("LoadingMessage/.../Lable"), "Logging in...");

    for (const char* name : {"Development", "Staging"}) {
        const auto server = New<Web_ServerList_JsonWebData>();
        server->serverName = name;
        DB::Server().lobbyServerInfo.Add(server);
    }
    shell->ShowServerList(0);
    shell->ShowTimeScaleList(0);
    Tap("ServerList");
    Wait(0.3);
    Shot("shell_pickers");
    // Options count from zero, so Option1 is the second server added, "Staging".
    Tap("ServerList/List/Option1");
    Tap("ServerSelect/Button");
    EXPECT_EQ(DB::Server().curlobbyServerInfo.value()->serverName, "Staging");
    EXPECT_TRUE(shell->_isServerSelectConfirm);
    Tap("TimeScaleList");
    Tap("TimeScaleList/List/Option2");
    EXPECT_EQ(Clock::timeScale, 5);
    shell->HideServerList();
    shell->HideTimeScaleList();
    shell->ShowLoadingBarText(false);

    shell->onClickFacebook.Add(Noting("facebook"));
    shell->onClickLater.Add(Noting("guest"));
    shell->ShowButtons(0, 0.2f);
    shell->ShowTip(0, 0);
    Tap("Buttons/Bg/Facebook");
    Tap("Buttons/Later");
    Shot("shell_login");
    shell->HideButtons();
    // Hidden buttons must not take taps, or a login could be started twice.
    EXPECT_FALSE(CanTap("Buttons/Later"));
    EXPECT_THAT(diary.Take(), ElementsAre("facebook", "guest"));
}

TEST_F(ShellTour, OnlyADevelopersBuildForgetsTheSettingsOnF10) {
    WaitForScene("IntroScene");
    Wait(1);
    StoredSettings::SetInt("Kept", 1);
    PressKey(Key::F10);
    EXPECT_TRUE(StoredSettings::HasKey("Kept"));
    // This flag alone separates the two presses: the first F10 leaves the stored key in place, the
    // second wipes it.
    GameConfig::instance().useReporter = true;
    PressKey(Key::F10);
    EXPECT_FALSE(StoredSettings::HasKey("Kept"));
}

using PatchScreenTour = Tour;

TEST_F(PatchScreenTour, InitialisesAndPatchesEverything) {
    // A pack with one text file stands in for the game's content and is enough to tell whether
    // patching ran.
    const PackedContent host({{"packs/extra/pack.xml", "<pack/>"}, {"packs/extra/Word.txt", "Hi"}});
    Scenes::Load(*Resources::Load<SceneAsset>("PatchSystemTest"));
    // Sets the address through the component's field, the way a scene file would. It has to happen
    // before Init is tapped, which starts the patch system with that address.
    Fields::Of(*FindShown("Screen")->componentView().back())
        .Find("PATCH_SERVER_URL")
        ->Parse(host.packsLocation(), {});
    Tap("Screen/Init");
    WaitUntilShown("Ready/Auto/Start");
    Shot("patch_screen");
    Tap("Ready/Auto/Start");
    WaitUntilShown("Ready/Auto/Patched");
    // The screen's own "Patched" sign is not taken at its word: the patch system is asked for the
    // pack as well.
    WaitFor("the pack", [] { return PatchSystem::IsPatched({"extra"}); });
    EXPECT_FALSE(IsShown("Screen/Init"));
}

}  // namespace
