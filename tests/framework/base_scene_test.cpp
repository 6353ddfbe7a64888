/*
 * Drives a minimal BaseScene subclass through loading, starting and ending, and checks what that
 * does to the shared DB models, the timed calls and the scripted network. The subclass opens its
 * task counters to the tests, so a test decides how far loading has come. DB, GameConfig and the
 * network are shared state, so values are set just before the call that depends on them.
 */
#include "framework/scenes/base_scene.h"

#include <gmock/gmock.h>

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/game_config.h"
#include "support/frames.h"
#include "support/incidents.h"
#include "support/scripted_network.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TwoTaskScene final : public BaseScene {
public:
    TwoTaskScene() : BaseScene("scenes/lobbyscene", "LobbyScene", SCENE_NAME::LobbyScene) {}

    void SetTasks(int all, int done) {
        allTaskCount = all;
        hasDoneTaskCount = done;
    }
    void FinishTask() { ++hasDoneTaskCount; }

    int ends = 0;

protected:
    // The total is declared before the first yield, so progress already reads 0 of 2 when Load()
    // first waits. With no total it would read 1, as if loading were finished.
    Routine OnSceneLoadingAsync() override {
        allTaskCount = 2;
        co_yield NextFrame;
    }
    bool OnSceneStart() override { return true; }
    void OnSceneUpdate() override {}
    void OnSceneEnd() override { ++ends; }
};

TEST(BaseScene, ProgressCountsTheDeclaredTasks) {
    TwoTaskScene scene;
    // With no tasks declared the progress is 1, not a division by zero; 3 of 4 gives 0.75.
    const struct {
        int all, done;
        float progress;
    } cases[] = {{0, 0, 1}, {4, 0, 0}, {4, 3, 0.75f}};
    for (const auto& [all, done, progress] : cases) {
        scene.SetTasks(all, done);
        EXPECT_FLOAT_EQ(scene.loadProgressValue(), progress) << done << "/" << all;
    }
}

TEST(BaseScene, LoadsUntilEveryTaskIsDone) {
    const auto scene = New<TwoTaskScene>();
    const auto load = Job::Make(scene->Load());
    EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::LobbyScene);
    EXPECT_FLOAT_EQ(scene->loadProgressValue(), 0);

    // One of two tasks gives 0.5, and ten more frames do not end the load; the second task does.
    scene->FinishTask();
    RunFrames(10);
    EXPECT_TRUE(load->isRunning());
    EXPECT_FLOAT_EQ(scene->loadProgressValue(), 0.5f);
    scene->FinishTask();
    RunFrames();
    EXPECT_FALSE(load->isRunning());
}

TEST(BaseScene, OnlyASlotConnectionOpensTheLobbyOnItsMachines) {
    const auto scene = New<TwoTaskScene>();
    DB::Game().maxFPS.set_value(58);
    for (const int connection : {2, 3}) {
        // Reset before each start, so the flag read below comes from this start alone.
        DB::Window().showSlotsScene.set_value(false);
        DB::Game().connectGameType.set_value(connection);
        EXPECT_TRUE(scene->Start());
        EXPECT_EQ(DB::Window().showSlotsScene.value(), connection == 3);
    }
    // The 58 set above is gone, because a start clears the maximum.
    EXPECT_EQ(DB::Game().maxFPS.value(), 0);
    EXPECT_TRUE(DB::Window().topbarTierUpdate.value());
}

TEST(BaseScene, ItsEndDropsItsWaitsAndOnALiveBuildReportsTheFrameRate) {
    ScriptedNetwork& network = ScriptedNetwork::Install();
    // The end looks for the top bar among the windows, and there is no interface to hold them.
    ExpectMiss("GUIController/Camera");
    GameConfig::instance().liveServerIP = false;
    const auto scene = New<TwoTaskScene>();
    int calls = 0;
    // This call is due after 5 seconds, but the scene ends after 2, so it must be dropped. The
    // call with no delay runs inside WaitCall, which is why calls is 1 before a frame has passed.
    scene->WaitCall(5, {scene.get(), [&] { ++calls; }});
    scene->WaitCall(0, {scene.get(), [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    RunSeconds(2);
    scene->End();
    RunSeconds(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->ends, 1);
    EXPECT_THAT(network.webRequests, IsEmpty());

    GameConfig::instance().liveServerIP = true;
    DB::Account().usn.set_value(77);
    // Fractions are cut, not rounded: 58.9 is sent as 58 and 30.2 as 30. The average is sent as
    // 44.
    DB::Game().maxFPS.set_value(58.9f);
    DB::Game().minFPS.set_value(30.2f);
    scene->End();
    RunFrames(2);
    ASSERT_EQ(network.webRequests.size(), 1u);
    EXPECT_THAT(network.webRequests[0].url,
                HasSubstr("loggamefps.php?usn=77&sceneindex=2&maxfps=58&minfps=30&avgfps=44"));
}

}  // namespace
