/*
 * Measures what the scheduler adds to resuming a coroutine. Ten thousand routines that only count
 * are started through Scheduler, and as many bare coroutines are resumed straight from a vector.
 * RecordRatio times ten frames of the former against ten passes over the latter.
 */
#include <coroutine>
#include <vector>

#include "figures.h"
#include "platform/core/frame.h"
#include "platform/core/scheduler.h"

namespace {

constexpr int kRoutines = 10'000;
constexpr int kFramesPerTurn = 10;

int64_t scheduledResumes = 0;
int64_t bareResumes = 0;

struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    std::coroutine_handle<> frame;
};

Bare CountBare() {
    // The count rises after a resume, not on the first run up to the suspension, so creating a
    // routine adds nothing to it.
    for (;; ++bareResumes) co_await std::suspend_always();
}

Routine CountScheduled() {
    for (;; ++scheduledResumes) co_yield NextFrame;
}

void ResumeRoutines(benchmark::State& state) {
    std::vector<RoutineHandle> scheduled(kRoutines);
    std::vector<Bare> bare(kRoutines);
    for (RoutineHandle& routine : scheduled) routine = Scheduler::Start(CountScheduled());
    for (Bare& routine : bare) routine = CountBare();

    const auto runScheduled = [] {
        for (int frame = 0; frame < kFramesPerTurn; ++frame) Frame::Step();
    };
    const auto runBare = [&] {
        for (int frame = 0; frame < kFramesPerTurn; ++frame) {
            for (const Bare& routine : bare) routine.frame.resume();
        }
    };
    RecordRatio(state, "resume_vs_bare", runScheduled, runBare);
    // RecordRatio runs both sides equally often, warm-up included. Unequal counts would mean that
    // the ratio compares different amounts of work.
    if (scheduledResumes != bareResumes) state.SkipWithError("the two sides were not resumed equally often");

    for (const RoutineHandle& routine : scheduled) routine.Stop();
    // The loops never end and Bare has no destructor, so the suspended frames have to be freed by
    // hand.
    for (const Bare& routine : bare) routine.frame.destroy();
    Frame::Step();
}

BENCHMARK(ResumeRoutines)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
