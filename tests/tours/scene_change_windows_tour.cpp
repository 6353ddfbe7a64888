#include <gmock/gmock.h>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/scenes/scene_management_system.h"
#include "model/db/scene.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kMidChangeMascotButtons[] = {"WINDOW_Nalia2/.../BtnPink",
                                                        "WINDOW_Nalia2/.../BtnBlue"};

// The moments of a change at which a reply may open a window: the scene that is left has ended and the next
// has not begun to load, or the next is loading and has not yet opened its own windows.
enum class ChangeMoment { BetweenScenes, WhileTheNextLoads };

bool HasChangeReached(ChangeMoment moment, SCENE_NAME next, WINDOW_KEY nextsWindow) {
    const bool isNextLoading = DB::Scene().curSceneType.value() == next;
    if (!MainScene::instance()->IsLoading() || GUIController::instance()->GetWindow(nextsWindow))
        return false;
    if (moment == ChangeMoment::WhileTheNextLoads) return isNextLoading;
    return !isNextLoading && GUIController::instance()->OpenWindowCount() <= 1;
}

// As the answer of a request made before the change opens her.
void OpenMascotMidChange() {
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALL_IN_POPUP1, {NoOwner, [](bool) {}});
}

class SceneChangeWindowsTour : public SlotTour, public testing::WithParamInterface<ChangeMoment> {
protected:
    static bool IsMascotTappable() {
        return std::ranges::any_of(kMidChangeMascotButtons,
                                   [](std::string_view button) { return CanTap(button); });
    }
};

// A window that opens while the game goes from one scene to the next stands over the next scene's windows
// once it is up, where the player can answer it.
TEST_P(SceneChangeWindowsTour, AMascotOpenedOnTheWayToTheLobbyStandsOverIt) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    AskToLeave();
    WaitFor("the moment",
            [] { return HasChangeReached(GetParam(), SCENE_NAME::LobbyScene, WINDOW_KEY::lobby); });
    OpenMascotMidChange();
    WaitForLobby();
    Wait(1);
    EXPECT_TRUE(IsMascotTappable());
    const Handle<GUIController> windows = GUIController::instance();
    EXPECT_LT(windows->GetWindow(WINDOW_KEY::lobby)->currDepth(),
              windows->GetWindow(WINDOW_KEY::lobby_slot_ui)->currDepth())
        << "the lobby's own windows keep their order";
}

TEST_P(SceneChangeWindowsTour, AMascotOpenedOnTheWayIntoAMachineStandsOverIt) {
    LoginAs(Veteran());
    ChooseMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    TapChannel(1);
    WaitFor("the moment",
            [] { return HasChangeReached(GetParam(), SCENE_NAME::SlotBaseScene, WINDOW_KEY::slot_game_ui); });
    OpenMascotMidChange();
    WaitForMachine();
    Wait(1);
    EXPECT_TRUE(IsMascotTappable());
}

INSTANTIATE_TEST_SUITE_P(, SceneChangeWindowsTour,
                         testing::Values(ChangeMoment::BetweenScenes, ChangeMoment::WhileTheNextLoads));

}  // namespace
