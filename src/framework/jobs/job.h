#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

// A routine that belongs to no node, and so runs on through closed windows and scene changes.
//
// Stopping and pausing take effect when the routine would next be resumed: a timed wait or nested routine
// that it has already yielded runs to its end first. To wait for a job, yield its routine().
class Job final : public Object {
public:
    // A started job runs to its first wait inside the call. `onComplete` is called if it ends by itself.
    static Ref<Job> Make(Routine enumerator, Action<> onComplete = nullptr) {
        return Make(std::move(enumerator), true, std::move(onComplete));
    }

    static Ref<Job> Make(Routine enumerator, std::same_as<bool> auto shouldStart,
                         Action<> onComplete = nullptr) {
        Ref<Job> job;
        return Make(job, std::move(enumerator), shouldStart, std::move(onComplete));
    }

    // These also store the job in `job`, without stopping the one that was there.
    static Ref<Job> Make(Ref<Job>& job, Routine enumerator, Action<> onComplete = nullptr) {
        return Create(job, std::move(enumerator), true, std::move(onComplete));
    }

    static Ref<Job> Make(Ref<Job>& job, Routine enumerator, std::same_as<bool> auto shouldStart,
                         Action<> onComplete = nullptr) {
        return Create(job, std::move(enumerator), shouldStart, std::move(onComplete));
    }

    static Ref<Job> StopAndMake(Ref<Job>& job, Routine enumerator, Action<> onComplete = nullptr) {
        return StopAndMake(job, std::move(enumerator), true, std::move(onComplete));
    }

    static Ref<Job> StopAndMake(Ref<Job>& job, Routine enumerator, std::same_as<bool> auto shouldStart,
                                Action<> onComplete = nullptr) {
        Stop(job, false);
        return Create(job, std::move(enumerator), shouldStart, std::move(onComplete));
    }

    // Stops the job, if there is one, and empties `job`.
    static void Stop(Ref<Job>& job, bool callOnComplete = false);
    static void StopAllByTag(std::string_view tag);

    // Puts a job back as it was made, without its routine.
    static void Memset(Ref<Job> job);

    // The jobs that have been made and whose routines have not been let go.
    static const std::vector<Ref<Job>>& jobPoolUsing();

    void Start();
    void Pause() { isPaused_ = true; }
    void UnPause() { isPaused_ = false; }
    Ref<Job> SetTag(std::string tag);

    RoutineHandle routine() const { return routine_; }
    const std::string& tag() const { return tag_; }
    bool isRunning() const { return isRunning_; }
    bool isPaused() const { return isPaused_; }
    bool isStopped() const { return isStopped_; }

private:
    static Ref<Job> Create(Ref<Job>& job, Routine enumerator, bool shouldStart, Action<> onComplete);

    Routine Drive();
    void Halt();

    Routine enumerator_;
    Action<> onComplete_;
    RoutineHandle routine_;
    std::string tag_;
    bool isRunning_ = false;
    bool isPaused_ = false;
    bool isStopped_ = false;
    bool hasDriver_ = false;
};
