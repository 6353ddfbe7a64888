#include "platform/core/memory.h"

#include <malloc.h>

namespace {

// A block this large is mapped on its own and unmapped once freed. Left to itself, the allocator raises this
// bound past each large block freed, and then keeps the pictures of every room visited in heap it never
// returns.
constexpr int kLargeBlockBytes = 128 * 1024;

[[maybe_unused]] const bool largeBlocksMapped = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) != 0;

}  // namespace

void Memory::ReturnFreed() {
    malloc_trim(0);
}
