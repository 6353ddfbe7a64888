/*
 * The calling thread and its helpers draw indexes from one counter until none are left. Failures
 * are kept by index and merged after the helpers have ended.
 */
#include "packer/core/parallel.h"

#include <atomic>
#include <semaphore>
#include <set>
#include <thread>
#include <vector>

#include "packer/core/source.h"
#include "packer/core/strings.h"

namespace packer {
namespace {

// One less than the cores, since the calling thread works too. Nested calls share this count,
// which bounds the helpers of the whole process.
std::counting_semaphore<> idleCores(std::max(std::thread::hardware_concurrency(), 1u) - 1);

void RethrowAsOne(const std::vector<std::exception_ptr>& failures) {
    std::set<std::string> seen;
    std::string report;
    for (const auto& failure : failures) {
        try {
            // Anything but a SourceError leaves the function here and takes the place of the
            // report.
            if (failure) std::rethrow_exception(failure);
        } catch (const SourceError& error) {
            for (const std::string& line : Split(error.what(), "\n"))
                if (seen.insert(line).second) report += (report.empty() ? "" : "\n") + line;
        }
    }
    if (!report.empty()) throw SourceError(report);
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& body) {
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next = 0;
    auto runNext = [&] {
        size_t index = next++;
        if (index >= count) return false;
        try {
            body(index);
        } catch (...) {
            failures[index] = std::current_exception();
        }
        return true;
    };

    std::vector<std::jthread> workers;
    do {
        // Looked at before each item of the calling thread, so cores that fall idle later still
        // join in. It never waits for a core, so nested calls cannot block each other here.
        while (next + workers.size() + 1 < count && idleCores.try_acquire()) {
            workers.emplace_back([&] {
                while (runNext()) continue;
                idleCores.release();
            });
        }
    } while (runNext());
    // Destroying a jthread joins it, so `failures` is complete before it is read.
    workers.clear();
    RethrowAsOne(failures);
}

}  // namespace packer
