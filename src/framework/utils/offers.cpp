/*
 * Decides which offer or pop-up to show now, from the server time, the stored settings and the
 * account's lists. Cool-downs and the rotation both keep a single whole number under the caller's
 * key, one a time and the other a position, so they must not share a key. The event pick is left
 * to chance only when all three new-player packages are found.
 */
#include "framework/utils/offers.h"

#include <algorithm>
#include <array>

#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/window.h"
#include "model/web_records.h"
#include "platform/core/random.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr int kBigSpenderCash = 29;
// A roll of 0 to 99 picks the first package whose threshold lies above it.
constexpr std::array kThresholds{40, 70, 100};
// The odds of the three packages are 40, 30 and 30 percent with the first list, and 10, 65 and 25
// percent with this one.
constexpr std::array kBigSpenderThresholds{10, 75, 100};

Ref<EVENT_SHOP_INFO> NewPlayerPackage(const std::vector<Ref<EVENT_SHOP_INFO>>& events, int item1, int item2) {
    const auto product = [](int item) { return Format("viduvedizu_newvorin_item_{0}", item); };
    const std::array wanted{product(item1), product(item2)};
    Ref<EVENT_SHOP_INFO> found;
    for (const auto& event : events) {
        // The two products may stand in either order. If several events match, the last one wins.
        if (std::ranges::is_permutation(std::array{event->ProductId1, event->ProductId2}, wanted))
            found = event;
    }
    return found;
}

}  // namespace

namespace Utils {

bool isShowLimitPopupTime(std::string_view key, int coolDownSeconds, bool saveTime) {
    const int now = UTCTimer::instance().serverTime();
    if (now < StoredSettings::GetInt(key)) return false;
    // The end of the cool-down is stored, not its start: saved at 1000 with 60 seconds, calls give
    // false until 1060.
    if (saveTime) StoredSettings::SetInt(key, now + coolDownSeconds);
    return true;
}

std::optional<std::string> getEventWindowKey(std::vector<std::string> candidates, std::string_view key) {
    for (const std::string& bought : DB::Account().onlyOnePackageList.items()) {
        if (const auto found = std::ranges::find(candidates, bought); found != candidates.end()) {
            candidates.erase(found);
        }
    }
    if (candidates.empty()) return std::nullopt;
    const int count = static_cast<int>(candidates.size());
    // The list may have shrunk since the position was saved. A saved 2 with two candidates left is
    // clamped to 1, and 0 is stored for the next call.
    const int position = std::clamp(StoredSettings::GetInt(key), 0, count - 1);
    StoredSettings::SetInt(key, (position + 1) % count);
    return candidates[position];
}

bool isShowBuyNalia() {
    return UTCTimer::instance().serverTime() >= DB::Window().buyNaliaOpenTime.value();
}

Ref<EVENT_SHOP_INFO> ExtractFitConditionEvent() {
    const auto events = DB::Account().eventPayList.items();
    if (events.empty()) return nullptr;
    const std::array packages{NewPlayerPackage(events, 1, 2), NewPlayerPackage(events, 2, 3),
                              NewPlayerPackage(events, 1, 3)};
    if (!packages[0] || !packages[1] || !packages[2]) return events.front();

    Debug::Log("#### 이벤트 상품 조건 적합");
    const auto& thresholds =
        DB::Account().m_nTotalUseCash.value() < kBigSpenderCash ? kThresholds : kBigSpenderThresholds;
    // A roll equal to a threshold belongs to the next package, so 40 in the first list gives index
    // 1, the package of items 2 and 3.
    return packages.at(std::ranges::upper_bound(thresholds, Random::Range(0, 100)) - thresholds.begin());
}

}  // namespace Utils
