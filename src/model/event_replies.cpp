/*
 * Turns the event service's replies into typed records in two steps: Granted parses the text and
 * checks the status, then a reader takes the array that it returned. ServiceTimeOf does both
 * itself, as its reply has no status. All readers but WheelSpinOf do their reading inside Guarded,
 * so a Fault anywhere in a reply gives none and no half-filled record gets out.
 */
#include "model/event_replies.h"

#include <algorithm>
#include <string>

#include "model/tables/json_util.h"
#include "platform/core/date_time.h"
#include "platform/core/fault.h"
#include "platform/core/text.h"

namespace EventReplies {
namespace {

// By their numbers.
constexpr std::string_view kTypeNames[] = {"Relay", "Lottery", "Attendance", "VIP_Attendance",
                                           "MegaSpinShow"};

// The service writes its dates this far behind the server's clock.
constexpr int64_t kServiceClockOffset = 4 * 3600;

// The positions of an event list. From kEvents on, each is an array with an element for every event.
enum Position { kStatus, kEvents, kState, kVisit, kState2, kVisit2, kVip };

// Where get_string gives no text, the result is empty, so callers cannot tell the two apart.
std::string TextOf(const Json& value) {
    return JsonUtil::get_string(value).value_or("");
}

// A `first` at or past the end gives an empty list, not a failure.
std::vector<std::string> TextsOf(const Json& array, int first = 0) {
    std::vector<std::string> texts;
    for (int index = first; index < array.size(); ++index) texts.push_back(TextOf(array[index]));
    return texts;
}

// The value that `read` gives, or none when it throws a Fault.
template <class Read>
auto Guarded(Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const Fault&) {
        // Only a Fault becomes none; other exceptions pass through to the caller.
        return std::nullopt;
    }
}

// What follows the code of a pass's progress: the four counters, or the VIP days still to catch up on.
enum Progress { kCounters, kCatchUp };

// Takes four elements from `first` on, in the order of PassCounters' members: state, visit,
// state2, visit2.
PassCounters CountersOf(const Json& array, int first) {
    return {JsonUtil::get_int(array[first]), JsonUtil::get_int(array[first + 1]),
            JsonUtil::get_int(array[first + 2]), JsonUtil::get_int(array[first + 3])};
}

// Adds 14,400 seconds, so a date written as 20:00 counts as midnight of the next day. The event's
// own date texts stay unshifted; only the ticks can be compared with the server's clock.
int64_t TickOf(std::string_view date) {
    return DateTime::Parse(date).unixSeconds() + kServiceClockOffset;
}

// Gathers one event from the parallel arrays: for index 2, the description is reply[1][2], the
// visits are reply[3][2] and the VIP mark is reply[6][2].
Ref<Web_Event_Data> ReadEvent(const Json& reply, int index) {
    const Json& source = reply[kEvents][index];
    const auto counter = [&](Position position) { return JsonUtil::get_int(reply[position][index]); };

    const auto event = New<Web_Event_Data>();
    event->event_type = TextOf(source["type"]);
    event->event_id = TextOf(source["eventID"]);
    event->event_start = TextOf(source["start"]);
    event->event_end = TextOf(source["end"]);
    event->tick_start = TickOf(event->event_start);
    event->tick_end = TickOf(event->event_end);
    event->state = counter(kState);
    event->visit = counter(kVisit);
    event->state2 = counter(kState2);
    event->visit2 = counter(kVisit2);
    event->is_vip = counter(kVip) > 0;

    // Looked up before the items are read, since their layout depends on it: a VIP attendance
    // holds two lists in "items", one for each track, the others a single flat one.
    const int type = GetTypeEvent(event->event_type);
    if (type == TYPE_EVENT_VIP_ATTENDANCE) {
        event->items = TextsOf(source["items"][0]);
        event->items2 = TextsOf(source["items"][1]);
        event->pid = TextOf(source["pid"]);
    } else {
        event->items = TextsOf(source["items"]);
    }
    if (type == TYPE_EVENT_LOTTERY) {
        event->scales = JsonUtil::arr_long(source, "scales").value_or(std::vector<int64_t>());
        event->evtkey = TextOf(source["evtkey"]);
    }
    return event;
}

}  // namespace

// The position in kTypeNames is the result, so "Lottery" gives 1. The names must stay in the order
// of the TYPE_EVENT constants.
int GetTypeEvent(std::string_view type) {
    const auto found = std::ranges::find(kTypeNames, type);
    return found == std::end(kTypeNames) ? -1 : static_cast<int>(found - kTypeNames);
}

std::optional<Json> Granted(std::string_view text) {
    std::optional<Json> reply = Json::TryParse(text);
    if (!reply || !reply->isArray() || (*reply)[kStatus].isNull()) return std::nullopt;
    // An unreadable status comes back as none, which also differs from 0 and so counts as a
    // refusal.
    if (Guarded([&] { return JsonUtil::get_int((*reply)[kStatus]); }) != 0) return std::nullopt;
    return reply;
}

std::optional<std::vector<Ref<Web_Event_Data>>> Events(const Json& reply) {
    return Guarded([&] {
        std::vector<Ref<Web_Event_Data>> events;
        for (int index = 0; index < reply[kEvents].size(); ++index) events.push_back(ReadEvent(reply, index));
        return events;
    });
}

std::optional<AttendanceDay> AttendanceDayOf(const Json& reply) {
    return Guarded([&] {
        // "chip@500" splits into "chip" and "500". A missing text becomes "none", which has no
        // second part, so its amount is 0; an amount that does not parse is 0 as well.
        const std::vector<std::string> parts = Split(JsonUtil::get_string(reply[1]).value_or("none"), '@');
        const BigInteger amount =
            parts.size() > 1 ? BigInteger::TryParse(parts[1]).value_or(0) : BigInteger(0);
        return AttendanceDay{parts.front(), amount};
    });
}

std::optional<PassDay> PassDayOf(const Json& reply) {
    return Guarded([&] {
        PassDay day;
        // A day with all its members empty means that nothing was given, whereas none means that
        // the reply could not be read.
        if (!reply[1].isObject()) return day;
        day.reward = FromJson<Web_Event_Reward>(reply[1]);
        const Json& progress = reply[2];
        if (!progress.isArray() || progress.size() == 0) return day;
        // [0, 1, 3, 0, 2] gives the counters state 1, visit 3, state2 0 and visit2 2. A leading 1
        // makes the rest the days to catch up on, and another code leaves both empty.
        const int code = JsonUtil::get_int(progress[0]);
        if (code == kCounters) day.counters = CountersOf(progress, 1);
        if (code == kCatchUp) day.catchUp = TextsOf(progress, 1);
        return day;
    });
}

// No code comes first here: reply[1] is a pair of the four counters and the list of days, so the
// counters start at element 0.
std::optional<PassOpened> PassOpenedOf(const Json& reply) {
    return Guarded([&] { return PassOpened{CountersOf(reply[1][0], 0), TextsOf(reply[1][1])}; });
}

std::optional<Web_Event_Reward> WheelSpinOf(const Json& reply) {
    if (!reply[1].isObject()) return std::nullopt;
    return ReadWebRecord<Web_Event_Reward>(reply[1]);
}

std::optional<LotteryDraw> LotteryDrawOf(const Json& reply) {
    return Guarded([&] {
        const Json& prizes = reply[1];
        // Prizes that are not an array read as an empty list and do not fail the draw.
        return LotteryDraw{
            prizes.isArray() ? FromJson<std::vector<BigInteger>>(prizes) : std::vector<BigInteger>(),
            FromJson<BigInteger>(reply[2]), FromJson<BigInteger>(reply[3]), JsonUtil::get_int(reply[4])};
    });
}

std::optional<int64_t> ServiceTimeOf(std::string_view text) {
    const std::optional<Json> reply = Json::TryParse(text);
    // The first element is the time itself. Granted would take it for a status and refuse each
    // time but 0.
    if (!reply || !reply->isArray() || (*reply)[0].isNull()) return std::nullopt;
    return Guarded([&] { return JsonUtil::get_long((*reply)[0]); });
}

std::optional<std::vector<std::string>> Texts(const Json& array, int first) {
    return Guarded([&] { return TextsOf(array, first); });
}

}  // namespace EventReplies
