#include <cmath>
#include <functional>
#include <set>

#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/zazoduve_zuru/window_zazoduve_zuru_wheel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/room/bonus_rules.h"
#include "standin/slot/zazoduve_zuru.h"
#include "support/incidents.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Zazoduve Zuru: 1 to 3 the high symbols, 4 a clover that pays nothing, 5 the cherry, 6 the wild and
// 7 to 9 the wilds ×2, ×3 and ×5, 10 the wheel, 11 the lemon, 12 to 14 the bars and 15 the blank.
constexpr uint8_t kClover = 4;
constexpr uint8_t kZazoduveZuruWild = 6;
constexpr uint8_t kWildX2 = 7;
constexpr uint8_t kWildX3 = 8;
constexpr uint8_t kWildX5 = 9;
constexpr uint8_t kZazoduveZuruWheel = 10;
constexpr uint8_t kZazoduveZuruBlank = 15;
constexpr std::string_view kZazoduveZuruRoot = "WINDOW_ZazoduveZuru/Anchor/Root";
constexpr std::string_view kWheelWindow = "WINDOW_ZazoduveZuru_Bonus";
constexpr std::string_view kZazoduveZuruResult = "WINDOW_BonusResult";
constexpr int kZazoduveZuruScales[] = {500, 50, 10, 5};

// These keys on the middle line, and blanks above and below them.
standin::Keys Middle(uint8_t a, uint8_t b, uint8_t c) {
    return {kZazoduveZuruBlank, a, kZazoduveZuruBlank, kZazoduveZuruBlank, b, kZazoduveZuruBlank,
            kZazoduveZuruBlank, c, kZazoduveZuruBlank};
}

// The amounts of a sum such as "9.000M + 30.00M".
int64_t SumOfShortAmounts(const std::string& text) {
    int64_t sum = 0;
    std::string number;
    double unit = 1;
    const auto add = [&] {
        if (!number.empty()) sum += std::llround(std::stod(number) * unit);
        number.clear();
        unit = 1;
    };
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') number += c;
        if (c == 'K' || c == 'M' || c == 'B' || c == 'T')
            unit = c == 'K' ? 1e3 : c == 'M' ? 1e6 : c == 'B' ? 1e9 : 1e12;
        if (c == '+') add();
    }
    add();
    return sum;
}

// The digits of a label, without its colour tags.
int64_t Amount(std::string text) {
    std::string digits;
    bool inTag = false;
    for (const char c : text) {
        inTag = c == '[' ? true : c == ']' ? false : inTag;
        if (!inTag && c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::stoll(digits);
}

class ZazoduveZuruTour : public MachineTour {
protected:
    static std::string Jackpot(int index) {
        return Format("{0}/Back_Default/jackpot/Label_{1}", kZazoduveZuruRoot, index);
    }
    static std::string Light(int reel) { return Format("{0}/ReelLights/Light_{1}", kZazoduveZuruRoot, reel); }
    static bool IsLit(int reel) { return IsShown(Light(reel)); }
    static std::string Tension() { return Format("{0}/AnimationPanel/ScatterTension", kZazoduveZuruRoot); }

    std::vector<int64_t> Jackpots() {
        std::vector<int64_t> amounts;
        for (int i = 0; i < 4; ++i) amounts.push_back(Amount(TextOf(Jackpot(i))));
        return amounts;
    }
    static std::vector<int64_t> JackpotsOf(const BigInteger& bet) {
        std::vector<int64_t> amounts;
        for (const int scale : kZazoduveZuruScales) amounts.push_back((bet * scale).ToInt64());
        return amounts;
    }

    static Handle<WINDOW_ZazoduveZuru_Wheel> Wheel() {
        return GUIController::instance()->GetWindow<WINDOW_ZazoduveZuru_Wheel>(
            WINDOW_KEY::zazoduve_zuru_wheel);
    }

    // The copies of the wilds that leap, while they are on their way.
    static std::vector<Handle<Node>> Leaping() {
        std::vector<Handle<Node>> copies;
        for (const Handle<Node>& child : Machine()->animationPanel->node()->children()) {
            if (child->name.ends_with("(Clone)") && child->activeInHierarchy()) copies.push_back(child);
        }
        return copies;
    }

    // From the start of the spin to the reel's bounce.
    void WaitForLanding(int reel) {
        WaitFor("the reel to turn", [reel] { return !Machine()->reels[reel]->isReadyForSpin(); }, 30);
        WaitFor("the reel to land", [reel] { return Machine()->reels[reel]->isReadyForSpin(); }, 30);
    }

    // A spin that wins the bonus, to the end of its cycle.
    void PlayBonus(const standin::SpinWish& wish) {
        const int ends = servers.Count<SlotBonusGameEndReq>();
        servers.NextSpin(wish);
        Spin();
        WaitFor("the bonus's end", [&] { return servers.Count<SlotBonusGameEndReq>() > ends; }, kCycleLimit);
        WaitUntilIdle();
    }

    // Untouched to the end of its closing spin: the total is the server's win times the middle line's
    // wilds, every won value is covered, and the wheel rests on a covered segment.
    void ExpectTheWheelEnds(int multiplier, std::string_view shot = {}) {
        WaitUntilShown(kWheelWindow, 30);
        if (!shot.empty()) {
            Wait(8);
            ShotOf(Format("{0}_turning", shot));
        }
        WaitFor("the closing spin", [] { return Wheel() && !Wheel()->isPlaying; }, 120);
        if (!shot.empty()) ShotOf(Format("{0}_covered", shot));
        const auto wheel = Wheel();
        EXPECT_EQ(wheel->bonusMultiplier, multiplier);
        EXPECT_EQ(wheel->totalWin, BonusRules::WinOf(drawn));
        EXPECT_EQ(TextOf(Format("{0}/totalwin/Money", kWheelWindow)),
                  Utils::Get_LongMoneyString(wheel->totalWin, false, false));
        std::set<int> won, covered;
        for (const auto& entry : drawn.m_BonusResultList)
            won.insert(entry.m_byType == 1 ? wheel->valueToJackpotType.at(entry.m_nValue) : entry.m_nValue);
        for (size_t i = 0; i < wheel->wheelValues.size(); ++i) {
            const bool isCovered = IsShown(Format("{0}/.../FailCovers/Cover{1}", kWheelWindow, i));
            EXPECT_EQ(isCovered, won.contains(wheel->wheelValues[i])) << "segment " << i;
            if (isCovered) covered.insert(static_cast<int>(i));
        }
        const float z = wheel->node()->Get("ZazoduveZuru_BONUS_wheel/Wheel")->localEulerAngles().z;
        EXPECT_TRUE(covered.contains(wheel->currentPieceIndex));
        EXPECT_NEAR(std::remainder(z + 15.f * wheel->currentPieceIndex, 360.f), 0, 0.01);
    }

    // The result window, the wheel gone, and the server's win on the balance. The prizes there add up to the
    // win, unless the test gave the wheel prizes of its own.
    void ExpectPaid(const BigInteger& before, bool areOwnPrizes = true) {
        WaitUntilShown(kZazoduveZuruResult, 30);
        if (!shotOfResult.empty()) {
            Wait(2);
            ShotOf(std::exchange(shotOfResult, {}));
        }
        int64_t prizes = 0;
        for (const Handle<Node>& group : FindShown(Format("{0}/Bg", kZazoduveZuruResult))->children()) {
            if (!group->name.starts_with("Contents") || !group->activeSelf()) continue;
            for (const auto& label : group->GetComponentsInChildren<UxLabel>())
                prizes += SumOfShortAmounts(label->processedText());
        }
        if (areOwnPrizes) EXPECT_EQ(prizes, BonusRules::WinOf(drawn).ToInt64());
        WaitUntilIdle();
        EXPECT_FALSE(IsShown(kWheelWindow));
        ExpectSettled();
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn));
    }

    std::string shotOfResult;
};

TEST_F(ZazoduveZuruTour, TheLobbyOffersItAndItsJackpotsCountAfterTheBet) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(ZAZODUVE_ZURU);
    Wait(0.5);
    Shot("lobby_zazoduve_zuru");
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "it plays";
    for (const Ref<SlotButtonInfo>& button : DB::Table().slotButtonInfos.items())
        EXPECT_NE(button->newslot, SlotButtonInfo::kComingSoon) << button->slotNumber;
    ChooseMachine(ZAZODUVE_ZURU);
    TapChannel(1);
    WaitForMachine();

    // From nothing to their share of the stored bet, in about a second.
    EXPECT_LT(Jackpots()[0], (Bet() * kZazoduveZuruScales[0]).ToInt64());
    Wait(1.1);
    EXPECT_EQ(Jackpots(), JackpotsOf(Bet()));
    ShotOf("jackpots");

    // A second change within the second starts from the first one's new bet, not from what was shown.
    const BigInteger top = Bet();
    Tap(kBetDown);
    const BigInteger middle = Bet();
    ASSERT_LT(middle, top);
    Wait(0.4);
    const int64_t shown = Jackpots()[0];
    EXPECT_GT(shown, (middle * kZazoduveZuruScales[0]).ToInt64());
    EXPECT_LT(shown, (top * kZazoduveZuruScales[0]).ToInt64());
    Tap(kBetDown);
    const BigInteger low = Bet();
    Wait(2 * Clock::kFrameSeconds);
    EXPECT_LT(Jackpots()[0], (middle * kZazoduveZuruScales[0]).ToInt64());
    EXPECT_GT(Jackpots()[0], (low * kZazoduveZuruScales[0]).ToInt64());
    Wait(1.1);
    EXPECT_EQ(Jackpots(), JackpotsOf(low));
}

// The first two keys of the middle line: wild and high, high and wild, two of one high symbol, or two wilds.
TEST_F(ZazoduveZuruTour, TheLastReelTurnsOnUnderTensionWhileTheFirstTwoCanStillMakeALine) {
    Enter(ZAZODUVE_ZURU);
    const struct {
        uint8_t a, b;
        bool tension;
    } cases[] = {{kWildX2, 2, true},
                 {1, kWildX5, true},
                 {kZazoduveZuruWild, kZazoduveZuruWild, true},
                 {2, 2, true},
                 {2, 3, false},
                 {kClover, kClover, false},
                 {kZazoduveZuruWheel, kZazoduveZuruWild, false}};
    for (const auto& [a, b, tension] : cases) {
        const standin::Keys keys = Middle(a, b, kClover);
        servers.NextSpin(GivenKeys(keys));
        Spin();
        WaitForLanding(1);
        if (tension && a == kWildX2) ShotOf("tension");
        EXPECT_EQ(IsShown(Tension()), tension) << int(a) << " " << int(b);
        if (tension) EXPECT_FALSE(Machine()->reels[2]->isReadyForSpin()) << "it turns on";
        WaitUntilIdle();
        EXPECT_FALSE(IsShown(Tension()));
        EXPECT_EQ(ShownKeys(), keys);
        ExpectSettled();
    }
}

// Each press of the speed button hands the machine the room's record of that speed, whose tension it shortens
// by a fifth: on a copy, so that it does not shrink again when the presses come round to that speed again.
TEST_F(ZazoduveZuruTour, EachSpeedHasItsTensionCutByAFifthOnce) {
    Enter(ZAZODUVE_ZURU);
    const ReelSpeedInfos table = SlotTables::ReelSpeeds(Machine()->gameNo());
    std::set<int> levels;
    for (int press = 0; press < 7; ++press) {
        const Ref<ReelSpeedInfo> speed = Machine()->reelSpeedInfo();
        const Ref<ReelSpeedInfo> row = table.GetOr(speed->speedLevel);
        ASSERT_TRUE(row);
        levels.insert(speed->speedLevel);
        EXPECT_EQ(speed->tensionCount, static_cast<int>(std::trunc(0.8f * row->tensionCount)))
            << "press " << press;
        EXPECT_EQ(speed->reelSpeed, row->reelSpeed);
        Tap(kSpeedButton);
    }
    EXPECT_EQ(levels.size(), 3u);
}

// A wild or a wheel on the middle line of the first two reels lights its reel as it lands; a win lights all.
TEST_F(ZazoduveZuruTour, MiddleWildsAndWheelsLightTheirReelsAndAWinLightsAll) {
    Enter(ZAZODUVE_ZURU);
    // The room opens with three flashes of every light.
    WaitFor("the opening show", [] { return IsLit(0) && IsLit(1) && IsLit(2); }, 1);
    Wait(0.8);
    EXPECT_FALSE(IsLit(0) || IsLit(1) || IsLit(2)) << "the opening show has ended";
    servers.NextSpin(GivenKeys(Middle(kZazoduveZuruWheel, 2, 3)));
    Spin();
    WaitFor("the first reel's light", [] { return IsLit(0); }, 30);
    EXPECT_FALSE(Machine()->reels[1]->isReadyForSpin()) << "as the first reel lands";
    EXPECT_FALSE(IsLit(1));
    Wait(0.4);
    EXPECT_FALSE(IsLit(0)) << "for a third of a second";
    WaitUntilIdle();
    EXPECT_FALSE(IsLit(0) || IsLit(1) || IsLit(2));

    servers.NextSpin(GivenKeys(Middle(1, kZazoduveZuruWild, 1)));
    Spin();
    WaitForWinOfSpin(SpinCount());
    EXPECT_TRUE(IsLit(0) && IsLit(1) && IsLit(2));
    ShotOf("win_lights");
    WaitUntilIdle();
    ExpectMatchesArePaid();
    Spin();
    Wait(0.1);
    EXPECT_FALSE(IsLit(0) || IsLit(1) || IsLit(2)) << "until the next spin";
    WaitUntilIdle();
}

// A press that hurries a spin that pays lands its wilds without a light; the win lights every reel all the
// same.
TEST_F(ZazoduveZuruTour, AHurriedWinLightsNoReelAsItLandsButAllForTheWin) {
    Enter(ZAZODUVE_ZURU);
    Wait(1);  // the opening show
    const standin::Keys keys = Middle(kZazoduveZuruWild, kWildX2, 1);
    servers.NextSpin(GivenKeys(keys));
    Spin();
    WaitFor("the stop to be planned", [] { return !Machine()->reelStopInfos.empty(); }, 30);
    ASSERT_FALSE(Machine()->reels[0]->isReadyForSpin());
    Tap(kSpinButton);
    bool isLitAlone = false;
    WaitFor(
        "the win's lights",
        [&] {
            isLitAlone |= (IsLit(0) || IsLit(1)) && !IsLit(2);
            return IsLit(2);
        },
        30);
    EXPECT_TRUE(Machine()->shouldSkip);
    EXPECT_FALSE(isLitAlone) << "a reel lit as it landed";
    EXPECT_TRUE(IsLit(0) && IsLit(1));
    WaitUntilIdle();
    EXPECT_EQ(ShownKeys(), keys);
    ExpectMatchesArePaid();
    ExpectSettled();
}

// Only the wilds that multiply leap, a second each, one after the other; the wheel opens two seconds later
// and multiplies its prizes by them.
TEST_F(ZazoduveZuruTour, MultiplyingWildsLeapOntoTheLastReelBeforeTheWheelOpens) {
    Enter(ZAZODUVE_ZURU);
    const struct {
        uint8_t a, b;
        int leaps;
        int multiplier;
        std::string_view shot;
    } cases[] = {{kWildX3, kZazoduveZuruWild, 1, 3, "one_leap"}, {kWildX2, kWildX5, 2, 10, "cash_wheel"}};
    std::vector<double> openings;
    for (const auto& [a, b, leaps, multiplier, shot] : cases) {
        const BigInteger before = ShownBalance();
        KeepTheDraw();
        const int starts = servers.Count<SlotBonusGameStartReq>();
        servers.NextSpin(GivenKeys(Middle(a, b, kZazoduveZuruWheel)));
        Spin();
        // From the first leap, a quarter of a second after the bonus symbols light, to the bonus's request.
        int seen = 0;
        Handle<Node> copy;
        double firstAt = 0;
        WaitFor(
            "the bonus to start",
            [&] {
                const auto copies = Leaping();
                if (!copies.empty() && copies.front() != copy) {
                    copy = copies.front();
                    if (seen++ == 0) firstAt = Clock::time();
                    EXPECT_EQ(copies.size(), 1u) << "one after the other";
                }
                return servers.Count<SlotBonusGameStartReq>() > starts;
            },
            60);
        openings.push_back(Clock::time() - firstAt);
        EXPECT_EQ(seen, leaps);
        EXPECT_EQ(Machine()->_bonusGameOpenAniDuration, 2 + leaps);
        ASSERT_TRUE(copy);
        EXPECT_FALSE(copy->activeSelf()) << "it is hidden where it lands";
        const Vector3 landed = copy->position();
        const Vector3 cell = Machine()->reels[2]->GetSymbol(2)->root->position();
        EXPECT_NEAR(landed.x, cell.x, 1e-3);
        EXPECT_NEAR(landed.y, cell.y, 1e-3);
        EXPECT_NEAR(copy->localScale().x, 0.5f, 1e-3);
        shotOfResult = Format("{0}_result", shot);
        ExpectTheWheelEnds(multiplier, shot == "cash_wheel" ? shot : "");
        ExpectPaid(before);
    }
    EXPECT_NEAR(openings[1] - openings[0], 1, 0.05) << "a second longer for the second leap";
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 2);
}

TEST_F(ZazoduveZuruTour, TheJumpIsSeenInTheAir) {
    Enter(ZAZODUVE_ZURU);
    servers.NextSpin(GivenKeys(Middle(kWildX5, kWildX2, kZazoduveZuruWheel)));
    Spin();
    WaitFor("the first leap", [] { return !Leaping().empty(); }, 30);
    const Vector3 from = Leaping().front()->position();
    Wait(0.4);
    const Handle<Node> copy = Leaping().front();
    ShotOf("wild_leaps");
    const Vector3 cell = Machine()->reels[2]->GetSymbol(2)->root->position();
    EXPECT_GT(copy->position().y, std::max(from.y, cell.y) + 0.2f) << "it rises over its way";
    EXPECT_GT(copy->position().x, from.x);
    EXPECT_LT(copy->position().x, cell.x);
    WaitUntilIdle();
    ExpectSettled();
}

TEST_F(ZazoduveZuruTour, AWheelLeftTurningIsPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(ZAZODUVE_ZURU);
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kWheelWindow, 40);
    });
    servers.Edit<EnterSlotRoomAck>([this](EnterSlotRoomAck& reply) { drawn = reply.m_ResultSlotBonus; });
    Launch();
    ReturnToMachine();
    const BigInteger before = ShownBalance();
    const standin::Keys trigger = DB::Packet().enterSlotRoomAck.value()->m_ResultSlotReel.m_SymbolList;
    ExpectTheWheelEnds(WINDOW_ZazoduveZuru_Wheel::MultiplierOf(trigger));
    WaitUntilIdle();
    ExpectSettled();
    EXPECT_EQ(ShownBalance(), before + BonusRules::WinOf(drawn));
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// A jackpot on the wheel plays its banner, which the wheel waits for.
TEST_F(ZazoduveZuruTour, AJackpotOnTheWheelPlaysItsBanner) {
    Enter(ZAZODUVE_ZURU);
    const auto hasJackpot = [this] {
        return std::ranges::any_of(drawn.m_BonusResultList,
                                   [](const auto& entry) { return entry.m_byType == 1; });
    };
    bool isShot = false;
    for (int run = 0; run < 8 && !isShot; ++run) {
        const BigInteger before = ShownBalance();
        KeepTheDraw();
        servers.NextSpin(GivenKeys(Middle(kZazoduveZuruWheel, kZazoduveZuruWheel, kZazoduveZuruWheel)));
        Spin();
        WaitUntilShown(kWheelWindow, 60);
        if (hasJackpot()) {
            WaitUntilShown("WINDOW_JackpotWIN", 60);
            Wait(1);
            ShotOf("wheel_jackpot");
            isShot = true;
        }
        ExpectTheWheelEnds(1);
        ExpectPaid(before);
    }
    EXPECT_TRUE(isShot) << "eight wheels without a jackpot";
}

TEST_F(ZazoduveZuruTour, ADamagedBonusEndsTheRunAtOnceAndAnUnknownPrizeStopsOnTheFirstSegment) {
    Enter(ZAZODUVE_ZURU);
    GameConfig::instance().useReporter = true;
    LogCapture log;
    const std::pair<std::vector<std::pair<int, int>>, std::string_view> damages[] = {
        {{}, "Count is 0, not 1 to 10"},
        {std::vector<std::pair<int, int>>(11, {0, 2}), "Count is 11, not 1 to 10"},
    };
    for (const auto& [entries, logged] : damages) {
        const BigInteger before = ShownBalance();
        NextBonusEntries(entries);
        PlayBonus(Bonus());
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kWheelWindow));
        ExpectSettled();
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn));
    }

    const BigInteger before = ShownBalance();
    NextBonusEntries({{0, 7}, {1, 42}});
    servers.NextSpin(GivenKeys(Middle(kZazoduveZuruWheel, kZazoduveZuruWheel, kZazoduveZuruWheel)));
    Spin();
    WaitFor("the end", [] { return Wheel() && IsShown(kWheelWindow) && !Wheel()->isPlaying; }, 120);
    EXPECT_EQ(log.Count("Can't find the value : 7 in array"), 1);
    EXPECT_EQ(log.Count("Can't find the value : 0 in array"), 1);  // the jackpot of 42
    ExpectPaid(before, false);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 3);
}

// Keys too few, too many or unknown, and a bonus count out of range, are logged; the room pays and can be
// left.
TEST_F(ZazoduveZuruTour, ADamagedSpinIsPaidAndTheRoomCanBeLeft) {
    Enter(ZAZODUVE_ZURU);
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {1, 2, 3, 4}; },
        [](auto& result) { result.m_SymbolList.insert(result.m_SymbolList.end(), 4, kZazoduveZuruWild); },
        [](auto& result) { result.m_SymbolList.assign(9, 200); },
        [](auto& result) { result.m_byBonusSymbolCount = 250; },
    };
    PlayDamagedSpins(damages);
}

// Eleven cards of the pays of three alike: the bars' at 20, 12 and 8 times their rows, which is what the
// servers pay for them.
TEST_F(ZazoduveZuruTour, ItsPayTableShowsWhatThreeAlikePay) {
    Enter(ZAZODUVE_ZURU);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table_1");
    const standin::Machine& rules = Rules(ZAZODUVE_ZURU);
    const uint8_t shown[] = {14, 13, 12, 11, 1, 3, 5, 7, 9, 2, 6};
    for (size_t card = 0; card < std::size(shown); ++card) {
        const uint8_t key = shown[card];
        // The wilds that multiply stand only on the first two reels: theirs is a run with the plain wild,
        // less its own factor.
        const int times = key == kWildX2 ? 2 : key == kWildX5 ? 5 : 1;
        const standin::Keys keys =
            times > 1 ? Middle(key, kZazoduveZuruWild, kZazoduveZuruWild) : Middle(key, key, key);
        const int64_t pay = standin::zazoduve_zuru::Paid(rules, rules.Judge(keys)).runPay / times;
        EXPECT_EQ(TextOf(Format("WINDOW_ZazoduveZuru_PayTable/.../Page_1/{0}/Label", card + 1)),
                  Format("{0}x", Utils::Get_LongMoneyString(pay, false, false)))
            << "key " << int(key);
    }
    Tap("WINDOW_ZazoduveZuru_PayTable/.../Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_2");
}

TEST(ZazoduveZuruWheel, TheTriggersMiddleSymbolsMultiply) {
    using Keys = std::vector<uint8_t>;
    for (const auto& [keys, multiplier] : {std::pair{Keys{1, 7, 1, 1, 9, 1}, 10},
                                           {Keys{1, 8, 1, 1, 8, 1}, 9},
                                           {Keys{1, 9, 1, 1, 9}, 25},
                                           {Keys{1, 2, 1, 1, 3, 1}, 1},
                                           {Keys{1, 7}, 2},
                                           {Keys{}, 1}})
        EXPECT_EQ(WINDOW_ZazoduveZuru_Wheel::MultiplierOf(keys), multiplier);
}

}  // namespace
