#include <gmock/gmock.h>

#include "flow/content/content_pack_manager.h"
#include "lobby/window_baccarat.h"
#include "model/db/packet.h"
#include "net/game/baccarat.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_label.h"
#include "support/ui_tour.h"
#include "tables/baccarat/lobby/scroll_baccarat.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"

namespace {

// The score bytes of a big road: P and B a plain hand, T a tie.
std::vector<uint8_t> Scores(std::string_view hands) {
    std::vector<uint8_t> scores;
    for (const char c : hands) scores.push_back(c == 'P' ? 0x10 : c == 'B' ? 0x20 : 0x30);
    return scores;
}

// A road of `columns` columns of one hand each.
std::string Alternating(int columns) {
    std::string hands;
    for (int i = 0; i < columns; ++i) hands += i % 2 ? 'B' : 'P';
    return hands;
}

class BaccaratRowTour : public UiTour {
protected:
    BaccaratRowTour() {
        LoadPacks(
            {"patch/baccarat/baccaratui", "patch/baccarat/window_baccarat", "patch/baccarat/window_section"});
        WINDOW_Baccarat::markerMarking =
            ContentPackManager::LoadAsset<Blueprint>("patch/baccarat/window_baccarat", "LobbyBigMarking")
                ->Instantiate(gui->node());
        WINDOW_Baccarat::markerMarking->AddComponent<Item_BaccaratDot_BigRoad>();
        WINDOW_Baccarat::markerMarking->set_localScale(Vector3::All(0));
        const Handle<Node> section =
            ContentPackManager::LoadAsset<Blueprint>("patch/baccarat/window_section", "BaccaratSection")
                ->Instantiate(gui->node());
        section->name = "Section_1";
        row = section->AddComponent<Scroll_Baccarat>();
        row->Init();
        auto list = New<GetBaccaratRoomListAck>();
        list->m_RoomList.resize(2);
        list->m_RoomList[1].m_nRoomMemberCnt = 7;
        DB::Packet().baccaratRoomList.set_value(list);
    }

    void Show(std::string_view table1, std::string_view table2 = "", std::string_view table3 = "") {
        row->OnUpdateData(1, DecodeScores(Scores(table1)), DecodeScores(Scores(table2)),
                          DecodeScores(Scores(table3)));
        RunFrames(1);
    }

    // The cells of a board by column and row, with the result type each shows.
    std::map<std::pair<int, int>, int> Board(int table) {
        std::map<std::pair<int, int>, int> cells;
        for (const Handle<Node>& cell : row->board(table)->children()) {
            const Vector3 at = cell->localPosition();
            const auto view = cell->GetComponent<Item_BaccaratDot_BigRoad>();
            cells[{int(std::lround((at.x + 200) / 19)), int(std::lround((49 - at.y) / 19))}] =
                view->ResultType();
        }
        return cells;
    }

    Handle<Scroll_Baccarat> row;
};

TEST_F(BaccaratRowTour, ARowNamesItsRoomAndTablesAndDrawsTheirBigRoads) {
    Show("PPBTT", "B", "");
    EXPECT_EQ(row->node()->Get<UxLabel>("LabelBg/Label")->text(), "B");
    EXPECT_EQ(row->node()->Get<UxLabel>("Player/Number")->text(), "7");
    EXPECT_EQ(row->node()->Get<UxLabel>("Table_A3/Label")->text(), "TABLE B3");
    EXPECT_EQ(Board(0), (std::map<std::pair<int, int>, int>{{{0, 0}, 1}, {{0, 1}, 1}, {{1, 0}, 5}}));
    EXPECT_EQ(row->board(0)->children().back()->Get<UxLabel>("TieLabel")->text(), "2");
    EXPECT_EQ(Board(1).size(), 1u);
    EXPECT_TRUE(Board(2).empty());
    Shot("baccarat_row");
}

TEST_F(BaccaratRowTour, ARowShowsTheEighteenColumnsBeforeTheFirstEmptyOne) {
    const std::pair<int, int> cases[] = {{5, 0}, {30, 12}, {41, 25}, {44, 25}};
    for (const auto& [columns, first] : cases) {
        Show(Alternating(columns));
        const auto board = Board(0);
        EXPECT_EQ(board.size(), size_t(std::min(columns - first, 18))) << columns;
        // The first shown column is that road's column `first`, whose side alternates.
        EXPECT_EQ(board.at({0, 0}), first % 2 ? 5 : 1) << columns;
    }
}

TEST_F(BaccaratRowTour, ARefreshKeepsTheCellsThatShowTheSameAndRedrawsTiesLinksAndEmptyBoards) {
    Show("TPB");
    const std::vector<Handle<Node>> before = row->board(0)->children();
    EXPECT_TRUE(row->node()->Get("Table_A1/Tie")->activeSelf());
    Show("TPB");
    EXPECT_EQ(row->board(0)->children(), before);

    // A tie after the Banker win changes that cell only; a new shoe without its leading tie drops the marker.
    Show("TPBT");
    const std::vector<Handle<Node>> tied = row->board(0)->children();
    ASSERT_EQ(tied.size(), 2u);
    EXPECT_EQ(tied[0], before[0]);
    EXPECT_NE(tied[1], before[1]);
    Show("PB");
    EXPECT_FALSE(row->node()->Get("Table_A1/Tie")->activeSelf());

    // A run that turns right gets its link on the cell it turned from.
    Show("PPPPPP");
    const Handle<Node> bottom = row->board(0)->children().back();
    Show("PPPPPPP");
    EXPECT_FALSE(bottom);
    EXPECT_EQ(Board(0).size(), 7u);

    Show("");
    EXPECT_TRUE(Board(0).empty());
}

}  // namespace
