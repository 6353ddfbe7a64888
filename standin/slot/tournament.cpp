#include "net/game/tournament.h"

#include "net/lobby/slots.h"
#include "standin/rooms/entry.h"
#include "standin/slot/play.h"
#include "standin/slot/tournament_prize.h"
#include "standin/slot/tournament_standings.h"

namespace standin {
namespace {

using enum SLOT_TOURNAMENT_STATE;
using Ranking = TournamentStandings::Ranking;

// The client's clock is within a second or so of ours.
constexpr int kGraceSeconds = 2;
// After the end. The client shows the result at thirty at the latest.
constexpr int kEarliestSettlement = 10;
constexpr int kLatestSettlement = 25;
constexpr int kListedLeaders = 10;
constexpr int kPoppedLeaders = 4;
constexpr int kResultRows = 12;
// After the end. The client tells the player a minute after the end that what was left went to the inbox.
constexpr int kCollectSeconds = 60;

struct Contest : TournamentStandings {
    using TournamentStandings::TournamentStandings;

    SLOT_TOURNAMENT_STATE state = eSLOT_TOURNAMENT_STATE_NONE;
    std::map<int, Ranking> results;  // by grade, once it has been settled
};

// The contest that a game session's room plays. It stays with the player who lingers after the end.
struct Seat {
    std::shared_ptr<Contest> contest;
    int grade = 0;
};

// The contests that have not been settled yet, by their start.
struct Contests {
    std::map<int32_t, std::shared_ptr<Contest>> open;
    bool isTicking = false;
};

bool IsTournament(const RoomKind& kind) {
    return kind.type == GAME_ROOM_TYPE::eGAME_ROOM_TYPE_TOURNAMENT;
}

std::shared_ptr<Contest> CurrentContest(Casino& casino) {
    const Tournament tournament = CurrentTournament(casino);
    std::shared_ptr<Contest>& contest = casino.State<Contests>().open[tournament.start];
    if (!contest) contest = std::make_shared<Contest>(casino, tournament);
    return contest;
}

// 0 for a player who is not ranked in the current tournament.
int BoundGrade(Account& account) {
    const auto& entrants = CurrentContest(account.casino)->entrants;
    const auto found = entrants.find(account.usn);
    return found == entrants.end() ? 0 : found->second.grade;
}

std::vector<Session*> SeatedAt(Casino& casino, const Contest& contest) {
    std::vector<Session*> seated;
    for (const auto& session : casino.Sessions(Server::Game)) {
        if (session->isLoggedIn() && session->State<Seat>().contest.get() == &contest)
            seated.push_back(session.get());
    }
    return seated;
}

void SendState(Session& session, SLOT_TOURNAMENT_STATE state) {
    CLGSSlotTournamentStateBr news;
    news.byState = static_cast<uint8_t>(state);
    session.Send(news);
}

void MoveTo(Casino& casino, Contest& contest, SLOT_TOURNAMENT_STATE state) {
    if (contest.state >= state) return;
    contest.state = state;
    for (Session* session : SeatedAt(casino, contest)) SendState(*session, state);
}

Ranking RankingOf(const Contest& contest, int grade) {
    const auto settled = contest.results.find(grade);
    return settled == contest.results.end() ? contest.Rank(grade) : settled->second;
}

// 0 for none.
int RankOf(const Ranking& ranking, int64_t usn) {
    const auto found = std::ranges::find(ranking, usn, &SLOT_TOURNAMENT_RANK_USER_INFO::m_iUsn);
    return found == ranking.end() ? 0 : found->nRankNo;
}

// So many leaders, the player, and those within `reach` ranks of the player.
Ranking Excerpt(Ranking ranking, int leaders, int64_t usn, int reach) {
    const int own = RankOf(ranking, usn);
    // A leader is followed by as many others as anybody else has around them.
    const int middle = own == 0 ? 0 : std::max(own, leaders + reach + (reach > 0));
    std::erase_if(ranking, [&](const auto& entry) {
        return entry.nRankNo > leaders && std::abs(entry.nRankNo - middle) > reach;
    });
    return ranking;
}

template <class Message>
void SendResult(Session& session, const Contest& contest, int grade) {
    Message message;
    message.m_nGameNo = contest.tournament.machine;
    message.m_ResultRankList = Excerpt(RankingOf(contest, grade), kResultRows - 1, session.account().usn, 0);
    session.Send(message);
}

void Settle(Casino& casino, Contest& contest) {
    for (const auto& [usn, entrant] : contest.entrants) {
        const Ranking& result = contest.results[entrant.grade] = RankingOf(contest, entrant.grade);
        const MoneyText& prize = result.at(RankOf(result, usn) - 1).m_iRewardMoney;
        Session* game = casino.SessionOf(usn, Server::Game);
        // Only the tournament's room offers the prize to be taken; anywhere else it is told to be in the
        // inbox.
        const bool isSeated = game && game->State<Seat>().contest.get() == &contest;
        AwardTournamentPrize(*casino.accounts.Find(usn), BigInteger::TryParse(prize).value_or(0),
                             isSeated ? contest.tournament.end + kCollectSeconds : casino.now());

        if (game) {
            SendResult<CLGSSlotTournamentResultInfoBr>(*game, contest, entrant.grade);
        } else if (Session* lobby = casino.SessionOf(usn, Server::Lobby)) {
            SendResult<CLLSSlotTournamentResultNt>(*lobby, contest, entrant.grade);
        }
    }
    MoveTo(casino, contest, eSLOT_TOURNAMENT_STATE_CLEAR);
}

// From the end on, the next tournament is the one that is named and entered, so it is announced then: a
// client that still held the last one would be refused its machine until the results.
void AnnounceNext(Casino& casino) {
    for (const auto& session : casino.Sessions(Server::Lobby)) {
        if (session->isLoggedIn())
            session->Send(Announcement<CLLSSlotTournamentIndexUpdateBR>(CurrentTournament(casino)));
    }
}

void Advance(Casino& casino, Contest& contest) {
    const int32_t now = casino.now();
    const Tournament& times = contest.tournament;
    if (now >= times.start) MoveTo(casino, contest, eSLOT_TOURNAMENT_STATE_START);
    if (now >= times.feverStart) MoveTo(casino, contest, eSLOT_TOURNAMENT_STATE_FEVER_PLAY);
    if (now < times.end) return;
    const bool isEnding = contest.state < eSLOT_TOURNAMENT_STATE_END;
    MoveTo(casino, contest, eSLOT_TOURNAMENT_STATE_END);
    MoveTo(casino, contest, eSLOT_TOURNAMENT_STATE_CALCURATE);
    if (isEnding) AnnounceNext(casino);

    const bool isAnySpinning = std::ranges::any_of(
        SeatedAt(casino, contest), [](Session* session) { return IsStillSpinning(session->account()); });
    if (now >= times.end + (isAnySpinning ? kLatestSettlement : kEarliestSettlement)) Settle(casino, contest);
}

void Tick(Casino& casino) {
    casino.After(1, [&casino] { Tick(casino); });
    CurrentContest(casino);
    auto& open = casino.State<Contests>().open;
    for (const auto& [start, contest] : open) Advance(casino, *contest);
    std::erase_if(open,
                  [](const auto& entry) { return entry.second->state == eSLOT_TOURNAMENT_STATE_CLEAR; });
    for (const auto& session : casino.Sessions(Server::Lobby)) {
        if (session->isLoggedIn()) MailOverdueTournamentPrize(session->account());
    }
}

void StartTicking(const SessionOpened& event) {
    Casino& casino = event.session.casino;
    if (!std::exchange(casino.State<Contests>().isTicking, true)) Tick(casino);
}

void CheckEntry(const EntryRequested& event) {
    if (!IsTournament(event.kind)) return;
    if (event.kind.machine != CurrentTournament(event.account.casino).machine) {
        event.refusal = EntryError::Invalid;
    } else if (const int bound = BoundGrade(event.account); bound != 0 && bound != event.kind.grade) {
        event.refusal = EntryError::BoundElsewhere;
    }
}

void TakeSeat(const RoomEntered& event) {
    if (IsTournament(event.room.kind))
        event.session.State<Seat>() = {CurrentContest(event.room.casino), event.room.kind.grade};
}

void LeaveSeat(const LeavingRoom& event) {
    event.session.State<Seat>() = {};
}

void SetLimits(const SettingBetLimits& event) {
    if (!IsTournament(event.room)) return;
    const Tournament tournament = CurrentTournament(event.casino);
    const bool isFever = event.casino.now() >= tournament.feverStart;
    event.limits = tournament.Limits(event.casino, event.room.grade, isFever);
}

// Free spins that have been won are played out.
void CheckSpin(const SpinRequested& event) {
    using enum SpinReelAck::QZMMPacketResultType;
    const auto& contest = event.seat.session.State<Seat>().contest;
    if (!contest || event.seat.round.freeSpinsLeft > 0) return;
    const int32_t now = event.seat.session.casino.now();
    if (now < contest->tournament.start - kGraceSeconds) event.refusal = RET_SPIN_REEL_ACK_ERR_CAN_NOT_SPIN;
    if (now > contest->tournament.end + kGraceSeconds) event.refusal = RET_SPIN_REEL_ACK_ERR_TOURNAMENT_CALC;
}

void Score(const SlotWinPaid& event) {
    const Seat& seat = event.seat.session.State<Seat>();
    if (!seat.contest || seat.contest->state == eSLOT_TOURNAMENT_STATE_CLEAR) return;
    auto& entrant = seat.contest->entrants[event.seat.account.usn];
    entrant.grade = seat.grade;
    entrant.won += event.amount;
}

CLGSGetSlotTournamentRankNoAck ShowRank(Session& session) {
    using Reply = CLGSGetSlotTournamentRankNoAck;
    const Seat& seat = session.State<Seat>();
    if (!seat.contest)
        return Refusal<Reply>(Reply::QZMMPacketResultType::RET_GET_SLOT_TOURNAMENT_RANKNO_ERR_INVALID);
    Reply reply;
    reply.nRankNo = RankOf(RankingOf(*seat.contest, seat.grade), session.account().usn);
    return reply;
}

CLGSGetSlotTournamentRankInfoAck ShowRanking(Session& session,
                                             const CLGSGetSlotTournamentRankInfoReq& request) {
    using Reply = CLGSGetSlotTournamentRankInfoAck;
    const Seat& seat = session.State<Seat>();
    if (!seat.contest)
        return Refusal<Reply>(Reply::QZMMPacketResultType::RET_GET_SLOT_TOURNAMENT_RANK_INFO_ERR_INVALID);
    // A client whose room was still loading at the end has missed the broadcast, and would wait for ever.
    if (seat.contest->state >= eSLOT_TOURNAMENT_STATE_END) SendState(session, eSLOT_TOURNAMENT_STATE_END);

    const bool wantsNeighbours = request.m_bySelectTopRank != 0;
    Reply reply;
    reply.m_iPoolMoney = seat.contest->Pool(seat.grade).ToString();
    reply.m_RankInfo =
        Excerpt(RankingOf(*seat.contest, seat.grade), wantsNeighbours ? kPoppedLeaders : kListedLeaders,
                session.account().usn, wantsNeighbours ? 1 : 0);
    return reply;
}

CLLSSlotTournamentUserInfoAck ShowBinding(Session& session) {
    CLLSSlotTournamentUserInfoAck reply;
    reply.m_nGameNo = CurrentTournament(session.casino).machine;
    reply.m_byGameGrade = BoundGrade(session.account());
    return reply;
}

const Handlers kTournamentHandlers{
    When<SessionOpened>(StartTicking),
    When<EntryRequested>(CheckEntry),
    When<RoomEntered>(TakeSeat),
    When<LeavingRoom>(LeaveSeat),
    When<SettingBetLimits>(SetLimits),
    When<SpinRequested>(CheckSpin),
    When<SlotWinPaid>(Score),
    On<CLGSGetSlotTournamentRankNoReq>(ShowRank),
    On<CLGSGetSlotTournamentRankInfoReq>(ShowRanking),
    On<CLLSSlotTournamentUserInfoReq>(ShowBinding),
};

}  // namespace
}  // namespace standin
