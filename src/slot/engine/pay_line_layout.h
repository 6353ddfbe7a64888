#pragma once

#include <vector>

#include "platform/core/color.h"
#include "slot/engine/pay_line_info.h"

class ReelBase;
class UxPanel;
class UxTexture;

// A machine's pay lines, and the lines, boxes, colours and dimmer with which it shows matches. Views are laid
// out once, over the cells as they stand then, and are hidden.
//
// `lengthFromTop` is the reel's row that is the first row of the result at that moment. The reels' nodes and
// the pay-line panel have to share an origin.
class PayLineLayout {
public:
    using Reels = std::vector<Ref<ReelBase>>;
    using Lines = std::vector<Ref<PayLineInfo>>;
    using RectViews = std::vector<std::vector<Ref<PayLineRectView>>>;  // by reel, then by row from 0

    // The dimmer's alpha while matches are shown, unless a machine has its own.
    static constexpr float kPayLineBlackAlpha = 0.3f;

    Lines payLineInfos;  // those in use; none on a machine that pays on all ways
    Lines normalPayLineInfos;
    Lines freePayLineInfos;
    std::vector<Ref<Material>> payLineMaterials;
    RectViews rectViews;  // only after LoadPayBoxViewPool
    Handle<UxPanel> paylinePanel;
    Handle<UxTexture> paylineBlack;

    // These append in the order of the line numbers. A gap in those is a Fault.
    void SetPayLineInfos(const PayLineInfos& lines);
    void SetAllPayLineInfos(const PayLineInfos& normalLines, const PayLineInfos& freeLines);
    // Appends a material for each colour, or a white one for none.
    void SetPayLineColors(const std::vector<Color>& payLineColors);
    void SetPayBlackOff();

    // Gives each of `payLineInfos` its views.
    void LoadPayLineViewPool(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin);
    // `rowCount` is the machine's `column`.
    void LoadPayBoxViewPool(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin);
    // The same from one row further down. `rowCount` is the machine's `row`.
    void LoadPayBoxViewPool3(const Reels& reels, int lengthFromTop, int rowCount, int rectMargin);

    // From the left edge of the first cell through every centre to the right edge of the last.
    static std::vector<Vector3> GetPayLineLocalPositions(const Reels& reels, int lengthFromTop,
                                                         const PayLineInfo& info);
    // The same way as pairs of points, cut where it crosses the cells' boxes.
    static std::vector<Vector3> GetPayLineRectConnectionLocalPositions(const Reels& reels, int lengthFromTop,
                                                                       const PayLineInfo& info);

private:
    RectViews MakeRects(const Reels& reels, int lengthFromTop, int firstRow, int rowCount, int margin) const;
};
