#include "framework/jobs/job.h"

#include "framework/singleton.h"
#include "platform/core/scope_exit.h"

// Hosts the driver routines of all jobs.
class ComponentJob : public ComponentSingleton<ComponentJob> {};

namespace {

std::vector<Ref<Job>>& LiveJobs() {
    return Immortal<std::vector<Ref<Job>>>();
}

}  // namespace

const std::vector<Ref<Job>>& Job::jobPoolUsing() {
    return LiveJobs();
}

Ref<Job> Job::Create(Ref<Job>& job, Routine enumerator, bool shouldStart, Action<> onComplete) {
    const auto made = New<Job>();
    made->enumerator_ = std::move(enumerator);
    made->onComplete_ = std::move(onComplete);
    LiveJobs().push_back(made);
    // Stored before it starts, so that its first step can stop it.
    job = made;
    if (shouldStart) made->Start();
    return made;
}

void Job::Start() {
    if (std::exchange(isRunning_, true) || hasDriver_) return;
    if (const auto host = ComponentJob::instance()) routine_ = host->StartRoutine(Drive());
}

Routine Job::Drive() {
    hasDriver_ = true;
    // The routine keeps its object in memory, and that object often keeps this job.
    const ScopeExit letGo([this] {
        isRunning_ = hasDriver_ = false;
        enumerator_ = {};
        std::erase(LiveJobs(), RefTo(this));
    });
    while (isRunning_) {
        if (isPaused_) {
            co_yield NextFrame;
        } else if (enumerator_.Advance()) {
            co_yield enumerator_.TakeYielded();
        } else {
            isRunning_ = false;
        }
    }
    if (!isStopped_) onComplete_();
}

void Job::Halt() {
    isRunning_ = false;
    isPaused_ = false;
    isStopped_ = true;
}

void Job::Stop(Ref<Job>& job, bool callOnComplete) {
    const Ref<Job> stopped = std::exchange(job, nullptr);
    if (!stopped) return;
    stopped->Halt();
    if (callOnComplete) stopped->onComplete_();
}

void Job::StopAllByTag(std::string_view tag) {
    for (const Ref<Job>& job : LiveJobs()) {
        if (job->tag_ == tag) job->Halt();
    }
}

void Job::Memset(Ref<Job> job) {
    job->tag_.clear();
    job->isRunning_ = job->isPaused_ = job->isStopped_ = false;
    job->onComplete_ = nullptr;
    job->routine_ = nullptr;
    // A driver lets the routine go by itself, once it is safe to.
    if (!job->hasDriver_) job->enumerator_ = {};
}

Ref<Job> Job::SetTag(std::string tag) {
    tag_ = std::move(tag);
    return RefTo(this);
}
