#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/ordered_map.h"
#include "platform/core/vector.h"
#include "slot/engine/match_box_info.h"

class MatchedPayLineInfo;
class Material;
class Node;
class PayLineRectView;
class PayLineView;

struct PayLineInfo {
    uint8_t key = 0;  // lines are numbered from 1
    uint8_t type = 0;
    std::vector<uint8_t> indice;  // the row on each reel, from 1 at the top

    std::vector<Ref<MatchedPayLineInfo>> matches{};  // of the current result

    // Built by PayLineLayout, and hidden until a match is shown.
    Ref<PayLineView> originView{};              // the whole line
    std::vector<Ref<PayLineRectView>> rects{};  // by reel; shared with the other lines through those cells
    // Pairs of points: two segments through each cell, by way of its centre, and one across each gap.
    std::vector<Vector3> rectConnectionLocalPositions{};
    Ref<PayLineView> rectConnectionView{};  // while a match is drawn

    void ClearMatchedInfo();
    std::vector<IntPosition> CellsOf(const MatchedPayLineInfo& match) const;

    // Boxes the matched cells, and draws the line through the others and between boxes that do not touch.
    void DrawMatchedPayLine(Handle<Node> parent, const MatchedPayLineInfo& info, Ref<Material> material);
    void HideMatchedPayLine();
    void DestroySceneNode();
};

// By key, in the table's order.
using PayLineInfos = OrderedMap<uint8_t, Ref<PayLineInfo>>;
