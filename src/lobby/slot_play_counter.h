#pragma once

#include <string>
#include <vector>

#include "framework/singleton.h"
#include "model/slot_tournament_info.h"

struct SlotButtonInfo;

// Which machine is recommended today, which is the player's favourite, and which tournament is on.
class SlotPlayCounter final : public Object, public PlainSingleton<SlotPlayCounter> {
public:
    SlotPlayCounter();

    // Moves on through the new machines with the first call of each day.
    int GetRecommendedSlotNumber();
    Ref<SlotButtonInfo> GetRecommendedSlot();
    // The machine that the login recommends in its place, if it names one.
    static Ref<SlotButtonInfo> GetServerRecommendedSlot();
    static std::string GetDaysToString();

    int GetFavoriteSlotNumber() const;
    Ref<SlotButtonInfo> GetFavoriteSlot() const;

    // At each login. What follows needs it to have run.
    Routine InitSlotTournamentInfo();
    // Changes the current record in place, and notifies nobody. The table's machine wins over `game_no`.
    Ref<SLOT_TOURNAMENT_INFO> SetNextSlotTournamentInfo(int table_index, int game_no, int start_time,
                                                        int end_time, int fever_time);
    Ref<SLOT_TOURNAMENT_INFO> GetCurrentTournamentSlotInfo() const;
    Ref<TournamentGameInfo> GetCurrentTournamentGameInfo() const;
    // The table's first machine when it lacks the tournament's.
    Ref<SlotButtonInfo> GetTournamentSlot() const;

private:
    std::vector<int> newMachines_;
    int64_t favoritesOf_;
};
