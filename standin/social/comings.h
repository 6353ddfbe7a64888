#pragma once

#include "standin/core/account.h"

namespace standin {

// Once the bots are awake, one of them goes out this often, and the one who went out before comes back in.
inline constexpr double kComingsTurn = 15 * 60;

// For a test that would rather not wait so long. It holds from the next turn that is set on.
void SetComingsTurn(Casino& casino, double seconds);

// A bot goes out at that time, or comes back in; its friends in the lobby are told.
void GoOut(Account& bot, int32_t when);
void ComeIn(Account& bot);

}  // namespace standin
