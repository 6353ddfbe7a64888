#pragma once

#include <optional>
#include <span>

#include "model/define/slot_enums.h"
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

// The half of the bet table that the game uses: 1 or 2.
int BettingRange(SLOT_GAME_ID game);
// Of `bets`, which ascend; the higher on a tie. An amount beyond them all stays as it is, up to a limit.
BigInteger NearestBet(std::span<const BigInteger> bets, const BigInteger& amount);

// Draws by chance for the game that teases with its reindeer.
PRE_EFFECT_ANIMATION_TYPE ChooseTeaser(SLOT_GAME_ID game, const RESULT_SLOT_REEL& result,
                                       const BigInteger& win, const BigInteger& bet);
int ScattersForFreeSpins(SLOT_GAME_ID game);
int BucksToPay(SLOT_GAME_ID game);
float SecondsPerExpansion(SLOT_GAME_ID game);
// Whether the machine announces this result with a banner of its own, whatever the win.
bool HasOwnBanner(SLOT_GAME_ID game, int matchedBucks, bool isJackpotWin);

// What becomes of the machine and the controls around a bonus game.
bool HidesMachineForBonus(SLOT_GAME_ID game);
bool ResumesBonusOnMachine(SLOT_GAME_ID game);
bool HidesWholeHudForBonus(SLOT_GAME_ID game);
bool FadesInAfterBonus(SLOT_GAME_ID game);

}  // namespace RoomRules
