#include "slot/room/bonus_rules.h"

#include "net/records/slot_codes.h"
#include "net/records/slot_records.h"
#include "slot/room/room_rules.h"

namespace BonusRules {
namespace {

using enum SLOT_GAME_ID;

int64_t ValueAt(const RESULT_SLOT_BONUS& result, size_t index) {
    return index < result.m_BonusResultList.size() ? result.m_BonusResultList[index].m_nValue : 0;
}

int64_t AsDivisor(int64_t value) {
    return value == 0 ? 1 : value;
}

}  // namespace

BigInteger WinOf(const RESULT_SLOT_BONUS& result) {
    return BigInteger::TryParse(result.m_iResultBonusWinMoney).value_or(0);
}

std::optional<WIN_ANIMATION_TYPE> Tier(const BigInteger& win, const BigInteger& bet) {
    using enum WIN_ANIMATION_TYPE;
    const std::optional<WIN_ANIMATION_TYPE> tier = RoomRules::WinTier(win, bet);
    if (!tier) return std::nullopt;
    return tier == VORINWIN ? VORINBONUS : tier == MEGAWIN ? MEGABONUS : BIGBONUS;
}

bool AwardsFreeSpins(SLOT_GAME_ID game, const RESULT_SLOT_BONUS& result) {
    using enum BONUS_GAME_TYPE_HI_GOLDEN_FISH;
    const auto& steps = result.m_BonusResultList;
    return game == HI_GOLDEN_FISH && !steps.empty() &&
           steps.front().m_byType == static_cast<int>(BONUS_GAME_TYPE_HI_GOLDEN_FISH_WHEEL_FREESPIN);
}

bool HasResultWindow(SLOT_GAME_ID game) {
    switch (game) {
        case NALIAS_WHEEL_ONE:
        case CHRISTMAS_GIFTS:
        case FOOT_BALL_WORLD:
        case LAMP_OF_GINIE:
        case JACKPOT_STAR: return false;
        default: return true;
    }
}

BigInteger ShownBet(SLOT_GAME_ID game, const RESULT_SLOT_BONUS& result, const BigInteger& bet) {
    const auto value = [&](size_t index) { return ValueAt(result, index); };
    switch (game) {
        case PIGGY_MONEY: return WinOf(result) / AsDivisor(value(0)) / AsDivisor(value(1));
        case GOLDEN_VEGAS: return WinOf(result) / AsDivisor(value(0) + value(1) + value(2));
        default: return bet;
    }
}

}  // namespace BonusRules
