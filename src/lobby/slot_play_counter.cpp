/*
 * Picks the recommended, favourite and tournament machines, and keeps the current tournament
 * record in DB::Packet. InitSlotTournamentInfo fetches that record at login and publishes a new
 * object, while SetNextSlotTournamentInfo later overwrites the same object. In both cases the
 * server supplies the index and times, and the local table supplies the machine and bet limits.
 * The daily position among the new machines lives in the stored settings, so it survives a
 * restart.
 */
#include "lobby/slot_play_counter.h"

#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "hud/proc_favorite.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/slot_enums.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "platform/core/calendar.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr std::string_view kUpdateDayKey = "SLOT_RECOMMENDED_UPDATE_DAY";
constexpr std::string_view kPositionKey = "SLOT_RECOMMENDED_NUMBER";
// Stands in for the recommendation when no machine is marked new, and for the favourite when the
// player has none.
constexpr int kFallbackMachine = static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL);

// Matches the row's own index field, not its position in the table. An unknown index yields the
// first row, so callers can use the result without a null check as long as the table has rows.
Ref<TournamentGameInfo> TournamentRow(int index) {
    const auto& rows = DB::Table().TournamentGameInfo;
    for (const Ref<TournamentGameInfo>& row : rows.items()) {
        if (row->index == index) return row;
    }
    return rows[0];
}

// The index is kept as given even when TournamentRow falls back to the first row; the game number
// and bets then come from that row.
SLOT_TOURNAMENT_INFO MakeTournament(int index, int start, int end, int fever) {
    const Ref<TournamentGameInfo> row = TournamentRow(index);
    return {
        .m_Index = index,
        .nGameNo = row->gameno,
        .m_tStartTime = start,
        .m_tEndTime = end,
        .m_tFeverTime = fever,
        .m_iMinBet = row->bet_min,
        .m_iMaxBet = row->bet_max,
        .m_iFeverMaxBet = row->bet_fever,
        .m_iHighMinBet = row->high_bet_min,
        .m_iHighMaxBet = row->high_bet_max,
        .m_iHighFeverMaxBet = row->high_bet_fever,
        .m_iVipMinBet = row->vip_bet_min,
        .m_iVipMaxBet = row->vip_bet_max,
        .m_iVipFeverMaxBet = row->vip_bet_fever,
        .m_iVVipMinBet = row->vvip_bet_min,
        .m_iVVipMaxBet = row->vvip_bet_max,
        .m_iVVipFeverMaxBet = row->vvip_bet_fever,
    };
}

}  // namespace

SlotPlayCounter::SlotPlayCounter() : favoritesOf_(DB::Account().usn.value()) {
    // The new machines are gathered once, in table order. The stored position counts within this
    // list, so a different order or content changes which machine it points to.
    for (const Ref<SlotButtonInfo>& row : DB::Table().slotButtonInfos.items()) {
        if (row->newslot == SlotButtonInfo::kNew) newMachines_.push_back(row->slotNumber);
    }
    ProcFavorite::Load(favoritesOf_);
}

int SlotPlayCounter::GetRecommendedSlotNumber() {
    if (newMachines_.empty()) return kFallbackMachine;
    const int stored = StoredSettings::GetInt(kPositionKey);
    int position = stored;
    // The day is saved before the position is worked out, so further calls on the same day find it
    // equal and return the same machine.
    if (const std::string today = GetDaysToString(); StoredSettings::GetString(kUpdateDayKey) != today) {
        StoredSettings::SetString(kUpdateDayKey, today);
        ++position;
    }
    // Wraps at the end and also catches a stored position that no longer fits. With 3 new machines
    // and 2 stored, a new day gives 3, which becomes 0. With a single machine, 0 goes to 1 and
    // back to 0, and nothing is written.
    if (position < 0 || position >= std::ssize(newMachines_)) position = 0;
    if (position != stored) StoredSettings::SetInt(kPositionKey, position);
    return newMachines_[position];
}

Ref<SlotButtonInfo> SlotPlayCounter::GetRecommendedSlot() {
    return Utils::GetSlotButtonInfo(GetRecommendedSlotNumber());
}

// Translates the login's index into a game number through CoupleTable. Callers must handle null,
// which is the result when the table has no such row.
Ref<SlotButtonInfo> SlotPlayCounter::GetServerRecommendedSlot() {
    const auto row = DB::Table().CoupleTable.Find(DB::Packet().cllsLoginAck.value()->m_bySlotRecommendIndex);
    return row ? Utils::GetSlotButtonInfo(row->gameno) : nullptr;
}

std::string SlotPlayCounter::GetDaysToString() {
    const DateTime today = Calendar::LocalNow();
    return Format("{0}{1}{2}", today.year(), today.month(), today.day());
}

int SlotPlayCounter::GetFavoriteSlotNumber() const {
    const int favorite = ProcFavorite::GetFavoriteSlotId();
    return favorite != 0 ? favorite : kFallbackMachine;
}

Ref<SlotButtonInfo> SlotPlayCounter::GetFavoriteSlot() const {
    return Utils::GetSlotButtonInfo(GetFavoriteSlotNumber());
}

Routine SlotPlayCounter::InitSlotTournamentInfo() {
    // Another player may have logged in on this device.
    const int64_t usn = DB::Account().usn.value();
    // The exchange stores the new player and returns the former one, so the favourites are loaded
    // again just when the player has changed.
    if (std::exchange(favoritesOf_, usn) != usn) ProcFavorite::Load(usn);

    const auto reply = New<CLLSGetSlotTournamentInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetSlotTournamentInfoReq>(), reply);
    // The reply object is passed along with the request and is read after the wait. Setting a new
    // value here is what separates this from the in-place change below.
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        MakeTournament(reply->m_byIndex, reply->m_tStartTime, reply->m_tEndTime, reply->m_tFeverStartTime)));
}

Ref<SLOT_TOURNAMENT_INFO> SlotPlayCounter::SetNextSlotTournamentInfo(int table_index, int game_no,
                                                                     int start_time, int end_time,
                                                                     int fever_time) {
    const Ref<SLOT_TOURNAMENT_INFO> current = GetCurrentTournamentSlotInfo();
    // A broadcast may come during the login, which is about to ask for itself.
    if (!current) return nullptr;
    *current = MakeTournament(table_index, start_time, end_time, fever_time);
    // A mismatch is merely logged; the record keeps the table's machine.
    if (current->nGameNo != game_no)
        Debug::LogFormat("====> CHECK!!  SetNextSlotTournamentInfo : {0}", table_index);
    // The caller gets the shared record itself, so code already holding it sees the new tournament
    // too.
    return current;
}

Ref<SLOT_TOURNAMENT_INFO> SlotPlayCounter::GetCurrentTournamentSlotInfo() const {
    return DB::Packet().slotTournamentInfo.value();
}

Ref<TournamentGameInfo> SlotPlayCounter::GetCurrentTournamentGameInfo() const {
    return GetCurrentTournamentSlotInfo()->FindGameInfo();
}

Ref<SlotButtonInfo> SlotPlayCounter::GetTournamentSlot() const {
    const Ref<SlotButtonInfo> machine = Utils::GetSlotButtonInfo(GetCurrentTournamentSlotInfo()->nGameNo);
    return machine ? machine : DB::Table().slotButtonInfos[0];
}
