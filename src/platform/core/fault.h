#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// A broken assumption. It ends the routine step, callback or handler in which it arose, and the game goes on.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message);

    // The calls that led to the throw, a line each. Empty unless a sanitizer's symbolizer is linked in.
    std::string Trace() const;

private:
    std::array<void*, 14> frames_{};
    int frameCount_ = 0;
};

// An empty handle was dereferenced, or one whose target has been destroyed.
class StaleHandle : public Fault {
public:
    using Fault::Fault;
};

// Logs and counts an error that was caught in `context`.
void ReportFault(const std::exception& error, std::string_view context);

// Runs `call`; reports whatever it throws and then returns false.
template <class Call>
bool Guarded(std::string_view context, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFault(error, context);
        return false;
    }
}
