#include <gmock/gmock.h>

#include "platform/assets/content_pack_loader.h"
#include "slot/room/machine_registry.h"
#include "standin/lobby/daily.h"
#include "support/closet_tour.h"

namespace {

constexpr int kRounds = 50;

class ScenePacksTour : public ClosetTour {
protected:
    void LeaveCloset() {
        PressBack();
        Tap(kBoxRight);
        WaitForScene(SCENE_NAME::LobbyScene);
    }

    // Through the closet and the mall, the baccarat lobby and a room of it, the blackjack table, a machine,
    // and the login and the day's mileage back to the lobby.
    void GoRound(SLOT_GAME_ID machine) {
        EnterCloset();
        LeaveCloset();
        EnterCloset();
        Tap("WINDOW_Closet/BtnVIP");
        WaitForScene(SCENE_NAME::VipMallScene);
        LeaveCloset();

        EnterBaccaratRoom();
        LeaveBaccarat();
        EnterBlackjackTable();
        LeaveBlackjack();

        EnterMachine(machine);
        LeaveMachine();
        WaitForLobby();

        Tap("WINDOW_UI/Btn_Menu");
        Tap("WINDOW_Setting2/Bg/BtnFacebook");
        WaitForLoginButtons();
        servers.player().State<standin::DailyRewards>().isMileageDue = true;
        Tap(kGuestButton);
        WaitForLobby();
        EXPECT_EQ(DB::Scene().lastSceneName.value(), "DailyWheelScene");
    }
};

// A scene that gives back a pack more often than its visit took it is a miss, which fails the tour too.
TEST_F(ScenePacksTour, EveryVisitGivesItsPacksBack) {
    // Without gems the day's mileage passes through its scene without a window.
    LoginAs(Shopper().WithGems(0));
    const std::vector<SLOT_GAME_ID> machines = MachineRegistry::Games();
    GoRound(machines.front());
    // What the lobby lets go of as it settles is counted after that.
    Wait(1);
    const std::map<std::string, int> afterFirst = ContentPackLoader::References();
    for (int round = 1; round < kRounds; ++round) GoRound(machines.at(round % machines.size()));
    Wait(1);
    EXPECT_EQ(ContentPackLoader::References(), afterFirst);
}

}  // namespace
