#pragma once

#include <cstdint>
#include <string>

#include "platform/core/handle.h"

class UxLabel;

// The hour between two likes to the same player, as the profile card and the seat pop-up count it down.
namespace LikeCoolDown {

// In server time. A record that belongs to another account, or whose time cannot be read, is deleted and
// counts as a like an hour ago.
int LastSentTime(int64_t usn);

// How long after a like sent then the next may go, in seconds; 0 or less once it may.
int SecondsLeft(int lastSentTime);

// What the count-down shows with so many seconds left: whole minutes, rounded up, or "1h" for the last.
std::string RemainingText(int remainingSeconds);

// Shows on `coolTime` what is left of the wait after a like sent at `lastSentTime`; false, showing nothing
// new, once the wait is over. A window's own like timer calls it once a second, in the timer itself: a
// routine that the timer yielded would run on after the timer is stopped, over the next player's button.
bool ShowRemaining(int lastSentTime, Handle<UxLabel> coolTime);

}  // namespace LikeCoolDown
