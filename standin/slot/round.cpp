/*
 * Keeps where a player stands at each machine and turns it into the records that the client reads.
 * A bonus takes one of two forms: wheel faces that multiply the bet, or a list that the machine
 * drew together with its prize. Wherever the two differ, a filled bonusValues decides for the
 * second form, so a change to one form must leave the other's fields empty.
 */
#include "standin/slot/round.h"

#include "net/records/slot_records.h"

namespace standin {
namespace {

struct SlotRounds {
    static constexpr std::string_view kName = "slotRounds";
    std::vector<Round> rounds;
    JSON_FIELDS(rounds)
};

}  // namespace

// The key joins machine, grade and type, as in "44/2/0", and is stored with the round, so another
// format would no longer find the stored ones. A first visit adds a fresh round. That can move the
// vector's elements, so a reference from an earlier call does not outlast the adding of another
// place for the same account.
Round& Round::Of(Account& account, const RoomKind& room) {
    const std::string place = fmt::format("{}/{}/{}", room.machine, room.grade, static_cast<int>(room.type));
    std::vector<Round>& rounds = account.State<SlotRounds>().rounds;
    if (const auto found = std::ranges::find(rounds, place, &Round::place); found != rounds.end())
        return *found;
    rounds.emplace_back().place = place;
    return rounds.back();
}

// The faces multiply one another as well as the bet: a bet of 100 with faces 2 and 5 wins 1000.
// Without a bonus it is 0.
BigInteger Round::bonusWin() const {
    if (!bonusValues.empty()) return bonusPrize;
    BigInteger amount = hasBonus() ? bet : 0;
    for (const int face : bonusFaces) amount *= face;
    return amount;
}

RESULT_SLOT_REEL Round::DescribeSpin() const {
    RESULT_SLOT_REEL spin;
    spin.m_bIsFreeSpin = isFree;
    // Until the pick, the client knows no count.
    spin.m_sFreeSpinCount = awaitsPick ? 0 : freeSpinsLeft;
    spin.m_byFreeSpinIndex = mainIndex;
    spin.m_bIsSelectFreeSpin = awaitsPick;
    spin.m_SymbolList = keys;
    spin.m_iResultSlotWinMoney = win.ToString();
    spin.m_nWinMoney_MultiplierValue = multiplier;
    spin.m_byScatterSymbolCount = scatters;
    // At most one of the two counts is set, by the variant. A bonus from TakeBonus counts here,
    // since clearing puts the variant back to 0.
    spin.m_byBonusSymbolCount = hasBonus() && bonusVariant == 0 ? Outcome::kTrigger : 0;
    spin.m_bonusExtendSymbolCount = hasBonus() && bonusVariant == 1 ? Outcome::kTrigger : 0;
    spin.m_byJackpotType = jackpotType;
    spin.m_igage = gauge;
    spin.m_bIsRespin = hasRespin();
    spin.m_SymbolMultiplyList.assign(multipliers.begin(), multipliers.end());
    return spin;
}

RESULT_SLOT_BONUS Round::DescribeBonus() const {
    RESULT_SLOT_BONUS bonus;
    bonus.m_iResultBonusWinMoney = bonusWin().ToString();
    if (!bonusValues.empty()) {
        for (size_t i = 0; i < bonusValues.size(); ++i) {
            SLOT_BONUSGAME_RESULT_INFO& entry = bonus.m_BonusResultList.emplace_back();
            // Types and values are paired by index, so both lists must have the same length.
            entry.m_byType = static_cast<uint8_t>(bonusTypes.at(i));
            entry.m_nValue = bonusValues[i];
        }
        return bonus;
    }
    for (const int face : bonusFaces) {
        SLOT_BONUSGAME_RESULT_INFO& wheel = bonus.m_BonusResultList.emplace_back();
        // The entry is already in the list, so wheels are numbered from 1: faces 3 and 5 give
        // types 1 and 2.
        wheel.m_byType = bonus.m_BonusResultList.size();
        wheel.m_nValue = face;
    }
    return bonus;
}

RESULT_SLOT_RESPIN Round::DescribeRespin() const {
    RESULT_SLOT_RESPIN respin;
    if (!hasRespin()) return respin;
    respin.m_SymbolList = respinKeys;
    respin.m_nRandomMultiple = respinMultiple;
    respin.m_iResultSlotWinMoney = respinWin.ToString();
    return respin;
}

void Round::TakeBonus(const RESULT_SLOT_BONUS& drawn) {
    ClearBonus();
    for (const SLOT_BONUSGAME_RESULT_INFO& entry : drawn.m_BonusResultList) {
        bonusTypes.push_back(entry.m_byType);
        bonusValues.push_back(entry.m_nValue);
    }
    // A prize that does not parse counts as 0.
    bonusPrize = BigInteger::TryParse(drawn.m_iResultBonusWinMoney).value_or(0);
}

void Round::ClearBonus() {
    bonusFaces.clear();
    bonusVariant = 0;
    bonusTypes.clear();
    bonusValues.clear();
    bonusPrize = 0;
}

}  // namespace standin
