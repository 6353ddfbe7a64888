#pragma once

namespace BuddyEventTime {

// Whether friends may be invited now, by the event's times from the lobby server; not without them.
bool IsInviting();

}  // namespace BuddyEventTime
