/*
 * Works out the betting limits of each game, the bets that a slot room offers and the one to
 * preselect. Limits come from the row of the player's level in the standard channel, from the lock
 * table in other channels, and from separate data for tournaments and matched couples.
 * GetSlotBetMoneyList cuts the bet table down to those limits, and GetSlotBaseBet chooses from
 * what remains. The two balance checks use the same minimums, apart from tournament entry, which
 * has its own.
 */
#include "framework/utils/bets.h"

#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/slot_tournament_info.h"
#include "net/game/slot.h"

namespace {

constexpr int kBlackjack = 2;
constexpr int kSlot = 3;
constexpr int kBaccarat = 4;
constexpr int kBlackjackSubType = 2;
constexpr int kBaccaratSubType = 1;
constexpr int kSingleBlackjack = 1;
constexpr int kStandardChannel = 1;
constexpr int kLowerRange = 1;
constexpr int kUpperRange = 2;
constexpr int kHighestInfiniteBet = 100'000'000;

struct Limits {
    BigInteger min;
    BigInteger max;
};

// The account's level must have a row, since the callers read the result directly.
Ref<LevelTable> MyLevel() {
    return DB::Table().levelTable.Find(DB::Account().level.value());
}

// Needs a row for this combination in the lock table, as its limits are read straight from it.
Limits LockLimits(int gametype, int subType, int channel) {
    const Ref<GameLockTable> lock = Utils::GetGameLockData(gametype, subType, channel);
    return {lock->minBet, lock->maxBet};
}

Limits BlackjackLimits(int channel) {
    if (channel != kStandardChannel) return LockLimits(kBlackjack, kBlackjackSubType, channel);
    return {MyLevel()->BJMultiMinBetMoney, MyLevel()->BJMultiMaxBetMoney};
}

Limits BaccaratLimits(int channel) {
    if (channel != kStandardChannel) return LockLimits(kBaccarat, kBaccaratSubType, channel);
    return {MyLevel()->BAMinBetMoney, MyLevel()->BAMaxBetMoney};
}

Limits SlotLimits(int range, int channel) {
    // For slots, the betting range serves as the lock table's subType.
    if (channel != kStandardChannel) return LockLimits(kSlot, range, channel);
    if (range == kLowerRange) return {MyLevel()->slot_MinBetting, MyLevel()->slot_MaxBetting};
    return {MyLevel()->slot_MinBetting2, MyLevel()->slot_MaxBetting2};
}

Limits TournamentLimits() {
    const Ref<TournamentGameInfo> game = DB::Packet().slotTournamentInfo.value()->FindGameInfo();
    // Fever changes only the upper limit; the lower one stays the same.
    const bool isFever = Utils::GetCurrentTournamentState() == TOURNAMENT_GAME_STATE::FEVER;
    // The channel is the one chosen for the tournament, not the ClickChannel that
    // GetCurrentChannel uses. Channel 1 and unknown values take the default case.
    switch (ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL) {
        case 4: return {game->vvip_bet_min, isFever ? game->vvip_bet_fever : game->vvip_bet_max};
        case 3: return {game->vip_bet_min, isFever ? game->vip_bet_fever : game->vip_bet_max};
        case 2: return {game->high_bet_min, isFever ? game->high_bet_fever : game->high_bet_max};
        default: return {game->bet_min, isFever ? game->bet_fever : game->bet_max};
    }
}

Limits SlotRoomLimits(bool isJackPot, int range) {
    const Ref<EnterSlotRoomAck> room = DB::Packet().enterSlotRoomAck.value();
    // The order decides where several cases hold: a tournament room goes before a jackpot, and a
    // jackpot before a matched couple.
    if (room && room->m_bTournament) return TournamentLimits();
    // A jackpot uses the standard limits of the lower range, whatever range was passed in.
    if (isJackPot) return SlotLimits(kLowerRange, kStandardChannel);
    if (DB::Game().matchingSlot.value()) {
        const Ref<CoupleTable> couple = DB::Table().CoupleTable.Find(DB::Account().SlotMatchingIndex.value());
        return {couple->bet_min, couple->bet_max};
    }
    const Ref<GameLockTable> entered = DB::Game().enterGameLockTableInfo.value();
    // The grade of the entered row is the channel. Without such a row both limits are zero, so no
    // positive bet gets through the filter.
    return entered ? SlotLimits(range, entered->grade) : Limits();
}

// Reads the minimums of the tournament as a whole, whereas TournamentLimits reads those of the
// game being played. An unknown channel gives 0.
BigInteger TournamentMinBet(int channel) {
    const Ref<SLOT_TOURNAMENT_INFO> tournament = DB::Packet().slotTournamentInfo.value();
    switch (channel) {
        case 1: return tournament->m_iMinBet;
        case 2: return tournament->m_iHighMinBet;
        case 3: return tournament->m_iVipMinBet;
        case 4: return tournament->m_iVVipMinBet;
        default: return 0;
    }
}

BigInteger MinBet(int gameType, int gameNumber, int channel, SLOT_ENTER_TYPE type) {
    if (gameType == kBlackjack) return BlackjackLimits(channel).min;
    if (gameType == kBaccarat) return BaccaratLimits(channel).min;
    if (gameType != kSlot) return 0;
    if (type == SLOT_ENTER_TYPE::TOURNAMENT) return TournamentMinBet(channel);
    // Only here does gameNumber matter: the machine's row tells which betting range applies.
    return SlotLimits(DB::Table().slotGames[gameNumber]->BettingRangeType, channel).min;
}

std::vector<BigInteger> BetsOfRange(int range) {
    std::vector<BigInteger> bets;
    // Another range gives an empty list, which makes GetSlotBaseBet return 0.
    if (range != kLowerRange && range != kUpperRange) return bets;
    const auto& table = DB::Table().slotBets;
    // The table holds both ranges one after the other. With 40 rows, range 1 is rows 0 to 19 and
    // range 2 is rows 20 to 39; with an odd count the last row is left out.
    const int half = table.count() / 2;
    for (int i = 0; i < half; ++i) bets.push_back(table[range == kUpperRange ? half + i : i]->slotBet);
    return bets;
}

void ShowTooFewChips() {
    MainScene::instance()->ShowMessageBox(Utils::GetTableText("MINBET_LOWER_CHIP_ERR"),
                                          Utils::GetTableText("BUTTON_OK"));
}

}  // namespace

Ref<GameLockTable> Utils::GetGameLockData(int gametype, int subType, int grade) {
    for (const Ref<GameLockTable>& lock : DB::Table().gameLockTableTemp.items()) {
        if (lock->gametype == gametype && lock->subType == subType && lock->grade == grade) return lock;
    }
    return nullptr;
}

Ref<GameLockTable> Utils::GetGameLockInfo(int gametype, int /*gameid*/, int channel) {
    const auto byLevel = DB::Table().gameLockTable.value();
    if (!byLevel) return nullptr;
    const int grade = channel == 0 ? kStandardChannel : channel;
    // The locks are grouped by level, so the match from the first group in the map's order wins.
    for (const auto& [level, locks] : *byLevel) {
        for (const Ref<GameLockTable>& lock : *locks) {
            if (lock->gametype == gametype && lock->grade == grade) return lock;
        }
    }
    return nullptr;
}

Ref<SlotButtonInfo> Utils::GetSlotButtonInfo(int gameid) {
    for (const Ref<SlotButtonInfo>& button : DB::Table().slotButtonInfos.items()) {
        if (button->slotNumber == gameid) return button;
    }
    return nullptr;
}

Ref<TableMegaSpin> Utils::GetMegaSpinTableInfo(int gameID) {
    return DB::Table().dic_megaspin.Find(gameID);
}

int Utils::GetGameUnlockLevel(const Ref<GameLockTable>& lock) {
    return lock->unlockLevel;
}

std::string Utils::GetGameName(int gametype, int gameid) {
    switch (gametype) {
        case kBlackjack:
            return GetTableText(gameid == kSingleBlackjack ? "GAME_NAME_SINGLE_BLACKJACK"
                                                           : "GAME_NAME_MULTY_BLACKJACK");
        case kSlot: return DB::Table().slotGames[gameid]->name_ENG;
        case kBaccarat: return GetTableText("GAME_NAME_BACCARAT");
        default: return {};
    }
}

int Utils::getCoupleSlotGameNo() {
    const auto& couples = DB::Table().CoupleTable;
    SubjectValue<int>& index = DB::Account().SlotMatchingIndex;
    // Takes the couples to be numbered from 1 to count() without gaps. The correction is written
    // to the account itself, so later readers see it too.
    if (index.value() < 1 || index.value() > couples.count()) index.set_value(1);
    return couples.Find(index.value())->gameno;
}

TOURNAMENT_GAME_STATE Utils::GetCurrentTournamentState() {
    using enum TOURNAMENT_GAME_STATE;
    const Ref<SLOT_TOURNAMENT_INFO> tournament = DB::Packet().slotTournamentInfo.value();
    // This time includes the tournament zone, so the three times in the packet must be on the same
    // footing.
    const int now = UTCTimer::instance().tournamentServerTime();
    if (now < tournament->m_tStartTime) return WAIT;
    if (now >= tournament->m_tEndTime) return END;
    // Each phase includes its first second. With start 1000, fever 1600 and end 1800, 999 is WAIT,
    // 1000 is PLAY, 1600 is FEVER and 1800 is END.
    return now < tournament->m_tFeverTime ? PLAY : FEVER;
}

int Utils::GetCurrentChannel() {
    // A reference, so the grade stored below stays in ClickChannel and later calls no longer look
    // at the room. With no channel picked, a room must have been entered.
    int& channel = ChannelChoice::ClickChannel;
    if (channel == 0) channel = DB::Game().enterGameLockTableInfo.value()->grade;
    return channel;
}

BigInteger Utils::GetBlackJackMinBet(int channel) {
    return BlackjackLimits(channel).min;
}

BigInteger Utils::GetBlackJackMaxBet(int channel) {
    return BlackjackLimits(channel).max;
}

BigInteger Utils::GetBaccaratMinBet(int channel) {
    return BaccaratLimits(channel).min;
}

BigInteger Utils::GetBaccaratMaxBet(int channel) {
    return BaccaratLimits(channel).max;
}

bool Utils::CheckMinBet(int gameType, int gameNumber, int channel, SLOT_ENTER_TYPE type) {
    if (DB::Account().balance.value() > MinBet(gameType, gameNumber, channel, type)) return true;
    ShowTooFewChips();
    return false;
}

bool Utils::BlackJackBetLimitCheck() {
    const BigInteger balance = DB::Account().balance.value();
    // A negative balance passes without a message. The minimum is that of the current channel.
    if (balance >= GetBlackJackMinBet() || balance < 0) return true;
    ShowTooFewChips();
    return false;
}

std::vector<BigInteger> Utils::GetSlotBetMoneyList(bool isInfinite, bool isJackPot, int bettingRangeType) {
    // An infinite list is always built from the lower range, and bettingRangeType is ignored.
    std::vector<BigInteger> bets = BetsOfRange(isInfinite ? kLowerRange : bettingRangeType);
    if (isInfinite) {
        const auto tooHigh = [](const BigInteger& bet) { return bet > kHighestInfiniteBet; };
        // Cuts everything from the first bet above the cap, which relies on the table being in
        // ascending order. If none is too high, nothing is removed.
        bets.erase(std::ranges::find_if(bets, tooHigh), bets.end());
    } else if (!bets.empty()) {
        const Limits limits = SlotRoomLimits(isJackPot, bettingRangeType);
        // Both limits are inclusive.
        std::erase_if(bets, [&](const BigInteger& bet) { return bet < limits.min || bet > limits.max; });
    }
    return bets;
}

BigInteger Utils::GetSlotBaseBet(bool isJackPot, int bettingRangeType) {
    const std::vector<BigInteger> offered = GetSlotBetMoneyList(false, isJackPot, bettingRangeType);
    if (offered.empty()) return 0;

    const BigInteger balance = DB::Account().balance.value();
    const std::vector<BigInteger> bets = BetsOfRange(bettingRangeType);
    BigInteger base;
    for (const BigInteger& bet : bets) {
        // Ends with the highest bet up to a hundredth of the balance. With bets of 100, 500, 1000
        // and 5000 and a balance of 120,000, the bound is 1200 and the base becomes 1000. This too
        // needs ascending order.
        if (bet > balance / 100) break;
        base = bet;
    }
    // The list cannot be empty here, because the offered bets were filtered from the same range.
    if (base <= 0 && isJackPot) base = bets.front();

    // The base was chosen without regard to the room's limits, so it may not be on offer.
    if (std::ranges::find(offered, base) != offered.end()) return base;
    // The highest offered bet if the balance exceeds it, else the lowest. With 5000 and 10,000 on
    // offer, a balance of 120,000 gives 10,000 and one of 8000 gives 5000.
    return offered.back() < balance ? offered.back() : offered.front();
}
