#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/web_records.h"
#include "platform/core/big_integer.h"
#include "platform/core/json_record.h"
#include "platform/core/ref.h"

// Reads the replies of the event service. Each is a JSON array that begins with a status, 0 for success; a
// reply is taken whole or not at all.
namespace EventReplies {

inline constexpr int TYPE_EVENT_RELAY = 0;
inline constexpr int TYPE_EVENT_LOTTERY = 1;
inline constexpr int TYPE_EVENT_ATTENDANCE = 2;
inline constexpr int TYPE_EVENT_VIP_ATTENDANCE = 3;
inline constexpr int TYPE_EVENT_MEGASPIN_SHOW = 4;

// Of an event's `event_type`; -1 for one that is not known.
int GetTypeEvent(std::string_view type);

// The reply's array when it is one and reports success; none otherwise.
std::optional<Json> Granted(std::string_view text);

// The events of a granted list, with the player's progress in each; none when one of them cannot be read.
std::optional<std::vector<Ref<Web_Event_Data>>> Events(const Json& reply);

// What a day of an attendance gives, as "chip@500", "gem@3" or another kind for an experience boost name it.
// The kind is "none" when no day was given.
struct AttendanceDay {
    std::string kind;
    BigInteger amount;
};
std::optional<AttendanceDay> AttendanceDayOf(const Json& reply);

// A reward of a pass's day or a spin of the VIP wheel. By `type`: "chip" and "gem" give a `value`; "wheel"
// stops at `idx` and gives the prize `base`, and `win` with the player's bonus; "lottery" is a scratch card
// of `chip`s that starts at `start` percent, with the percentages `win_scales` won among the decoys `scales`
// and `win` chips in all; "exp" is an experience boost.
struct Web_Event_Reward {
    std::string type;
    BigInteger value;
    int idx = 0;
    BigInteger base;
    BigInteger win;
    BigInteger chip;
    int start = 0;
    std::vector<int> scales;
    std::vector<int> win_scales;
    JSON_FIELDS(type, value, idx, base, win, chip, start, scales, win_scales)
};

// A pass's progress on its free and VIP tracks.
struct PassCounters {
    int state = 0;
    int visit = 0;
    int state2 = 0;
    int visit2 = 0;
    bool operator==(const PassCounters&) const = default;
};

// The answer for a day of a pass: no reward when no day was given; then the counters, or the VIP days still
// to catch up on.
struct PassDay {
    std::optional<Web_Event_Reward> reward;
    std::optional<PassCounters> counters;
    std::optional<std::vector<std::string>> catchUp;
};
std::optional<PassDay> PassDayOf(const Json& reply);

// The answer once a pass's VIP track has been bought: the counters and the VIP days to catch up on.
struct PassOpened {
    PassCounters counters;
    std::vector<std::string> catchUp;
};
std::optional<PassOpened> PassOpenedOf(const Json& reply);

// The spin of a paid VIP wheel; none when the reply holds none.
std::optional<Web_Event_Reward> WheelSpinOf(const Json& reply);

// A lottery drawn for a package: the chips of each prize, all the chips won, the package's own chips, and the
// package (1 to 3).
struct LotteryDraw {
    std::vector<BigInteger> prizes;
    BigInteger total;
    BigInteger base;
    int package = 0;
};
std::optional<LotteryDraw> LotteryDrawOf(const Json& reply);

// The service's clock, in seconds since 1970, from its own reply, which has no status.
std::optional<int64_t> ServiceTimeOf(std::string_view text);

// The texts of an array from its `first` element on; none when one is not a text, a number or a truth value.
std::optional<std::vector<std::string>> Texts(const Json& array, int first = 0);

}  // namespace EventReplies
