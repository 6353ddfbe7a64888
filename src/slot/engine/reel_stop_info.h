#pragma once

#include <cstdint>

#include "platform/core/ordered_map.h"

// One special symbol on one reel.
struct TensionInfo {
    bool isTension = false;  // the reel turns longer, under the tension effect
    int effectiveCount = 0;  // how many count as landed once this reel has stopped
};

// What a result means for one reel's stop.
struct ReelStopInfo {
    OrderedMap<uint8_t, int> accumulateSymbolCount;  // by key, over this reel and those to its left
    TensionInfo scatterTensionInfo;
    TensionInfo bonusTensionInfo;
    TensionInfo extendbonusTensionInfo;

    TensionInfo& GetTensionInfo(bool isScatter, bool isExtend) {
        return isScatter ? scatterTensionInfo : isExtend ? extendbonusTensionInfo : bonusTensionInfo;
    }
    void DataClear() { *this = {}; }
};
