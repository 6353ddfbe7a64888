/*
 * Checks at a pinned evening hour which reminders a sale banner yields, given the product named in
 * it and the hours it has left.
 */
#include "flow/event_shop.h"

#include <gtest/gtest.h>

#include "framework/utc_timer.h"
#include "platform/core/calendar.h"

namespace {

TEST(EventShop, SaleNotificationsFallInsideTheSaleAndSpareTheNight) {
    Calendar::Pin(DateTime(2026, 12, 24, 20, 30));
    const auto plan = [](const char* product, int hoursLeft) {
        Web_EventShopList_JsonWebData banner;
        banner.ProductId1 = product;
        banner.StartDate = 1;
        banner.EndDate = UTCTimer::instance().serverTime() + hoursLeft * 3600;
        std::string planned;
        for (const auto& push : EventShop::PushCandidates(banner)) {
            planned += std::to_string(static_cast<int>(push.pushid)) + "@" + std::to_string(push.mhour) + " ";
        }
        return planned;
    };
    // Each entry reads id@hour. With 100 hours left the push at hour 72 falls inside the sale;
    // with exactly 72 it does not and is dropped.
    EXPECT_EQ(plan("viduvedizu_yearend_item_1", 100), "5@2 5@72 ");
    EXPECT_EQ(plan("viduvedizu_yearend_item_1", 72), "5@2 ");
    EXPECT_EQ(plan("viduvedizu_christmas_item_1", 26), "11@3 ");
    EXPECT_EQ(plan("viduvedizu_chips_1", 100), "");
}

}  // namespace
