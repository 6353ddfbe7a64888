#pragma once

#include <optional>
#include <span>

#include "model/define/slot_enums.h"
#include "model/tables/slot_records.h"
#include "net/records/fwd.h"
#include "platform/core/big_integer.h"
#include "slot/engine/pre_effect_animation_type.h"
#include "slot/engine/win_animation_type.h"

// How a room treats each game and each size of win.
namespace RoomRules {

// From five bets up a win is celebrated, and credited only when that is over.
bool IsBigWin(const BigInteger& win, const BigInteger& bet);
// BIGWIN, MEGAWIN or VORINWIN; none for a smaller win.
std::optional<WIN_ANIMATION_TYPE> WinTier(const BigInteger& win, const BigInteger& bet);
// Which of a machine's three common sounds a smaller win plays.
int WinSoundIndex(const BigInteger& win, const BigInteger& bet);

// The half of the bet table that the game uses: 1 or 2, as its row in the game table says.
int BettingRange(SLOT_GAME_ID game);
// Of `bets`, which ascend; the higher on a tie. An amount beyond them all stays as it is, up to a limit.
BigInteger NearestBet(std::span<const BigInteger> bets, const BigInteger& amount);

// The sleigh draws by chance.
PRE_EFFECT_ANIMATION_TYPE ChooseTeaser(SLOT_TEASER teaser, const RESULT_SLOT_REEL& result,
                                       const BigInteger& win, const BigInteger& bet);
// The machine's own number, unless the free-spin count table asks for fewer.
int ScattersForFreeSpins(SLOT_GAME_ID game);
// Whether the machine announces this result with a banner of its own, whatever the win.
bool HasOwnBanner(SLOT_OWN_BANNER banner, int matchedBucks, bool isJackpotWin);

}  // namespace RoomRules
