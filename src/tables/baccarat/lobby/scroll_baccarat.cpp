/*
 * Turns the hand histories of a room's three tables into small big-road boards and enters the room
 * on a tap. OnUpdateData has the marker helper lay each history out as a road, CutHistoryInfo
 * copies the recent part into a window, and SetDot brings the cell views in line with that window.
 * The windows are kept, so a row filled while hidden can be drawn later without its histories.
 * Init has to run first, since it finds the labels and sizes the grids that the other methods
 * index.
 */
#include "tables/baccarat/lobby/scroll_baccarat.h"

#include "flow/access/game_access_control.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "lobby/window_baccarat.h"
#include "model/db/packet.h"
#include "net/game/baccarat.h"
#include "platform/core/parse.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/roads/item_baccarat_dot.h"
#include "ui/button.h"

REGISTER_COMPONENT(Scroll_Baccarat);

namespace {

constexpr int kGridWidth = 44;
constexpr int kGridHeight = 6;
constexpr int kShownColumns = 18;
// The search for an empty column stops at 40, so a road whose columns 0 to 40 are all in use
// counts as full.
constexpr int kLastSearchedColumn = kGridWidth - 4;
constexpr float kCellStep = 19;
constexpr Vector2 kStartPoint{-200, 49};

char SectionLetter(int index) {
    return static_cast<char>('A' + index);
}

// A cell that shows what the record would: the same mark, ties and link.
bool ShowsAlike(const Ref<BaccaratEachWinInfo>& shown, const BaccaratEachWinInfo& record) {
    // Without a shown record the answer is false and the cell is drawn afresh. SetDot skips cells
    // that compare alike, so a further field that changes the picture has to be compared here too,
    // or the old mark would stay.
    return shown && shown->resultType() == record.resultType() && shown->bTie() == record.bTie() &&
           shown->tieCount() == record.tieCount() && shown->bLinked() == record.bLinked();
}

}  // namespace

void Scroll_Baccarat::Init() {
    binited = true;
    isEnter = false;
    _startPoint = kStartPoint;
    _sectionLabel = node()->Get<UxLabel>("LabelBg/Label");
    _playerCntLabel = node()->Get<UxLabel>("Player/Number");
    for (int i = 0; i < TABLECOUNT; ++i) {
        const Handle<Node> table = node()->Get(Format("Table_A{0}", i + 1));
        _first_Tie[i] = table->Get("Tie");
        _tableName[i] = table->Get<UxLabel>("Label");
        _tabla_trans[i] = table->Get("BigRoad/Table");
    }
    UI::Button::Attach(node(), {this, &Scroll_Baccarat::OnButtonDown_EnterGame});

    markWidth = kGridWidth;
    markHeight = kGridHeight;
    for (int i = 0; i < TABLECOUNT; ++i) {
        // The views and the records have the same dimensions, which lets SetDot use one pair of
        // indexes for both.
        _tableController[i].assign(markWidth, std::vector<Handle<Item_BaccaratDot_BigRoad>>(markHeight));
        _baccaratTableHistory[i] =
            New<BaccaratRoadGrid>(markWidth, std::vector<Ref<BaccaratEachWinInfo>>(markHeight));
    }
    _baccaratMarkerHelper = New<BaccaratMarkerHelper>();
}

void Scroll_Baccarat::OnUpdateData(int index, const BaccaratHistoryList& table_1,
                                   const BaccaratHistoryList& table_2, const BaccaratHistoryList& table_3) {
    const char letter = SectionLetter(index);
    _sectionLabel->set_text(std::string(1, letter));
    const Ref<GetBaccaratRoomListAck> list = DB::Packet().baccaratRoomList.value();
    // Without a stored list only the letter changes; the boards and table names stay as they were.
    if (!list) return;
    // A later list may be shorter than the one that made the rows.
    if (index >= 0 && index < std::ssize(list->m_RoomList))
        _playerCntLabel->set_text(std::to_string(list->m_RoomList[index].m_nRoomMemberCnt));

    const std::array histories{&table_1, &table_2, &table_3};
    for (int i = 0; i < TABLECOUNT; ++i) {
        const BaccaratHistoryList records = *histories[i];
        _baccaratTableHistory[i] = CutHistoryInfo(
            _baccaratMarkerHelper->SetBigMarkedTableHistory(records, markWidth, markHeight, false, true, 0));
        _tableName[i]->set_text(Format("TABLE {0}{1}", letter, i + 1));
    }
    // A hidden row only stores its windows. The overload below draws them once the row is active.
    if (node()->activeInHierarchy())
        for (int i = 0; i < TABLECOUNT; ++i) SetDot(i);
}

void Scroll_Baccarat::OnUpdateData(int) {
    if (!node()->activeInHierarchy()) return;
    for (int i = 0; i < TABLECOUNT; ++i) SetDot(i);
}

Ref<BaccaratRoadGrid> Scroll_Baccarat::CutHistoryInfo(const Ref<BaccaratRoadGrid>& tempHistory) const {
    if (!tempHistory) return nullptr;
    const BaccaratRoadGrid& road = *tempHistory;
    // The start for a road with no empty column in the searched range: 44 - 1 - 18 = 25.
    int start = std::max(0, markWidth - 1 - kShownColumns);
    for (int column = 0; column <= kLastSearchedColumn && column < std::ssize(road); ++column) {
        if (std::ranges::none_of(road[column], [](const auto& cell) { return bool(cell); })) {
            // If column 30 is the first empty one, the window starts at 12 and shows 12 to 29. If
            // it is column 5, the start is held at 0 and the road stands at the left.
            start = std::max(0, column - kShownColumns);
            break;
        }
    }
    auto window = New<BaccaratRoadGrid>(markWidth, std::vector<Ref<BaccaratEachWinInfo>>(markHeight));
    for (int column = 0; column < kShownColumns && start + column < std::ssize(road); ++column) {
        const auto& source = road[start + column];
        // The records are copied, so later changes to the road's own records do not reach a window
        // that is already stored or drawn.
        for (int row = 0; row < markHeight && row < std::ssize(source); ++row)
            if (source[row]) (*window)[column][row] = New<BaccaratEachWinInfo>(*source[row]);
    }
    return window;
}

void Scroll_Baccarat::SetDot(int table) {
    if (table < 0 || table >= TABLECOUNT) return;
    const Ref<BaccaratRoadGrid>& window = _baccaratTableHistory[table];
    CellViews& views = _tableController[table];
    // This is the window's first cell, not the road's: after a cut at column 12 it is the record
    // from there, and the tie mark follows that record's flag.
    const Ref<BaccaratEachWinInfo> origin = window ? (*window)[0][0] : nullptr;
    _first_Tie[table]->SetActive(origin && origin->bFirstTie());

    const Handle<Node> marking = WINDOW_Baccarat::markerMarking;
    // The template is needed only for cloning. With no window there is nothing to clone, so the
    // loop may still run to clear the board.
    if (!marking && window) return Debug::LogError("WINDOW_Baccarat.markerMarking is null");
    for (int i = 0; i < markWidth; ++i) {
        for (int j = 0; j < markHeight; ++j) {
            // An empty window, of a table without hands, clears its board.
            const Ref<BaccaratEachWinInfo> record = window ? (*window)[i][j] : nullptr;
            Handle<Item_BaccaratDot_BigRoad>& view = views[i][j];
            if (record && view && ShowsAlike(view->historyInfo(), *record)) continue;
            // Reached when the cell has changed or become empty. The old mark is released before a
            // new one is made, and the null handle makes the next pass treat the cell as undrawn.
            if (view) view->SetDot(nullptr, true, false);
            view = nullptr;
            if (!record) continue;

            const Handle<Node> cell = marking->Clone(_tabla_trans[table]);
            view = cell->GetOrAddComponent<Item_BaccaratDot_BigRoad>();
            view->InitUI(cell);
            cell->set_localScale(Vector3::All(1));
            view->SetDot(record, false, false);
            // Columns run to the right and rows downwards: column 17, row 5 lies at x = -200 + 323
            // = 123 and y = 49 - 95 = -46.
            cell->set_localPosition({_startPoint.x + kCellStep * i, _startPoint.y - kCellStep * j, 0});
        }
    }
}

void Scroll_Baccarat::OnButtonDown_EnterGame() {
    // Further taps are ignored while an entry is under way. The flag is dropped again below only
    // if no room is found; otherwise it holds until Init.
    if (std::exchange(isEnter, true)) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    const std::string& name = node()->name;
    // "Section_12" gives 12. A name without an underscore is parsed whole, because npos + 1 wraps
    // to 0, and text that is no number becomes -1, which the range check rejects.
    const int index = TryParseInt(std::string_view(name).substr(name.find('_') + 1)).value_or(-1);
    const Ref<GetBaccaratRoomListAck> list = DB::Packet().baccaratRoomList.value();
    // The index is checked against the list stored at the time of the tap, which may be shorter
    // than the one the row was filled from.
    if (!list || index < 0 || index >= std::ssize(list->m_RoomList)) {
        isEnter = false;
        return Debug::LogWarningFormat("Baccarat: no room for the row {0}", name);
    }
    GameAccessControl::instance()->EnterRoomByRoomNo(GameAccessControl::kBaccarat,
                                                     list->m_RoomList[index].m_sRoomNo);
}
