#include <regex>

#include <gtest/gtest.h>

#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/features/pay_table/symbol_list_item.h"
#include "slot/room/machine_registry.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kEveryPayTableButton = "WINDOW_GAMEUI/Slot_UI/PayTable";
// The pager's forward button in each design of pay table: the paged one keeps its tabs in a row.
constexpr std::string_view kNextButtons[] = {"/Bg/BtnNext", "/.../Button/Btn_3"};
// And its close button; the data-driven design leaves the back key to the base window, which keeps it open.
constexpr std::string_view kCloseButtons[] = {"/Bg/BtnBack", "/Bg/BtnClose", "/.../Button/Btn_1"};
constexpr int kMostPages = 12;
// Design pixels that a row may stick out of its list unnoticed.
constexpr float kSlack = 1;

class EveryPayTableTour : public MachineTour, public testing::WithParamInterface<SLOT_GAME_ID> {
protected:
    // Each list of a page lists something, and shows its pay lines whole across: one that scrolls up and down
    // clips what sticks out at its sides for good. Of the rows that a list opens on, none is cut off at the
    // bottom: the last shows whole, or not at all.
    void ExpectListsFit(const std::string& window, int page) {
        for (const Handle<UxScrollView>& list : FindShown(window)->GetComponentsInChildren<UxScrollView>()) {
            const std::string where = Format("{0}, page {1}, {2}", window, page, list->node()->name);
            EXPECT_GT(list->bounds().width(), 0) << where << " lists nothing";
            if (list->canMoveHorizontally()) continue;
            const Rect view = list->panel()->localRect();
            const auto drawnOf = [&](const Component& row) {
                return UxMath::CalculateRelativeWidgetBounds(list->node(), row.node());
            };
            const auto expectWholeIfShown = [&](const Rect& drawn, const std::string& row) {
                if (drawn.max.y <= view.min.y + kSlack || drawn.min.y >= view.max.y - kSlack) return;
                EXPECT_GE(drawn.min.y, view.min.y - kSlack) << where << " cuts off the foot of " << row;
                EXPECT_LE(drawn.max.y, view.max.y + kSlack) << where << " cuts off the head of " << row;
            };
            for (const Handle<PayTableListItem>& line :
                 list->node()->GetComponentsInChildren<PayTableListItem>()) {
                const Rect drawn = drawnOf(*line);
                const std::string number = line->node()->Get<UxLabel>("Label")->text();
                EXPECT_GE(drawn.min.x, view.min.x - kSlack) << where << " cuts off line " << number;
                EXPECT_LE(drawn.max.x, view.max.x + kSlack) << where << " cuts off line " << number;
                expectWholeIfShown(drawn, "line " + number);
            }
            for (const Handle<SymbolListItem>& symbol :
                 list->node()->GetComponentsInChildren<SymbolListItem>())
                expectWholeIfShown(drawnOf(*symbol), "the symbol at " + symbol->node()->name);
        }
    }

    // What the page says is written for the player: no text key, and no symbol by the name that the tables
    // give it ("ExWild").
    void ExpectTextsRead(const std::string& window, int page) {
        static const std::regex kCodeName(R"([A-Z]+_[A-Z_]+|[A-Za-z]*[a-z][A-Z][A-Za-z]*)");
        for (const Handle<UxLabel>& label : FindShown(window)->GetComponentsInChildren<UxLabel>()) {
            std::smatch found;
            const std::string text = label->text();
            EXPECT_FALSE(std::regex_search(text, found, kCodeName))
                << window << ", page " << page << ", " << label->node()->name << " says " << found.str();
        }
    }
};

TEST_P(EveryPayTableTour, OpensTurnsEveryPageAndCloses) {
    Enter(GetParam());
    Tap(kEveryPayTableButton);
    Wait(0.6);
    const std::string window = OpenPayTableName();
    ASSERT_FALSE(window.empty()) << "the pay-table button opened no window";
    ASSERT_TRUE(IsShown(window));
    ShotOf("every_pay_table_1");
    ExpectListsFit(window, 1);
    ExpectTextsRead(window, 1);

    std::string next;
    for (const std::string_view button : kNextButtons)
        if (IsShown(window + std::string(button))) next = window + std::string(button);
    ASSERT_FALSE(next.empty()) << window << " has no button to turn its pages";

    int turns = 0;
    while (CanTap(next) && turns < kMostPages) {
        Tap(next);
        Wait(0.3);
        ++turns;
        ShotOf(Format("every_pay_table_{0}", turns + 1));
        ExpectListsFit(window, turns + 1);
        ExpectTextsRead(window, turns + 1);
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
