#pragma once

#include "platform/core/json_record.h"

namespace standin {

// The house has a notice of each kind: a gift, then news for the day, then a link.
struct NoticeBoard {
    static constexpr std::string_view kName = "noticeBoard";
    static constexpr int kLinkReadings = 3;

    bool isPosted = false;  // from the player's first day on
    bool isGiftClaimed = false;
    int linkReadings = 0;

    JSON_FIELDS(isPosted, isGiftClaimed, linkReadings)
};

}  // namespace standin
