#include <gmock/gmock.h>

#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "platform/device/desktop/desktop_apps.h"
#include "platform/io/stored_settings.h"
#include "standin/lobby/gem_rewards.h"
#include "support/blueprints.h"
#include "support/game_tour.h"
#include "support/shell.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/system/add_window_helper.h"
#include "ui/system/system_ui_manager.h"

namespace {

using testing::HasSubstr;

// In the questions asked here the left button declines or stays and the right one goes ahead. The
// notices that follow a declined review are also answered on the right.
constexpr std::string_view kSystemUiLeft = "MessageBox/.../ButtonLeft";
constexpr std::string_view kSystemUiRight = "MessageBox/.../ButtonRight";

// Stands in for an ordinary window: the key is the caller's choice, so several can be open at once
// as long as their keys differ.
class SystemPopup : public WINDOWBase {
public:
    static void Open(WINDOW_KEY key, Vector3 at = {}) {
        const auto node =
            FixtureBlueprint(R"(<Window name="Popup" use="popup" title="Good News"/>)")->Instantiate();
        // Only the background is moved, which keeps stacked popups apart in the screenshot.
        node->Get("Bg")->set_localPosition(at);
        GUIController::instance()->RegistWindow2<SystemPopup>(node, key);
        GUIController::instance()->OpenWindow(key);
    }

    void OnEscape() override { CloseSelf(); }
};

class SystemUiTour : public GameTour {
protected:
    void SetUp() override {
        LoginAs(Veteran());
        // Input sent while the loading screen is up would not test the dialogs, so every test
        // starts after it has gone.
        WaitFor(
            "the loading screen to go", [] { return !MainScene::instance()->IsLoading(); }, kLoadingLimit);
    }

    // Answers the question that has this in it.
    void Reply(std::string question, std::string_view button) {
        // Successive dialogs use the same button paths, so the text is what shows that the
        // expected one has arrived; tapping earlier could answer the previous question.
        WaitFor(question, [&] { return MessageBoxText().find(question) != std::string::npos; });
        Wait(0.6);
        Tap(button);
    }
};

TEST_F(SystemUiTour, TheBackKeyClosesThreePopupsInTurn) {
    const auto gui = GUIController::instance();
    const WINDOW_KEY keys[] = {WINDOW_KEY::tempplate, WINDOW_KEY::dummy, WINDOW_KEY::waiting};
    for (const bool isInRoom : {false, true}) {
        // The second pass imitates a room without loading one: the lobby window goes, the scene
        // type changes, and the back key is handed to SystemUIManager.
        if (isInRoom) {
            gui->CloseWindow(WINDOW_KEY::lobby);
            DB::Scene().curSceneType.Set(SCENE_NAME::SlotBaseScene, false);
            MainScene::instance()->onEscape.Set(SystemUIManager::instance().get(),
                                                &SystemUIManager::OnEscape);
        }
        // Offsets step diagonally: (-180, 90), (0, 0), then (180, -90). The last opened is the
        // topmost.
        for (int i = 0; i < 3; ++i) SystemPopup::Open(keys[i], {(i - 1) * 180.f, (1 - i) * 90.f});
        Wait(1);
        Shot("back_key_popups");
        // Closing runs from the newest key to the oldest, one per press. The empty message box
        // afterwards shows that no press also reached the leave question.
        for (int top = 2; top >= 0; --top) {
            EXPECT_EQ(gui->GetFinalWindow()->key(), keys[top]);
            PressBack();
            Wait(0.5);
            EXPECT_FALSE(gui->GetWindow(keys[top]));
        }
        EXPECT_EQ(MessageBoxText(), "");
    }
    // The room state of the second pass still holds, and with no popup left the press asks about
    // leaving.
    PressBack();
    Wait(0.6);
    Shot("back_key_leave");
    EXPECT_THAT(MessageBoxText(), HasSubstr("return to the lobby?"));
    Tap(kSystemUiLeft);
    EXPECT_EQ(MessageBoxText(), "");
}

TEST_F(SystemUiTour, AProfileIsFetchedUnderTheTouchLock) {
    // The refusal applies to the next request only, so the first pass ends with no profile and the
    // second with one.
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(2);
    for (const bool isRefused : {true, false}) {
        AddWindowHelper::Profile(DB::Account().usn.value(), {});
        EXPECT_TRUE(GUIController::instance()->GetWindow(WINDOW_KEY::block));
        WaitFor("touch", [] { return MainScene::instance()->isTouchable(); });
        EXPECT_FALSE(GUIController::instance()->GetWindow(WINDOW_KEY::block));
        EXPECT_EQ(!DB::Server().userProfileInfo.value(), isRefused);
    }
}

TEST_F(SystemUiTour, TheFacebookButtonStaysOrLeadsToTheIntro) {
    int stays = 0;
    StoredSettings::SetInt("AppleLogin", 1);
    // Left must come first, since the right button signs out and leaves for the intro. Only the
    // left answer runs the callback, hence one stay.
    for (const std::string_view button : {kSystemUiLeft, kSystemUiRight}) {
        SystemUIManager::instance()->ConnectFaceBook({NoOwner, [&] { ++stays; }});
        Reply("Sign out", button);
    }
    WaitFor("the intro", [] { return DB::Scene().curSceneType.value() == SCENE_NAME::IntroScene; });
    EXPECT_EQ(stays, 1);
    EXPECT_FALSE(StoredSettings::HasKey("AppleLogin"));
}

TEST_F(SystemUiTour, TheReviewDialogsLeadOnOrOutOfTheGame) {
    int continued = 0;
    DB::Account().level.Set(150, false);
    DB::Account().LastReviewRewardTime.set_value(1);
    // A failed assertion in here returns from the lambda alone; the test itself carries on.
    const auto prompt = [&](std::string_view likesIt, std::string question, std::string_view helps) {
        ASSERT_TRUE(
            SystemUIManager::instance()->GooglePlayReviewView().View({NoOwner, [&] { ++continued; }}));
        Wait(2);
        Shot("review_question");
        Reply("enjoying", likesIt);
        Reply(question, helps);
    };

    prompt(kSystemUiRight, "rate us", kSystemUiLeft);
    Reply("next time", kSystemUiRight);
    prompt(kSystemUiLeft, "improve", kSystemUiLeft);
    Reply("keep working", kSystemUiRight);
    EXPECT_FALSE(DB::Lobby().bComebackCallback.value());

    prompt(kSystemUiLeft, "improve", kSystemUiRight);
    EXPECT_EQ(DesktopApps::Instance().mails.size(), 1u);
    prompt(kSystemUiRight, "rate us", kSystemUiRight);
    EXPECT_THAT(DesktopApps::Instance().openedUrls.back(), testing::StartsWith("market://details?id=com."));
    EXPECT_TRUE(DB::Lobby().bComebackCallback.value());
    // Four prompts, two continuations: the count is checked only after all of them, so a prompt
    // that leads out to mail or the store page must not add to it.
    EXPECT_EQ(continued, 2);
}

TEST_F(SystemUiTour, TheReviewRewardIsPaidOnce) {
    const BigInteger before = servers.Balance(standin::Currency::Gems);
    // The same request is sent twice: the first answer carries the reward, the second 0, and the
    // balance rises by a single reward.
    for (const int gems : {standin::ReviewReward::kGems, 0}) {
        const auto reply = New<CLLSReviewRewardAck>();
        Job::Make(LobbyServerUtil::Send_Routine(New<CLLSReviewRewardReq>(), reply));
        Wait(1);
        EXPECT_EQ(reply->m_iGem, gems);
    }
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), before + standin::ReviewReward::kGems);
}

using RoomBackKeyTour = UiTour;

TEST_F(RoomBackKeyTour, IsBarredByGuidesAndOtherwiseLeavesThroughTheTopBar) {
    MakeBareShell();
    LoadRealTables();
    LoadPacks({"ui/windows/window_ui"});
    const auto bar = WINDOW_TopBar::Open();
    int exits = 0, cancelledExits = 0;
    bar->onExit.Add(NoOwner, [&] { ++exits; });
    bar->onExitCancle.Add(NoOwner, [&] { ++cancelledExits; });
    const auto system = SystemUIManager::instance();
    SystemPopup::Open(WINDOW_KEY::nalia);
    system->OnEscape();
    // A successful close proves that the popup was still open, so the back key did not reach its
    // OnEscape.
    EXPECT_TRUE(gui->CloseWindow(WINDOW_KEY::nalia));

    DB::Game().isLeaveReserved.set_value(true);
    // With a leave reserved, two presses give one cancellation: the tutorial pass is barred and
    // the other cancels. The flag ends false, which the leave question below relies on.
    for (const bool isTutorial : {true, false}) {
        DB::Game().isTutorialEnter.set_value(isTutorial);
        system->OnEscape();
    }
    EXPECT_EQ(cancelledExits, 1);

    DB::Game().isLeaveReserved.set_value(false);
    // Left keeps the player in the room and right raises onExit, so two questions give one exit.
    for (const std::string_view button : {kSystemUiLeft, kSystemUiRight}) {
        system->OnEscape();
        Tap(button);
    }
    EXPECT_EQ(exits, 1);
    // Its pack may not be loaded here, so the back key only reads whether it is busy.
    EXPECT_FALSE(gui->CheckRegistWindow(WINDOW_KEY::levelup));
}

}  // namespace
