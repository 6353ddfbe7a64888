/*
 * Checks the hour's wait between two likes to the same player: the text of the countdown, the
 * seconds left, and the stored record of the last like. A record sits in the settings under the
 * receiver's number and holds the sender's account and the time, as in "7,time". The fixture signs
 * in as account 7, which decides whose records count.
 */
#include "social/profile/like_cool_down.h"

#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "platform/io/stored_settings.h"
#include "support/tour.h"

namespace {

class LikeCoolDownTest : public Tour {
protected:
    LikeCoolDownTest() { DB::Account().usn.set_value(7); }

    static int Now() { return UTCTimer::instance().serverTime(); }
};

TEST_F(LikeCoolDownTest, TheCountDownShowsWholeMinutesRoundedUpAndTheLastHourAsSuch) {
    // Whole minutes plus one fits each case: 1790 / 60 is 29, shown as 30m. Exact minutes go up
    // too, so 3540 is already 1h and 0 still reads 1m.
    const std::pair<int, std::string_view> cases[] = {
        {3600, "1h"}, {3599, "1h"}, {3540, "1h"}, {3539, "59m"}, {1790, "30m"}, {59, "1m"}, {0, "1m"},
    };
    for (const auto& [remaining, shown] : cases)
        EXPECT_EQ(LikeCoolDown::RemainingText(remaining), shown) << remaining;
}

TEST_F(LikeCoolDownTest, TheNextLikeMayGoAnHourAfterTheLast) {
    EXPECT_EQ(LikeCoolDown::SecondsLeft(Now() - 60), 3540);
    EXPECT_EQ(LikeCoolDown::SecondsLeft(Now() - 3600), 0);
    // The result is not clamped at zero; a wait that is over goes negative.
    EXPECT_LT(LikeCoolDown::SecondsLeft(Now() - 3601), 0);
}

TEST_F(LikeCoolDownTest, ARecordOfAnotherAccountOrWithoutATimeCountsAsAnHourAgoAndIsDeleted) {
    StoredSettings::SetString("LIKESEND_9", Format("7,{0}", Now() - 60));
    EXPECT_EQ(LikeCoolDown::LastSentTime(9), Now() - 60);
    EXPECT_TRUE(StoredSettings::HasKey("LIKESEND_9"));

    // Another account's record, a time that is not a number, and no time at all. The fallback of
    // an hour ago leaves zero seconds to wait, so a bad record does not block a like.
    for (const std::string& value : {Format("8,{0}", Now()), std::string("7,soon"), std::string("7")}) {
        StoredSettings::SetString("LIKESEND_9", value);
        EXPECT_EQ(LikeCoolDown::LastSentTime(9), Now() - 3600) << value;
        EXPECT_FALSE(StoredSettings::HasKey("LIKESEND_9")) << value;
    }
    EXPECT_EQ(LikeCoolDown::LastSentTime(10), Now() - 3600);
}

}  // namespace
