#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/vector.h"

// What the piggy bank machine reads from a result's keys (reel by reel, each from the top), apart from its
// scene.
namespace DodarIziraRules {

inline constexpr uint8_t ID_PIG = 11;
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kFullGauge = 100;
// More pigs than this make the big pig jump.
inline constexpr int kPigsThatJumpHigh = 5;
// The pigs of the first reels multiply.
inline constexpr int kReelsOfMultiply = 3;

// Where the coins start, in the space of the reels: by reel and by row from the top. The bank is where they
// go.
inline constexpr float kCoinPitch = 144;
inline constexpr float kCoinLeft = 288;
inline constexpr float kCoinTop = 120;
inline constexpr float kCoinSpacing = 120;

// The spin touch area of the HUD covers the reels.
inline constexpr Vector3 kTouchSpinAt{12, -32, 0};
inline constexpr Vector3 kTouchSpinSize{748, 384, 0};

inline constexpr float kBgmFadeSeconds = 0.45f;
inline constexpr float kBetweenReels = 0.4f;  // as free spins turn the reels into pigs

// The reels from the first on, without a gap, that show a pig.
inline int LeadingPigReels(const std::vector<uint8_t>& keys) {
    int reels = 0;
    for (; reels < kReels; ++reels) {
        bool hasPig = false;
        for (int row = 0; row < kRows; ++row) {
            const size_t cell = static_cast<size_t>(reels * kRows + row);
            hasPig = hasPig || (cell < keys.size() && keys[cell] == ID_PIG);
        }
        if (!hasPig) break;
    }
    return reels;
}

// The cells of every pig, reel by reel, when the first three reels each show one; else none.
inline std::optional<std::vector<int>> PigsOfMultiply(const std::vector<uint8_t>& keys) {
    if (LeadingPigReels(keys) < kReelsOfMultiply) return std::nullopt;
    std::vector<int> cells;
    for (int cell = 0; cell < static_cast<int>(keys.size()) && cell < kReels * kRows; ++cell) {
        if (keys[cell] == ID_PIG) cells.push_back(cell);
    }
    return cells;
}

// Free spins turn every other symbol into a pig, but for the wild, the scatter and the pig itself.
inline bool TurnsIntoPig(uint8_t key) {
    return key != 9 && key != 10 && key != ID_PIG;
}

}  // namespace DodarIziraRules
