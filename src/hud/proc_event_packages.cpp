/*
 * Opens the seasonal package windows. OpenPackagePopup goes through the season table, and for each
 * season a stored turn picks one product, which isShowLimitItem checks against the account's timed
 * offers by server time. Only a product on sale gets its window, which then carries the caller's
 * purchase callback.
 */
#include <algorithm>
#include <span>

#include "framework/utc_timer.h"
#include "framework/utils/offers.h"
#include "hud/proc_event.h"
#include "model/db/account.h"
#include "net/records/account_records.h"
#include "shop/packages/window_season_package.h"
#include "ui/gui_controller.h"
#include "ui/window_base_package.h"

namespace ProcEvent {
namespace {

struct Package {
    std::string_view product;
    WINDOW_KEY key;
};

struct Season {
    std::string_view turnSetting;
    std::span<const Package> packages;  // in the order of their turns
};

constexpr Package kHalloweenPackages[] = {{"halloween_special_package_1", WINDOW_KEY::halloween_set},
                                          {"halloween_special_package_2", WINDOW_KEY::halloween_makeup}};
constexpr Package kChristmasPackages[] = {{"viduvedizu_inapp_christmas_3", WINDOW_KEY::christmas_3},
                                          {"viduvedizu_inapp_christmas_2", WINDOW_KEY::christmas_2},
                                          {"viduvedizu_inapp_christmas_1", WINDOW_KEY::christmas_1}};

constexpr Season kSeasons[] = {{"WINDOW_HALLOWEEN_INDEX", kHalloweenPackages},
                               {"WINDOW_CHRISTMAS_INDEX2", kChristmasPackages}};

// The turn moves on even when its package is not on sale.
bool OpenNextPackage(const Season& season, const Action<>& onBought) {
    std::vector<std::string> products;
    for (const Package& package : season.packages) products.emplace_back(package.product);
    // The name of the season's setting keeps its turn apart from that of the other season.
    const auto pick = Utils::getEventWindowKey(products, season.turnSetting);
    // This check also guards the dereference below: an empty pick equals no product id, so it ends
    // here.
    if (!isShowLimitItem(pick)) return false;

    // The search relies on the pick being one of the products passed in above.
    const Package& package = *std::ranges::find(season.packages, *pick, &Package::product);
    WINDOW_SeasonPackage::Register(package.key);
    const auto window = GUIController::instance()->OpenWindow(package.key).As<WINDOWBase_Package>();
    if (!window) return false;
    window->BuySuccessCallBack = onBought;
    return true;
}

}  // namespace

bool isShowLimitItem(const std::optional<std::string>& sku) {
    const int now = UTCTimer::instance().serverTime();
    for (const auto& offer : DB::Account().limitTimePakages.items()) {
        if (offer->m_szProductId != sku) continue;
        // The first offer with this product id decides, even if a later one would be open. A start
        // of 0 means not on sale, and both bounds are exclusive: with 100 and 200, it sells from
        // 101 to 199.
        return offer->m_tLimitStartTime != 0 && offer->m_tLimitStartTime < now &&
               now < offer->m_tLimitEndTime;
    }
    return false;
}

bool OpenPackagePopup(Action<> cb) {
    bool hasOpened = false;
    // The |= has no short circuit, so a season takes its turn even after an earlier one has opened
    // a window.
    for (const Season& season : kSeasons) hasOpened |= OpenNextPackage(season, cb);
    return hasOpened;
}

}  // namespace ProcEvent
