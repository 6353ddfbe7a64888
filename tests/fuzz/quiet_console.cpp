#include "platform/core/console.h"

// The code under test logs what it refuses, which would drown the fuzzer's own lines. Exceptions still show.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Console::EchoFrom(Console::Level::Exception);
    return 0;
}
