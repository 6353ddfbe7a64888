#pragma once

#include <cstdint>
#include <vector>

#include "model/web_records.h"
#include "platform/core/routine.h"

// The sale banners that the web lobby lists.
namespace EventShop {

// Rebuilds the account's eventPayList. Without a usable reply it stays as it is.
Routine Fetch();

// The local notifications that would announce the year-end and Christmas sales. None is scheduled.
std::vector<EVENT_SHOP_PUSH_SENDER_DATA> PushCandidates(const Web_EventShopList_JsonWebData& banner);

// Whether it is night for the player so many seconds from now.
bool prohibition(int seconds);

// Whether a sale is on `add` seconds from now.
bool isShowCheckTime(int start, int end, int add);

}  // namespace EventShop
