/*
 * Plays hands into the baccarat road boards and their zoomed view in a live scene, then reads the
 * resulting nodes: cell counts, sprite names, label texts and scroll offsets. One fixture builds
 * the table screen, and a second extends it with the zoom table that the first one's boards own.
 * Hands go in through Deal, which also runs a frame, so checks can follow it directly; Open zooms
 * in with the shared timer. Scroll checks compare with an offset captured before the hands that
 * should move the road.
 */
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "platform/core/rect.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_rect.h"
#include "support/ui_tour.h"
#include "tables/baccarat/roads/road_boards.h"
#include "tables/baccarat/roads/zoom_table.h"

namespace {

class BaccaratBoardsTour : public UiTour {
protected:
    BaccaratBoardsTour() {
        // The packs are loaded first because both blueprints below are taken from one of them.
        LoadPacks({"patch/baccarat/baccaratui", "patch/baccarat/window_baccarat"});
        const Handle<Node> screen = Node::Create("Screen", gui->node());
        const Handle<Node> bg = Node::Create("Bg", screen);
        // Count finds its labels by the path Screen/Bg/Table_Parent, so these three node names
        // must stay in step with it.
        ContentPackManager::LoadAsset<Blueprint>("patch/baccarat/baccaratui", "Table_Parent")
            ->Instantiate(bg)
            ->name = "Table_Parent";
        const Handle<Node> zoom =
            ContentPackManager::LoadAsset<Blueprint>("patch/baccarat/baccaratui", "Zoom")
                ->Instantiate(screen);
        boards = screen->AddComponent<BaccaratRoadBoards>();
        // Must come before zoomTable() is used, both on the next line and by the derived fixture's
        // member.
        boards->InitWholeMarker(bg, zoom);
        boards->zoomTable()->SetPanelDepth(210);
        timer->curTime = 20;
    }

    // Tests that need another focus table or a particular time set them before calling this; the
    // section letter ends up in front of the table number on the zoom board, as in "C1".
    void Open(std::string section = "A") {
        boards->ZoomIn(section, timer);
        RunFrames(3);
    }

    // Hands of a table: P and B plain hands, T a tie, Q a Player win with both pairs.
    void Deal(int table, std::string_view hands) {
        // Any character other than P, B or Q is dealt as a tie, so "QBT" sends 0x13, 0x20, 0x30.
        for (const char c : hands)
            boards->DrawNewMarker(c == 'P' ? 0x10 : c == 'B' ? 0x20 : c == 'Q' ? 0x13 : 0x30, table);
        // The frame runs once after the whole batch, not after each hand.
        RunFrames(1);
    }

    // Returns the road's cells in child order, so back() is the newest. The child named "Tie" is
    // left out because it is not a cell; the erase touches only the local vector, not the scene.
    std::vector<Handle<Node>> Cells(Handle<Node> board) {
        std::vector<Handle<Node>> cells = board->children();
        std::erase_if(cells, [](Handle<Node> cell) { return cell->name == "Tie"; });
        return cells;
    }
    std::string SpriteOf(Handle<Node> cell) { return cell->Get<Ux2DSprite>("WinType")->sprite2D()->name; }
    std::string Count(std::string_view name) {
        return gui->node()
            ->Get<UxLabel>(Format("Screen/Bg/Table_Parent/Table_Main/Count/{0}/Label_Num", name))
            ->text();
    }

    Handle<BaccaratRoadBoards> boards;
    // Initialised before the constructor body, which already sets its time, and shared with the
    // zoom table through Open, so a test can change the countdown by writing to it.
    Ref<BaccaratTimer> timer = New<BaccaratTimer>();
};

TEST_F(BaccaratBoardsTour, AHandOfAnotherTableGoesOnItsStripAndTheFocusTableCountsItsOwn) {
    Deal(2, "PPB");
    EXPECT_EQ(Cells(boards->strip(2)->Get("BigRoad/Table")).size(), 3u);
    EXPECT_EQ(boards->tableHistory(2).size(), 3u);
    EXPECT_TRUE(Cells(boards->bigRoad()).empty());
    EXPECT_EQ(Count("Player"), "0");

    Deal(1, "QBT");
    // Q raises three counts by itself: the Player win and both pairs.
    EXPECT_EQ(Count("Player"), "1");
    EXPECT_EQ(Count("Banker"), "1");
    EXPECT_EQ(Count("Tie"), "1");
    EXPECT_EQ(Count("PlayerPair"), "1");
    EXPECT_EQ(Count("BankerPair"), "1");
    // A tie takes a cell of its own on the marker road, unlike on the big road.
    EXPECT_EQ(Cells(boards->markRoad()).size(), 3u);
    // This number counts from 0 while Deal and ShowFocusTable count from 1, so table 1 reads as 0.
    EXPECT_EQ(boards->GetMainTableNum(), 0);
    Shot("baccarat_boards");
}

TEST_F(BaccaratBoardsTour, ATieRedrawsTheCellBeforeItAndAStripShowsAResultAfterLeadingTies) {
    Deal(1, "BT");
    const std::vector<Handle<Node>> cells = Cells(boards->bigRoad());
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(SpriteOf(cells[0]), "BankerCirT");
    // A single tie shows only in the sprite; the number appears from the second tie on.
    EXPECT_EQ(cells[0]->Get<UxLabel>("TieLabel")->text(), "");
    Deal(1, "T");
    // The cell handle was taken before this hand, so the check also shows that the existing cell
    // is updated in place.
    EXPECT_EQ(cells[0]->Get<UxLabel>("TieLabel")->text(), "2");

    Deal(3, "TP");
    const std::vector<Handle<Node>> strip = Cells(boards->strip(3)->Get("BigRoad/Table"));
    // The leading tie and the Player win share one cell, which must end up showing the win.
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_TRUE(strip[0]->Get("WinType")->activeSelf());
    EXPECT_EQ(SpriteOf(strip[0]), "PlayerCir");
}

TEST_F(BaccaratBoardsTour, BoardsScrollOnceTheirColumnsPassTheirWindow) {
    // One column a hand: the big road and a strip scroll by a column less the edge, the marker road by
    // columns.
    std::string alternate;
    for (int i = 0; i < 21; ++i) alternate += i % 2 ? 'B' : 'P';
    const Handle<Node> strip = boards->strip(2)->Get("BigRoad/Table");
    const float bigStart = boards->bigRoad()->GetComponent<UxPanel>()->clipOffset().x;
    const float stripStart = strip->GetComponent<UxPanel>()->clipOffset().x;
    const float bigX = boards->bigRoad()->localPosition().x;
    // Total hands dealt, then the expected scroll. Hand 20 moves the road by 4 and hand 21 by a
    // full column of 19 more, giving 23.
    const std::pair<int, float> big[] = {{19, 0}, {20, 4}, {21, 23}};
    int dealt = 0;
    for (const auto& [hands, by] : big) {
        // Deals only the hands missing to reach the total: 19, then 1, then 1, keeping the
        // alternation unbroken.
        Deal(1, std::string_view(alternate).substr(dealt, hands - dealt));
        dealt = hands;
        EXPECT_FLOAT_EQ(boards->bigRoad()->GetComponent<UxPanel>()->clipOffset().x - bigStart, by) << hands;
        // The road node moves left by the same amount as its clip offset moves right.
        EXPECT_FLOAT_EQ(bigX - boards->bigRoad()->localPosition().x, by) << hands;
    }
    // The strip's columns are 17 wide: 4 at hand 16, then 4 + 17 = 21.
    const std::pair<int, float> lite[] = {{15, 0}, {16, 4}, {17, 21}};
    dealt = 0;
    for (const auto& [hands, by] : lite) {
        Deal(2, std::string_view(alternate).substr(dealt, hands - dealt));
        dealt = hands;
        EXPECT_FLOAT_EQ(strip->GetComponent<UxPanel>()->clipOffset().x - stripStart, by) << hands;
    }
    // The marker road scrolls by whole columns once it has more than 15.
    const float markStart = boards->markRoad()->GetComponent<UxPanel>()->clipOffset().x;
    // With the 21 hands already dealt this makes 90 marks, exactly 15 columns of six. The next
    // hand is mark 91, which opens column 16 and scrolls by one column of 25.
    Deal(1, std::string(6 * 15 - 21, 'P'));
    EXPECT_FLOAT_EQ(boards->markRoad()->GetComponent<UxPanel>()->clipOffset().x - markStart, 0);
    Deal(1, "P");
    EXPECT_FLOAT_EQ(boards->markRoad()->GetComponent<UxPanel>()->clipOffset().x - markStart, 25);
}

TEST_F(BaccaratBoardsTour, AMarkerCellPulsesWhenItsHandArrivesButNotInAFullRedraw) {
    Deal(1, "P");
    const Handle<Node> arrived = Cells(boards->markRoad()).at(0);
    EXPECT_TRUE(arrived->Get("WinType_Blend")->activeSelf());
    // The focus moves to a table with hands of its own: they are drawn at once, none of them pulsing.
    Deal(2, "BBT");
    boards->ShowFocusTable(2);
    RunFrames(1);
    const std::vector<Handle<Node>> redrawn = Cells(boards->markRoad());
    ASSERT_EQ(redrawn.size(), 3u);
    for (const Handle<Node>& cell : redrawn) EXPECT_FALSE(cell->Get("WinType_Blend")->activeSelf());
    EXPECT_EQ(Count("Banker"), "2");
    EXPECT_EQ(boards->GetMainTableNum(), 1);
}

TEST_F(BaccaratBoardsTour, ResettingTheFocusTableEmptiesItsRoadsCountsAndStrip) {
    Deal(1, "TPPB");
    Deal(2, "PB");
    boards->ResetTable(1, true);
    RunFrames(1);
    EXPECT_TRUE(boards->GetMainHistory().empty());
    EXPECT_TRUE(boards->tableHistory(1).empty());
    EXPECT_EQ(boards->tableHistory(2).size(), 2u);
    EXPECT_TRUE(Cells(boards->markRoad()).empty());
    EXPECT_TRUE(Cells(boards->bigRoad()).empty());
    // Cells leaves this node out, so it needs its own check after a shoe that began with a tie.
    EXPECT_FALSE(boards->bigRoad()->Get("Tie")->activeSelf());
    EXPECT_EQ(Count("Player"), "0");
    // A new shoe starts its roads at their first cell.
    Deal(1, "B");
    EXPECT_EQ(Cells(boards->bigRoad()).size(), 1u);
    EXPECT_EQ(Cells(boards->markRoad()).size(), 1u);
}

class BaccaratZoomTour : public BaccaratBoardsTour {
protected:
    std::string Label(std::string_view path) { return zoom->node()->Get<UxLabel>(path)->text(); }
    float Scroll(Handle<Node> road, float start) {
        return road->GetComponent<UxPanel>()->clipOffset().x - start;
    }

    // Base construction finishes before this initialiser runs, so boards is already set up here.
    Handle<Baccarat_ZoomTable> zoom = boards->zoomTable();
};

TEST_F(BaccaratZoomTour, ItOpensOnTheFocusTableWithItsRoadsNameCountsAndForecasts) {
    Deal(1, "BBPBBBPPBB");
    Open("C");
    EXPECT_EQ(zoom->node()->localScale().x, 1);
    EXPECT_EQ(Label("BgNumber/Label"), "C1");
    EXPECT_EQ(Label("BgNumber/Banker/Label_Num"), "7");
    EXPECT_EQ(Cells(zoom->markRoadTrans()).size(), 10u);
    EXPECT_EQ(Cells(zoom->bigRoadTrans()).size(), 10u);
    // The big road's columns are 2, 1, 3, 2 and 2 deep. Big eye starts at the third column, giving
    // 3 + 2 + 2 = 7; small starts at that column's second cell, giving 2 + 2 + 2 = 6; cockroach
    // starts at the fourth column's second cell, giving 1 + 2 = 3.
    EXPECT_EQ(Cells(zoom->bigEyeRoadTrans()).size(), 7u);
    EXPECT_EQ(Cells(zoom->smallRoadTrans()).size(), 6u);
    EXPECT_EQ(Cells(zoom->cockroachRoadTrans()).size(), 3u);
    // Big eye forecasts the Player: the Banker would add blue there, the Player red.
    const auto mark = [&](std::string_view path) {
        return zoom->node()->Get<Ux2DSprite>(path)->sprite2D()->name;
    };
    // The sprite names stand for colours here, PlayerCir for blue and BankerCir for red. A Banker
    // would be third in its column beside a column only two deep, hence blue; a Player would open
    // a column after two of equal depth, hence red.
    EXPECT_EQ(mark("BgForecast/IcoBanker/BigEye"), "PlayerCir");
    EXPECT_EQ(mark("BgForecast/IcoPlayer/BigEye"), "BankerCir");
    EXPECT_EQ(mark("BgForecast/IcoBanker/Small"), "BankerDot");
    Wait(2.5);
    Shot("baccarat_zoom");

    // A new hand is added at once; a tie redraws the cell before it.
    Deal(1, "P");
    EXPECT_EQ(Cells(zoom->bigRoadTrans()).size(), 11u);
    EXPECT_EQ(Cells(zoom->bigEyeRoadTrans()).size(), 8u);
    Deal(1, "TT");
    EXPECT_EQ(Cells(zoom->bigRoadTrans()).size(), 11u);
    EXPECT_EQ(Cells(zoom->bigRoadTrans()).back()->Get<UxLabel>("TieLabel")->text(), "2");

    // A new shoe of the focus table empties the open board too.
    boards->ResetTable(1, true);
    RunFrames(1);
    EXPECT_TRUE(Cells(zoom->bigRoadTrans()).empty());
    EXPECT_TRUE(Cells(zoom->bigEyeRoadTrans()).empty());

    zoom->OnButtonDown_ZoomOut();
    Wait(0.3);
    EXPECT_FALSE(zoom->node()->activeSelf());
    EXPECT_FALSE(boards->bTableZoomIn);
}

// The roads, forecasts, name and countdown fill the board: none lies on another, and the board keeps no wider
// margin above or below them than at its sides.
TEST_F(BaccaratZoomTour, ItsPartsFillTheBoardWithoutAnEmptyStrip) {
    Deal(1, "BBPBBBPPBB");
    Open();
    const auto drawn = [&](std::string_view path) {
        const std::array<Vector3, 4> corners = zoom->node()->Get<UxRect>(path)->worldCorners();
        // Starts from the first corner, not an empty rect, so the origin is never pulled into the
        // box.
        Rect box{corners[0].xy(), corners[0].xy()};
        for (const Vector3& corner : corners) box = box.Including(corner.xy());
        return box;
    };
    const Rect board = drawn("Bg");
    // World size of one unit on a board taken as 1280 wide; margins divided by it can be compared
    // with the tolerance of 2.
    const float pixel = board.width() / 1280;
    std::vector<std::pair<std::string_view, Rect>> parts;
    for (const std::string_view path :
         {"Content/MarkerRoadBg", "Content/BigRoad", "Content/BigEyeRoad", "Content/SmallRoad",
          "Content/CockroachRoad", "BgForecast", "BgNumber", "Time/GraphBg"})
        parts.emplace_back(path, drawn(path));
    std::optional<Rect> all;
    for (const auto& [path, box] : parts) {
        all = all ? all->Including(box.min).Including(box.max) : box;
        for (const auto& [other, otherBox] : parts)
            if (path < other)
                EXPECT_TRUE(box.Intersection(otherBox).isEmpty()) << path << " lies on " << other;
    }
    const float side = (all->min.x - board.min.x) / pixel;
    EXPECT_GT(side, 0);
    EXPECT_LE((board.max.y - all->max.y) / pixel, side + 2) << "above the top row";
    EXPECT_LE((all->min.y - board.min.y) / pixel, side + 2) << "below the bottom row";
    EXPECT_GT(all->min.y, board.min.y);
}

TEST_F(BaccaratZoomTour, TheThirdTableHasItsOwnColoursAndTheLetterOfTheRoom) {
    boards->ShowFocusTable(3);
    Open();
    EXPECT_EQ(Label("BgNumber/Label"), "A3");
    EXPECT_EQ(zoom->node()->Get<Ux2DSprite>("Bg")->sprite2D()->name, "BgZoomB");
    EXPECT_EQ(zoom->node()->Get<UxWidget>("Time/TimeGraph/In")->color(), Color::Bytes(91, 255, 255));
}

TEST_F(BaccaratZoomTour, TheRoadsScrollToTheirNewestColumnsAndTheBigEyeRoadByWholeCells) {
    Open();
    const float bigStart = zoom->bigRoadTrans()->GetComponent<UxPanel>()->clipOffset().x;
    const float eyeStart = zoom->bigEyeRoadTrans()->GetComponent<UxPanel>()->clipOffset().x;
    // Alternating hands: a big-road column each. Their big eye marks are all red: six down, then along.
    std::string hands;
    for (int i = 0; i < 92; ++i) hands += i % 2 ? 'B' : 'P';
    Deal(1, hands.substr(0, 51));
    // Hand 51 lands in column 50 counting from 0. Column 42 is the last that needs no scroll, so
    // the road moves 8 columns of 29, or 232.
    EXPECT_FLOAT_EQ(Scroll(zoom->bigRoadTrans(), bigStart), (50 - 42) * 29);
    // The first two hands give no big eye mark, so 92 hands give 90. From the sixth mark on, mark
    // n lies in column n - 6, hence 84.
    Deal(1, hands.substr(51));  // 90 marks: the big eye's newest column is 84
    const float at84 = Scroll(zoom->bigEyeRoadTrans(), eyeStart);
    EXPECT_FLOAT_EQ(at84, 0);
    Deal(1, "P");
    EXPECT_FLOAT_EQ(Scroll(zoom->bigEyeRoadTrans(), eyeStart), at84) << "column 85 keeps the scroll";
    Deal(1, "B");
    EXPECT_EQ(Cells(zoom->bigEyeRoadTrans()).size(), 92u);
    // Two big eye columns share one 29-wide cell: mark 92 is in column 86, the 43rd step. Columns
    // 84 and 85 share step 42, which is why only this hand scrolls.
    EXPECT_FLOAT_EQ(Cells(zoom->bigEyeRoadTrans()).back()->localPosition().x, -1515 + 43 * 29);
    EXPECT_FLOAT_EQ(Scroll(zoom->bigEyeRoadTrans(), eyeStart), 29);
}

// A road keeps its newest cell in sight, in the columns it reaches before it scrolls as after.
TEST_F(BaccaratZoomTour, EachRoadsNewestCellStaysInItsWindow) {
    Open();
    const std::pair<std::string_view, Handle<Node>> roads[] = {{"big", zoom->bigRoadTrans()},
                                                               {"big eye", zoom->bigEyeRoadTrans()},
                                                               {"small", zoom->smallRoadTrans()},
                                                               {"cockroach", zoom->cockroachRoadTrans()}};
    for (int hand = 0; hand < 92; ++hand) {
        Deal(1, hand % 2 ? "B" : "P");
        RunFrames(1);
        for (const auto& [name, road] : roads) {
            const std::vector<Handle<Node>> cells = Cells(road);
            // The derived roads start late: with alternating hands big eye gets its first mark at
            // hand 3, small at 4 and cockroach at 5.
            if (cells.empty()) continue;
            const Handle<UxPanel> window = road->GetComponent<UxPanel>();
            // All four corners must be visible, so a cell cut by the window's edge fails too.
            for (const Vector3& corner : cells.back()->Get<UxRect>("WinType")->worldCorners())
                ASSERT_TRUE(window->IsVisible(corner))
                    << "the " << name << " road's cell " << cells.size() << " after hand " << hand + 1;
        }
    }
}

TEST_F(BaccaratZoomTour, TheCountdownShowsWholeSecondsAndAnEndedTurnLeavesItsBanner) {
    timer->curTime = 3.99f;
    Open();
    Wait(2.2);
    EXPECT_TRUE(zoom->node()->Get("Time/Label")->activeSelf());
    // 3.99 shows as 3, so the seconds are cut down, not rounded. The time stays put during the
    // wait; the test moves it by hand.
    EXPECT_EQ(Label("Time/Label"), "3");
    EXPECT_FALSE(zoom->node()->Get("Time/Label_Place Your Bet")->activeSelf());
    timer->curTime = 0.5f;
    RunFrames(2);
    EXPECT_EQ(Label("Time/Label"), "0");
    // Raising the time after 0 was shown must not restart the number.
    timer->curTime = 2;
    RunFrames(2);
    EXPECT_EQ(Label("Time/Label"), "0") << "it stops at 0";

    timer->curTime = 0;
    timer->isPlaying = true;
    zoom->SetGameTimer(timer);
    Wait(2.2);
    EXPECT_TRUE(zoom->node()->Get("Time/Label_No More Bet")->activeSelf());
    EXPECT_FALSE(zoom->node()->Get("Time/Label")->activeSelf());
}

TEST_F(BaccaratZoomTour, InTheTutorialOnlyTheDerivedRoadsNewCellsBlink) {
    Open();
    // Set before the hands are dealt, since the blink is given to cells as they arrive. "PBPB" is
    // enough to give big eye two marks.
    zoom->isTutorialDot = true;
    Deal(1, "PBPB");
    EXPECT_TRUE(Cells(zoom->bigEyeRoadTrans()).back()->GetComponent<UxTweenAlpha>());
    // A big road cell may carry an alpha tween, just not a ping-pong one; the first operand keeps
    // the style from being read when there is no tween.
    EXPECT_FALSE(Cells(zoom->bigRoadTrans()).back()->GetComponent<UxTweenAlpha>() &&
                 Cells(zoom->bigRoadTrans()).back()->GetComponent<UxTweenAlpha>()->style ==
                     UxTween::Style::PingPong);
    EXPECT_FALSE(Cells(zoom->markRoadTrans()).back()->GetComponent<UxTweenAlpha>());
}

}  // namespace
