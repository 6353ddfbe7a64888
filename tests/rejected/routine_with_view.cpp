// take parameters by value
#include "platform/core/routine.h"

struct Greeter : Object {
    Routine Greet(std::string_view) { co_return; }
};
