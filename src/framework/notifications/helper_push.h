#pragma once

#include <cstdint>
#include <string>

enum class PUSH_ID : int32_t;

// The wording of the reminders. Each text stays in the language in which it was first needed.
class Helper_Push {
public:
    // The stored tick count of the day from which the daily bonus's texts rotate.
    static constexpr const char* PUSH_START = "PUSH_START";

    // Until then, no reminder has a rotating text.
    static void RegisterTexts();

    // Both are empty for a reminder that has none. The text changes every other day.
    static std::string GetPushTitle(PUSH_ID id);
    static std::string GetPushSubStringOfWeek(PUSH_ID id);
};
