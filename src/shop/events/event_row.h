#pragma once

#include <string_view>

#include "platform/core/ref.h"

struct Web_Event_Data;

namespace EventRow {

// An event window's row of DB::Account().web_evnet_data, by its id: a new list of events may have moved it,
// and `index` follows. None once the event has gone from the list.
Ref<Web_Event_Data> Find(std::string_view eventId, int& index);
// The index of the last event of that type, or 0.
int LastOfType(std::string_view type);

}  // namespace EventRow
