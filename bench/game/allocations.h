#pragma once

#include <cstdint>

// How often this thread has called `new`.
int64_t AllocationCount();
