/*
 * Runs the rounds of the slot machines as a chain of stages. Spin takes the bet or a free spin,
 * Draw fills the round, and the client's end requests lead to FinishStage, which books the stage's
 * win and picks the next stage. Once the round is between cycles, EndCycle pays what the free
 * spins gathered and starts the round afresh. The handlers share the Round of the player's
 * SlotSeat, whose stage decides which request is accepted, and code for single machines joins in
 * through the raised events.
 */
#include "standin/slot/play.h"

#include "net/game/slot_features.h"
#include "standin/account/experience.h"
#include "standin/slot/bonus_results.h"

namespace standin {
namespace {

using enum SLOT_STATE;
using SpinResult = SpinReelAck::QZMMPacketResultType;

// In multiples of the bet: big, mega and the top tier.
constexpr int kWinTiers[] = {5, 10, 20};

void TellRoom(const SlotSeat& seat, SLOT_RESULT result) {
    CLGSSlotUserResultBr news;
    news.m_usn = seat.account.usn;
    news.m_byResultType = static_cast<uint8_t>(result);
    seat.room.Broadcast(news, &seat.account);
}

void TellRoomOfWin(const SlotSeat& seat, const BigInteger& win, SLOT_RESULT lowestTier) {
    // The tiers ascend and so must the results from lowestTier on: a win of 12 bets reaches 5 and
    // 10, and the count of 2 gives the result after the lowest.
    const auto reached =
        std::ranges::count_if(kWinTiers, [&](int times) { return win >= seat.round.bet * times; });
    if (reached > 0) TellRoom(seat, static_cast<SLOT_RESULT>(static_cast<int>(lowestTier) + reached - 1));
}

void Pay(const SlotSeat& seat, const BigInteger& amount, std::string reason) {
    if (amount == 0) return;
    seat.account.Credit(Currency::Chips, amount, std::move(reason));
    seat.round.paid += amount;
    Raise(SlotWinPaid{seat, amount});
}

// The client credits a win when it has shown it, so the account does too: they then agree after a restart.
void Book(const SlotSeat& seat, const BigInteger& win, std::string reason) {
    if (seat.round.isFree)
        seat.round.pending += win;
    else
        Pay(seat, win, std::move(reason));
}

void EndCycle(const SlotSeat& seat) {
    Round& round = seat.round;
    // Paid before the notice is filled, since Pay adds it to round.paid, the total shown.
    Pay(seat, round.pending, "free spins");
    const Earnings earned = EarnFromBet(seat.account, round.staked);

    SlotGameResultNT notice;
    notice.m_ResultSlotGame.m_iTotalWinMoney = round.paid.ToString();
    notice.m_ResultSlotGame.m_iAddComp = earned.comps.ToString();
    notice.m_ResultSlotGame.m_iAddExp = earned.exp;
    seat.session.Send(notice);
    if (earned.levelUp) seat.room.Broadcast(*earned.levelUp);

    // Read before the reset below clears the scatters.
    const bool wonForAll = seat.machine.sharesFreeSpins && round.scatters >= Outcome::kTrigger;
    Round next;
    next.place = round.place;
    next.bet = round.bet;
    next.gauge = round.gauge;
    // Only place, bet and gauge outlive the cycle; the stake, the sums and the rest return to
    // their defaults.
    round = next;
    // Raised after the reset, which would otherwise wipe free spins that a listener adds.
    Raise(CycleEnded{seat, wonForAll ? seat.machine.freeSpinCount : 0});
}

void Draw(const SlotSeat& seat, const std::optional<SpinWish>& wish) {
    Round& round = seat.round;
    const Machine& machine = seat.machine;
    RandomSource& random = seat.session.casino.random;
    // Zero stands for no symbol yet, so one already drawn or picked lasts through the series.
    const auto pickMainSymbol = [&] {
        if (round.mainIndex == 0) round.mainIndex = machine.DrawMainIndex(random);
    };

    if (round.isFree) pickMainSymbol();
    const SpinMode mode{round.isFree, round.mainIndex};
    std::optional<Outcome> outcome = wish ? Fulfil(*wish, machine, random, mode) : std::nullopt;
    if (!outcome) outcome = machine.Draw(random, mode);

    round.keys = outcome->keys;
    round.multipliers.clear();
    round.win = machine.Win(*outcome, round.bet);
    round.multiplier = outcome->multiplier;
    round.scatters = outcome->scatters;
    if (outcome->winsBonus() || outcome->winsExtendBonus()) {
        // The first kind of bonus goes before the extended one when a spin wins both.
        const int variant = outcome->winsBonus() ? 0 : 1;
        const BonusDraw draw{seat.room.kind.machine, round.bet, variant, round.keys,
                             wish ? wish->wheelValue : std::nullopt};
        // Faces named by the wish skip the table, and a table that gives no result leaves the
        // faces to the machine's wheels.
        const std::optional<RESULT_SLOT_BONUS> drawn =
            wish && !wish->faces.empty() ? std::nullopt
                                         : DrawBonusResult(seat.session.casino.tables, draw, random);
        if (drawn) {
            round.TakeBonus(*drawn);
        } else {
            round.bonusFaces = wish && !wish->faces.empty() ? wish->faces : machine.DrawWheels(random);
        }
        round.bonusVariant = variant;
    }
    // Shared free spins are not added here: EndCycle passes their count on in CycleEnded.
    if (!outcome->winsFreeSpins() || machine.sharesFreeSpins) return;
    if (machine.choiceCounts.empty()) {
        round.freeSpinsLeft += machine.freeSpinCount;
        pickMainSymbol();
    } else if (round.isFree) {
        // A series that wins again gets the picked option's count once more: with counts of 15 and
        // 10, mainIndex 2 adds 10. The clamp keeps an index out of range inside the list.
        round.freeSpinsLeft +=
            machine.choiceCounts.at(std::clamp(round.mainIndex, 1, int(machine.choiceCounts.size())) - 1);
    } else {
        // One free spin stands for the count until the player's pick arrives with it.
        round.freeSpinsLeft += 1;
        round.awaitsPick = true;
    }
}

// The pick counts from 1. One that the machine does not offer is taken as its first option.
void TakePick(Round& round, const Machine& machine, int pick) {
    const int options = std::ssize(machine.choiceCounts);
    if (pick < 1 || pick > options) pick = 1;
    round.mainIndex = pick;
    // Takes back the one that stood in: 1 left and a pick worth 12 make 1 + 12 - 1 = 12.
    round.freeSpinsLeft += machine.choiceCounts.at(pick - 1) - 1;
    round.awaitsPick = false;
}

SpinReelAck Spin(Session& session, const SpinReelReq& request) {
    const auto seat = SlotSeat::Of(session);
    if (!seat) return Refusal<SpinReelAck>(SpinResult::RET_SPIN_REEL_ACK_ERR_NOT_IN_ROOM);
    Round& round = seat->round;
    // Until the last stage has been ended its win is not booked, and a new draw would overwrite
    // it.
    if (round.stage != eSLOT_STATE_WAIT)
        return Refusal<SpinReelAck>(SpinResult::RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN);

    // Before the listeners, which may give a picked game a count of its own.
    if (round.awaitsPick) TakePick(round, seat->machine, request.bySelectFreeSpinIndex);
    SpinResult refusal = SpinResult::SUCCESS;
    std::optional<SpinWish> wish = TakeWish(seat->account);
    Raise(SpinRequested{*seat, refusal, wish, request.bySelectFreeSpinIndex});
    // Checked before the debit, so a refused spin costs nothing.
    if (refusal != SpinResult::SUCCESS) return Refusal<SpinReelAck>(refusal);

    // Worked out after the pick and the listeners, as both can change the free spins left.
    round.isFree = round.freeSpinsLeft > 0;
    if (round.isFree)
        --round.freeSpinsLeft;
    else if (seat->account.Debit(Currency::Chips, round.bet, "slot bet"))
        round.staked = round.bet;
    else
        return Refusal<SpinReelAck>(SpinResult::RET_SPIN_REEL_ACK_ERR_NOT_ENOUGH_MONEY);

    Draw(*seat, wish);
    round.stage = eSLOT_STATE_SPIN;
    // Raised before the reply is filled, so that it shows what the listeners change in the round.
    Raise(SpinDrawn{*seat});
    SpinReelAck reply;
    reply.m_ResultSlotReel = round.DescribeSpin();
    reply.m_ResultSlotReel.m_bIsFreeSpin |= round.isMarkedFree;
    return reply;
}

void AnswerSpin(Session& session, const SpinReelReq& request) {
    // Sent here rather than returned, because SpinAnswered must follow the reply.
    const SpinReelAck reply = Spin(session, request);
    session.Send(reply);
    if (reply.m_Result != SpinResult::SUCCESS) return;
    if (const auto seat = SlotSeat::Of(session)) Raise(SpinAnswered{*seat});
}

// One body for the three end requests: each names the stage that it may end and the refusal for
// any other, so a request out of turn books nothing.
template <class Reply, SLOT_STATE stage, auto notInThatStage>
void EndStage(Session& session) {
    const auto seat = SlotSeat::Of(session);
    if (!seat || seat->round.stage != stage) return session.Send(Refusal<Reply>(notInThatStage));
    session.Send(Reply());
    FinishStage(*seat);
}

CLGSRespinStartAck StartRespin(Session& session) {
    using Reply = CLGSRespinStartAck;
    const auto seat = SlotSeat::Of(session);
    if (!seat || seat->round.stage != eSLOT_STATE_RESPIN)
        return Refusal<Reply>(Reply::QZMMPacketResultType::RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN);
    Reply reply;
    reply.m_ResultRespin = seat->round.DescribeRespin();
    return reply;
}

SlotBonusGameStartAck StartBonus(Session& session) {
    using Reply = SlotBonusGameStartAck;
    const auto seat = SlotSeat::Of(session);
    if (!seat || seat->round.stage != eSLOT_STATE_BONUSGAME)
        return Refusal<Reply>(
            Reply::QZMMPacketResultType::RET_SLOT_BONUSGAME_START_ACK_ERR_CAN_NOT_BONUSGAME);
    Reply reply;
    reply.m_ResultSlotBonus = seat->round.DescribeBonus();
    return reply;
}

// The client takes up the winnings of a series only from a spin that it has yet to show, so a series that was
// left between two spins goes back to the last of them.
void ResumeSeries(Round& round, const Machine& machine, RandomSource& random) {
    if (round.isFree) {
        round.stage = eSLOT_STATE_SPIN;
        // FinishStage will book this win again when the replayed spin ends: 500 pending with a
        // last win of 200 becomes 300 now and 500 then.
        round.pending -= round.win;
    } else {
        // The win of a paid spin was credited when it was booked, so the resumed round must not
        // show it again.
        round.win = 0;
        // Free spins added after a reset wait in a round without keys, and the reply needs some to
        // show.
        if (round.keys.empty()) round.keys = machine.Draw(random, {}).keys;
    }
}

void FillPlayEntry(Account& account, EnterSlotRoomAck& reply) {
    const RoomKind& room = account.casino.State<Rooms>().RoomOf(account)->kind;
    Round& round = Round::Of(account, room);
    if (round.isBetweenCycles()) return;
    // Any other stage is still open and resumes as it stands.
    if (round.stage == eSLOT_STATE_WAIT)
        ResumeSeries(round, Machine::Of(account.casino, room.machine), account.casino.random);

    reply.m_byState = static_cast<uint8_t>(round.stage);
    reply.m_iSavedPendingMoney = round.pending.ToString();
    reply.m_ResultSlotReel = round.DescribeSpin();
    reply.m_ResultSlotBonus = round.DescribeBonus();
    reply.m_ResultSlotRespin = round.DescribeRespin();
    reply.m_ResultSlotJackpot.m_byJackpotType = round.jackpotType;
    reply.m_ResultSlotJackpot.m_iJackpotMoney = round.jackpotWin.ToString();
}

constexpr auto kNotSpinning = SLotSpinEndAck::QZMMPacketResultType::RET_SLOT_SPIN_END_ACK_ERR_NOT_SPIN_STATE;
constexpr auto kNotRespinning =
    CLGSRespinEndAck::QZMMPacketResultType::RET_SLOT_SPIN_END_ACK_ERR_NOT_SPIN_STATE;
constexpr auto kNotInBonus =
    SlotBonusGameEndAck::QZMMPacketResultType::RET_SLOT_BONUSGAME_END_ERR_NOT_BONUSGAME_STATE;

const Handlers kPlayHandlers{
    On<SpinReelReq>(AnswerSpin),
    On<SLotSpinEndReq>(EndStage<SLotSpinEndAck, eSLOT_STATE_SPIN, kNotSpinning>),
    On<SlotBonusGameStartReq>(StartBonus),
    On<CLGSRespinStartReq>(StartRespin),
    On<CLGSRespinEndReq>(EndStage<CLGSRespinEndAck, eSLOT_STATE_RESPIN, kNotRespinning>),
    On<SlotBonusGameEndReq>(EndStage<SlotBonusGameEndAck, eSLOT_STATE_BONUSGAME, kNotInBonus>),
    Accepts<CLGSAutoSpinOffReq>(),
    Fills<EnterSlotRoomAck>(FillPlayEntry),
};

}  // namespace

// Takes no bet, sets no stage and raises no event; the caller does these.
void DrawSpin(const SlotSeat& seat, const std::optional<SpinWish>& wish) {
    Draw(seat, wish);
}

std::optional<SlotSeat> SlotSeat::Of(Session& session) {
    Account& account = session.account();
    Room* room = session.casino.State<Rooms>().RoomOf(account);
    if (!room || room->kind.game != GAME_TYPE::eGAME_TYPE_SLOT) return std::nullopt;
    return SlotSeat{session, account, *room, Machine::Of(session.casino, room->kind.machine),
                    Round::Of(account, room->kind)};
}

void FinishStage(const SlotSeat& seat) {
    Round& round = seat.round;
    if (round.stage == eSLOT_STATE_SPIN) {
        Book(seat, round.win, "slot win");
        TellRoomOfWin(seat, round.win, SLOT_RESULT::eSLOT_RESULT_BIG_WIN);
        if (round.scatters >= Outcome::kTrigger) TellRoom(seat, SLOT_RESULT::eSLOT_RESULT_FREESPIN);
    } else if (round.stage == eSLOT_STATE_JACKPOT) {
        // Exchanged for zero, so that the jackpot is booked once and not shown again on a later
        // entry.
        Book(seat, std::exchange(round.jackpotWin, 0), "jackpot");
        round.jackpotType = 0;
    } else if (round.stage == eSLOT_STATE_BONUSGAME) {
        Book(seat, round.bonusWin(), "slot bonus");
        if (!round.bonusTypes.empty() && round.bonusTypes.front() == Machine::kBonusFreeSpins)
            round.freeSpinsLeft += seat.machine.bonusFreeSpinCount;
        TellRoomOfWin(seat, round.bonusWin(), SLOT_RESULT::eSLOT_RESULT_BIG_BONUS);
        // Last, since the win and the types above are read from the bonus.
        round.ClearBonus();
    } else if (round.stage == eSLOT_STATE_RESPIN) {
        Book(seat, std::exchange(round.respinWin, 0), "slot respin");
        round.respinKeys.clear();
        round.respinMultiple = 0;
    }

    // Each stage has cleared its own mark above, so a spin with a jackpot and a bonus goes from
    // spin to jackpot to bonus to wait, one end at a time.
    round.stage = round.jackpotType != 0 ? eSLOT_STATE_JACKPOT
                  : round.hasBonus()     ? eSLOT_STATE_BONUSGAME
                  : round.hasRespin()    ? eSLOT_STATE_RESPIN
                                         : eSLOT_STATE_WAIT;
    // Before the check for the end of the cycle, so that free spins added by a listener keep it
    // going.
    Raise(StageFinished{seat});
    if (round.isBetweenCycles()) EndCycle(seat);
}

}  // namespace standin
