/*
 * Reads a bonus game's result for the room: its amounts, its win tier and whether it leads to free
 * spins or a result window. The functions keep no state; what differs by machine comes from
 * SlotRoomRules.
 */
#include "slot/room/bonus_rules.h"

#include "net/records/slot_records.h"
#include "slot/room/room_rules.h"

namespace BonusRules {

int64_t ValueAt(const RESULT_SLOT_BONUS& result, size_t index) {
    return index < result.m_BonusResultList.size() ? result.m_BonusResultList[index].m_nValue : 0;
}

BigInteger WinOf(const RESULT_SLOT_BONUS& result) {
    return BigInteger::TryParse(result.m_iResultBonusWinMoney).value_or(0);
}

std::optional<WIN_ANIMATION_TYPE> Tier(const BigInteger& win, const BigInteger& bet) {
    using enum WIN_ANIMATION_TYPE;
    const std::optional<WIN_ANIMATION_TYPE> tier = RoomRules::WinTier(win, bet);
    if (!tier) return std::nullopt;
    // Any tier other than VORINWIN and MEGAWIN becomes BIGBONUS.
    return tier == VORINWIN ? VORINBONUS : tier == MEGAWIN ? MEGABONUS : BIGBONUS;
}

bool AwardsFreeSpins(SLOT_GAME_ID game, const RESULT_SLOT_BONUS& result) {
    const int type = SlotRoomRules::Of(game).bonusFreeSpinType;
    const auto& steps = result.m_BonusResultList;
    // A type of 0 means that this machine's bonus awards no free spins. Otherwise the first step
    // alone decides, and the empty test must come before front().
    return type != 0 && !steps.empty() && steps.front().m_byType == type;
}

bool HasResultWindow(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).bonusResult != SLOT_BONUS_RESULT::NONE;
}

BigInteger WinOver(const RESULT_SLOT_BONUS& result, std::initializer_list<int64_t> divisors) {
    BigInteger win = WinOf(result);
    // Each division drops its remainder before the next: 100 over 3, 0 and 2 gives 33, 33, 16.
    for (const int64_t divisor : divisors) win = win / (divisor == 0 ? 1 : divisor);
    return win;
}

}  // namespace BonusRules
