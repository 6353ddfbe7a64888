/*
 * Shows one match of a pay line as boxes around the cells that take part and as line pieces
 * through the rest. The boxes and points are prepared beforehand by the layout, and drawing only
 * picks the point pairs it needs for a pooled view. Lines share boxes, so hiding one line's match
 * also hides any box that another line is showing.
 */
#include "slot/engine/pay_line_info.h"

#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_view.h"

namespace {

// Reel r owns points 6r to 6r + 3, and the gap after it 6r + 4 and 6r + 5, so five reels give 28
// points. GetPayLineRectConnectionLocalPositions has to produce the same layout.
constexpr int kPointsInCell = 4;
constexpr int kPointsInGap = 2;
constexpr float kConnectionZ = -1;

}  // namespace

void PayLineInfo::ClearMatchedInfo() {
    PushAll(std::exchange(matches, {}));
}

std::vector<IntPosition> PayLineInfo::CellsOf(const MatchedPayLineInfo& match) const {
    std::vector<IntPosition> cells;
    for (int reel = 0; reel < std::ssize(indice); ++reel) {
        if (match.IsMatched(reel)) cells.push_back({reel, indice[reel]});
    }
    return cells;
}

void PayLineInfo::DrawMatchedPayLine(Handle<Node> parent, const MatchedPayLineInfo& info,
                                     Ref<Material> material) {
    HideMatchedPayLine();
    std::vector<Vector3> points;
    const auto append = [&](int first, int count) {
        for (int i = first; i < first + count; ++i) points.push_back(rectConnectionLocalPositions.at(i));
    };
    const auto touchesLeftBox = [&](int reel) {
        return info.IsMatched(reel - 1) && info.IsMatched(reel) &&
               std::abs(indice.at(reel) - indice.at(reel - 1)) <= 1;
    };

    for (int reel = 0; reel < std::ssize(rects); ++reel) {
        const int cellStart = reel * (kPointsInCell + kPointsInGap);
        // With rows 1, 1, 3 all matched, the first two boxes touch and get no piece, while the
        // step from row 1 to row 3 adds points 10 and 11.
        if (reel > 0 && !touchesLeftBox(reel)) append(cellStart - kPointsInGap, kPointsInGap);
        if (info.IsMatched(reel)) {
            rects[reel]->SetMaterial(material).SetActive(true);
        } else {
            append(cellStart, kPointsInCell);
        }
    }
    // Every cell is boxed and all boxes touch, so no view is taken from the pool.
    if (points.empty()) return;
    rectConnectionView = PayLineView::Pop();
    rectConnectionView->SetLine(parent, kConnectionZ, "RectConnection", LineType::Discrete, points)
        .SetMaterial(material);
}

void PayLineInfo::HideMatchedPayLine() {
    for (const Ref<PayLineRectView>& rect : rects) rect->SetActive(false);
    if (rectConnectionView) std::exchange(rectConnectionView, nullptr)->Push();
}

void PayLineInfo::DestroySceneNode() {
    indice.clear();
    matches.clear();
    // A shared box can come by again through another line; by then it has no mesh, and the call
    // does nothing.
    for (const Ref<PayLineRectView>& rect : std::exchange(rects, {})) rect->DestroySceneNode();
    if (originView) std::exchange(originView, nullptr)->DestroySceneNode();
    if (rectConnectionView) std::exchange(rectConnectionView, nullptr)->DestroySceneNode();
}
