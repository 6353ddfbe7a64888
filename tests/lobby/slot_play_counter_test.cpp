/*
 * Checks what the lobby remembers between runs: spins per machine, the slot recommended for the
 * day, the next tournament and the tournament channel a player is bound to. The tests move a
 * pinned calendar from day to day and compare the text in the stored settings with what the
 * counters answer. Loading again stands for a restart, since it drops whatever was not yet saved.
 */
#include "lobby/slot_play_counter.h"

#include "hud/proc_favorite.h"
#include "lobby/window_channel.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "platform/core/calendar.h"
#include "platform/io/stored_settings.h"
#include "support/tables.h"
#include "support/tour.h"

namespace {

class SlotPlayCounterTest : public Tour {
protected:
    SlotPlayCounterTest() { SetDay(5); }

    // Noon of a day in January 2024. Without the pin, the stored dates and the week's limit would
    // depend on the day the test runs.
    static void SetDay(int day) { Calendar::Pin(DateTime(2024, 1, day, 12)); }
    // The 7 at the end is the player number given to ProcFavorite::Load.
    static std::string Stored() { return StoredSettings::GetString("FavoriteSlot_7"); }

    static void Spin(uint8_t machine, int count) {
        for (int i = 0; i < count; ++i) ProcFavorite::Spin(machine);
    }
};

TEST_F(SlotPlayCounterTest, SpinsAreSavedInBatchesAndForgottenAfterAWeek) {
    ProcFavorite::Load(7);
    Spin(17, 30);
    EXPECT_EQ(Stored(), "");
    SetDay(6);
    // The 31st spin, also the first on a new day, writes out both days at once. The 30 before it
    // were only in memory.
    Spin(3, 1);
    EXPECT_EQ(Stored(), R"({"20240105":{"17":30},"20240106":{"3":1}})");

    // Brings machine 3 to 30, level with 17. These 29 spins are not saved, so the Load below finds
    // just one for machine 3 and 17 leads again.
    Spin(3, 29);
    EXPECT_EQ(ProcFavorite::GetFavoriteSlotId(), 3) << "the lower number wins a tie";
    SetDay(11);
    ProcFavorite::Load(7);
    EXPECT_EQ(ProcFavorite::GetFavoriteSlotId(), 17);
    // On the 11th the spins of the 5th are six days old and still count. On the 12th they are
    // seven days old, and Save drops them.
    SetDay(12);
    ProcFavorite::Save();
    EXPECT_EQ(Stored(), R"({"20240106":{"3":1}})");
}

TEST_F(SlotPlayCounterTest, DamagedCountsDoNoHarm) {
    // The pinned day is the 5th. Machine 200 is passed over despite its 50 spins, a count written
    // as text is still read, and the entry for the 6th lies in the future and is ignored. Keys
    // that are not numbers give 0 even though 9 stands beside them.
    const std::pair<std::string_view, int> cases[] = {
        {"rubbish", 0},
        {"[1]", 0},
        {R"({"20240105":4})", 0},
        {R"({"20240105":{"x":1,"y":2,"9":1}})", 0},
        {R"({"20240105":{"200":50,"9":"2"}})", 9},
        {R"({"20240106":{"4":50},"20240105":{"9":1}})", 9},
    };
    for (const auto& [text, favorite] : cases) {
        StoredSettings::SetString("FavoriteSlot_7", text);
        ProcFavorite::Load(7);
        EXPECT_EQ(ProcFavorite::GetFavoriteSlotId(), favorite) << text;
    }
}

TEST_F(SlotPlayCounterTest, TheRecommendationMovesOnOnceADay) {
    LoadRealTables();
    for (const auto& row : DB::Table().slotButtonInfos.items())
        row->newslot = row->slotNumber >= 5 && row->slotNumber <= 7;
    // Collected in table order, which need not be the order of the slot numbers.
    std::vector<int> order;
    for (const auto& row : DB::Table().slotButtonInfos.items()) {
        if (row->newslot == 1) order.push_back(row->slotNumber);
    }
    SlotPlayCounter& counter = SlotPlayCounter::instance();
    // Asking twice on the 5th gives the same slot, the 6th moves on by one, and the 7th wraps
    // round from the last of the three to the first.
    for (const auto [day, position] : {std::pair{5, 1}, {5, 1}, {6, 2}, {7, 0}}) {
        SetDay(day);
        EXPECT_EQ(counter.GetRecommendedSlotNumber(), order.at(position));
    }
    // Year, month and day without padding: 2024, 1, 7.
    EXPECT_EQ(StoredSettings::GetString("SLOT_RECOMMENDED_UPDATE_DAY"), "202417");
    // Slot 40 is not among the new ones, so the answer falls back to the first of them.
    StoredSettings::SetInt("SLOT_RECOMMENDED_NUMBER", 40);
    EXPECT_EQ(counter.GetRecommendedSlotNumber(), order[0]);
    EXPECT_EQ(counter.GetFavoriteSlot()->slotNumber, 2);
}

TEST_F(SlotPlayCounterTest, TheTournamentTableWinsOverTheServer) {
    LoadRealTables();
    const auto current = New<SLOT_TOURNAMENT_INFO>();
    DB::Packet().slotTournamentInfo.set_value(current);
    // The end time comes before the fever time here, hence 30 before 20. The game number 42 is
    // overruled by the table's first row.
    SlotPlayCounter::instance().SetNextSlotTournamentInfo(99, 42, 10, 30, 20);

    const Ref<TournamentGameInfo> first = DB::Table().TournamentGameInfo[0];
    EXPECT_EQ(current->m_Index, 99);
    EXPECT_EQ(current->nGameNo, first->gameno);
    EXPECT_EQ(current->m_iVVipFeverMaxBet, first->vvip_bet_fever);
    EXPECT_EQ(std::tuple(current->m_tStartTime, current->m_tFeverTime, current->m_tEndTime),
              std::tuple(10, 20, 30));
}

TEST_F(SlotPlayCounterTest, ATournamentBindingHoldsOnlyForItsPlayer) {
    DB::Account().usn.set_value(7);
    ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL = 3;
    WINDOW_Channel::SetCurrentTournamentGame(1, 2, 3, true);
    WINDOW_Channel::GetCurrentTournamentGame();
    // The three numbers, the lock as 1, then the player's number. That last part lets the next
    // read notice another player and reset the rest to zeros.
    EXPECT_EQ(StoredSettings::GetString("TOURNAMENT_CHANNEL_LOCK"), "1_2_3_1_7");
    EXPECT_TRUE(WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_LOCK);

    DB::Account().usn.set_value(8);
    WINDOW_Channel::GetCurrentTournamentGame();
    EXPECT_EQ(StoredSettings::GetString("TOURNAMENT_CHANNEL_LOCK"), "0_0_0_0_8");
}

}  // namespace
