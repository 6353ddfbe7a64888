#pragma once

#include <array>

// One design on offer in an avatar shop, with its variants by shop position.
struct VIPSHOP_ITEMINFO {
    static constexpr int kPositions = 3;

    int nIndex = 0;                            // the design's own item
    int nSelectIndex = 0;                      // the variant that is picked
    std::array<int, kPositions> nItemIndex{};  // 0 for an empty position
    std::array<bool, kPositions> isOwned{};    // true for an empty position

    bool isAllOwned() const { return isOwned == std::array{true, true, true}; }
};
