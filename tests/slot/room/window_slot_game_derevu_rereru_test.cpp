/*
 * Builds a machine window from an inline blueprint, registers it and restacks it twice. The plain
 * panels get their depth from their place in the window, while the free-spin animation and the
 * front panel are raised by an offset on top of what they had.
 */
#include "slot/room/window_slot_game_derevu_rereru.h"

#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "support/blueprints.h"
#include "support/ui_tour.h"

namespace {

using GameWindowSortingTour = UiTour;

TEST_F(GameWindowSortingTour, TheKnightsAnimationsAreLiftedByEveryRestackAfterTheFirst) {
    const Handle<Node> machine = FixtureBlueprint(R"(
        <Window name="Machine">
          <Panel name="Reels"/>
          <Panel name="FreespinPanel">
            <Panel name="WINDOW_DerevuRereru_Freespin_silver" depth="3"/>
          </Panel>
          <Panel name="Front" depth="7"/>
        </Window>)")
                                     ->InstantiateInactive();
    const auto window = gui->RegisterSlotGameWindow<WINDOW_Slot_Game_DerevuRereru>(
        machine, "UI", WINDOW_KEY::slot_game_derevurereru);
    ASSERT_TRUE(window);
    const auto depthOf = [&](std::string_view path) { return machine->Get<UxPanel>(path)->depth(); };
    ASSERT_EQ(window->sortExceptionChilds.size(), 2u);

    // The first placing, at the window's opening, leaves what follows the panel where it was.
    const int silver = depthOf("FreespinPanel/WINDOW_DerevuRereru_Freespin_silver");
    const int front = depthOf("Front");
    const int base = window->currDepth();
    EXPECT_EQ(depthOf("Reels"), base + 1);
    EXPECT_EQ(depthOf("FreespinPanel"), base + 2);

    window->SetDepth(300);
    EXPECT_EQ(depthOf("Reels"), 301);
    EXPECT_EQ(depthOf("FreespinPanel"), 302);
    EXPECT_EQ(depthOf("FreespinPanel/WINDOW_DerevuRereru_Freespin_silver"), silver + 302);
    EXPECT_EQ(depthOf("Front"), front + 302);

    window->SetDepth(300);
    // The raise adds up: the same depth of 300 lifts the panel by another 302, 604 in all, whereas
    // Reels and FreespinPanel are set anew from the window's depth.
    EXPECT_EQ(depthOf("Front"), front + 604);
}

}  // namespace
