// no viable conversion
#include "platform/core/action.h"

Action<> Bump(int& count) {
    return [&count] { ++count; };
}
