/*
 * Runs coroutine jobs and the state machine built on routines, frame by frame. A Worker counts its
 * steps and completions, so a test can tell how far a routine came and whether its callback ran. A
 * Machine records the frame at which it enters each state. Faults and log lines are captured,
 * since several cases end in a refusal or a throw.
 */
#include "framework/jobs/job.h"

#include <gmock/gmock.h>

#include "framework/jobs/fsm.h"
#include "framework/jobs/routines.h"
#include "model/game_config.h"
#include "platform/core/handle.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

using testing::ElementsAre;

struct Worker : Object {
    Routine Count(int steps) {
        for (int i = 0; i < steps; ++i) {
            ++done;
            co_yield NextFrame;
        }
    }

    Routine CountTwice(int steps) {
        co_yield Count(steps);
        co_yield Count(steps);
    }

    Routine Fail() {
        co_yield NextFrame;
        throw Fault("planted");
    }

    void Complete() { ++completions; }
    // Binds the callback to this worker as its owner. The failing-job test passes one from a
    // second worker, which outlives the job's own object.
    Action<> completion() { return {this, &Worker::Complete}; }

    int done = 0;
    int completions = 0;
    Ref<Job> job;
};

TEST(Job, StartsAtOncePausesAndCompletesOnce) {
    Worker worker;
    const auto job = Job::Make(worker.Count(3), worker.completion());
    // Make runs the routine up to its first yield, so one step is done before a frame passes.
    EXPECT_EQ(worker.done, 1);
    job->Pause();
    RunFrames(10);
    EXPECT_EQ(worker.done, 1);
    job->UnPause();
    RunFrames(3);
    EXPECT_EQ(worker.completions, 1);
    EXPECT_THAT(Job::jobPoolUsing(), testing::IsEmpty());
}

TEST(Job, AStopLetsTheNestedRoutineEndAndCallsBackOnlyIfAsked) {
    Worker worker;
    Job::Make(worker.job, worker.CountTwice(3), worker.completion());
    // The Count already running goes on to its third step, but CountTwice does not begin its
    // second one, so done ends at 3. The true asks for the completion callback.
    Job::Stop(worker.job, true);
    EXPECT_FALSE(worker.job);
    Job::Make(Routines::WaitForSeconds(0.1f, worker.completion()))->SetTag("A");
    Job::Make(Routines::WaitForSeconds(0.1f, worker.completion()))->SetTag("a");
    // Tags are case-sensitive and this stop makes no callback, so only the job tagged "a"
    // completes. With the callback asked for above, that makes two.
    Job::StopAllByTag("A");
    RunSeconds(1);
    EXPECT_EQ(worker.done, 3);
    EXPECT_EQ(worker.completions, 2);
}

TEST(Job, OnlyStopAndMakeStopsTheJobItReplaces) {
    Worker worker;
    const auto first = Job::Make(worker.job, worker.Count(9));
    // Make puts the new job in the slot but leaves the old one running. StopAndMake stops the one
    // in the slot, here the second.
    const auto second = Job::Make(worker.job, worker.Count(9));
    // The false holds back the start, so done stays at 2, one step each from the first two jobs,
    // until Start() is called.
    const auto third = Job::StopAndMake(worker.job, worker.Count(9), false);
    EXPECT_TRUE(first->isRunning());
    EXPECT_TRUE(second->isStopped());
    EXPECT_EQ(worker.done, 2);
    third->Start();
    EXPECT_EQ(worker.done, 3);
}

TEST(Job, ThatFailsIsNotCompletedAndLetsItsObjectGo) {
    ExpectFault("planted");
    Worker witness;
    auto worker = New<Worker>();
    const Handle<Worker> watched = worker;
    Job::Make(worker->job, worker->Fail(), witness.completion());
    // Drops the test's own reference. Once the fault has ended the job, nothing may keep the
    // worker alive.
    worker = nullptr;
    RunFrames(2);
    EXPECT_FALSE(watched);
    EXPECT_EQ(witness.completions, 0);
    EXPECT_THAT(Job::jobPoolUsing(), testing::IsEmpty());
}

struct Machine : Object {
    Machine() {
        for (const char* state : {"A", "B", "C", "HALT"}) fsm.AddState(state, {this, &Machine::Enter});
    }

    Routine Enter() {
        entries.push_back(fmt::format("{}@{}", fsm.currentState(), Clock::frameCount()));
        if (fsm.CheckCurrentState({"A"})) {
            fsm.SetNextState("C");
            // The later request wins, so B follows A and C is not entered.
            fsm.SetNextState("B");
            co_yield Seconds(2);
        }
        if (fsm.CheckCurrentState({"HALT"})) fsm.Stop();
    }

    FSM fsm;
    std::vector<std::string> entries;
};

TEST(FSM, EntersTheLastStateAskedForOneFrameAfterTheBodyEnds) {
    Machine machine;
    machine.fsm.StartState("A");
    RunFrames(200);
    EXPECT_FALSE(machine.fsm.CheckCurrentStateAndSetNextState("A", "B"));
    EXPECT_TRUE(machine.fsm.CheckCurrentStateAndSetNextState("B", "C"));
    RunFrames(2);
    // A's body waits 2 seconds, which is 120 frames, and B is entered one frame later, at 121. C
    // is asked for after frame 200.
    EXPECT_THAT(machine.entries, ElementsAre("A@0", "B@121", "C@202"));
    EXPECT_EQ(machine.fsm.lastState(), "C");
    EXPECT_EQ(machine.fsm.GetLatelyState({"A", "B"}), "B");
}

TEST(FSM, MayBeStoppedByABodyAndRefusesWhatDoesNotFitItsState) {
    GameConfig::instance().useReporter = true;
    const LogCapture log;
    Machine machine;
    // HALT stops the machine from inside its own body, so the SetNextState below is refused for
    // not running.
    machine.fsm.StartState("HALT");
    RunFrames(2);
    EXPECT_FALSE(machine.fsm.hasLastState());
    machine.fsm.SetNextState("A");
    machine.fsm.StartState("Z");
    // A stopped machine can be started again. While B runs, a second start and the removal of a
    // state are refused.
    machine.fsm.StartState("B");
    machine.fsm.StartState("C");
    machine.fsm.RemoveState("B");
    for (const char* line : {"FSM has stopped.", "FSM is not running.", "not contained. : Z",
                             "FSM is aleady running.", "FSM is running."}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    EXPECT_THAT(machine.entries, ElementsAre("HALT@0", "B@2"));
}

}  // namespace
