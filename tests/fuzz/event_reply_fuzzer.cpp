/*
 * Gives arbitrary bytes to the readers of the event service's replies and checks that what they
 * accept survives being written and read again. EventReplies::Granted turns the text into JSON,
 * which then goes to each reader in turn; a reader that refuses it skips just its own check. For
 * an accepted record, a writer here restores the service's form, the same reader takes it again,
 * and the Fields overloads supply the values to compare.
 */
#include <string_view>
#include <tuple>

#include "fuzz/fuzz_check.h"
#include "model/event_replies.h"
#include "platform/core/json_record.h"

namespace {

auto Fields(const Web_Event_Data& event) {
    // The tuple holds references, so the event must outlive it. A member missing from this list
    // would go uncompared.
    return std::tie(event.event_type, event.event_id, event.event_start, event.event_end, event.pid,
                    event.tick_start, event.tick_end, event.items, event.items2, event.state, event.state2,
                    event.visit, event.visit2, event.is_vip, event.scales, event.evtkey);
}

Json EventOf(const Web_Event_Data& event) {
    Json written = Json::Object({{"type", event.event_type},
                                 {"eventID", event.event_id},
                                 {"start", event.event_start},
                                 {"end", event.event_end}});
    // The type decides the form. A VIP attendance has its two item lists nested in one array and a
    // pid, other types have a single list, and a lottery adds its scales and key.
    const int type = EventReplies::GetTypeEvent(event.event_type);
    if (type == EventReplies::TYPE_EVENT_VIP_ATTENDANCE) {
        written.Set("items", Json::Array({ToJson(event.items), ToJson(event.items2)}));
        written.Set("pid", event.pid);
    } else {
        written.Set("items", ToJson(event.items));
    }
    if (type == EventReplies::TYPE_EVENT_LOTTERY) {
        written.Set("scales", ToJson(event.scales));
        written.Set("evtkey", event.evtkey);
    }
    return written;
}

// An event list in the service's own form: the status, the events, then a list of each counter.
Json ListOf(const std::vector<Ref<Web_Event_Data>>& events) {
    Json written = Json::Array();
    // The counters are stored by column: entry i of each array belongs to event i. Two events A
    // and B with states 1 and 2 give [0, [A, B], [1, 2], ...]. The order of the five arrays is
    // part of the form.
    Json counters[5] = {Json::Array(), Json::Array(), Json::Array(), Json::Array(), Json::Array()};
    for (const Ref<Web_Event_Data>& event : events) {
        written.Add(EventOf(*event));
        counters[0].Add(event->state);
        counters[1].Add(event->visit);
        counters[2].Add(event->state2);
        counters[3].Add(event->visit2);
        counters[4].Add(event->is_vip ? 1 : 0);
    }
    Json list = Json::Array({0, written});
    for (Json& counter : counters) list.Add(std::move(counter));
    return list;
}

void CheckEvents(const Json& reply) {
    const auto events = EventReplies::Events(reply);
    if (!events) return;
    Check(std::ssize(*events) == reply[1].size(), "every event of a list is read");
    // The list goes through Dump and Granted, so the round trip covers the text as well as the
    // JSON values.
    const std::optional<Json> again = EventReplies::Granted(ListOf(*events).Dump());
    Check(again.has_value(), "a written list is granted");
    const auto reread = EventReplies::Events(*again);
    Check(reread.has_value() && reread->size() == events->size(), "a written list reads");
    for (size_t i = 0; i < events->size(); ++i)
        Check(Fields(*reread->at(i)) == Fields(*events->at(i)), "a written event reads back the same");
}

// Each kind of reply written again in the service's form, as far as it was read.
Json Granted(Json result) {
    // The 0 is the status and the result follows at index 1, where the readers of events and texts
    // are pointed too.
    return Json::Array({0, std::move(result)});
}

Json WrittenDay(const EventReplies::AttendanceDay& day) {
    // Kind and amount share one text, so a kind "chip" with an amount of 500 is written as
    // "chip@500".
    return Granted(day.kind + "@" + day.amount.ToString());
}

Json CountersOf(const EventReplies::PassCounters& counters) {
    return Json::Array({counters.state, counters.visit, counters.state2, counters.visit2});
}

Json WrittenPassDay(const EventReplies::PassDay& day) {
    // The word "none" takes the reward's place when the day has none, so that the progress keeps
    // its position behind it.
    Json reply = Granted(day.reward ? ToJson(*day.reward) : Json("none"));
    if (day.counters) {
        // The first number tells what follows: 0 for the counters, 1 for the catch-up texts.
        // Counters of 3, 1, 0 and 0 give [0, 3, 1, 0, 0]. A day with neither has no third entry.
        Json progress = Json::Array({0});
        // Kept in a variable so that the array outlives the loop over its items.
        const Json counters = CountersOf(*day.counters);
        for (const Json& counter : counters.items()) progress.Add(counter);
        reply.Add(progress);
    } else if (day.catchUp) {
        Json progress = Json::Array({1});
        for (const std::string& text : *day.catchUp) progress.Add(text);
        reply.Add(progress);
    }
    return reply;
}

Json WrittenPassOpened(const EventReplies::PassOpened& opened) {
    return Granted(Json::Array({CountersOf(opened.counters), ToJson(opened.catchUp)}));
}

Json WrittenDraw(const EventReplies::LotteryDraw& draw) {
    // The prizes are the result. The total and the base follow as texts, then the package as it
    // is.
    Json reply = Granted(ToJson(draw.prizes));
    reply.Add(draw.total.ToString());
    reply.Add(draw.base.ToString());
    reply.Add(draw.package);
    return reply;
}

auto Fields(const EventReplies::AttendanceDay& day) {
    return std::tie(day.kind, day.amount);
}

auto Fields(const EventReplies::PassDay& day) {
    // A tuple of values, not std::tie, because the reward's JSON is made here and a reference to
    // it would dangle after the return.
    return std::tuple(day.reward ? ToJson(*day.reward) : Json(), day.counters, day.catchUp);
}

auto Fields(const EventReplies::PassOpened& opened) {
    return std::tie(opened.counters, opened.catchUp);
}

auto Fields(const EventReplies::Web_Event_Reward& reward) {
    return ToJson(reward);
}

auto Fields(const EventReplies::LotteryDraw& draw) {
    return std::tie(draw.prizes, draw.total, draw.base, draw.package);
}

// What `read` takes from a reply, written by `write` and read again, is the same.
template <class Read, class Write>
void CheckRead(const Json& reply, Read read, Write write, const char* claim) {
    const auto first = read(reply);
    // Most replies fit some readers and not others, so a refusal here is no failure. Once the
    // first reading succeeds, the second has to.
    if (!first) return;
    const auto again = read(write(*first));
    Check(again.has_value(), claim);
    Check(Fields(*again) == Fields(*first), claim);
}

void CheckTexts(const Json& array) {
    const auto texts = EventReplies::Texts(array);
    if (!texts) return;
    Check(std::ssize(*texts) == array.size(), "every text of a list is read");
    // This compares optionals, so it fails as well if the written texts are refused.
    Check(EventReplies::Texts(ToJson(*texts)) == texts, "written texts read back the same");
}

}  // namespace

// The input is a reply's body, read as each page's reply is.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input has no terminating zero, so the view takes its length from size.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<Json> reply = EventReplies::Granted(text);
    // ServiceTimeOf reads the raw text, so it is checked ahead of the return below and also covers
    // inputs that Granted refuses.
    if (const auto time = EventReplies::ServiceTimeOf(text))
        Check(EventReplies::ServiceTimeOf(Json::Array({*time}).Dump()) == time,
              "a written time reads back the same");
    if (!reply) return 0;
    CheckEvents(*reply);
    CheckTexts((*reply)[1]);
    CheckRead(*reply, EventReplies::AttendanceDayOf, WrittenDay, "a written day reads back the same");
    CheckRead(*reply, EventReplies::PassDayOf, WrittenPassDay, "a written day of a pass reads back the same");
    CheckRead(*reply, EventReplies::PassOpenedOf, WrittenPassOpened, "a written opening reads back the same");
    CheckRead(
        *reply, EventReplies::WheelSpinOf,
        [](const EventReplies::Web_Event_Reward& spin) { return Granted(ToJson(spin)); },
        "a written spin reads back the same");
    CheckRead(*reply, EventReplies::LotteryDrawOf, WrittenDraw, "a written draw reads back the same");
    return 0;
}
