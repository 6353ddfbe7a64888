#pragma once

// What the channel picker remembers: 1 Standard, 2 High limit, 3 VIP, 4 VVIP, or 0 before any choice.
namespace ChannelChoice {

inline int ClickChannel = 0;
inline int s_CURRENT_TOURNAMENT_GAME_CHANNEL = 0;  // of the tournament room being played

}  // namespace ChannelChoice
