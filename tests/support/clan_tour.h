#pragma once

#include "platform/core/format.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "support/slot_tour.h"

// A tour of the clan windows, from the lobby's clan button.
class ClanTour : public SlotTour {
protected:
    static constexpr std::string_view kClanButton = "WINDOW_Lobby/Bottom/Guild";
    static constexpr std::string_view kLoading = "LoadingCircle";
    static constexpr std::string_view kHome = "WINDOW_Clan";
    static constexpr std::string_view kMissions = "WINDOW_Mission";
    // Lucky Lola leads it, Ace Marco is its co-leader, Ruby Rose and Big Ben are members.
    static constexpr int kHouseClan = 7;

    // A veteran called "Me" in the house's open clan, in that role, who has been welcomed there.
    static Player HouseClanMember(int job) {
        return Veteran()
            .Named("Me")
            .With<standin::ClanMembership>([](auto& membership) { membership.clan = kHouseClan; })
            .With<standin::ClanRole>([job](auto& role) {
                role.job = job;
                role.flags = 1;
            });
    }

    void WaitUntilIdle(double limit = kUsualLimit) {
        WaitFor("the clan", [] { return !IsShown(kLoading); }, limit);
        Wait(0.5);
    }

    // The row of the join list that shows this clan's name.
    std::string RowOf(std::string_view name) {
        for (int row = 1; row <= 7; ++row) {
            const std::string path = Format("WINDOW_JoinClan/Scroll View/{0}", row);
            if (IsShown(path) && TextOf(path + "/Label_Clan") == name) return path;
        }
        ADD_FAILURE() << "No row shows " << name;
        return "WINDOW_JoinClan/no such row";
    }

    // While a mission is unfinished its window opens over the home, and is closed unless asked for.
    void OpenHome(bool keepMissions = false) {
        Tap(kClanButton);
        WaitUntilShown(kHome);
        WaitUntilIdle();
        if (keepMissions || !IsShown(kMissions)) return;
        Tap("WINDOW_Mission/Bg/BtnClose");
        WaitUntilGone(kMissions);
    }

    void Ok() {
        Tap(kBoxRight);
        Wait(0.5);
    }

    void ExpectBox(std::string_view text) {
        WaitFor(text, [&] { return BoxText() == text; });
    }

    // A path under the pop-up's "Bg".
    static std::string In(std::string_view window, std::string_view path) {
        return Format("{0}/Bg/{1}", window, path);
    }
};
