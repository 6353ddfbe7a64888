#pragma once

#include <optional>

#include "platform/core/big_integer.h"

namespace standin {

struct RoomKind;
class Tables;

struct ChannelLimits {
    BigInteger min, max;
};
// The row of the game-lock table for the kind's game and channel grade; none without one.
std::optional<ChannelLimits> ChannelLimitsOf(Tables& tables, const RoomKind& kind);

}  // namespace standin
