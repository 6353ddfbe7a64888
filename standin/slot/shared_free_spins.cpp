/*
 * Hands out free spins that one player's win brings to everybody in the room. Each game session
 * holds a queue of owed gifts, and only its front is announced: first as waiting, then as started.
 * The first spin between cycles after the start turns that gift into the round's free spins and
 * has the next one announced. The end of the cycle takes the mark off the seat, and leaving the
 * room moves what is still owed into the stored round.
 */
#include "standin/slot/shared_free_spins.h"

#include <deque>

#include "net/game/slot_features.h"
#include "standin/rooms/entry.h"
#include "standin/slot/play.h"

namespace standin {
namespace {

using enum SOCIAL_FREE_SPIN_STATE;

// Longer than a request takes to arrive: a spin that crossed the announcement is still a paid one.
constexpr double kSecondsUntilStart = 2;

// A client holds one announcement at a time, so a player hears only of the first gift that is owed.
struct SharedGifts {
    std::deque<CLGSSocialSlotStateBR> owed;
    bool hasStarted = false;  // the first of them
    bool isPlaying = false;
};

// The queue can be empty by the time the delayed call arrives, as when the player has left the
// room meanwhile. Announcing the wait also resets hasStarted, so a new front cannot begin on its
// predecessor's start.
void Tell(Session& session, SOCIAL_FREE_SPIN_STATE state) {
    SharedGifts& gifts = session.State<SharedGifts>();
    if (gifts.owed.empty()) return;
    gifts.hasStarted = state == eSOCIAL_FREE_SPIN_STATE_START;
    gifts.owed.front().m_bySocialSlotState = static_cast<uint8_t>(state);
    session.Send(gifts.owed.front());
}

void AnnounceFirstGift(Session& session) {
    Tell(session, eSOCIAL_FREE_SPIN_STATE_WAIT);
    session.After(kSecondsUntilStart, [](Session& later) { Tell(later, eSOCIAL_FREE_SPIN_STATE_START); });
}

void MarkSeat(const SlotSeat& seat, bool isPlaying) {
    // Only a change is broadcast. Every cycle's end comes through here, also those that had no
    // gift.
    if (std::exchange(seat.session.State<SharedGifts>().isPlaying, isPlaying) == isPlaying) return;
    CLGSSlotSocialFreeSpinActiveBr mark;
    mark.usn = seat.account.usn;
    mark.isActive = isPlaying;
    seat.room.Broadcast(mark);
}

void BeginGift(const SpinRequested& request) {
    const SlotSeat& seat = request.seat;
    SharedGifts& gifts = seat.session.State<SharedGifts>();
    // The order of the tests matters: a spin within a cycle must not use up hasStarted, or the
    // gift would never begin.
    if (!seat.round.isBetweenCycles() || !std::exchange(gifts.hasStarted, false)) return;
    // Nothing is overwritten, as between cycles the count is 0. The gift must leave the queue
    // before the next announcement, which reads the front.
    seat.round.freeSpinsLeft = gifts.owed.front().m_nFreeSpinCount;
    gifts.owed.pop_front();
    MarkSeat(seat, true);
    if (!gifts.owed.empty()) AnnounceFirstGift(seat.session);
}

void EndGiftCycle(const CycleEnded& cycle) {
    MarkSeat(cycle.seat, false);
    if (cycle.sharedFreeSpins > 0) ShareFreeSpins(cycle.seat.room, cycle.seat.account, cycle.sharedFreeSpins);
}

// They wait as an unfinished series, unless a paid spin is unfinished too.
void KeepForNextVisit(const LeavingRoom& leaving) {
    // Emptying the state first also leaves a pending start with nothing to announce. The counts
    // add up: gifts of 10 and 5 on top of 3 spins left make 18.
    const SharedGifts gifts = std::exchange(leaving.session.State<SharedGifts>(), {});
    for (const CLGSSocialSlotStateBR& gift : gifts.owed) {
        Round& round = Round::Of(leaving.session.account(), leaving.room.kind);
        if (round.isFree || round.stage == SLOT_STATE::eSLOT_STATE_WAIT)
            round.freeSpinsLeft += gift.m_nFreeSpinCount;
    }
}

void FillMember(Account& account, GAME_ROOM_MEMBER& member) {
    Session* session = account.casino.SessionOf(account.usn, Server::Game);
    member.m_isSocialFreeSpinActive = session && session->State<SharedGifts>().isPlaying;
}

const Handlers kSharedFreeSpinsHandlers{
    When<SpinRequested>(BeginGift),
    When<CycleEnded>(EndGiftCycle),
    When<LeavingRoom>(KeepForNextVisit),
    Fills<GAME_ROOM_MEMBER>(FillMember),
};

}  // namespace

void ShareFreeSpins(Room& room, Account& giver, int count) {
    const auto member = giver.Describe<GAME_ROOM_MEMBER>();
    CLGSSocialSlotStateBR gift;
    gift.m_USN = giver.usn;
    gift.m_nFreeSpinCount = count;
    gift.m_szNickName = member.m_szNickName;
    gift.m_CharInfo = member.m_CharInfo;

    // The giver is not left out. A seat that is empty, or whose account has no game session, is
    // passed over.
    for (const Account* seated : room.seats) {
        Session* session = seated ? room.casino.SessionOf(seated->usn, Server::Game) : nullptr;
        if (!session) continue;
        auto& owed = session->State<SharedGifts>().owed;
        owed.push_back(gift);
        // A longer queue already has its front announced, and BeginGift comes to this gift in its
        // turn.
        if (owed.size() == 1) AnnounceFirstGift(*session);
    }
}

}  // namespace standin
