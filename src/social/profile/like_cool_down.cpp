/*
 * Works out how much is left of the wait after a like, starting from the last like time kept per
 * player and compared with server time. A caller passes the result of LastSentTime to
 * ShowRemaining, which turns it into label text once per tick.
 */
#include "social/profile/like_cool_down.h"

#include <algorithm>

#include "chat/bubbles/like_record.h"
#include "framework/utc_timer.h"
#include "model/define/const_value.h"
#include "platform/core/format.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_label.h"

namespace LikeCoolDown {

int LastSentTime(int64_t usn) {
    const int lastSent = LikeRecord::LastSentTime(usn);
    const std::string key = Format("LIKESEND_{0}", usn);
    if (StoredSettings::HasKey(key)) {
        const std::vector<std::string> fields = Split(StoredSettings::GetString(key), ',');
        if (fields.size() < 2 || !TryParseInt(fields[1])) StoredSettings::DeleteKey(key);
    }
    return lastSent;
}

int SecondsLeft(int lastSentTime) {
    return lastSentTime + Define::ConstValue::TIME_3600SEC - UTCTimer::instance().serverTime();
}

// Counts the minute in progress: 59 seconds give "1m", 3539 give 58 + 1 = "59m", and 3540 to 3600
// give "1h".
std::string RemainingText(int remainingSeconds) {
    // A full hour left is the last hour too, not a minute.
    const int minutes = std::min(remainingSeconds / 60, 59);
    if (minutes + 1 >= 60) return "1h";
    return Format("{0}m", minutes + 1);
}

bool ShowRemaining(int lastSentTime, Handle<UxLabel> coolTime) {
    const int remaining = SecondsLeft(lastSentTime);
    // The label keeps its old text here, so the caller must act on false.
    if (remaining < 0) return false;
    coolTime->set_text(RemainingText(remaining));
    return true;
}

}  // namespace LikeCoolDown
