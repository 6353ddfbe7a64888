/*
 * Sells and plays spins bought with gems. BuyWithGems prices the product with MegaSpinOf, has
 * StartMegaSpin play it, and takes the gems only after that has worked. StartMegaSpin swaps the
 * round's bet for the offer's and draws a spin that starts free spins. The player's own bet waits
 * in the session's MegaSpinPlay until GiveTheBetBack, which listens to drawn spins, sees the last
 * free one.
 */
#include "standin/slot/mega_spin.h"

#include <array>

#include "net/game/slot.h"
#include "net/lobby/store.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/slot/play.h"

namespace standin {
namespace {

constexpr int kPercent = 100;
const BigInteger kGreatestBet = BigInteger::Parse("10000000000000");

// The numbered columns belong together: select 1 reads Gem2, MegaBuff2 and Chip2.
struct MegaSpinRow {
    static constexpr std::string_view kTable = "Slot Megaspin Info";
    int GameNO = 0;
    int Gem1 = 0, Gem2 = 0, Gem3 = 0;
    int MegaBuff1 = 0, MegaBuff2 = 0, MegaBuff3 = 0;
    int64_t Chip1 = 0, Chip2 = 0, Chip3 = 0;
    JSON_FIELDS(GameNO, Gem1, Gem2, Gem3, MegaBuff1, MegaBuff2, MegaBuff3, Chip1, Chip2, Chip3)
};

struct MegaSpinBetRow {
    static constexpr std::string_view kTable = "SlotBetTable";
    BigInteger _slotBet;
    JSON_FIELDS(_slotBet)
};

struct TierRow {
    static constexpr std::string_view kTable = "TierTable";
    int tier_level = 0;
    int _buyChips = 0;
    JSON_FIELDS(tier_level, _buyChips)
};

// For as long as the game connection lasts.
struct MegaSpinPlay {
    // ownBet means something only while this is true.
    bool isRunning = false;
    BigInteger ownBet;
};

// The bet of the table nearest to the amount, the greater of two as near; never below the smallest.
BigInteger NearestBet(Tables& tables, const BigInteger& amount) {
    if (amount > kGreatestBet) return kGreatestBet;
    // The rows must stand in ascending order, since the first bet above the amount is compared
    // only with the row before it.
    const std::vector<MegaSpinBetRow>& bets = tables.Rows<MegaSpinBetRow>();
    for (size_t i = 0; i < bets.size(); ++i) {
        const BigInteger& bet = bets[i]._slotBet;
        if (bet <= amount) continue;
        if (i == 0) return bet;
        const BigInteger& below = bets[i - 1]._slotBet;
        // With bets of 100 and 200, 140 gives 100 (40 against 60) and 150 gives 200, as a tie is
        // not less.
        return amount - below < bet - amount ? below : bet;
    }
    // An amount at or above the last bet, or an empty table, comes back as it is.
    return amount;
}

void AnnounceBet(Session& session, const BigInteger& bet) {
    CLGSChangeSlotBetMoney notice;
    notice.m_iTotalBet = bet.ToString();
    session.Send(notice);
}

// With the last free spin, as the client waits for the bet at the end of its free spins.
void GiveTheBetBack(const SpinDrawn& spin) {
    MegaSpinPlay& play = spin.seat.session.State<MegaSpinPlay>();
    Round& round = spin.seat.round;
    // Spin has already counted this spin off and Draw has added what it won, so zero left means
    // that no free spin follows. The spin that starts the series is not free and passes by.
    if (!play.isRunning || !round.isFree || round.freeSpinsLeft > 0) return;
    play.isRunning = false;
    round.bet = play.ownBet;
    AnnounceBet(spin.seat.session, play.ownBet);
}

CLLSBuyMegaSpinFromGemAck BuyWithGems(Session& session, const CLLSBuyMegaSpinFromGemReq& request) {
    using enum CLLSBuyMegaSpinFromGemAck::ResultType;
    Account& account = session.account();
    const std::optional<MegaSpinOffer> offer = MegaSpinOf(account, request.m_byGameNO, request.m_bySelect);
    if (!offer) return Refusal<CLLSBuyMegaSpinFromGemAck>(INVALID);
    if (account.Balance(Currency::Gems) < BigInteger(offer->gems))
        return Refusal<CLLSBuyMegaSpinFromGemAck>(NOT_ENOUGH_GEM);
    // Started before the debit, so a player who is not at the machine between two spins loses no
    // gems.
    if (!StartMegaSpin(account, request.m_byGameNO, request.m_bySelect))
        return Refusal<CLLSBuyMegaSpinFromGemAck>(INVALID);
    // Checked above, so the debit cannot fail.
    [[maybe_unused]] const bool paid = account.Debit(Currency::Gems, BigInteger(offer->gems), "mega spin");
    CLLSBuyMegaSpinFromGemAck reply;
    reply.m_iAddMoney = "0";
    reply.own_gem = account.Balance(Currency::Gems).ToInt64();
    return reply;
}

const Handlers kMegaSpinHandlers{
    On<CLLSBuyMegaSpinFromGemReq>(BuyWithGems),
    When<SpinDrawn>(GiveTheBetBack),
};

}  // namespace

std::optional<MegaSpinOffer> MegaSpinOf(Account& account, int gameNo, int select) {
    Tables& tables = account.casino.tables;
    const MegaSpinRow* row =
        tables.Find<MegaSpinRow>([&](const MegaSpinRow& r) { return r.GameNO == gameNo; });
    if (!row || select < 0 || select > 2) return std::nullopt;
    const std::array gems{row->Gem1, row->Gem2, row->Gem3};
    const std::array buffs{row->MegaBuff1, row->MegaBuff2, row->MegaBuff3};
    const std::array chips{BigInteger(row->Chip1), BigInteger(row->Chip2), BigInteger(row->Chip3)};
    const int tier = account.State<Profile>().tier;
    const TierRow* tierRow = tables.Find<TierRow>([tier](const TierRow& r) { return r.tier_level == tier; });
    const int tierPercent = tierRow ? tierRow->_buyChips : kPercent;
    // The payment bonus stays at 100 percent here.
    const BigInteger amount = chips.at(select) * BigInteger(tierPercent) / BigInteger(kPercent) *
                              BigInteger(buffs.at(select)) / BigInteger(kPercent);
    return MegaSpinOffer{gems.at(select), NearestBet(tables, amount)};
}

bool StartMegaSpin(Account& account, int gameNo, int select) {
    Session* session = account.casino.SessionOf(account.usn, Server::Game);
    const std::optional<SlotSeat> seat = session ? SlotSeat::Of(*session) : std::nullopt;
    if (gameNo == 0 && seat) gameNo = seat->room.kind.machine;
    const std::optional<MegaSpinOffer> offer = MegaSpinOf(account, gameNo, select);
    if (!seat || !offer || seat->room.kind.machine != gameNo || !seat->round.isBetweenCycles()) return false;

    Round& round = seat->round;
    session->State<MegaSpinPlay>() = {.isRunning = true, .ownBet = round.bet};
    round.bet = offer->bet;
    // Draw must take this as a paid spin, so that a machine with a choice of free spins waits for
    // the pick instead of adding to a running series.
    round.isFree = false;
    // Nothing was staked in chips, so EndCycle works out the earnings from a bet of zero.
    round.staked = 0;
    DrawSpin(*seat, FreeSpins());
    // The spin only starts the free spins, and the room shows none of it: what its scatters pay is not paid.
    round.win = 0;
    round.stage = SLOT_STATE::eSLOT_STATE_SPIN;
    Raise(SpinDrawn{*seat});
    AnnounceBet(*session, offer->bet);
    SpinReelAck spin;
    spin.m_ResultSlotReel = round.DescribeSpin();
    session->Send(spin);
    return true;
}

}  // namespace standin
