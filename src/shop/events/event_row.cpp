/*
 * Scans the account's event list for a row by id or by type.
 */
#include "shop/events/event_row.h"

#include "model/db/account.h"
#include "model/web_records.h"

namespace EventRow {

Ref<Web_Event_Data> Find(std::string_view eventId, int& index) {
    const auto& events = DB::Account().web_evnet_data;
    // The remembered index is only a first guess; when it is negative, past the end or on another
    // event, the scan below decides.
    if (index >= 0 && index < std::ssize(events) && events[index]->event_id == eventId) return events[index];
    for (int i = 0; i < std::ssize(events); ++i) {
        if (events[i]->event_id != eventId) continue;
        index = i;
        return events[i];
    }
    // `index` keeps its former value here.
    return nullptr;
}

int LastOfType(std::string_view type) {
    const auto& events = DB::Account().web_evnet_data;
    int last = 0;
    for (int i = 0; i < std::ssize(events); ++i) {
        if (events[i]->event_type == type) last = i;
    }
    return last;
}

}  // namespace EventRow
