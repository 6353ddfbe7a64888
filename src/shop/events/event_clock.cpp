/*
 * Works out an event's current day and the time left from the device's clock plus
 * modify_unix_time. SyncEventClock only hands the offset to its callback; the caller has to store
 * it, and until then Now() is the device's time.
 */
#include "shop/events/event_clock.h"

#include <algorithm>
#include <cmath>

#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "framework/web/web_requests.h"
#include "model/event_replies.h"
#include "model/game_config.h"
#include "model/web_records.h"
#include "platform/core/answer.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

double EventClock::Now() const {
    return (Calendar::UtcNow() - DateTime::UnixEpoch()).totalSeconds() + modify_unix_time;
}

double EventClock::PhaseLength(const Web_Event_Data& event, int days) {
    return static_cast<double>(event.tick_end - event.tick_start) / std::max(days, 1);
}

int EventClock::Phase(const Web_Event_Data& event, int days) const {
    const double length = PhaseLength(event, days);
    // Truncated and counted from 1, with no upper limit: after the event's end the result exceeds
    // `days`.
    return length > 0 ? static_cast<int>(std::trunc((Now() - event.tick_start) / length)) + 1 : 1;
}

int EventClock::WholePhase(const Web_Event_Data& event, int days) const {
    // The division drops the remainder, so the two phases can differ. With 100 seconds over 3
    // days, at second 99.5, this length is 33 and gives phase 4, while Phase divides by 33.33 and
    // gives 3.
    const int64_t length = (event.tick_end - event.tick_start) / std::max(days, 1);
    return length > 0 ? static_cast<int>(static_cast<int64_t>(Now() - event.tick_start) / length) + 1 : 1;
}

std::string EventClock::TimeLeftText(const Web_Event_Data& event) const {
    return Utils::MakeTime(static_cast<int>(static_cast<double>(event.tick_end) - Now()));
}

std::string EventClock::NextDayText(const Web_Event_Data& event, int days) const {
    if (event.visit >= days) return Utils::GetLocale("ATTENDANCE_EVENT_END");
    // The phase after number `visit` begins `visit` lengths into the event: with days of 86400
    // seconds and visit 2, at 172800. At second 100000 that leaves 72800.
    const int64_t next = static_cast<int64_t>(std::trunc(PhaseLength(event, days) * event.visit)) -
                         static_cast<int64_t>(std::trunc(Now() - static_cast<double>(event.tick_start)));
    return "Receive At: " + Utils::MakeTime(static_cast<int>(next));
}

Routine SyncEventClock(Action<int32_t> onOffset) {
    Answer<WebReply> text;
    co_yield Utils::WebRequest(GameConfig::instance().phpWebUrl() + "unixtime.php", text.Receiver());
    const std::optional<int64_t> time =
        text.value() ? EventReplies::ServiceTimeOf(*text.value()) : std::nullopt;
    if (!time) co_return;
    const int64_t device = (Calendar::UtcNow() - DateTime::UnixEpoch()).wholeSeconds();
    onOffset(static_cast<int32_t>(*time - device));
}

bool SecondPassed(float& since) {
    since += Clock::deltaTime();
    if (since < 1) return false;
    // Keeps the fraction, so the count does not drift: 1.25 leaves 0.25.
    since -= 1;
    return true;
}
