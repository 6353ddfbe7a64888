/*
 * Checks the server clock and the once-a-second callbacks of the UTCTimer singleton. The clock
 * test pins the calendar and synchronizes with chosen times; the others register CountDown
 * methods, let seconds pass and compare the tick counts.
 */
#include "framework/utc_timer.h"

#include <gtest/gtest.h>

#include "platform/core/calendar.h"
#include "support/frames.h"
#include "support/incidents.h"

namespace {

// A listener with three behaviours: Tick counts, Fail throws from its second call on, and Leave
// unsubscribes itself while it is being called.
struct CountDown : Object {
    void Tick() { ++ticks; }
    void Fail() {
        if (++ticks > 1) throw Fault("broken label");
    }
    void Leave() { UTCTimer::instance().SubTicTocCheckCallback({this, &CountDown::Leave}); }

    int ticks = 0;
};

TEST(UTCTimer, FollowsTheServerAndItsTournamentZone) {
    Calendar::Pin(DateTime::FromUnixSeconds(1003));
    UTCTimer& timer = UTCTimer::instance();
    EXPECT_EQ(timer.serverTime(), 1003);
    // The 3 seconds between sending and receiving add 1 to the server's 5000, which fits half the
    // trip, 1.5, cut to whole seconds.
    timer.Synchronize(1000, 1003, 5000);
    EXPECT_EQ(timer.serverTime(), 5001);
    // Skipped real time shows up once a frame has run, so the value holds still within a frame.
    Clock::SkipRealTime(10);
    EXPECT_EQ(timer.serverTime(), 5001);
    RunFrames();
    EXPECT_EQ(timer.serverTime(), 5011);

    // 23:30 on the second day. Nine hours ahead it is 08:30 on the third, so date and hour both
    // change.
    const int halfPastEleven = 86'400 + 23 * 3600 + 1800;
    timer.Synchronize(1013, 1013, halfPastEleven);
    timer.SetAlterTimeZoneHour(9);
    EXPECT_EQ(timer.serverToday(), DateTime(1, 1, 2));
    EXPECT_EQ(timer.tournamentTodayDateTime(), DateTime(1, 1, 3));
    EXPECT_EQ(timer.tournamentServerHour(), 8);
    EXPECT_EQ(timer.tournamentServerTime(), halfPastEleven + 9 * 3600);
}

TEST(UTCTimer, TicksWhileSomebodyListens) {
    UTCTimer& timer = UTCTimer::instance();
    CountDown first;
    auto second = New<CountDown>();
    timer.AddTicTocCheckCallback({&first, &CountDown::Tick});
    // Adding the same method of the same object again starts no second series: first ends one tick
    // ahead of second, not at double.
    timer.AddTicTocCheckCallback({&first, &CountDown::Tick});
    timer.AddTicTocCheckCallback({second.get(), &CountDown::Tick});
    RunSeconds(2.5);
    EXPECT_EQ(first.ticks, 4);
    EXPECT_EQ(second->ticks, 3);

    timer.SubTicTocCheckCallback({&first, &CountDown::Tick});
    // Dropping the object is enough to end its ticks. With no listener left, the timer's job must
    // end too.
    second = nullptr;
    RunSeconds(2.5);
    EXPECT_EQ(first.ticks, 4);
    EXPECT_TRUE(Job::jobPoolUsing().empty());

    // Leave removes itself in the middle of a round, and Tick, registered after it, must not be
    // skipped.
    timer.AddTicTocCheckCallback({&first, &CountDown::Leave});
    timer.AddTicTocCheckCallback({&first, &CountDown::Tick});
    RunSeconds(1.5);
    EXPECT_EQ(first.ticks, 7);
}

TEST(UTCTimer, OneFailingCountDownStopsNoOther) {
    ExpectFault("broken label");
    CountDown broken;
    CountDown sound;
    // The failing listener is registered first, so that its exception comes before the other one's
    // turn.
    UTCTimer::instance().AddTicTocCheckCallback({&broken, &CountDown::Fail});
    UTCTimer::instance().AddTicTocCheckCallback({&sound, &CountDown::Tick});
    RunSeconds(2.5);
    EXPECT_EQ(sound.ticks, 3);
}

}  // namespace
