/*
 * Pins down what a bonus game inherits when it overrides no state: its routines, its events and
 * its state machine. The fixture opens a room chat window and subscribes a counter to each of the
 * five events before a test begins. The tests then take the game through init, start and
 * termination, step its states, and destroy its window to see that the events fall silent.
 */
#include "slot/engine/bonus_game_base.h"

#include "framework/jobs/job.h"
#include "model/game_config.h"
#include "net/records/slot_records.h"
#include "platform/scene/blueprint.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"
#include "ui/window_base.h"

namespace {

// The base as it is: a game that overrides none of its states.
class PlainBonusGame final : public BonusGameBase {
public:
    // Empty until a test sets the scene, which is how the first test gets the logged error from
    // InitAsync.
    Handle<Node> GetBonusSceneNode() override { return scene; }
    void Complete() { RaiseBonusGameComplete(); }
    void CountDown() {
        OnCountDownStart();
        OnCountDownEnd();
    }

    Handle<Node> scene;
};

class BonusGameBaseTour : public UiTour {
protected:
    BonusGameBaseTour() {
        GameConfig::instance().useReporter = true;  // which lets errors reach the log
        chat = gui->RegistWindow2<WINDOWBase>(
            FixtureBlueprint(R"(<Window name="RoomChat"/>)")->InstantiateInactive(), WINDOW_KEY::chatwindow);
        gui->OpenWindow(WINDOW_KEY::chatwindow);
        for (ActionList<>* event : {&game->onInited, &game->onTermed, &game->onBonusGameEnd,
                                    &game->onCountDownStart, &game->onCountDownEnd}) {
            // An entry appears only when its event is first raised, so the size of the map counts
            // distinct events and an empty map means that none was raised.
            event->Add(NoOwner, [this, event] { ++raised[event]; });
        }
    }

    // Each of the base's routines ends in the frame that starts it.
    static void RunAtOnce(Routine routine) {
        const Ref<Job> job = Job::Make(std::move(routine));
        EXPECT_FALSE(job->isRunning());
    }

    Ref<PlainBonusGame> game = New<PlainBonusGame>();
    Handle<WINDOWBase> chat;
    std::map<ActionList<>*, int> raised;
    LogCapture log;
};

TEST_F(BonusGameBaseTour, KeepsTheResultAndHidesTheRoomChat) {
    RunAtOnce(game->InitAsync());
    EXPECT_EQ(log.Count("go is null!!"), 1);  // and it is ready all the same
    EXPECT_EQ(raised[&game->onInited], 1);

    const auto result = New<RESULT_SLOT_BONUS>();
    ASSERT_TRUE(chat->node()->activeSelf());
    RunAtOnce(game->StartAsync(result, 500, true));
    EXPECT_EQ(game->resultSlotBonus, result);
    EXPECT_FALSE(chat->node()->activeSelf());

    // A null result is logged and dropped, so the one from the earlier start stays in place.
    RunAtOnce(game->StartAsync(nullptr, 500, false));
    EXPECT_EQ(log.Count("Set(result) : result is null!!"), 1);
    EXPECT_EQ(game->resultSlotBonus, result);

    game->Complete();
    game->CountDown();
    game->Terminate();
    for (const auto& [event, count] : raised) EXPECT_EQ(count, 1);
    EXPECT_EQ(raised.size(), 5u);
}

TEST_F(BonusGameBaseTour, AStateIdlesUntilTheGameNamesTheNext) {
    game->scene = chat->node();
    RunAtOnce(game->InitAsync());
    EXPECT_EQ(log.Count("go is null!!"), 0);

    game->fsm->StartState(BonusGameBase::STATE_GAME_INIT);
    // Half a second passes and the state neither ends nor picks a successor, so a game that names
    // no next state stays where it is.
    Wait(0.5);
    EXPECT_EQ(game->fsm->lastState(), BonusGameBase::STATE_GAME_INIT);
    EXPECT_FALSE(game->fsm->hasNextState());

    // The last state is spelt without the underscore, and the name with one is no state.
    game->fsm->SetNextState("STATE_GAME_OVER");
    EXPECT_FALSE(game->fsm->hasNextState());
    game->fsm->SetNextState(BonusGameBase::STATE_GAME_OVER);
    Wait(0.5);
    EXPECT_EQ(game->fsm->lastState(), "STATEGAME_OVER");
}

TEST_F(BonusGameBaseTour, NothingIsCalledBackOnceItsWindowIsGone) {
    // InitAsync is left out on purpose, since it would raise onInited and the map could not be
    // empty at the end.
    game->fsm->StartState(BonusGameBase::STATE_GAME_INIT);
    game->DestroyWindow();
    // Destroying the window also lets go of the state machine and the result, so neither may be
    // used after it.
    EXPECT_FALSE(game->fsm);
    EXPECT_FALSE(game->resultSlotBonus);

    game->Complete();
    game->CountDown();
    game->Terminate();
    EXPECT_TRUE(raised.empty());
}

}  // namespace
