/*
 * Compares the server's clock with the stored event times; the first and the last second both
 * count as open.
 */
#include "social/buddy/buddy_event_time.h"

#include "framework/utc_timer.h"
#include "model/db/packet.h"
#include "net/lobby/buddies.h"

bool BuddyEventTime::IsInviting() {
    const auto event = DB::Packet().cllsSocialFriendInviteEventTimeNt.value();
    const int now = UTCTimer::instance().serverTime();
    return event && now >= event->eventStartTime && now <= event->inviteEndTime;
}
