#pragma once

#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/routine.h"

// Resumes routines, in the order they were started, and makes timed calls.
class Scheduler {
public:
    // Runs the routine to its first wait, and from then on until it ends or is stopped. Game code starts its
    // routines on a component or as a Job.
    static RoutineHandle Start(Routine routine);

    // The two halves of Start, for a caller that must hold the handle before the first step runs.
    static RoutineHandle Enlist(Routine routine);
    static void RunFirstStep(RoutineHandle handle);

    // Calls after so many game seconds, at the earliest in the next frame, and then every `interval` seconds
    // if that is positive. Only cancelling, or the destruction of the action's owner, prevents it.
    static void CallAfter(float seconds, Action<> action, float interval = 0);
    static void CancelCalls(const Action<>& action);
    static void CancelCallsOf(const Object* owner);
    static bool IsCallPending(const Action<>& action);

    static int runningCount();
    // Whether a step of that routine, or of one nested in it, is running now.
    static bool IsInStepOf(const RoutineHandle& handle);

    // A line for each running routine, saying where it and those nested in it wait.
    static std::vector<std::string> DescribeRunning();

    // The frame loop's passes.
    static void RunFixedStep();
    static void RunFrame();
    static void RunEndOfFrame();

private:
    [[gnu::always_inline]] static void Resume(RoutineTask& task);
    [[gnu::noinline]] static void Return(RoutineTask& task);
    [[gnu::noinline]] static bool Suspend(RoutineTask& task, Yielded& yielded);
    [[gnu::noinline]] static void WakeWaiters(RoutineTask& task);
    static void RunPass(Wait::Kind kind);
};
