#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

// What a slot room reads from its machine's own tables, or a machine fills in itself.

struct PayInfo;
struct PayLineInfo;
struct ReelSpeedInfo;
struct SymbolInfo;

struct SlotSymbol {
    uint8_t gameID = 0;
    OrderedMap<uint8_t, Ref<SymbolInfo>> symbolInfos;
};

struct SlotPayLine {
    uint8_t gameID = 0;
    OrderedMap<uint8_t, Ref<PayLineInfo>> payLineInfos;
};

struct SlotPay {
    uint8_t gameID = 0;
    Ref<PayInfo> symbolPayInfo;
};

struct SlotAnimation {
    uint8_t id = 0;
    OrderedMap<uint8_t, Ref<ReelSpeedInfo>> reelSpeedInfos;
};

// The ids of a machine's special symbols.
struct SlotSymbolConfig {
    uint8_t EMPTY = 0;
    uint8_t SCATTER = 0;
    bool LONG_SCATTER = false;
    uint8_t BONUS = 0;
    uint8_t WILD = 0;
    uint8_t EXWILD = 0;
    uint8_t STICKY_WILD = 0;
    uint8_t NUDGE_WILD = 0;
    uint8_t DIVIDENDX2_WILD = 0;
    uint8_t DIVIDENDX3_WILD = 0;
    uint8_t DIVIDENDX5_WILD = 0;
    uint8_t EXTEND_BONUS = 0;
    std::vector<uint8_t> NUDGE_LIST;
};
