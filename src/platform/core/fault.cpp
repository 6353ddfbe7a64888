/*
 * Records the call stack when a fault is made and turns it into text when the fault is reported.
 */
#include "platform/core/fault.h"

#include <execinfo.h>
#include <fmt/format.h>

#include "platform/core/incidents.h"

// Being weak, this has a null address when no symbolizer is linked. The constructor then leaves
// frameCount_ at 0, so Trace never calls it.
extern "C" [[gnu::weak]] void __sanitizer_symbolize_pc(void* pc, const char* format, char* out, size_t size);

Fault::Fault(const std::string& message) : std::runtime_error(message) {
    if (__sanitizer_symbolize_pc) frameCount_ = backtrace(frames_.data(), static_cast<int>(frames_.size()));
}

std::string Fault::Trace() const {
    std::string trace;
    for (int i = 0; i < frameCount_; ++i) {
        std::array<char, 512> line{};
        __sanitizer_symbolize_pc(frames_[i], "%s:%l", line.data(), line.size());
        if (line[0] != '<') trace += fmt::format("\n    at {}", line.data());
    }
    return trace;
}

void ReportFault(const std::exception& error, std::string_view context) {
    // Other exceptions carry no frames and are reported without a trace.
    const auto* fault = dynamic_cast<const Fault*>(&error);
    Incidents::Report(Incident::Kind::Fault,
                      fmt::format("{} (in {}){}", error.what(), context, fault ? fault->Trace() : ""));
}
