/*
 * Checks which reminder text a given day selects, and what scheduling does to the desktop
 * notifications shown and pending. Both tests load the real tables first, since the texts come
 * from them.
 */
#include "framework/notifications/push_mgr.h"

#include <gtest/gtest.h>

#include "framework/notifications/helper_push.h"
#include "framework/utils/texts.h"
#include "model/define/notice_enums.h"
#include "platform/core/calendar.h"
#include "platform/device/desktop/desktop_notifications.h"
#include "support/frames.h"
#include "support/tables.h"

namespace {

TEST(Reminders, TextsRotateEveryOtherDay) {
    LoadRealTables();
    PushMgr::instance()->InitPush();
    const std::tuple<DateTime, PUSH_ID, const char*> cases[] = {
        {{2016, 12, 31}, PUSH_ID::FREE_STORE, "FREEBONUS_PUSH1"},
        {{2017, 1, 1}, PUSH_ID::FREE_STORE, "FREEBONUS_PUSH2"},
        {{2017, 1, 9}, PUSH_ID::FREE_STORE, "FREEBONUS_PUSH1"},
        {{2024, 5, 2}, PUSH_ID::DAILYBONUS, "DAILYBONUS_PUSH1"},
        {{2024, 5, 20}, PUSH_ID::DAILYBONUS, "DAILYBONUS_PUSH4"},
    };
    for (const auto& [day, id, key] : cases) {
        // The text depends on the current day, so the calendar is fixed before each lookup. The
        // first two rows cross a year's end and move from text 1 to text 2.
        Calendar::Pin(day);
        EXPECT_EQ(Helper_Push::GetPushSubStringOfWeek(id), Utils::GetTableText(key)) << day;
    }
}

TEST(Reminders, SchedulingHidesThoseThatShow) {
    LoadRealTables();
    auto& device = DesktopNotifications::Instance();
    const auto push = PushMgr::instance();
    push->SetAndroidNotification(9, "Sale", "Now on", 1, true);
    // The notification is due after 1 second, so by now it has moved from pending to shown.
    RunSeconds(2);
    ASSERT_EQ(device.shown().size(), 1);

    push->SetAndroidNotification(PUSH_ID::REWARD_RESERVE, 60);
    // With the device unavailable, the next request adds nothing, so only the reward reminder
    // stays pending.
    device.available = false;
    push->SetAndroidNotification(PUSH_ID::FREE_STORE, 60);
    EXPECT_TRUE(device.shown().empty());
    EXPECT_EQ(device.pending(), (std::vector<LocalNotification>{{4, "Your comp reward is here!", "", 60}}));
}

}  // namespace
