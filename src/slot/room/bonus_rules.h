#pragma once

#include <initializer_list>
#include <optional>

#include "model/define/slot_enums.h"
#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "slot/engine/win_animation_type.h"

// What a room makes of a bonus game's result.
namespace BonusRules {

// Nothing, for an amount that cannot be read.
BigInteger WinOf(const RESULT_SLOT_BONUS& result);
// BIGBONUS, MEGABONUS or VORINBONUS; none for a smaller win.
std::optional<WIN_ANIMATION_TYPE> Tier(const BigInteger& win, const BigInteger& bet);
bool AwardsFreeSpins(SLOT_GAME_ID game, const RESULT_SLOT_BONUS& result);

bool HasResultWindow(SLOT_GAME_ID game);

// The value of an entry, 0 where there is none.
int64_t ValueAt(const RESULT_SLOT_BONUS& result, size_t index);
// The win divided by each of them in turn, a 0 counting as 1.
BigInteger WinOver(const RESULT_SLOT_BONUS& result, std::initializer_list<int64_t> divisors);

}  // namespace BonusRules
