#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/vector.h"

// What the angel and demon machine reads into the server's numbers, apart from the scene.
namespace AngelDemonRules {

constexpr int TYPE_DEMON = 0;  // ordinary play
constexpr int TYPE_ANGEL = 1;  // free spins
constexpr uint8_t ID_ANGEL_EXWILD = 15;
constexpr uint8_t ID_DEMON_EXWILD = 16;
constexpr uint8_t ID_ANGEL_WING = 17;
constexpr uint8_t ID_DEMON_WING = 18;
constexpr int kReelCount = 5;
constexpr int kIntroTimes = 30;

// The six lowest bits of a spin's gauge: the mode, then whether the ball of each reel is lit.
struct WingGauge {
    int mode = TYPE_DEMON;
    std::array<bool, kReelCount> lit{};

    static WingGauge Read(int32_t gage) {
        WingGauge gauge;
        for (int bit = 0; bit <= kReelCount; ++bit) {
            const int a = gage % 2;
            gage /= 2;
            if (bit == 0)
                gauge.mode = a;
            else
                gauge.lit[bit - 1] = a > 0;
        }
        return gauge;
    }
};

inline bool ReachesIntro(const BigInteger& win, const BigInteger& bet) {
    return bet * kIntroTimes <= win;
}

// The mode's big wild, the machine's expanding wild.
constexpr uint8_t BigWildOf(int type) {
    return static_cast<uint8_t>(ID_DEMON_EXWILD - type);
}

// Keys 11 to 14 belong to both sides.
constexpr bool TurnsWithMode(uint8_t key) {
    return key != 0 && (key < 11 || key > 14);
}

// A key's counterpart on the side of `type`: the odd keys below 17 and key 18 are the angel's.
constexpr uint8_t CounterpartOf(uint8_t key, int type) {
    if (key < ID_ANGEL_WING) return static_cast<uint8_t>(type == TYPE_ANGEL ? key - 1 : key + 1);
    return static_cast<uint8_t>(type == TYPE_ANGEL ? key + 1 : key - 1);
}

// Every reel's slice starts with the angel's big wild.
inline bool IsFullScreenBigWild(const std::vector<uint8_t>& keys, int keysPerReel, int reels) {
    if (keysPerReel <= 0 || std::ssize(keys) < keysPerReel * reels) return false;
    for (int reel = 0; reel < reels; ++reel) {
        if (keys[reel * keysPerReel] != ID_ANGEL_EXWILD) return false;
    }
    return true;
}

// The one reel whose lit ball is not shown, when exactly one is not.
inline std::optional<int> LastDarkReel(const std::array<bool, kReelCount>& litShown) {
    std::optional<int> dark;
    for (int reel = 0; reel < kReelCount; ++reel) {
        if (litShown[reel]) continue;
        if (dark) return std::nullopt;
        dark = reel;
    }
    return dark;
}

// The cubic Bézier curve through the four points.
inline Vector3 CalcPosition(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace AngelDemonRules
