/*
 * Checks the machine's rules as plain functions, without a scene: decoding the gauge into a mode
 * and lit balls, swapping symbol keys between the two modes, the thresholds for the intro and the
 * full-screen wild, and the ball's flight. The last test draws the reel's random nudges often
 * enough to see every possible value.
 */
#include "slot/machines/angel_demon_rules.h"

#include <set>

#include <gmock/gmock.h>

#include "slot/machines/reel_angel_demon.h"

namespace {

using namespace AngelDemonRules;
using testing::ElementsAre;

TEST(AngelDemonRules, ReadsTheModeAndTheBallsFromTheGauge) {
    const struct {
        int32_t gage;
        int mode;
        std::array<bool, 5> lit;
    } cases[] = {
        {0, TYPE_DEMON, {}},
        {62, TYPE_DEMON, {true, true, true, true, true}},  // 111110: all lit, and still the demon
        {1, TYPE_ANGEL, {}},
        {0b100011, TYPE_ANGEL, {true, false, false, false, true}},
        {64 + 2, TYPE_DEMON, {true, false, false, false, false}},  // bits above the sixth mean nothing
    };
    for (const auto& [gage, mode, lit] : cases) {
        const WingGauge gauge = WingGauge::Read(gage);
        EXPECT_EQ(gauge.mode, mode) << gage;
        EXPECT_EQ(gauge.lit, lit) << gage;
    }
}

TEST(AngelDemonRules, TurnsEveryKeyButTheSharedOnesIntoItsCounterpart) {
    std::vector<uint8_t> angel, back;
    // Keys 11 and 14 are shared and stay as they are, which is why TurnsWithMode is asked before
    // CounterpartOf. Parity does not tell the modes apart: the demon has 2, 4, 10 and 16, but also
    // 17, whose counterpart is 18.
    for (const uint8_t demon : {2, 4, 10, 11, 14, 16, 17}) {
        angel.push_back(TurnsWithMode(demon) ? CounterpartOf(demon, TYPE_ANGEL) : demon);
        back.push_back(TurnsWithMode(angel.back()) ? CounterpartOf(angel.back(), TYPE_DEMON) : angel.back());
    }
    EXPECT_THAT(angel, ElementsAre(1, 3, 9, 11, 14, 15, 18));
    EXPECT_THAT(back, ElementsAre(2, 4, 10, 11, 14, 16, 17));
    EXPECT_EQ(BigWildOf(TYPE_DEMON), ID_DEMON_EXWILD);
    EXPECT_EQ(BigWildOf(TYPE_ANGEL), ID_ANGEL_EXWILD);
}

TEST(AngelDemonRules, ThirtyBetsExactlyAreAnnounced) {
    EXPECT_TRUE(ReachesIntro(BigInteger(30'000), BigInteger(1'000)));
    EXPECT_FALSE(ReachesIntro(BigInteger(29'999), BigInteger(1'000)));
}

TEST(AngelDemonRules, ShowsTheWholeScreenWildOnlyWhenEveryReelStartsWithTheAngels) {
    std::vector<uint8_t> keys(15, 15);
    EXPECT_TRUE(IsFullScreenBigWild(keys, 3, 5));
    // Keys run down one reel after another, three to a reel, so index 12 is the top of the fifth
    // reel.
    keys[12] = 3;
    EXPECT_FALSE(IsFullScreenBigWild(keys, 3, 5)) << "one reel short";
    keys = std::vector<uint8_t>(15, 16);
    EXPECT_FALSE(IsFullScreenBigWild(keys, 3, 5)) << "the demon's";
    EXPECT_FALSE(IsFullScreenBigWild({15, 15, 15}, 3, 5)) << "too few keys";
}

TEST(AngelDemonRules, HighlightsTheReelOnlyWhenOneBallIsLeft) {
    EXPECT_EQ(LastDarkReel({true, true, false, true, true}), 2);
    EXPECT_EQ(LastDarkReel({true, true, true, true, true}), std::nullopt);
    EXPECT_EQ(LastDarkReel({true, false, false, true, true}), std::nullopt);
}

TEST(AngelDemonRules, FliesTheBallAlongItsCurve) {
    const Vector3 start{0, 0, 0}, end{1, 2, 0};
    EXPECT_EQ(CalcPosition(start, {-0.1f, 1, 0}, {0.9f, 1, 0}, end, 0), start);
    EXPECT_EQ(CalcPosition(start, {-0.1f, 1, 0}, {0.9f, 1, 0}, end, 1), end);
    // The curve is a cubic Bézier, whose midpoint is (start + 3 × first control + 3 × second
    // control + end) / 8. For x that is (0 - 0.3 + 2.7 + 1) / 8 = 0.425.
    const Vector3 half = CalcPosition(start, {-0.1f, 1, 0}, {0.9f, 1, 0}, end, 0.5f);
    EXPECT_NEAR(half.x, 0.425f, 1e-5);
    EXPECT_NEAR(half.y, 1, 1e-5);
}

TEST(ReelAngelDemon, NudgesABigWildOneOrTwoRowsEitherWayAndQuickly) {
    std::set<int> drawn, skipped;
    for (int i = 0; i < 400; ++i) {
        drawn.insert(ReelAngelDemon::DrawNudge(false));
        skipped.insert(ReelAngelDemon::DrawNudge(true));
    }
    EXPECT_THAT(drawn, ElementsAre(-2, -1, 1, 2));
    EXPECT_THAT(skipped, ElementsAre(1, 2)) << "a skipped spin lands from above";
    // Both values fit 0.2 seconds plus 0.1 for each row moved, whichever the direction.
    EXPECT_FLOAT_EQ(ReelAngelDemon::NudgeSeconds(2), 0.4f);
    EXPECT_FLOAT_EQ(ReelAngelDemon::NudgeSeconds(-1), 0.3f);
}

}  // namespace
