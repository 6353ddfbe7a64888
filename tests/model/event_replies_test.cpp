/*
 * Feeds literal replies to the readers of EventReplies and checks that each reply gives either a
 * complete value or an empty optional. Granted and ServiceTimeOf take raw text, so they also have
 * to cope with text that is not JSON; the other readers take a Json that Reply has parsed. Such a
 * reply is an array with the status first and the payload after it. One bad part in a payload
 * costs the whole result, so a caller that gets a value can use it without checking its parts
 * again.
 */
#include "model/event_replies.h"

#include <gmock/gmock.h>

#include "platform/core/date_time.h"

namespace {

using testing::ElementsAre;
using testing::Optional;

Json Reply(std::string_view text) {
    return Json::Parse(text);
}

// The status counts as zero both as the number 0 and as the text "0", and elements after it do not
// matter. An object with a "0" key, an empty array and text that does not parse all give an empty
// optional instead of throwing.
TEST(EventReplies, OnlyAnArrayWithAZeroStatusIsGranted) {
    for (const auto& [text, isGranted] :
         std::vector<std::pair<std::string_view, bool>>{{"[0]", true},
                                                        {R"(["0", 1])", true},
                                                        {"[1]", false},
                                                        {R"(["zero"])", false},
                                                        {"[null]", false},
                                                        {"[]", false},
                                                        {R"({"0": 0})", false},
                                                        {"<html>", false}}) {
        EXPECT_EQ(EventReplies::Granted(text).has_value(), isGranted) << text;
    }
}

TEST(EventReplies, AListIsTakenWholeOrNotAtAll) {
    const auto events = EventReplies::Events(Reply(R"([0, [
        {"type": "Relay", "eventID": "r", "start": "2027-03-01", "end": "2027-03-08", "items": ["a", 2]},
        {"type": "VIP_Attendance", "eventID": "v", "start": "2027-03-01", "end": "2027-03-08",
         "items": [["n1"], ["v1", "v2"]], "pid": "pass"}],
        [1, 2], [3, 4], [5, 6], [7, 8], [0, 1]])"));
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(events->size(), 2u);
    // The bare number 2 among the items comes out as the text "2".
    EXPECT_THAT(events->at(0)->items, ElementsAre("a", "2"));
    // A date without a time is read as 04:00 of that day, not as midnight.
    EXPECT_EQ(events->at(0)->tick_start, DateTime(2027, 3, 1, 4, 0, 0).unixSeconds());
    const Web_Event_Data& pass = *events->at(1);
    // Each pair after the list holds one number per event, in the order of the list. The pass is
    // the second event, so it takes the second number of each of the first four pairs: 2, 4, 6 and
    // 8.
    EXPECT_THAT((std::vector{pass.state, pass.visit, pass.state2, pass.visit2}), ElementsAre(2, 4, 6, 8));
    EXPECT_THAT(pass.items2, ElementsAre("v1", "v2"));
    EXPECT_TRUE(pass.is_vip);

    // The second event spoils each of these.
    for (const std::string_view spoiled : {R"("start": "soon")", R"("items": [["b"]])", R"("scales": "x")"}) {
        // The doubled braces are literal ones to fmt, and the single {} takes the spoiled member.
        // The first event is sound in each round, so an empty result shows that one bad event
        // costs the whole list.
        const std::string list = fmt::format(
            R"([0, [{{"type": "Relay", "eventID": "a", "start": "2027-03-01", "end": "2027-03-08"}},
                   {{"type": "Lottery", "eventID": "b", "start": "2027-03-01", "end": "2027-03-08", {}}}],
                [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]])",
            spoiled);
        EXPECT_FALSE(EventReplies::Events(Reply(list)).has_value()) << spoiled;
    }
    // Here the event has no eventID, and the numbers that belong to the events are replaced by a
    // text.
    EXPECT_FALSE(
        EventReplies::Events(Reply(R"([0, [{"type": "Relay", "start": "2027-03-01", "end": "2027-03-08"}],
                                                ["one"]])"))
            .has_value());
}

TEST(EventReplies, ADayOfAnAttendanceOrAPassIsReadWholeOrRefused) {
    // The text is split at the "@": "chip" becomes the kind and 500 the amount.
    const auto day = EventReplies::AttendanceDayOf(Reply(R"([0, "chip@500"])"));
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->kind, "chip");
    EXPECT_EQ(day->amount, BigInteger(500));
    // A reply that ends after its status is still a day, of kind "none", whereas a payload of the
    // wrong shape on the next line gives no day at all.
    EXPECT_EQ(EventReplies::AttendanceDayOf(Reply("[0]"))->kind, "none");
    EXPECT_FALSE(EventReplies::AttendanceDayOf(Reply(R"([0, ["chip@500"]])")).has_value());

    // The first number of the last array tells what follows it: after 0 come four counters, after
    // 1 come the texts to catch up on. Counters may be numbers or numeric text, so 1, 2, "3", 4
    // reads as 1 to 4.
    const auto counted =
        EventReplies::PassDayOf(Reply(R"([0, {"type": "gem", "value": "3"}, [0, 1, 2, "3", 4]])"));
    ASSERT_TRUE(counted && counted->reward && counted->counters);
    EXPECT_EQ(counted->reward->value, BigInteger(3));
    EXPECT_EQ(*counted->counters, (EventReplies::PassCounters{1, 2, 3, 4}));
    const auto caughtUp = EventReplies::PassDayOf(Reply(R"([0, {"type": "exp"}, [1, "V2", "V3"]])"));
    ASSERT_TRUE(caughtUp.has_value());
    EXPECT_THAT(caughtUp->catchUp, Optional(ElementsAre("V2", "V3")));
    // "none" leaves only the reward empty. The day itself is read, which differs from a refused
    // reply.
    EXPECT_EQ(EventReplies::PassDayOf(Reply(R"([0, "none", [0, 1, 2, 3, 4]])"))->reward, std::nullopt);

    // Each reply has a single fault next to sound parts: a counter, a value, a fractional index, a
    // scale, a type, and a nested list among the texts.
    for (const std::string_view spoiled :
         {R"([0, {"type": "gem", "value": "3"}, [0, 1, 2, "x", 4]])",
          R"([0, {"type": "gem", "value": "lots"}])", R"([0, {"type": "wheel", "idx": 1.5}])",
          R"([0, {"type": "lottery", "scales": [1, "x"]}])", R"([0, {"type": ["gem"]}])",
          R"([0, {"type": "gem"}, [1, ["V2"]]])"}) {
        EXPECT_FALSE(EventReplies::PassDayOf(Reply(spoiled)).has_value()) << spoiled;
    }
}

TEST(EventReplies, PurchasesAndDrawsAreReadWholeOrRefused) {
    // Counters and texts come together here, so there is no leading 0 or 1 to tell them apart as
    // in the reply for a day.
    const auto opened = EventReplies::PassOpenedOf(Reply(R"([0, [[3, 3, 2, 0], ["V1", "V2"]]])"));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->counters, (EventReplies::PassCounters{3, 3, 2, 0}));
    EXPECT_THAT(opened->catchUp, ElementsAre("V1", "V2"));
    EXPECT_FALSE(EventReplies::PassOpenedOf(Reply(R"([0, [[3, "x", 2, 0], []]])")).has_value());

    const auto spin =
        EventReplies::WheelSpinOf(Reply(R"([0, {"type": "wheel", "idx": 10, "base": "5", "win": 6}])"));
    ASSERT_TRUE(spin.has_value());
    EXPECT_EQ(std::tuple(spin->idx, spin->base, spin->win), std::tuple(10, BigInteger(5), BigInteger(6)));
    // What means "no reward" in a pass day is refused here, because a spin needs its index and
    // amounts.
    EXPECT_FALSE(EventReplies::WheelSpinOf(Reply(R"([0, "none"])")).has_value());
    EXPECT_FALSE(EventReplies::WheelSpinOf(Reply(R"([0, {"idx": "ten"}])")).has_value());

    // After the status come the prizes, the total, the base and the package, told apart by
    // position alone.
    const auto draw = EventReplies::LotteryDrawOf(Reply(R"([0, ["40", 20], "80", "20", 2])"));
    ASSERT_TRUE(draw.has_value());
    EXPECT_THAT(draw->prizes, ElementsAre(BigInteger(40), BigInteger(20)));
    EXPECT_EQ(std::tuple(draw->total, draw->base, draw->package),
              std::tuple(BigInteger(80), BigInteger(20), 2));
    EXPECT_FALSE(EventReplies::LotteryDrawOf(Reply(R"([0, ["40", "x"], "80", "20", 2])")).has_value());
    EXPECT_FALSE(EventReplies::LotteryDrawOf(Reply(R"([0, [], "80", "20", "two"])")).has_value());

    // This reply has no status: its first element is the time itself, sent as text.
    EXPECT_EQ(EventReplies::ServiceTimeOf("[1798588492]"), 1798588492);
    for (const std::string_view text : {"[]", R"(["soon"])", "{}", "<html>"})
        EXPECT_EQ(EventReplies::ServiceTimeOf(text), std::nullopt) << text;
}

}  // namespace
