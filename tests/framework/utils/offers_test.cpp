/*
 * Checks when a pop-up may be shown again, which event window comes next and which package a new
 * player is offered. Time comes from a pinned calendar and the draws from scripted numbers, so the
 * results do not depend on chance. Offer adds an event with two products to the account, and the
 * last test builds up its list step by step.
 */
#include "framework/utils/offers.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/account.h"
#include "model/web_records.h"
#include "platform/core/calendar.h"
#include "platform/core/random.h"
#include "platform/io/stored_settings.h"
#include "support/frames.h"

namespace {

using namespace Utils;

Ref<EVENT_SHOP_INFO> Offer(int item1, int item2) {
    const auto event = New<EVENT_SHOP_INFO>();
    event->ProductId1 = "viduvedizu_newvorin_item_" + std::to_string(item1);
    event->ProductId2 = "viduvedizu_newvorin_item_" + std::to_string(item2);
    DB::Account().eventPayList.Add(event);
    return event;
}

TEST(Offers, APopUpWaitsOutItsCoolDown) {
    Calendar::Pin(DateTime(2024, 5, 1));
    // With false the question leaves no trace, so the next call still succeeds. That one starts
    // the five seconds.
    EXPECT_TRUE(isShowLimitPopupTime("SALE", 5, false));
    EXPECT_TRUE(isShowLimitPopupTime("SALE", 5));
    RunSeconds(4.5);
    // A refusal must not start the wait anew, or the call one second later would fail too.
    EXPECT_FALSE(isShowLimitPopupTime("SALE", 5));
    RunSeconds(1);
    EXPECT_TRUE(isShowLimitPopupTime("SALE", 5));
}

TEST(Offers, WindowsTakeTurnsWithoutThoseBought) {
    DB::Account().onlyOnePackageList.Set(New<std::vector<std::string>>(1, "b"));
    // The stored turn is beyond the end of the list and must wrap around. Among the two windows
    // not yet bought, 5 leaves a remainder of 1, which is c; then a and c follow.
    StoredSettings::SetInt("TURN", 5);
    for (const char* expected : {"c", "a", "c"})
        EXPECT_EQ(getEventWindowKey({"a", "b", "c"}, "TURN"), expected);
    // With every window bought there is no key to return.
    EXPECT_FALSE(getEventWindowKey({"b"}, "TURN"));
}

TEST(Offers, NewPlayerPackagesAreDrawnByWhatWasPaid) {
    EXPECT_FALSE(ExtractFitConditionEvent());
    const auto other = Offer(7, 8);
    const auto small = Offer(2, 1);
    const auto middle = Offer(2, 3);
    // The draw needs all three packages. As long as large is missing, the offer outside the three
    // is returned.
    EXPECT_EQ(ExtractFitConditionEvent(), other);
    const auto large = Offer(1, 3);

    // Up to 28 paid, a roll of 39 still gives small, 40 gives middle and 70 large. From 29 on
    // small ends before 10, so those who paid more see it less often.
    const std::tuple<int, double, Ref<EVENT_SHOP_INFO>> cases[] = {{28, 39, small},  {28, 40, middle},
                                                                   {28, 70, large},  {29, 9, small},
                                                                   {29, 10, middle}, {29, 99, large}};
    for (const auto& [paid, roll, expected] : cases) {
        DB::Account().m_nTotalUseCash.set_value(paid);
        Random::Script({roll});
        EXPECT_EQ(ExtractFitConditionEvent(), expected) << paid << " " << roll;
    }
}

}  // namespace
