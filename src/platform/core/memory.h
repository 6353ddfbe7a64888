#pragma once

namespace Memory {

// Gives the heap that is free back to the system. Worth its time where much has just been freed, as when a
// scene's assets are released.
void ReturnFreed();

}  // namespace Memory
