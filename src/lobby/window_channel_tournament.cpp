/*
 * Fills the tournament picker and works out which channels a player may enter. UpdateSlotTChannel
 * starts a routine that shows bets and level locks, asks the server whether the player is bound to
 * a channel, and then either opens that one alone or applies the balance limits. Those limits and
 * FirstOpenTournamentChannel both rest on TournamentChannelsOpenToPlayer, so they agree. The
 * binding itself is held in static fields and in a stored string, which are compared before the
 * stored lock is believed.
 */
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "lobby/slot_play_counter.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/slots.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr std::string_view kBindingKey = "TOURNAMENT_CHANNEL_LOCK";
constexpr std::string_view kTooRich = "SLOT_CHANNEL_ERROR";
constexpr std::string_view kBoundElsewhere = "TOURNAMENT_CHANNEL_BLOCK";

Ref<SLOT_TOURNAMENT_INFO> Tournament() {
    return SlotPlayCounter::instance().GetCurrentTournamentSlotInfo();
}

void EnterTournament(int channel) {
    GameAccessControl::instance()->QuickEnter(GameAccessControl::kSlot, Tournament()->nGameNo, channel,
                                              SLOT_ENTER_TYPE::TOURNAMENT);
}

}  // namespace

void WINDOW_Channel::UpdateSlotTChannel(const Ref<SlotButtonInfo>& info) {
    Job::Make(coUpdateSlotTChannel(info));
}

// The Ref is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait.
Routine WINDOW_Channel::coUpdateSlotTChannel(Ref<SlotButtonInfo> info) {
    const int subType = DB::Table().slotGames[info->slotNumber]->BettingRangeType;
    // Held across the wait, so the reply is compared with the tournament that was asked about.
    const Ref<SLOT_TOURNAMENT_INFO> tournament = Tournament();
    ShowMachine(Title::Tournament, info, Utils::GetTableText(Localize::BUTTON_TOURNAMENT));
    channels_[0].ShowBets(tournament->m_iMinBet, tournament->m_iMaxBet);
    channels_[1].ShowBets(tournament->m_iHighMinBet, tournament->m_iHighMaxBet);
    channels_[2].ShowBets(tournament->m_iVipMinBet, tournament->m_iVipMaxBet);
    channels_[3].ShowBets(tournament->m_iVVipMinBet, tournament->m_iVVipMaxBet);
    // Level locks are set before the request, and the outcome of the reply is laid over them.
    UpdateLock(GameAccessControl::kSlot, subType);

    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSSlotTournamentUserInfoAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSSlotTournamentUserInfoReq>(tournament->nGameNo), reply);
    MainScene::instance()->SetActiveLoadingCircle(false);

    enter_ = &EnterTournament;
    // A failed request, a grade of 0 or another game's number all count as not bound, and the
    // balance limits apply.
    const bool isBound = reply->m_Result == CLLSSlotTournamentUserInfoAck::ResultType::SUCCESS &&
                         reply->m_byGameGrade != 0 && reply->m_nGameNo == tournament->nGameNo;
    if (isBound) {
        LockAllBut(reply->m_byGameGrade);
    } else {
        SetTournamentChannelLimitMoneyLock(subType);
    }
}

void WINDOW_Channel::LockAllBut(int channel) {
    for (int index = 0; index < kChannelCount; ++index) {
        // This overrides the level locks as well. Bound to channel 3, the player finds 1, 2 and 4
        // closed and 3 open, even if UpdateLock had just locked it.
        channels_[index].ShowLock(index + 1 != channel, "");
        channels_[index].ShowEntryLock(index + 1 != channel, kBoundElsewhere);
    }
}

// A channel turns away those who hold its entry limit or more, but every player is left one to play in.
WINDOW_Channel::TournamentChannels WINDOW_Channel::TournamentChannelsOpenToPlayer(int subType) {
    TournamentChannels open;
    for (int index = 0; index < kChannelCount; ++index) {
        const Ref<GameLockTable> row = Utils::GetGameLockData(GameAccessControl::kSlot, subType, index + 1);
        // A limit of 0 means none. Otherwise reaching it is enough: with a limit of 1,000, a
        // balance of 1,000 is turned away and 999 is let in.
        open.isTooRich[index] =
            row->EnterLimitMoney != 0 && DB::Account().balance.value() >= row->EnterLimitMoney;
        open.isUnlocked[index] = DB::Account().level.value() >= row->unlockLevel;
        if (!open.isUnlocked[index]) continue;
        // The loop goes upwards, so the last unlocked index stays. It remains 0 when none is
        // unlocked.
        open.highestUnlocked = index;
        open.hasChoice |= !open.isTooRich[index];
    }
    return open;
}

void WINDOW_Channel::SetTournamentChannelLimitMoneyLock(int subType) {
    const TournamentChannels open = TournamentChannelsOpenToPlayer(subType);
    for (int index = 0; index < kChannelCount; ++index) {
        // With no choice left, the highest unlocked channel is the one kept open. If channels 1 to
        // 3 are unlocked but all too rich, the index is 2: the first two get the entry lock,
        // channel 3 does not, and channel 4 keeps its level lock.
        channels_[index].ShowEntryLock(open.hasChoice ? open.isTooRich[index] : index < open.highestUnlocked,
                                       kTooRich);
    }
    // Matters when no level is reached at all: the index is then 0, and channel 1 is opened
    // regardless.
    if (!open.hasChoice) channels_[open.highestUnlocked].ShowLock(false, "");
}

int WINDOW_Channel::FirstOpenTournamentChannel(int machine) {
    // The table is keyed by a byte, so a machine number must lie within 0 to 255 to keep its
    // meaning.
    const auto number = static_cast<uint8_t>(machine);
    if (!DB::Table().slotGames.ContainsKey(number)) return 0;
    const TournamentChannels open =
        TournamentChannelsOpenToPlayer(DB::Table().slotGames[number]->BettingRangeType);
    for (int index = 0; index < kChannelCount; ++index) {
        if (open.isUnlocked[index] && !open.isTooRich[index]) return index + 1;
    }
    // The same fallback as in the picker, which keeps this channel free of locks.
    return open.highestUnlocked + 1;
}

void WINDOW_Channel::SetCurrentTournamentGame(int index, int game_no, int channel, bool is_lock) {
    s_CURRENT_TOURNAMENT_GAME_INDEX = index;
    s_CURRENT_TOURNAMENT_GAME_NUMBER = game_no;
    s_CURRENT_TOURNAMENT_GAME_LOCK = is_lock;
    // Index 2, game 15, channel 3, locked, for user 77 is stored as "2_15_3_1_77".
    // GetCurrentTournamentGame reads the parts by position, so the order must stay the same in
    // both.
    StoredSettings::SetString(kBindingKey, Format("{0}_{1}_{2}_{3}_{4}", index, game_no, channel,
                                                  is_lock ? 1 : 0, DB::Account().usn.value()));
}

void WINDOW_Channel::GetCurrentTournamentGame() {
    const std::vector<std::string> parts = Split(StoredSettings::GetString(kBindingKey), '_');
    const auto part = [&](size_t index) {
        // Missing or unreadable parts count as 0 instead of failing.
        return index < parts.size() ? TryParseInt64(parts[index]).value_or(0) : 0;
    };
    const bool agrees = part(0) == s_CURRENT_TOURNAMENT_GAME_INDEX &&
                        part(1) == s_CURRENT_TOURNAMENT_GAME_NUMBER &&
                        part(2) == ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL;
    if (agrees && part(4) == DB::Account().usn.value()) {
        // Only the lock flag is taken from storage; the other parts merely have to match what is
        // already in memory.
        s_CURRENT_TOURNAMENT_GAME_LOCK = part(3) > 0;
    } else {
        // This clears the static fields and also overwrites the stored string, now under the
        // present account.
        SetCurrentTournamentGame(0, 0, 0, false);
    }
}
