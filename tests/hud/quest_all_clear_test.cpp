/*
 * Starts the real shell on packs built in memory and checks when finishing the last quest sends
 * CLGSQuestAllClearReq to the game server. The constructor launches the game and puts two quests
 * into the table. A test then enters a scene, connects the game line, finishes both quests and
 * reads what was sent. The connection outlives the scene change, so one line serves the whole
 * test.
 */
#include <gmock/gmock.h>

#include "flow/content/patch_system.h"
#include "flow/launch.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "hud/missions/quest_manager.h"
#include "model/db/table.h"
#include "net/connections/game_server.h"
#include "net/records/account_records.h"
#include "platform/core/names.h"
#include "support/packed_content.h"
#include "support/scripted_network.h"
#include "support/tour.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Sort = QuestManager::QUESTSORT;

// A scene with nothing in it.
class PlainScene final : public BaseScene {
public:
    // The key made from the name is also the pack folder that Sources lays out, so a scene is
    // found only if both use the same name.
    PlainScene(std::string name, SCENE_NAME type) : BaseScene(NameKey(name), name, type) {}

private:
    Routine OnSceneLoadingAsync() override { co_return; }
    bool OnSceneStart() override { return true; }
    void OnSceneUpdate() override {}
    void OnSceneEnd() override {}
};

// The real shell with plain scenes, and a game server that the test plays.
class QuestAllClear : public Tour {
protected:
    QuestAllClear() {
        // Must be in place before LaunchGame, which brings up the shell from these scenes.
        BaseScene::factories() = {
            []() -> Ref<BaseScene> { return New<MainScene>(); },
            []() -> Ref<BaseScene> { return New<PlainScene>("IntroScene", SCENE_NAME::IntroScene); },
            []() -> Ref<BaseScene> { return New<PlainScene>("BlackjackScene", SCENE_NAME::BlackjackScene); },
            []() -> Ref<BaseScene> { return New<PlainScene>("SlotBaseScene", SCENE_NAME::SlotBaseScene); }};
        Job::Make(PatchSystem::Initialize(host.packsLocation()));
        LaunchGame({.settings = Json::Object({{"useTracking", false}})});
        WaitFor("the shell", [] { return Manager()->state() == SceneManagementSystem::State::Idle; });

        auto rows = New<OrderedMap<int, Ref<QuestInfo>>>();
        // Each quest needs a count of one, so the single AddQuestCount for each sort in
        // FinishTheDay completes it.
        for (const QuestInfo& row : {QuestInfo{.key = 1, .questType = 1, .questValue = 1},
                                     QuestInfo{.key = 2, .questType = 3, .questValue = 1}})
            rows->Add(row.key, New<QuestInfo>(row));
        DB::Table().dic_quest.set_value(rows);
    }

    static PackedContent::Sources Sources() {
        PackedContent::Sources sources = {
            {"packs/resources/common/pack.xml", "<pack/>"},
            {"packs/resources/common/block.blueprint.xml", R"(<Node name="Window_Block" with="UxPanel"/>)"}};
        // Each scene gets a pack of its own that needs the common one, with a scene file named
        // after the scene. A scene added to the factories needs an entry here too.
        for (const std::string name : {"IntroScene", "BlackjackScene", "SlotBaseScene"}) {
            const std::string folder = "packs/" + NameKey(name);
            sources[folder + "/pack.xml"] = R"(<pack needs="resources/common"/>)";
            sources[folder + "/" + name + ".scene.xml"] = Format(R"(<scene name="{0}"/>)", name);
        }
        return sources;
    }

    static Handle<SceneManagementSystem> Manager() { return SceneManagementSystem::instance(); }

    void Enter(std::string_view name) {
        Manager()->ChangeScene("", name);
        WaitFor(name, [&] {
            // Idle alone is not enough, as the manager may still be idle in the former scene. The
            // name check makes sure that the requested one has arrived, and the null check covers
            // the time without a subscene.
            return Manager()->state() == SceneManagementSystem::State::Idle && Manager()->subScene() &&
                   Manager()->subScene()->assetName == name;
        });
    }

    // Both quests open, then both finished.
    static void FinishTheDay() {
        // The first number is the quest's key in the table, and the zeros leave it without
        // progress. Seeding again therefore reopens quests that an earlier call finished.
        const std::vector<USER_QUEST_INFO> open = {{1, 0, 0, 0}, {2, 0, 0, 0}};
        QuestManager::instance()->Seed(open);
        QuestManager::instance()->AddQuestCount(Sort::FREESPIN, 1);
        QuestManager::instance()->AddQuestCount(Sort::EMOTICON, 1);
    }

    std::vector<std::string> SentToGame() {
        // Frames run first so that whatever the last step queued is sent. TakeSent also empties
        // the line's record, so each call sees just the messages since the one before. Needs
        // ConnectGame first, since `game` is null until then.
        RunFrames();
        std::vector<std::string> sent = game->TakeSent();
        std::erase_if(sent, [](const std::string& name) { return name != "CLGSQuestAllClearReq"; });
        return sent;
    }

    // This and `host` are built before the constructor's body runs, so the launch already meets
    // the scripted network and the packs.
    ScriptedNetwork& network = ScriptedNetwork::Install();
    PackedContent host{Sources()};
    std::shared_ptr<ScriptedNetwork::Line> game;

    void ConnectGame() {
        GameServer::instance()->Initialize("server", 1);
        GameServer::instance()->Connect();
        RunFrames();
        // The newest line is the one that Connect has just opened, so no other connection may be
        // opened in between.
        game = network.lines.back();
    }
};

TEST_F(QuestAllClear, OnlyABlackjackRoomReportsTheDaysLastQuestAndOnlyOnce) {
    Enter("SlotBaseScene");
    ConnectGame();
    FinishTheDay();
    // The line is connected by now, so the silence comes from the scene and not from a missing
    // connection.
    EXPECT_THAT(SentToGame(), IsEmpty()) << "the slot scenes are named otherwise";

    Enter("BlackjackScene");
    FinishTheDay();
    EXPECT_THAT(SentToGame(), ElementsAre("CLGSQuestAllClearReq"));
    // The quests are seeded and finished again in the same scene, yet no second request follows.
    FinishTheDay();
    EXPECT_THAT(SentToGame(), IsEmpty()) << "a new list in the same run";
}

}  // namespace
