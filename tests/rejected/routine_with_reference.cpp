// take parameters by value
#include <string>

#include "platform/core/routine.h"

Routine Greet(int, const std::string&) {
    co_return;
}
