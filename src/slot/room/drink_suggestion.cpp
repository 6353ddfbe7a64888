/*
 * Limits a suggestion to once an hour per user, using one stored entry that holds the last user
 * and time.
 */
#include "slot/room/drink_suggestion.h"

#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/io/stored_settings.h"

namespace {

// "user number,server time"
constexpr std::string_view kLastSuggestion = "BEVERAGE_TIME";
constexpr int kPauseSeconds = 3600;

}  // namespace

bool DrinkSuggestion::TakeTurn() {
    const int64_t now = UTCTimer::instance().serverTime();
    // The comma ends the number, so user 12 does not match an entry of user 123.
    const std::string user = Format("{0},", DB::Account().usn.value());
    if (const std::string stored = StoredSettings::GetString(kLastSuggestion); stored.starts_with(user)) {
        const std::optional<int64_t> last = TryParseInt64(stored.substr(user.size()));
        // With a last time of 1000, 4599 is refused and 4600 accepted. An unreadable time does not
        // hold the player back.
        if (last && now < *last + kPauseSeconds) return false;
    }
    // Written only when the turn is granted, so refused calls do not prolong the wait. It replaces
    // any other user's entry.
    StoredSettings::SetString(kLastSuggestion, Format("{0}{1}", user, now));
    return true;
}
