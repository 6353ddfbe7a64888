#pragma once

#include <cstddef>
#include <functional>

namespace packer {

// Runs `body` for 0 to count - 1 on as many cores as are idle; calls may nest. Every index is run even after
// a failure, and the SourceErrors of all are thrown as one, so that a build reports all its mistakes at once.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace packer
