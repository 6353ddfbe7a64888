/*
 * Keeps one jackpot pool for each grade and lets players and house bots win them. A pool stores no
 * amount: its worth follows from the time of its last hit, so a hit only has to move that time. A
 * player's hit is fixed when the spin is drawn, shown when the jackpot stage starts, and announced
 * to others when that stage ends. The pools' times are written to the database after each hit and
 * read back at the start.
 */
#include "standin/slot/jackpot.h"

#include "net/game/slot_features.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/core/handlers.h"
#include "standin/slot/play.h"
#include "standin/slot/tutorial.h"

namespace standin {
namespace {

struct Grade {
    int seed;     // in ten-thousandths of the bet,
    int perPlay;  // as the client's estimate has them
    int odds;     // of a paid spin
    int housePlaysPerSecond;
    int secondsBetweenHouseHits;
};

// From Mini, which is 1, to Vorin. Together they pay back about 3 % of what is bet.
constexpr Grade kGrades[] = {
    {20'000, 35, 250, 1, 7 * 60},           {35'000, 41, 700, 1, 13 * 60},
    {110'000, 63, 2'500, 1, 23 * 60},       {550'000, 11, 15'000, 8, 37 * 60},
    {22'000'000, 3, 600'000, 400, 53 * 60},
};
constexpr int kTopGrade = std::size(kGrades);
constexpr int kPartsOfABet = 10'000;
constexpr int kHouseBet = 1'000'000;

const Grade& GradeOf(int grade) {
    // Grades outside the table are held to its ends, so 0 reads the first entry.
    return kGrades[std::clamp(grade, 1, kTopGrade) - 1];
}

// Slot rooms hear of every hit, and the lobby of the top grade's. The winner knows already.
void Announce(Account& winner, int grade, const BigInteger& amount) {
    HIT_JACKPOT_INFO hit;
    hit.m_usn = winner.usn;
    hit.m_byJackpotType = grade;
    hit.m_iJackpotMoney = amount.ToString();
    hit.m_szNickName = winner.State<Profile>().nickname;

    CLGSSlotHitJackPotBr inRooms;
    inRooms.m_HitJackpotInfo = hit;
    CLLSSlotHitJackPotBr inLobby;
    inLobby.m_HitJackpotInfo = hit;
    for (const auto& session : winner.casino.Sessions(Server::Game)) {
        // The login test comes first, before the session's account is compared with the winner's.
        if (session->isLoggedIn() && &session->account() != &winner && SlotSeat::Of(*session))
            session->Send(inRooms);
    }
    if (grade != kTopGrade) return;
    for (const auto& session : winner.casino.Sessions(Server::Lobby)) {
        if (session->isLoggedIn() && &session->account() != &winner) session->Send(inLobby);
    }
}

// Where each pool stands, kept with the accounts so that a restart of the servers loses no pool.
struct KeptPool {
    int grade = 0;
    int64_t lastHit = 0;
    int64_t nextHouseHit = 0;
    JSON_FIELDS(grade, lastHit, nextHouseHit)
};

struct KeptPools {
    std::vector<KeptPool> pools;
    JSON_FIELDS(pools)
};

// Harmless to run at each start, since an existing table is kept.
constexpr const char* kPoolsSchema =
    "CREATE TABLE IF NOT EXISTS house (name TEXT PRIMARY KEY, json TEXT NOT NULL)";
constexpr std::string_view kPoolsName = "jackpotPools";

// The house feeds the pools at a steady pace, and its bots hit each of them on a schedule.
class Pools {
public:
    explicit Pools(Casino& casino) : casino_(casino) {
        // The table has to exist before Load queries it.
        casino.database.ExecuteScript(kPoolsSchema);
        for (const KeptPool& kept : Load().pools) {
            // Entries for grades that the table above does not have are dropped.
            if (kept.grade < 1 || kept.grade > kTopGrade) continue;
            lastHits_[kept.grade] = kept.lastHit;
            nextHouseHits_[kept.grade] = kept.nextHouseHit;
        }
        for (int grade = 1; grade <= kTopGrade; ++grade) {
            const int period = GradeOf(grade).secondsBetweenHouseHits;
            // A pool without kept times starts in the middle of its period: the first grade, with
            // 420 seconds, counts as hit 210 seconds ago and is due in 210.
            if (!lastHits_.contains(grade) || !nextHouseHits_.contains(grade)) {
                lastHits_[grade] = casino.now() - period / 2;
                nextHouseHits_[grade] = casino.now() + period / 2;
            }
            // The hits that the house would have made while the servers were stopped.
            while (nextHouseHits_[grade] <= casino.now()) {
                // A player may have hit the pool after the house's time had come, and the later of
                // the two hits is the one that counts.
                lastHits_[grade] = std::max(lastHits_[grade], nextHouseHits_[grade]);
                // Whole periods are added, so the schedule keeps its rhythm: a hit due 1000
                // seconds ago with a period of 420 moves on three times and is next due in 260.
                nextHouseHits_[grade] += period;
            }
            // By now the next hit lies in the future, so the delay is above zero.
            ScheduleHouseHit(grade);
        }
        Save();
    }

    // A clock set back behind the last hit counts no plays until it has caught up: a pool never falls below
    // its seed, nor does a hit pay less.
    int64_t PlayCount(int grade) {
        // The top grade gains 400 plays a second, so a minute after its last hit the count is
        // 24,000.
        return std::max<int64_t>(0, casino_.now() - lastHits_[grade]) * GradeOf(grade).housePlaysPerSecond;
    }

    // What the pool is worth at that bet. It then starts afresh.
    BigInteger Hit(int grade, const BigInteger& bet) {
        // The plays have to be counted before the last hit is moved to now, or the pool would pay
        // its seed alone.
        const int64_t parts = GradeOf(grade).seed + GradeOf(grade).perPlay * PlayCount(grade);
        lastHits_[grade] = casino_.now();
        Save();
        // Multiplied first and divided last, so that a part of a bet is not lost early: 23,500
        // parts of a bet of 100 pay 235.
        return bet * parts / kPartsOfABet;
    }

private:
    void ScheduleHouseHit(int grade) {
        // The callback holds this object's address, so the pools have to live as long as their
        // timers.
        casino_.After(static_cast<double>(nextHouseHits_[grade] - casino_.now()), [this, grade] {
            // The next time is set before Hit is called, because Hit saves the pools and would
            // otherwise store the time that has just passed.
            nextHouseHits_[grade] += GradeOf(grade).secondsBetweenHouseHits;
            ScheduleHouseHit(grade);
            const std::vector<Account*> bots = Bots(casino_);
            // The bots take turns as winners. The counter is not saved, so the turns begin again
            // with each start.
            Announce(*bots.at(houseHits_++ % bots.size()), grade, Hit(grade, kHouseBet));
        });
    }

    KeptPools Load() {
        const auto rows = casino_.database.Query("SELECT json FROM house WHERE name = ?", {kPoolsName});
        // Without a row the list is empty, and the constructor gives each pool its starting times.
        return rows.empty() ? KeptPools()
                            : FromJson<KeptPools>(Json::Parse(rows[0][0].AsString(), kPoolsName));
    }

    void Save() {
        KeptPools kept;
        for (int grade = 1; grade <= kTopGrade; ++grade)
            kept.pools.push_back({grade, lastHits_[grade], nextHouseHits_[grade]});
        // All pools share one row under one name, so each save replaces the whole set.
        casino_.database.Execute("REPLACE INTO house VALUES (?, ?)", {kPoolsName, ToJson(kept).Dump()});
    }

    Casino& casino_;
    std::map<int, int64_t> lastHits_;
    std::map<int, int64_t> nextHouseHits_;
    size_t houseHits_ = 0;
};

// 0 for none.
int DrawGrade(const SlotSeat& seat) {
    JackpotLuck& luck = seat.account.State<JackpotLuck>();
    // Queued grades are used up one per spin, in order, and come before the test below, so they
    // also reach free spins and accounts that win nothing by chance.
    if (!luck.queued.empty()) {
        const int grade = luck.queued.front();
        luck.queued.erase(luck.queued.begin());
        return grade;
    }
    if (!luck.hitsByChance || seat.round.isFree) return 0;
    // The rarest grade is tried first and a hit ends the search, so a spin wins one jackpot at
    // most. The first grade is drawn only when the four above it have missed, and then comes up
    // once in 250.
    for (int grade = kTopGrade; grade > 0; --grade) {
        if (seat.session.casino.random.Range(0, GradeOf(grade).odds) == 0) return grade;
    }
    return 0;
}

void DrawJackpot(const SpinDrawn& spin) {
    // Leaving here keeps queued grades for a spin after the tutorial.
    if (IsInTutorial(spin.seat)) return;
    Round& round = spin.seat.round;
    round.jackpotType = DrawGrade(spin.seat);
    // The pool starts afresh at the draw and not when the player is shown the win, so a later hit
    // by someone else cannot change the amount kept in the round.
    if (round.jackpotType != 0)
        round.jackpotWin = spin.seat.session.casino.State<Pools>().Hit(round.jackpotType, round.bet);
}

std::optional<SlotSeat> SeatInJackpot(Session& session) {
    const auto seat = SlotSeat::Of(session);
    // Start and end requests both pass through here, so either is refused outside the jackpot
    // stage.
    return seat && seat->round.stage == SLOT_STATE::eSLOT_STATE_JACKPOT ? seat : std::nullopt;
}

SlotJackpotStartAck StartJackpot(Session& session) {
    using Reply = SlotJackpotStartAck;
    const auto seat = SeatInJackpot(session);
    if (!seat)
        return Refusal<Reply>(Reply::QZMMPacketResultType::RET_SLOT_JACKPOT_START_ACK_ERR_CAN_NOT_JACKPOT);
    Reply reply;
    // Only reports what the draw has fixed; asking again in the same stage gives the same reply.
    reply.m_ResultSlotJackpot.m_byJackpotType = seat->round.jackpotType;
    reply.m_ResultSlotJackpot.m_iJackpotMoney = seat->round.jackpotWin.ToString();
    return reply;
}

void EndJackpot(Session& session) {
    using Reply = SlotJackpotEndAck;
    const auto seat = SeatInJackpot(session);
    if (!seat)
        return session.Send(
            Refusal<Reply>(Reply::QZMMPacketResultType::RET_SLOT_JACKPOT_END_ERR_NOT_JACKPOT_STATE));
    session.Send(Reply());
    // Reads the type and the win from the round before the stage is finished.
    Announce(seat->account, seat->round.jackpotType, seat->round.jackpotWin);
    FinishStage(*seat);
}

void FillLoginOfJackpot(Account& account, CLLSLoginAck& reply) {
    // The reply carries the number of plays and no amount, as do the two play-count replies below.
    reply.m_iVorinJackpotPlayCount = account.casino.State<Pools>().PlayCount(kTopGrade);
}

CLLSGetJackpotPlayCountAck ShowPlayCount(Session& session) {
    CLLSGetJackpotPlayCountAck reply;
    reply.m_iJackpotPlayCountList = session.casino.State<Pools>().PlayCount(kTopGrade);
    return reply;
}

CLGSGetJackpotPlayCountListAck ListPlayCounts(Session& session) {
    CLGSGetJackpotPlayCountListAck reply;
    for (int grade = 1; grade <= kTopGrade; ++grade) {
        JACKPOT_PLAYCOUNT_INFO& count = reply.m_JackpotPlayCountList.emplace_back();
        count.m_byType = grade;
        count.m_iPlayCount = session.casino.State<Pools>().PlayCount(grade);
    }
    return reply;
}

void Season(const AccountSeasoned& seasoned) {
    // Only the draw by chance is switched off; queued grades still come.
    seasoned.account.State<JackpotLuck>().hitsByChance = false;
}

const Handlers kJackpotHandlers{
    When<AccountSeasoned>(Season),
    When<SpinDrawn>(DrawJackpot),
    Fills<CLLSLoginAck>(FillLoginOfJackpot),
    On<CLLSGetJackpotPlayCountReq>(ShowPlayCount),
    On<CLGSGetJackpotPlayCountListReq>(ListPlayCounts),
    On<SlotJackpotStartReq>(StartJackpot),
    On<SlotJackpotEndReq>(EndJackpot),
};

}  // namespace

}  // namespace standin
