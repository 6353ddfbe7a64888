/*
 * Turns the cells of the reels into the geometry of pay lines and boxes. The line tables are first
 * put into lists by number; the Load methods then measure the cells where they stand, build hidden
 * views under the pay-line panel and store them in the lines or in `rectViews`. Lines therefore
 * have to be set before LoadPayLineViewPool, which works on `payLineInfos` alone. Later drawing
 * switches these views on and takes its pieces from the stored points, without measuring again.
 */
#include "slot/engine/pay_line_layout.h"

#include "platform/render/material.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/engine/pay_line_view.h"
#include "slot/engine/reel_base.h"

namespace {

constexpr float kRectZ = -1;
// Line i lies at z = -2 - i, so that no two whole lines share a depth: the third is at -4.
constexpr float kFirstLineZ = -2;
// A connection reaches this far into a box, so that no seam shows.
constexpr int kConnectionInset = 2;

// A cell in the pay-line panel's space.
struct CellBox {
    // `row` counts the reel's own rows here, so callers have already added `lengthFromTop`.
    CellBox(const ReelBase& reel, int row) : cell(reel.GetSymbol(row)), origin(reel.root->localPosition()) {}

    Vector3 centre() const { return origin + cell->GetLocalPosition(); }
    Vector3 left() const { return origin + cell->GetLeftLocalPosition(); }
    Vector3 right() const { return origin + cell->GetRightLocalPosition(); }
    Rect Inset(int by) const {
        return {(origin + cell->GetBottomLeftLocalPosition(by, by)).xy(),
                (origin + cell->GetTopRightLocalPosition(-by, -by)).xy()};
    }

    Ref<SymbolBase> cell;
    Vector3 origin;
};

std::vector<CellBox> CellsOf(const PayLineLayout::Reels& reels, int lengthFromTop, const PayLineInfo& line) {
    std::vector<CellBox> cells;
    // The number of cells so far is also the index of the reel. Rows of a line count from 1: with
    // `lengthFromTop` 2, row 3 of the line is row 4 of the reel.
    for (const uint8_t row : line.indice)
        cells.emplace_back(*reels.at(cells.size()), lengthFromTop + row - 1);
    return cells;
}

// Where the way between two cells' centres leaves the first box, and where it enters the second.
std::pair<Vector3, Vector3> Crossings(const CellBox& from, const CellBox& to) {
    const Vector3 start = from.centre();
    const Vector3 way = (to.centre() - start).WithZ(0);
    const auto atX = [&](float x) { return Vector3{x, start.y + way.y * (x - start.x) / way.x, start.z}; };
    const auto atY = [&](float y) { return Vector3{start.x + way.x * (y - start.y) / way.y, y, start.z}; };

    const Rect left = from.Inset(kConnectionInset);
    const Rect entered = to.Inset(kConnectionInset);
    // The longer component of the way decides which sides are crossed, and is also the divisor.
    // From a centre at (0, 0) to one at (100, 50), with boxes reaching 40 to each side, the way
    // leaves at (40, 20) and enters at (60, 30). This branch expects the second cell to the right
    // of the first.
    if (std::abs(way.x) >= std::abs(way.y)) return {atX(left.max.x), atX(entered.min.x)};
    // The next cell lies lower, so the way leaves through the bottom edge and enters through the
    // top one.
    if (way.y < 0) return {atY(left.min.y), atY(entered.max.y)};
    return {atY(left.max.y), atY(entered.min.y)};
}

void AppendByNumber(PayLineLayout::Lines& list, const PayLineInfos& lines) {
    // Looks lines up by number, because the map keeps the table's order. Keys 1, 2 and 4 would
    // fail at 3, as the size is 3.
    for (size_t number = 1; number <= lines.size(); ++number) list.push_back(lines.at(number));
}

}  // namespace

void PayLineLayout::SetPayLineInfos(const PayLineInfos& lines) {
    AppendByNumber(payLineInfos, lines);
}

void PayLineLayout::SetAllPayLineInfos(const PayLineInfos& normalLines, const PayLineInfos& freeLines) {
    // Without normal lines the free-spin lines are not taken over either.
    if (normalLines.empty()) return;
    AppendByNumber(normalPayLineInfos, normalLines);
    AppendByNumber(freePayLineInfos, freeLines);
}

void PayLineLayout::SetPayLineColors(const std::vector<Color>& payLineColors) {
    // Both branches give a vector by value, which lives as long as the loop.
    for (const Color color : payLineColors.empty() ? std::vector{Color::White()} : payLineColors) {
        payLineMaterials.push_back(New<Material>("Unlit/Color"));
        payLineMaterials.back()->color = color;
    }
}

void PayLineLayout::SetPayBlackOff() {
    if (paylineBlack) paylineBlack->set_alpha(0);
}

PayLineLayout::RectViews PayLineLayout::MakeRects(const Reels& reels, int lengthFromTop, int firstRow,
                                                  int rowCount, int margin) const {
    RectViews views(reels.size());
    for (size_t reel = 0; reel < reels.size(); ++reel) {
        for (int row = firstRow; row < firstRow + rowCount; ++row) {
            // Rows count from 0 here, unlike those in a line. The inner index of the result starts
            // at `firstRow`: after LoadPayBoxViewPool3, entry 0 of a reel is the box of row 1.
            const Rect box = CellBox(*reels[reel], lengthFromTop + row).Inset(margin);
            const Ref<PayLineRectView> view = PayLineRectView::Pop();
            view->SetRoundedRect(paylinePanel->node(), kRectZ, Format("RectView {0} {1}", reel, row), box.min,
                                 box.max)
                .SetActive(false);
            views[reel].push_back(view);
        }
    }
    return views;
}

void PayLineLayout::LoadPayLineViewPool(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin) {
    // One box per cell serves all lines, so `rowCount` has to cover the highest row that a line
    // uses; otherwise the lookup below throws.
    const RectViews rects = MakeRects(reels, lengthFromTop, 0, rowCount, rectMargin);
    for (size_t i = 0; i < payLineInfos.size(); ++i) {
        PayLineInfo& line = *payLineInfos[i];
        line.originView = PayLineView::Pop();
        line.originView
            ->SetLine(paylinePanel->node(), kFirstLineZ - i, Format("OriginView {0}", i + 1),
                      LineType::Continuous, GetPayLineLocalPositions(reels, lengthFromTop, line))
            .SetActive(false);
        line.rects.clear();
        // The argument is evaluated before the push, so the size of `line.rects` is the reel being
        // filled. Row 3 takes the box at index 2.
        for (const uint8_t row : line.indice) line.rects.push_back(rects.at(line.rects.size()).at(row - 1));
        line.rectConnectionLocalPositions =
            GetPayLineRectConnectionLocalPositions(reels, lengthFromTop, line);
    }
}

void PayLineLayout::LoadPayBoxViewPool(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin) {
    rectViews = MakeRects(reels, lengthFromTop, 0, rowCount, rectMargin);
}

void PayLineLayout::LoadPayBoxViewPool3(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin) {
    rectViews = MakeRects(reels, lengthFromTop, 1, rowCount, rectMargin);
}

std::vector<Vector3> PayLineLayout::GetPayLineLocalPositions(const Reels& reels, int lengthFromTop,
                                                             const PayLineInfo& info) {
    const std::vector<CellBox> cells = CellsOf(reels, lengthFromTop, info);
    if (cells.empty()) return {};
    // Five reels give seven points: the left edge, five centres and the right edge.
    std::vector<Vector3> points{cells.front().left()};
    for (const CellBox& cell : cells) points.push_back(cell.centre());
    points.push_back(cells.back().right());
    return points;
}

std::vector<Vector3> PayLineLayout::GetPayLineRectConnectionLocalPositions(const Reels& reels,
                                                                           int lengthFromTop,
                                                                           const PayLineInfo& info) {
    const std::vector<CellBox> cells = CellsOf(reels, lengthFromTop, info);
    if (cells.empty()) return {};
    // Each inner cell gets two segments that meet in its centre, hence the doubled points. Five
    // reels give 2 + 4 * 6 + 2 = 28 points, the layout by which DrawMatchedPayLine picks its
    // pieces.
    std::vector<Vector3> points{cells.front().left(), cells.front().centre()};
    for (size_t reel = 1; reel < cells.size(); ++reel) {
        const auto [exit, entry] = Crossings(cells[reel - 1], cells[reel]);
        points.insert(points.end(),
                      {cells[reel - 1].centre(), exit, exit, entry, entry, cells[reel].centre()});
    }
    points.insert(points.end(), {cells.back().centre(), cells.back().right()});
    return points;
}
