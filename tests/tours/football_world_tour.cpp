#include <filesystem>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/rect.h"
#include "platform/core/xml.h"
#include "platform/io/files.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Football World: 1 to 10 plain symbols, 11 the wild and 12 the ball, three of which start the
// penalty kicks.
class FootballWorldTour : public MachineTour {
protected:
    static constexpr std::string_view kBall = "WINDOW_SlotFootballWoldBonus_open/ball_open_p";
    static constexpr std::string_view kKicks = "WINDOW_SlotFootballWoldBonus_n";
    static constexpr std::string_view kNight = "WINDOW_SlotFootballWold_Background/Background_Free";

    static float NightAlpha() { return FindShown(kNight)->Get<Ux2DSprite>("Night")->alpha(); }
};

TEST_F(FootballWorldTour, TheBallRollsInAndTheKicksArePlayedAtNight) {
    Enter(FOOT_BALL_WORLD);
    const BigInteger before = ShownBalance();
    servers.NextSpin(Bonus());
    Spin();
    const Handle<Node> ball = WaitUntilShown(kBall, 40);
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying("E_Slot_Football_bonusenter"));
    EXPECT_FALSE(IsShown(kKicks));
    Wait(0.5);
    ShotOf("ball");
    WaitUntilShown(kKicks, 3);
    EXPECT_GT(ball->GetComponent<Animator>()->normalizedTime(), 0.85f);
    EXPECT_FALSE(IsShown(kBall));
    EXPECT_TRUE(IsShown(kNight));
    EXPECT_FLOAT_EQ(NightAlpha(), 1);
    Wait(1);
    ShotOf("penalty_kicks");

    // Untouched, the kicks are taken for the player; the countdown's dial meanwhile leaves the goal, the aims
    // and every prize in sight.
    WaitUntilShown("WINDOW_CountDown", 15);
    Wait(0.5);
    ShotOf("penalty_countdown");
    const Rect ring = AreaOf("WINDOW_CountDown/Event/Rim");
    for (const std::string_view part :
         {"Title", "Goal", "Ball", "SelectButton/LeftTop", "SelectButton/CenterTop", "SelectButton/RightTop",
          "SelectButton/Hint", "RightScore/Board"})
        EXPECT_TRUE(ring.Intersection(AreaOf(Format("{0}/{1}", kKicks, part))).isEmpty()) << part;
    EXPECT_EQ(SeatsCoveredBy("WINDOW_CountDown/Event/Rim"), 0);
    WaitFor("the end of the kicks", [] { return !IsShown(kKicks); }, 120);
    WaitFor("the night to fade", [] { return !IsShown(kNight) || NightAlpha() < 1; }, 30);
    const double fadeAt = Clock::time();
    WaitUntilGone(kNight, 2);
    EXPECT_NEAR(Clock::time() - fadeAt, 0.5, 0.1);
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    EXPECT_GE(ShownBalance(), before - Bet());

    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(FootballWorldTour, KicksLeftInTheMiddleArePlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(FOOT_BALL_WORLD);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kKicks, 40);
    });

    Launch();
    ReturnToMachine();
    WaitUntilShown(kKicks, 10);
    WaitFor("the end of the kicks", [] { return !IsShown(kKicks); }, 120);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kNight));
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);

    Play(WinOf(1));
    ExpectSettled();
}

// After a goal the ball waits on the spot again, at its size, and the keeper in the middle of his goal:
// neither is left where the kick took it.
TEST_F(FootballWorldTour, AfterAGoalTheBallAndTheKeeperAreBackInTheirPlaces) {
    Enter(FOOT_BALL_WORLD);
    NextBonusEntries({{1, 2}});
    servers.NextSpin(Bonus());
    Spin();
    const std::string aim = Format("{0}/SelectButton/LeftTop", kKicks);
    WaitUntilShown(aim, 40);
    Wait(1);
    const Rect ball = AreaOf(Format("{0}/Ball", kKicks)), keeper = AreaOf(Format("{0}/Keeper", kKicks));

    Tap(aim);
    WaitUntilGone(aim, 2);
    WaitUntilShown(aim, 10);
    Wait(0.2);
    ShotOf("penalty_after_a_goal");
    const Rect ballNow = AreaOf(Format("{0}/Ball", kKicks)), keeperNow = AreaOf(Format("{0}/Keeper", kKicks));
    // They bob while they wait: a few design pixels only.
    constexpr float kPixel = 2.f / 720;
    EXPECT_NEAR(ballNow.center().x, ball.center().x, 2 * kPixel) << "the ball";
    EXPECT_NEAR(ballNow.center().y, ball.center().y, 14 * kPixel) << "the ball";
    EXPECT_NEAR(ballNow.width(), ball.width(), 2 * kPixel) << "the ball";
    EXPECT_NEAR(keeperNow.center().x, keeper.center().x, 30 * kPixel) << "the keeper";
    EXPECT_NEAR(keeperNow.center().y, keeper.center().y, 14 * kPixel) << "the keeper";
}

// Wilds pay, and are shown, only with a symbol that pays along them: never with the ball, nor alone.
TEST_F(FootballWorldTour, WildsShowAndPayOnlyTheSymbolsThatPayAlongThem) {
    static constexpr uint8_t kStriker = 1, kTen = 10, kWild = 11, kBall = 12;
    Enter(FOOT_BALL_WORLD);
    const standin::Machine& rules = Rules(FOOT_BALL_WORLD);
    // The first reel never shows a wild.
    const auto besideWilds = [](std::array<uint8_t, 3> first) {
        standin::Keys keys(15, kWild);
        std::ranges::copy(first, keys.begin());
        return keys;
    };
    const struct {
        standin::Keys keys;
        size_t boxes;
    } cases[] = {
        {besideWilds({kBall, kBall, kStriker}), 13},
        {besideWilds({kStriker, kBall, kTen}), 14},
        {{kBall, kBall, kTen, kWild, kWild, kWild, kWild, kWild, kWild, 1, 2, 3, 4, 5, 6}, 7},
    };
    int spin = 0;
    for (const auto& [keys, boxes] : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        const BigInteger before = servers.Balance();
        const BigInteger win = rules.Win(rules.Judge(keys), Bet());
        EXPECT_GT(win, 0);
        servers.NextSpin(GivenKeys(keys));
        Spin();
        WaitForWinOfSpin(++spin);
        ExpectReelsShowTheResult();
        EXPECT_EQ(Machine()->matchedSymbolPositions.size(), boxes);
        ExpectMatchesArePaid();
        WaitUntilIdle();
        ExpectSettled();
        EXPECT_EQ(servers.Balance(), before - Bet() + win);
    }
}

TEST_F(FootballWorldTour, ItsPayTableTellsOfTheKicks) {
    Enter(FOOT_BALL_WORLD);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table_1");
    Tap("WINDOW_PayTable/Bg/BtnNext");
    Wait(0.3);
    ShotOf("pay_table_2");
    EXPECT_THAT(TextOf("WildScatter/Scatter/Label"), testing::HasSubstr("penalty kicks"));
    EXPECT_THAT(TextOf("WildScatter/GameRules/Label"), testing::Not(testing::HasSubstr("Free spins")));
    Tap("WINDOW_PayTable/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable");
}

// The striker is a runner with the ball at his foot and the whistle a referee's whistle, drawn by the
// machine's own looks: the font has no footballer and no whistle, and its nearest pictures, a player
// bouncing a ball and a megaphone, read as basketball and a cheerleader's horn on a football machine.
TEST(FootballWorldSymbols, TheStrikerAndTheWhistleAreDrawnAsTheyAreNamed) {
    const std::filesystem::path content(CONTENT_SOURCE_FOLDER);
    const auto read = [](const std::filesystem::path& file) {
        return XmlElement::Parse(Files::ReadText(file), file.string());
    };
    const XmlElement machine = read(content / "machines" / "footballworld.machine.xml");
    const XmlElement looks = read(content / "packs/slot/footballworld/atlas/footballworld.shapes.xml");
    // What a symbol's look draws: the emoji of its shape, with `{char}` the symbol's own.
    const auto pictures = [&](std::string_view name) {
        std::vector<std::string> drawn;
        for (const XmlElement& symbol : machine.children) {
            if (symbol.name != "symbol" || symbol.Get("name") != name) continue;
            for (const XmlElement& shape : looks.children) {
                if (shape.Get("name") != "symbol_" + symbol.Get("look")) continue;
                for (const XmlElement& part : shape.children) {
                    if (part.name != "emoji") continue;
                    const std::string picture = part.Get("char");
                    drawn.push_back(picture == "{char}" ? symbol.Get("char") : picture);
                }
                if (drawn.empty()) drawn.push_back("its own drawing");
            }
        }
        return drawn;
    };
    EXPECT_THAT(pictures("Striker"), testing::UnorderedElementsAre("🏃", "⚽"));
    EXPECT_THAT(pictures("Whistle"), testing::ElementsAre("its own drawing"));
}

}  // namespace
