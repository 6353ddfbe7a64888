#pragma once

#include "platform/core/json_record.h"

namespace standin {

// The machine at which the player sat when the client vanished; the next login leads back to it.
struct LastMachine {
    static constexpr std::string_view kName = "lastMachine";

    int machine = 0;  // 0 for none
    int grade = 1;

    JSON_FIELDS(machine, grade)
};

}  // namespace standin
