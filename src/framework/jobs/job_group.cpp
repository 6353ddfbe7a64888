/*
 * Starts routines as jobs and holds on to them so that Close can end them together. Finished jobs
 * leave the list at the next Make.
 */
#include "framework/jobs/job_group.h"

namespace {

void End(Ref<Job> job) {
    const RoutineHandle routine = job->routine();
    Job::Stop(job);
    routine.Stop();
}

}  // namespace

Ref<Job> JobGroup::Make(Routine routine, Action<> onComplete) {
    if (isClosed_) return nullptr;
    const Ref<Job> job = Job::Make(std::move(routine), std::move(onComplete));
    std::erase_if(jobs_, [](const Ref<Job>& other) { return !other->routine().isRunning(); });
    // Its first step may have closed the group.
    if (isClosed_) {
        End(job);
    } else {
        jobs_.push_back(job);
    }
    return job;
}

Ref<Job> JobGroup::StopAndMake(Ref<Job>& job, Routine routine) {
    Job::Stop(job);
    return job = Make(std::move(routine));
}

void JobGroup::Close() {
    // Set first, and the list emptied before the loop, so that a routine that calls Make or Close
    // while it ends cannot change the jobs being walked.
    isClosed_ = true;
    for (const Ref<Job>& job : std::exchange(jobs_, {})) End(job);
}
