#pragma once

#include <vector>

#include "framework/jobs/job.h"

// Jobs that end together, for an owner that has no node to tie its routines to.
class JobGroup {
public:
    // Both start nothing, and give no job, once the group has been closed.
    Ref<Job> Make(Routine routine, Action<> onComplete = nullptr);
    Ref<Job> StopAndMake(Ref<Job>& job, Routine routine);

    // Ends every job at once, in whatever wait or nested routine it stands.
    void Close();

private:
    std::vector<Ref<Job>> jobs_;
    bool isClosed_ = false;
};
