/*
 * Checks how the scheduler runs coroutine routines. A routine yields a wait, another routine or a
 * handle, and goes on once that is over. Actor's routines write to a shared list of notes with the
 * frame number, so tests can compare both order and timing. Ends that are not normal, such as
 * faults, stops and destroyed owners, are covered too.
 */
#include "platform/core/routine.h"

#include <gmock/gmock.h>

#include "platform/core/answer.h"
#include "platform/core/handle.h"
#include "platform/core/scheduler.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

using testing::ElementsAre;

struct Actor : Object {
    using Object::MarkDestroyed;

    Routine Note(std::string what, Wait wait) {
        co_yield wait;
        notes->push_back(fmt::format("{}@{}", what, Clock::frameCount() - firstFrame));
    }

    // Goes through both kinds of waiting in turn: first a routine nested in this one, then one
    // started separately.
    Routine Follow(Routine nested, RoutineHandle other) {
        co_yield std::move(nested);
        co_yield other;
        notes->push_back(fmt::format("followed@{}", Clock::frameCount() - firstFrame));
    }

    Routine Touch(Handle<Actor> target) {
        co_yield NextFrame;
        notes->push_back("resumed");
        // The target is first used inside this condition, so an empty or stale handle shows up
        // only after "resumed" has been noted.
        co_yield WaitUntil([&] { return target->isReady; });
        notes->push_back("touched");
    }

    Routine Receive(Answer<int> answer) {
        co_yield answer.Arrival();
        notes->push_back(std::to_string(answer.value()));
    }

    Ref<std::vector<std::string>> notes = New<std::vector<std::string>>();
    int64_t firstFrame = Clock::frameCount();
    bool isReady = false;
};

Routine Nothing() {
    co_return;
}

// Advances another routine by hand and passes on whatever it yields, so the scheduler should treat
// the pair just as it would the inner routine alone.
Routine Drive(Routine driven) {
    while (driven.Advance()) co_yield driven.TakeYielded();
}

TEST(Routine, ResumesWhenItsWaitSaysInTheOrderStarted) {
    Actor actor;
    Clock::timeScale = 2;
    Scheduler::Start(actor.Note("real", RealSeconds(0.1f)));
    Scheduler::Start(actor.Note("game", Seconds(0.1f)));
    Scheduler::Start(actor.Note("end", EndOfFrame));
    Scheduler::Start(actor.Note("zero", Seconds(0)));
    Scheduler::Start(Drive(actor.Note("next", NextFrame)));
    Scheduler::Start(actor.Note("fixed", NextFixedStep));
    RunFrames(10);
    Clock::timeScale = 1;
    // At double speed 0.1 game seconds end at frame 3, and 0.1 real seconds at frame 6. Within
    // frame 1 the fixed step comes first and the end of frame last, whatever the starting order.
    // "zero" and "next" keep theirs.
    EXPECT_THAT(*actor.notes, ElementsAre("fixed@1", "zero@1", "next@1", "end@1", "game@3", "real@6"));
}

TEST(Routine, NestingAndAwaitingCostNoFrame) {
    Actor actor;
    // Both routines have nothing to wait for, so the follower finishes in frame 0.
    Scheduler::Start(actor.Follow(Nothing(), Scheduler::Start(Nothing())));
    const RoutineHandle slow = Scheduler::Start(actor.Note("slow", Seconds(0.05f)));
    Scheduler::Start(Drive(actor.Follow(actor.Note("nested", NextFrame), slow)));
    RunFrames(5);
    EXPECT_THAT(*actor.notes, ElementsAre("followed@0", "nested@1", "slow@3", "followed@3"));
}

TEST(Routine, WaitersOnAFailedOrStoppedRoutineGoOn) {
    ExpectFault("Empty Handle");
    Actor actor;
    const RoutineHandle stopped = Scheduler::Start(actor.Note("never", Seconds(1)));
    // The nested routine fails at the empty handle and its follower goes on to the second wait,
    // which only Stop ends, since RunSeconds comes after it.
    Scheduler::Start(actor.Follow(actor.Touch(nullptr), stopped));
    RunFrames(2);
    stopped.Stop();
    RunSeconds(2);
    EXPECT_THAT(*actor.notes, ElementsAre("resumed", "followed@3"));
}

TEST(Routine, OfADestroyedObjectKeepsItsMemoryAndEndsQuietlyAtAStaleHandle) {
    const int objectsBefore = Object::liveCount();
    auto actor = New<Actor>();
    const auto notes = actor->notes;
    const RoutineHandle routine = Scheduler::Start(Drive(actor->Touch(actor)));
    // The object is marked destroyed and its last outside reference dropped, yet the routine still
    // writes "resumed" through it. Then the stale handle ends the routine without a fault, and the
    // live count shows the memory was released.
    actor->MarkDestroyed();
    actor = nullptr;
    RunFrames(2);
    EXPECT_THAT(*notes, ElementsAre("resumed"));
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(Object::liveCount(), objectsBefore);
}

TEST(Routine, OfAnObjectThatCannotBeKeptEndsWithIt) {
    RoutineHandle routine;
    {
        // An object on the stack cannot outlive its scope, so its routine must not resume after
        // the block.
        Actor local;
        routine = Scheduler::Start(local.Note("never", NextFrame));
    }
    RunFrames();
    EXPECT_FALSE(routine.isRunning());
}

TEST(Routine, WaitsForAnAnswerAndSaysWhere) {
    Actor actor;
    const Answer<int> answer;
    Scheduler::Start(Drive(actor.Receive(answer)));
    RunFrames(3);
    // The description must name the inner routine that is waiting, although Drive was the one
    // started.
    EXPECT_THAT(Scheduler::DescribeRunning(), testing::Contains(testing::HasSubstr("Receive")));
    answer.Receiver()(7);
    RunFrames();
    EXPECT_THAT(*actor.notes, ElementsAre("7"));
}

}  // namespace
