/*
 * Keeps a list of tasks, each a routine with the callers it is nested in, and resumes those whose
 * wait is over. RunFrame serves frame, time and routine waits; RunFixedStep and RunEndOfFrame each
 * serve their own kind through a numbered pass. Resume drives a task until it waits or ends, then
 * records the wait or wakes the tasks that await it. Ending a task only marks it: the list shrinks
 * solely in FreeEndedTasks, at the end of RunEndOfFrame, so the passes can walk it by index while
 * steps start and stop routines.
 */
#include "platform/core/scheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/fault.h"
#include "platform/core/immortal.h"
#include "platform/core/scope_exit.h"

// `current` is the innermost routine and the only one being advanced; `callers` holds those
// waiting for it, outermost first. `waiters` are other tasks that yielded a handle to this one,
// held weakly so that waiting does not keep them alive.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    Routine current;
    bool hasEnded = false;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    int64_t waitingSince = 0;  // the frame, or for the rarer kinds the number of their pass
    double deadline = 0;
    RoutineHandle awaited;

    std::vector<Routine> callers;
    std::vector<std::weak_ptr<RoutineTask>> waiters;
};

namespace {

// Absorbs the rounding of float durations, so that 0.1 s is six frames and not seven.
constexpr double kTimeTolerance = 1e-5;

// An empty `action` marks a call that is spent or cancelled; MakeDueCalls erases it after its
// loop.
struct TimedCall {
    Action<> action;
    double due;
    int64_t madeInFrame;
    float interval;
};

// `number` counts only the passes that some task asked for, so it is comparable with
// `waitingSince` but not with the frame count.
struct Pass {
    int64_t number = 0;
    bool isWanted = false;
};

struct State {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    std::vector<TimedCall> calls;
    Pass fixedStep;
    Pass endOfFrame;
    bool hasEndedTasks = false;
    const RoutineTask* resuming = nullptr;  // whose step runs now

    Pass& PassOf(Wait::Kind kind) { return kind == Wait::Kind::FixedStep ? fixedStep : endOfFrame; }
};

State& state() {
    return Immortal<State>();
}

std::string Describe(const Routine& routine) {
    const std::source_location at = routine.location();
    const std::string_view file = at.file_name();
    return fmt::format("{} at {}:{}", at.function_name(), file.substr(file.rfind('/') + 1), at.line());
}

bool IsDueThisFrame(const RoutineTask& task) {
    // A task that ends by itself wakes its waiters at once, but one that was stopped does not; its
    // waiters find out here.
    if (task.awaited) [[unlikely]]
        return !task.awaited.isRunning();
    // Keeps a routine that has already run in this frame, such as one started by a timed call,
    // from running again. Pass waits store a pass number here instead, but for them the answer is
    // false either way.
    if (task.waitingSince == Clock::frameCount()) return false;
    switch (task.waitKind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return Clock::time() >= task.deadline;
        case Wait::Kind::RealTime: return Clock::realTime() >= task.deadline;
        default: return false;
    }
}

[[gnu::noinline]] void WaitForPass(RoutineTask& task, Wait::Kind kind) {
    Pass& pass = state().PassOf(kind);
    // The current number is recorded and RunPass raises it before resuming, so a wait made during
    // a pass is served by the next one.
    pass.isWanted = true;
    task.waitingSince = pass.number;
}

// Sets when a routine that yielded a plain wait is next due.
[[gnu::always_inline]] inline void WaitFor(RoutineTask& task, Wait wait) {
    // A Condition arrives here as NextFrame, so its task is resumed every frame and Advance tests
    // the condition.
    task.waitKind = wait.kind;
    task.waitingSince = Clock::frameCount();
    switch (wait.kind) {
        case Wait::Kind::NextFrame: break;
        case Wait::Kind::GameTime: task.deadline = Clock::time() + wait.seconds - kTimeTolerance; break;
        case Wait::Kind::RealTime: task.deadline = Clock::realTime() + wait.seconds - kTimeTolerance; break;
        case Wait::Kind::FixedStep:
        case Wait::Kind::EndOfFrame: WaitForPass(task, wait.kind);
    }
}

// Returns false when the routine has ended, was abandoned or failed. Resume treats these alike, so
// the caller of a failed nested routine goes on without seeing the error.
[[gnu::always_inline]] inline bool AdvanceOrReport(Routine& routine) {
    try {
        return routine.Advance();
    } catch (const RoutineAbandoned&) {
        return false;
    } catch (const std::exception& error) {
        ReportFault(error, Describe(routine));
        return false;
    }
}

void MakeDueCalls() {
    auto& calls = state().calls;
    // An action may add calls, which can move the vector: hence the index, the fixed count and the
    // copied action. `call` must not be touched after Guarded.
    for (size_t i = 0, count = calls.size(); i < count; ++i) {
        TimedCall& call = calls[i];
        if (call.madeInFrame == Clock::frameCount() || Clock::time() < call.due) continue;
        const Action<> action = call.interval > 0 ? call.action : std::exchange(call.action, nullptr);
        // Counts from the due time and not from now, so delays do not add up: due at 2 with an
        // interval of 0.5 and made at 2.3, it is next due at 2.5.
        call.due += call.interval;
        Guarded("a timed call", action);
    }
    std::erase_if(calls, [](const TimedCall& call) { return !call.action; });
}

// Frames are freed here, outside every call, as they may hold the last reference to their objects. Innermost
// first, and off the list, since their locals' destructors may start or stop other routines.
void FreeEndedTasks() {
    // The flag is cleared first, so a task that a destructor ends during the cleanup sets it again
    // for the next frame.
    if (!std::exchange(state().hasEndedTasks, false)) return;
    std::vector<std::shared_ptr<RoutineTask>> ended;
    std::erase_if(state().tasks, [&](const auto& task) {
        if (task->hasEnded) ended.push_back(task);
        return task->hasEnded;
    });
    // Handles elsewhere may keep the task itself alive, so its frames and its hold on an awaited
    // task are released explicitly.
    for (const auto& task : ended) {
        task->current = {};
        while (!task->callers.empty()) task->callers.pop_back();
        task->awaited = nullptr;
    }
}

// Only marks the task, as this may be called from within its own running step, where destroying
// the frame would be undefined.
void End(RoutineTask& task) {
    task.hasEnded = true;
    state().hasEndedTasks = true;
}

}  // namespace

bool RoutineHandle::isRunning() const {
    return task_ && !task_->hasEnded;
}

void RoutineHandle::Stop() const {
    if (isRunning()) End(*task_);
}

RoutineHandle Scheduler::Start(Routine routine) {
    const RoutineHandle handle = Enlist(std::move(routine));
    RunFirstStep(handle);
    return handle;
}

// The place in the list decides the order of resuming. A task that never gets its first step
// counts as waiting for the next frame, so RunFrame can start it.
RoutineHandle Scheduler::Enlist(Routine routine) {
    const auto task = std::make_shared<RoutineTask>();
    task->current = std::move(routine);
    state().tasks.push_back(task);
    return RoutineHandle(task);
}

// Needs a handle that holds a task. One stopped since Enlist runs no step, as Resume checks
// `hasEnded` first.
void Scheduler::RunFirstStep(RoutineHandle handle) {
    Resume(*handle.task_);
}

// Inlined into the passes, as every resume of every routine goes through here; what seldom happens is done
// out of line.
void Scheduler::Resume(RoutineTask& task) {
    if (task.awaited) [[unlikely]]
        task.awaited = nullptr;
    // Steps nest, since one may start another routine; the outer task must be back in place
    // afterwards for IsInStepOf.
    const ScopeExit restore([outer = std::exchange(state().resuming, &task)] { state().resuming = outer; });
    // Entering a nested routine and returning from one both loop within the same step, so neither
    // costs a frame.
    while (!task.hasEnded) {
        if (!AdvanceOrReport(task.current)) [[unlikely]] {
            Return(task);
            continue;
        }
        // The routine stopped its own task during this step, so what it yielded no longer matters.
        if (task.hasEnded) return;
        Yielded& yielded = task.current.frame_.promise().yielded_;
        if (!yielded.nested && !yielded.awaited) [[likely]] {
            WaitFor(task, yielded.wait);
            return;
        }
        if (Suspend(task, yielded)) return;
    }
    WakeWaiters(task);
}

// The current routine has ended: its caller goes on, or with none the task ends.
void Scheduler::Return(RoutineTask& task) {
    if (task.callers.empty()) return End(task);
    // The assignment destroys the ended nested routine's frame at once, whereas an outermost one
    // stays until FreeEndedTasks.
    task.current = std::move(task.callers.back());
    task.callers.pop_back();
}

void Scheduler::WakeWaiters(RoutineTask& task) {
    // The list is taken out before any waiter runs. A waiter may since have been freed or have
    // moved on to another wait, which the lock and the comparison detect.
    for (const auto& weak : std::exchange(task.waiters, {})) {
        if (const auto waiter = weak.lock(); waiter && waiter->awaited.task_.get() == &task) Resume(*waiter);
    }
}

// For a nested routine or an awaited one. Returns false when the task goes on at once.
bool Scheduler::Suspend(RoutineTask& task, Yielded& yielded) {
    if (yielded.nested) {
        // Moving it out also clears the caller's `nested`; otherwise the caller's next wait would
        // look like a nested routine again.
        Routine nested = std::move(yielded.nested);
        task.callers.push_back(std::exchange(task.current, std::move(nested)));
        return false;
    }
    // Replaces the kind of an earlier wait. RunPass looks at the kind and not at `awaited`, so a
    // leftover FixedStep would resume the task too early.
    task.waitKind = yielded.wait.kind;
    task.waitingSince = Clock::frameCount();
    RoutineHandle awaited = std::exchange(yielded.awaited, nullptr);
    // A driver can pass on a handle unchecked, so the routine may already have ended.
    if (!awaited.isRunning()) return false;
    awaited.task_->waiters.push_back(task.weak_from_this());
    task.awaited = std::move(awaited);
    return true;
}

void Scheduler::RunPass(Wait::Kind kind) {
    Pass& pass = state().PassOf(kind);
    // Cleared before the tasks run, so those that wait for this kind again can request the next
    // pass.
    if (!std::exchange(pass.isWanted, false)) return;
    ++pass.number;
    auto& tasks = state().tasks;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (!task.hasEnded && task.waitKind == kind && task.waitingSince < pass.number) Resume(task);
    }
}

void Scheduler::RunFixedStep() {
    RunPass(Wait::Kind::FixedStep);
}

void Scheduler::RunFrame() {
    // Calls come before routines, so a routine resumed in this frame already sees their effects.
    MakeDueCalls();
    auto& tasks = state().tasks;
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i].get();
        if (!task.hasEnded && IsDueThisFrame(task)) Resume(task);
    }
}

void Scheduler::RunEndOfFrame() {
    RunPass(Wait::Kind::EndOfFrame);
    FreeEndedTasks();
}

void Scheduler::CallAfter(float seconds, Action<> action, float interval) {
    state().calls.push_back(
        {std::move(action), Clock::time() + seconds - kTimeTolerance, Clock::frameCount(), interval});
}

void Scheduler::CancelCalls(const Action<>& action) {
    for (TimedCall& call : state().calls) {
        // Emptied and not erased, because an action may cancel calls while MakeDueCalls is walking
        // the list.
        if (call.action == action) call.action = nullptr;
    }
}

void Scheduler::CancelCallsOf(const Object* owner) {
    for (TimedCall& call : state().calls) {
        if (call.action.IsOwnedBy(owner)) call.action = nullptr;
    }
}

bool Scheduler::IsCallPending(const Action<>& action) {
    // An empty action is never pending, though emptied entries may still be in the list.
    return action &&
           std::ranges::any_of(state().calls, [&](const TimedCall& call) { return call.action == action; });
}

bool Scheduler::IsInStepOf(const RoutineHandle& handle) {
    // Without the first test an empty handle would match the null `resuming` between steps.
    return handle.task_ && state().resuming == handle.task_.get();
}

int Scheduler::runningCount() {
    return static_cast<int>(
        std::ranges::count_if(state().tasks, [](const auto& task) { return !task->hasEnded; }));
}

// Reads from the outermost routine to the innermost, joined by " > ".
std::vector<std::string> Scheduler::DescribeRunning() {
    std::vector<std::string> lines;
    for (const auto& task : state().tasks) {
        if (task->hasEnded) continue;
        std::string line;
        for (const Routine& caller : task->callers) line += Describe(caller) + " > ";
        lines.push_back(line + Describe(task->current));
    }
    return lines;
}
