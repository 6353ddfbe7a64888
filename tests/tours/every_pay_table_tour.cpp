#include <gtest/gtest.h>

#include "platform/core/text.h"
#include "slot/room/machine_registry.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kButton = "WINDOW_GAMEUI/Slot_UI/PayTable";
// The pager's forward button in each design of pay table: the paged one keeps its tabs in a row.
constexpr std::string_view kNextButtons[] = {"/Bg/BtnNext", "/.../Button/Btn_3"};
// And its close button; the data-driven design leaves the back key to the base window, which keeps it open.
constexpr std::string_view kCloseButtons[] = {"/Bg/BtnBack", "/Bg/BtnClose", "/.../Button/Btn_1"};
constexpr int kMostPages = 12;

class EveryPayTableTour : public MachineTour, public testing::WithParamInterface<SLOT_GAME_ID> {
protected:
    // The window that the button opened, by the name that its blueprint gives it.
    static std::string OpenWindowName() {
        const auto window = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_paytable);
        return window && window->isActive() ? Replace(window->node()->name, "(Clone)", "") : "";
    }
};

TEST_P(EveryPayTableTour, OpensTurnsEveryPageAndCloses) {
    Enter(GetParam());
    Tap(kButton);
    Wait(0.6);
    const std::string window = OpenWindowName();
    ASSERT_FALSE(window.empty()) << "the pay-table button opened no window";
    ASSERT_TRUE(IsShown(window));

    std::string next;
    for (const std::string_view button : kNextButtons)
        if (IsShown(window + std::string(button))) next = window + std::string(button);
    ASSERT_FALSE(next.empty()) << window << " has no button to turn its pages";

    int turns = 0;
    while (CanTap(next) && turns < kMostPages) {
        Tap(next);
        Wait(0.3);
        ++turns;
    }
    EXPECT_GE(turns, 1) << window << " shows a single page";
    EXPECT_FALSE(CanTap(next)) << window << " turns on past " << kMostPages << " pages";

    std::string close;
    for (const std::string_view button : kCloseButtons)
        if (close.empty() && CanTap(window + std::string(button))) close = window + std::string(button);
    ASSERT_FALSE(close.empty()) << window << " has no button to close it";
    Tap(close);
    WaitUntilGone(window);
}

INSTANTIATE_TEST_SUITE_P(, EveryPayTableTour, testing::ValuesIn(MachineRegistry::Games()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
