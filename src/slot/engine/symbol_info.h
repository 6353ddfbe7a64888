#pragma once

#include <cstdint>
#include <string>

#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

enum class SYMBOL_VIEW_TYPE : uint8_t {
    NORMAL = 1,
    WILD,
    EXPANDING,
    STACK,
    JACKPOT,
    SOCIAL_BONUS,
    BONUS,
    SCATTER,
    EMPTY,
    VORIN = 11,
    SCATTER_BUCKS,
    BONUS_EXTEND,
    MULTIPLIER,
    MULTIPLIER_BUCKS,
    JACKPOT_BUCKS = 17,
};

// What `value1` of a wild means.
enum class SYMBOL_WILD_VALUE : uint8_t {
    WILD,
    DYNAMIC_WILD,
    MULTIPLIER_WILD_PLUS,
    RANDOM_WILD,
    RESPIN_WILD,
    STIKY_WILD,
    NUDGE_WILD,
    MULTIPLIER_WILD,
    BUCKS_WILD,
};

// The kind of icon that stands for a symbol in the pay table.
enum class SymbolIconType : int32_t { None, One, Two, Three };

struct SymbolInfo {
    std::string name;
    uint8_t key = 0;    // stands for the symbol in the server's results
    uint8_t group = 0;  // 0 for none
    SYMBOL_VIEW_TYPE type = SYMBOL_VIEW_TYPE::NORMAL;
    int value1 = 0;
    int value2 = 0;
    SymbolIconType logType = SymbolIconType::None;
    uint8_t checkPayTable = 0;  // its place in the pay table; 0 is not listed
    std::string blueprintName;

    bool IsWildOf(SYMBOL_WILD_VALUE kind) const { return isWild() && value1 == static_cast<int>(kind); }

    // An expanding wild is listed as EXPANDING, and becomes a WILD once its machine has read it.
    bool IsExpandingWild() const { return isExpanding() && (value1 == 2 || value1 == 3); }
    bool CheckExpandingWild() const { return isWild() && (value1 == 2 || value1 == 3); }

    bool IsBigScatter() const { return isExpanding() && value1 == 4; }
    bool IsNudge() const { return isExpanding() && value1 == 1 && value2 == 1; }
    bool IsStickyWild() const { return IsWildOf(SYMBOL_WILD_VALUE::STIKY_WILD); }
    bool IsNudgeWild() const { return IsWildOf(SYMBOL_WILD_VALUE::NUDGE_WILD); }
    bool IsDividend_X2Wild() const { return isWild() && value2 == 2; }
    bool lsDividend_X3Wild() const { return isWild() && value2 == 3; }
    bool lsDividend_X5Wild() const { return isWild() && value2 == 5; }

    bool isWild() const { return type == SYMBOL_VIEW_TYPE::WILD; }
    bool isExpanding() const { return type == SYMBOL_VIEW_TYPE::EXPANDING; }
};

// By key, in the table's order.
using SymbolInfos = OrderedMap<uint8_t, Ref<SymbolInfo>>;
