#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/json_record.h"

namespace standin {

// A player who comes back after a week away has a gift waiting, until it is taken.
struct WelcomeBack {
    static constexpr std::string_view kName = "welcomeBack";
    int32_t lastLogin = 0;
    bool isGiftDue = false;
    JSON_FIELDS(lastLogin, isGiftDue)
};

}  // namespace standin
