#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

struct EVENT_SHOP_INFO;

// Which offers show, and when. A `key` names the stored setting that remembers it between runs.
namespace Utils {

// Whether a pop-up's cool-down is over. If so, `saveTime` starts a new one.
bool isShowLimitPopupTime(std::string_view key, int coolDownSeconds, bool saveTime = true);

// The candidates in turn, without the once-only packages that have been bought. None when none is left.
std::optional<std::string> getEventWindowKey(std::vector<std::string> candidates, std::string_view key);

bool isShowBuyNalia();

// The first event package, unless the three for new players are all on offer: then one of those, by chance.
Ref<EVENT_SHOP_INFO> ExtractFitConditionEvent();

}  // namespace Utils
