/*
 * Plays the Pumpkin Farm machine: its pumpkin patch bonus, its free spins and its pay table. In
 * the bonus the server sends a list of entries, one for each pumpkin to open by touch or by the
 * countdown; the pumpkins left over are then shown dimmed and the win is paid. The result under
 * test is kept in drawn, which ExpectRevealed and ExpectPaid compare with the screen and the
 * balance. It is filled as the server's reply passes, so that has to be arranged before the spin
 * or the launch that brings the reply.
 */
#include <set>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/game_config.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_rect.h"
#include "platform/widgets/ux_widget.h"
#include "slot/room/bonus_rules.h"
#include "support/incidents.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;

constexpr uint8_t kPumpkin = 12;
// Keys of Pumpkin Farm: pictures 1 to 4, the wild 5, the letters 6 to 9 that free spins turn into the
// pictures, the ten 10, the moon 11 that wins free spins and the pumpkin 12, three of which open the patch.
constexpr std::string_view kField = "WINDOW_SlotPumpkinFarm_Background/BonusGame";
constexpr std::string_view kPumpkinFarmCountDown = "WINDOW_CountDown";
constexpr std::string_view kPicksAdded = "WINDOW_SlotPumpkinFarm_Background/BonusGame/Pick_Add/Label";
constexpr std::string_view kPumpkinFarmResult = "WINDOW_BonusResult";
// Types of a bonus entry. A score carries its line bets in m_nValue; the other kind adds picks,
// and NextBonus gives it no value.
constexpr int kScore = 1;
constexpr int kPumpkinFarmPicks = 2;

class PumpkinFarmTour : public MachineTour {
protected:
    // Path of pumpkin n, 1 to 12, or of a node in it. Pumpkin(3, "Label_Value") ends in
    // "Bonus_1/3/Bonus_object/Label_Value"; without a part it ends in "Bonus_object", with no
    // slash after it.
    static std::string Pumpkin(int n, std::string_view part = "") {
        return Format("{0}/Container/Bonus_1/{1}/Bonus_object{2}{3}", kField, n, part.empty() ? "" : "/",
                      part);
    }
    // The area of every widget of the node and below it, in world space.
    static Rect AreaOfWidgets(const Handle<Node>& node) {
        Rect area{};
        bool any = false;
        for (const Handle<UxRect>& rect : node->GetComponentsInChildren<UxRect>()) {
            for (const Vector3& corner : rect->worldCorners()) {
                // The first corner starts the area. Growing it from the empty Rect would pull the
                // world's origin in. A node without widgets gives back the empty area, which
                // callers can test for.
                area = any ? area.Including(corner.xy()) : Rect{corner.xy(), corner.xy()};
                any = true;
            }
        }
        return area;
    }
    static std::string Label(const std::string& path) {
        return FindShown(path)->GetComponent<UxLabel>()->text();
    }
    static bool IsDimmed(int n) {
        return FindShown(Pumpkin(n, "Pumpkin"))->GetComponent<Ux2DSprite>()->color() ==
               Color{0.5f, 0.5f, 0.5f, 1};
    }
    // Counts the pumpkins that show a value or picks, whoever opened them. The dimmed ones of the
    // reveal count as well, so 12 means that the reveal is complete.
    static int Opened() {
        int opened = 0;
        for (int n = 1; n <= 12; ++n) {
            if (!Label(Pumpkin(n, "Label_Value")).empty() || !Label(Pumpkin(n, "Label_Pick_re")).empty())
                ++opened;
        }
        return opened;
    }
    std::string Picks() { return TextOf(Format("{0}/Total_Pick/Pick (1)", kField)); }
    // A 25th of the bet: with a bet of 2,500 a score of 4 is worth 400.
    BigInteger LineBet() { return Bet() / 25; }
    static float FieldAlpha() {
        return FindShown(Format("{0}/Container/Bonus_1", kField))->GetComponent<UxWidget>()->alpha();
    }

    // The next bonus's entries, of these types, with the server's win: its line bets are shared among the
    // scores, the first taking what is left over. The stand-in books its own win, so the result keeps it.
    void NextBonus(std::vector<int> types) {
        // The edit runs later, when the reply comes through, so the types are captured by value.
        servers.Edit<SlotBonusGameStartAck>([this, types](SlotBonusGameStartAck& reply) {
            RESULT_SLOT_BONUS& result = reply.m_ResultSlotBonus;
            // Read before the list is rewritten, as the new scores have to add up to this win. A
            // win of 20 line bets over three scores gives 6 to each, and the 2 left over make the
            // first one 8: 8 + 6 + 6 = 20.
            const int64_t total = (BonusRules::WinOf(result) / LineBet()).ToInt64();
            const auto scores = std::ranges::count(types, kScore);
            result.m_BonusResultList.clear();
            for (const int type : types) {
                auto& entry = result.m_BonusResultList.emplace_back();
                entry.m_byType = static_cast<uint8_t>(type);
                // Only a score reaches the division here, and the loop below skips the other types
                // before its remainder. A list without scores therefore never divides by zero.
                if (type == kScore) entry.m_nValue = static_cast<int>(total / scores);
            }
            for (auto& entry : result.m_BonusResultList) {
                if (entry.m_byType != kScore) continue;
                entry.m_nValue += static_cast<int>(total % scores);
                break;
            }
            // Copied after the rewrite, so the checks see the entries that the client gets.
            drawn = result;
        });
    }

    // Three pumpkins, and the field until it has faded in.
    void OpenThePatch() {
        servers.NextSpin(Bonus());
        Spin();
        WaitUntilShown(kField, 40);
        // FieldAlpha looks the field up among the shown nodes, so it can be asked only after the
        // wait above.
        WaitFor("the field to fade in", [] { return FieldAlpha() >= 1; }, 5);
    }

    // Every pumpkin shows something; those that no entry opened are dimmed and show three +3 picks in all (as
    // far as they go) and values that no entry showed; the total is the server's win.
    void ExpectRevealed(const RESULT_SLOT_BONUS& result) {
        const auto& entries = result.m_BonusResultList;
        std::set<int> shownValues;
        int picked = 0;
        for (const auto& entry : entries) {
            // A picks entry puts no value on its pumpkin, so it is counted and kept out of the
            // values that the dimmed pumpkins must not repeat.
            if (entry.m_byType == kPumpkinFarmPicks)
                ++picked;
            else
                shownValues.insert(entry.m_nValue);
        }
        int dimmed = 0, extraPicks = 0;
        for (int n = 1; n <= 12; ++n) {
            const std::string value = Label(Pumpkin(n, "Label_Value"));
            const bool isPick = !Label(Pumpkin(n, "Label_Pick_re")).empty();
            // Exactly one of the two labels has a text: an empty value and a picks label go
            // together. Neither and both fail alike.
            EXPECT_NE(value.empty(), !isPick) << n;
            // Pumpkins opened by an entry keep their full colour. What follows is about those left
            // over.
            if (!IsDimmed(n)) continue;
            ++dimmed;
            if (isPick) ++extraPicks;
            for (const int shown : shownValues)
                EXPECT_NE(value, Utils::GetMoneyStringWithColor(nullptr, LineBet() * shown,
                                                                INCREASETYPE::CHIP_SHORT))
                    << n;
        }
        EXPECT_EQ(dimmed, 12 - static_cast<int>(entries.size()));
        // Three picks pumpkins in all, less those the entries had, but no more than there are
        // dimmed ones. Five entries with one of picks leave 7 dimmed, 2 of them picks; twelve
        // entries leave none, whatever the list held.
        EXPECT_EQ(extraPicks, std::min(std::max(3 - picked, 0), dimmed));
        EXPECT_THAT(TextOf(Format("{0}/Score", kField)),
                    testing::HasSubstr(Utils::GetMoneyStringWithColor(nullptr, BonusRules::WinOf(result),
                                                                      INCREASETYPE::CHIP_SHORT)));
        EXPECT_EQ(Picks(), "0");
    }

    // The result window, the machine back in place of the field, and the server's win on the balance.
    void ExpectPaid(const BigInteger& before) {
        WaitUntilShown(kPumpkinFarmResult, 20);
        WaitUntilIdle();
        EXPECT_FALSE(IsShown(kPumpkinFarmResult));
        EXPECT_FALSE(IsShown(kField));
        EXPECT_TRUE(IsShown("WINDOW_SlotPumpkinFarm/Anchor/Root/Reels"));
        // The machine's own music has to play again in place of the bonus's, which the field
        // started.
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));
        ExpectSettled();
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn));
    }

    void TapPumpkin(int n) { Tap(Pumpkin(n, "Pumpkin")); }
};

TEST_F(PumpkinFarmTour, LeftAloneTheCountdownPicksAndTheRestShowDimmed) {
    LoginAs(Veteran());
    const std::string cell = ScrollToMachine(PUMPKIN_FARM);
    Wait(0.5);
    EXPECT_FALSE(IsShown(cell + "/StickerComing")) << "the lobby offers it to play";
    ChooseMachine(PUMPKIN_FARM);
    TapChannel(1);
    WaitForMachine();
    ShotOf("entered");
    EXPECT_FALSE(IsShown(kField)) << "the reels stand over the patch";
    // The second run proves that the first left nothing behind, such as opened pumpkins, dimmed
    // colours or a countdown that has already run. Pictures and layout are checked in the first
    // alone.
    for (int run = 0; run < 2; ++run) {
        const BigInteger before = ShownBalance();
        KeepTheDraw();
        OpenThePatch();
        // Taken once the field has faded in; the countdown's 50 seconds are measured from here,
        // hence the tolerance of 1.5.
        const double shownAt = Clock::time();
        EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._bonusGame));
        EXPECT_TRUE(CanTap(Pumpkin(1, "Pumpkin"))) << "the machine lifts the block";
        if (run == 0) {
            ShotOf("pumpkin_patch");
            const Rect message = AreaOf(Format("{0}/Container/MessageBonus", kField));
            EXPECT_TRUE(message.Intersection(AreaOf(Format("{0}/Background/Plate", kField))).isEmpty());
            EXPECT_TRUE(message.Intersection(AreaOf(Format("{0}/TotalWin/Plate", kField))).isEmpty());
            // The room's line of other players' jackpots stays over the patch, and the plates keep below it.
            const Rect notice = AreaOf("Slot_UI/JackPot/Notice/Panel_JackPot");
            for (const std::string_view part :
                 {"Background/Plate", "TotalWin/Plate", "Score", "Total_Pick/Pick (1)"})
                EXPECT_TRUE(notice.Intersection(AreaOf(Format("{0}/{1}", kField, part))).isEmpty()) << part;
        }
        WaitFor("the countdown", [] { return IsShown(kPumpkinFarmCountDown); }, 60);
        EXPECT_NEAR(Clock::time() - shownAt, 50, 1.5) << "ten seconds are left of the minute";
        // The countdown itself opens nothing. Picking begins when it has run out.
        EXPECT_EQ(Opened(), 0);
        if (run == 0) {
            Wait(0.5);
            ShotOf("pumpkin_countdown");
            const Rect ring = AreaOf(Format("{0}/Event/Rim", kPumpkinFarmCountDown));
            for (const std::string_view part : {"TotalWin/Plate", "Score", "Background/Plate"})
                EXPECT_TRUE(ring.Intersection(AreaOf(Format("{0}/{1}", kField, part))).isEmpty()) << part;
            for (int n = 1; n <= 12; ++n)
                EXPECT_TRUE(ring.Intersection(AreaOf(Pumpkin(n, "Pumpkin"))).isEmpty()) << n;
            EXPECT_EQ(SeatsCoveredBy(Format("{0}/Event/Rim", kPumpkinFarmCountDown)), 0);
        }
        // The ten seconds of the countdown and one to spare.
        WaitUntilShown(Format("{0}/AutoSelecting", kField), 11);
        EXPECT_FALSE(IsShown(kPumpkinFarmCountDown));
        // A tenth past the two seconds, so that the first pick is in and the second is not.
        Wait(2 + 0.1);
        EXPECT_EQ(Opened(), 1) << "the first automatic pick, after two seconds";
        WaitFor("the reveal", [this] { return Picks() == "0" && Opened() == 12; }, 20);
        if (run == 0) {
            Wait(0.8);
            ShotOf("pumpkins_revealed");
        }
        ExpectRevealed(drawn);
        ExpectPaid(before);
    }
    // One end request for each run; a second one for the same bonus would show here.
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 2);
    Play(WinOf(1));
    ExpectMatchesArePaid();
}

TEST_F(PumpkinFarmTour, AThreePicksPumpkinRaisesTheCounterAfterItsEffect) {
    Enter(PUMPKIN_FARM);
    const BigInteger before = ShownBalance();
    // One picks entry and four scores. Entries are handed out in this order, whichever pumpkin is
    // tapped, so the first tap gets the picks.
    NextBonus({kPumpkinFarmPicks, kScore, kScore, kScore, kScore});
    OpenThePatch();
    TapPumpkin(4);
    // The announcement over the counter leaves its number and caption to be read, and the one that rises from
    // the pumpkin stops short of the message above the field.
    int covered = 0;
    const std::string risen = Pumpkin(4, "Pick_Add/Label_Pick");
    // Both announcements move, so they are compared frame by frame; a single look at the end would
    // miss an overlap on the way. A label counts only while it is shown.
    const auto watch = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += Clock::kFrameSeconds) {
            if (IsShown(kPicksAdded)) {
                const Rect added = AreaOf(kPicksAdded);
                for (const std::string_view part : {"Total_Pick/Pick (1)", "Background/Txt_Pick2"})
                    covered += !added.Intersection(AreaOf(Format("{0}/{1}", kField, part))).isEmpty();
            }
            if (IsShown(risen))
                covered += !AreaOf(risen)
                                .Intersection(AreaOf(Format("{0}/Container/MessageBonus", kField)))
                                .isEmpty();
            Wait(Clock::kFrameSeconds);
        }
    };
    watch(0.5);
    ShotOf("three_picks");
    // The counter waits for the effect. After it the number is 5: the pick just used goes off and
    // three come on, 3 - 1 + 3.
    EXPECT_EQ(Picks(), "3");
    EXPECT_EQ(Label(Pumpkin(4, "Label_Pick_re")), "+3 PICKS");
    watch(1.3);
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(Picks(), "5");
    TapPumpkin(9);
    // A score has no effect to wait for, so the counter falls with the tap.
    EXPECT_EQ(Picks(), "4");
    // Entry 1 is the second in the list, and this is the second pumpkin opened, although it is
    // number 9 on the field.
    EXPECT_EQ(Label(Pumpkin(9, "Label_Value")),
              Utils::GetMoneyStringWithColor(nullptr, LineBet() * drawn.m_BonusResultList.at(1).m_nValue,
                                             INCREASETYPE::CHIP_SHORT));
    EXPECT_FALSE(CanTap(Pumpkin(9, "Pumpkin"))) << "an opened pumpkin opens no more";
    TapPumpkin(1);
    EXPECT_EQ(Picks(), "3");
    EXPECT_EQ(Opened(), 3);
    // Left alone, the countdown begins again from each touch.
    const double touchedAt = Clock::time();
    WaitFor("the countdown", [] { return IsShown(kPumpkinFarmCountDown); }, 60);
    // Measured from the last of three touches. A countdown that still ran from the opening of the
    // patch would come seconds too early.
    EXPECT_NEAR(Clock::time() - touchedAt, 50, 1.5);
    WaitFor("the reveal", [this] { return Picks() == "0" && Opened() == 12; }, 30);
    ExpectRevealed(drawn);
    ExpectPaid(before);
}

TEST_F(PumpkinFarmTour, TheLastEntryByTouchEndsTheCountdownSoon) {
    Enter(PUMPKIN_FARM);
    const BigInteger before = ShownBalance();
    NextBonus({kScore, kScore, kScore});
    OpenThePatch();
    // Three taps for three entries, so the list is used up by hand.
    for (const int n : {2, 6, 11}) TapPumpkin(n);
    Wait(2.2);
    // A pumpkin that was pressed opens into the same shape as one that was never touched.
    const Vector2 closed = AreaOf(Pumpkin(1, "Pumpkin")).size();
    for (const int n : {2, 6, 11}) {
        const Vector2 opened = AreaOf(Pumpkin(n, "Pumpkin")).size();
        // Width over height must be about 1.115, whatever the press did to the scale, and the
        // height may differ from an untouched pumpkin's by 4 percent.
        EXPECT_NEAR(opened.x / opened.y, 136.0f / 122, 0.01f) << n;
        EXPECT_NEAR(opened.y, closed.y, closed.y * 0.04f) << n;
    }
    EXPECT_FALSE(IsShown(Format("{0}/AutoSelecting", kField))) << "nothing is left to pick";
    // Six seconds are far less than the 50 before a countdown, so the reveal must come from the
    // last pick itself.
    WaitFor("the reveal", [this] { return Picks() == "0" && Opened() == 12; }, 6);
    Wait(0.8);
    ShotOf("pumpkins_revealed_by_touch");
    ExpectRevealed(drawn);
    ExpectPaid(before);
}

TEST_F(PumpkinFarmTour, APatchLeftInTheMiddleIsPickedOutOnReturn) {
    // The earlier run stops with one pumpkin opened and the bonus not ended, which is the state
    // that the return below has to deal with.
    EarlierRun([&] {
        Enter(PUMPKIN_FARM);
        OpenThePatch();
        TapPumpkin(3);
    });

    // Changes nothing in the reply. On return the bonus comes with the answer to entering the
    // room, not with a start reply, so drawn is taken from there. It has to be set before Launch.
    servers.Edit<EnterSlotRoomAck>([this](EnterSlotRoomAck& reply) { drawn = reply.m_ResultSlotBonus; });
    Launch();
    ReturnToMachine();
    WaitUntilShown(Format("{0}/AutoSelecting", kField), 10);
    EXPECT_FALSE(IsShown(kPumpkinFarmCountDown));
    EXPECT_EQ(Opened(), 0) << "all of the server's entries are picked again, at random";
    Wait(2 + 0.1);
    EXPECT_EQ(Opened(), 1);
    WaitFor("the reveal", [this] { return Picks() == "0" && Opened() == 12; }, 20);
    ExpectRevealed(drawn);
    WaitUntilShown(kPumpkinFarmResult, 20);
    WaitUntilIdle();
    EXPECT_FALSE(IsShown(kField));
    ExpectSettled();
    // The bonus was started in the earlier run. This one may not ask for a new draw and only
    // reports the end. No bet is made on the return either, so the sum in ExpectPaid would not fit
    // here.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(PumpkinFarmTour, ADamagedResultEndsTheRunAtOnceAndPays) {
    Enter(PUMPKIN_FARM);
    GameConfig::instance().useReporter = true;
    LogCapture log;
    std::vector<std::pair<int, int>> thirteen(13, {kScore, 5});
    // The entries as type and value, with the line that must be logged. In the last case a good
    // score stands beside the negative one: a single bad entry spoils the whole list.
    const std::pair<std::vector<std::pair<int, int>>, std::string_view> damages[] = {
        {{}, "Count is 0, not 1 to 12"},
        {thirteen, "Count is 13, not 1 to 12"},
        {{{kScore, 5}, {kScore, -20}}, "A pumpkin cannot score -20"},
    };
    for (const auto& [entries, logged] : damages) {
        const BigInteger before = ShownBalance();
        NextBonusEntries(entries);
        servers.NextSpin(Bonus());
        Spin();
        // Reaching idle without a tap is the point: the field must not open and wait for picks
        // that cannot be shown.
        WaitUntilIdle();
        // The log runs through all three cases, and the three texts differ, so each must be found
        // just once.
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kField));
        ExpectSettled();
        // The server's win is paid in full although none of its entries could be shown.
        EXPECT_EQ(ShownBalance(), before - Bet() + BonusRules::WinOf(drawn));
    }
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 3);
}

// Reel by reel, each crop that a reel shows turns into its animal, a quarter of a second apart.
TEST_F(PumpkinFarmTour, FreeSpinsTurnTheCropsIntoAnimals) {
    constexpr uint8_t kTractor = 11;
    Enter(PUMPKIN_FARM);
    // Fifteen keys, three to a reel, reel after reel. The tractors at places 2, 7 and 12 lie on
    // reels 0, 2 and 4 and win the free spins.
    const standin::Keys keys = {6, 7, kTractor, 8, 9, 10, 6, kTractor, 2, 10, 9, 9, kTractor, 3, 1};
    servers.NextSpin(GivenKeys(keys));
    // Queued as losses, one for each free spin the rules grant, so that no draw can add a win or
    // more spins.
    QueueSpins(Rules(PUMPKIN_FARM).freeSpinCount, Loss());
    Spin();
    // The reels must first stand still with the keys as sent; otherwise keys still rolling by
    // would pass for the first change.
    WaitFor("the stop", [&] { return Machine()->isReadyForSpin() && ShownKeys() == keys; }, 30);
    WaitFor("the first change", [&] { return ShownKeys() != keys; }, 30);
    const double firstAt = Clock::time();
    Wait(0.1);
    ShotOf("crops_turning");
    // Changes: reel 0 of 6 and 7, reel 1 of 8 and 9, reel 2 of 6, reel 3 of 9; reel 4 has none.
    constexpr int kChanges = 6;
    // Crops 6 to 9 become 1 to 4, five less each; 10, 11 and the pictures stay. The two 9s on reel
    // 3 turn together, which is why they are one change of the six.
    const standin::Keys changed = {1, 2, kTractor, 3, 4, 10, 1, kTractor, 2, 10, 4, 4, kTractor, 3, 1};
    WaitFor("every change", [&] { return ShownKeys() == changed; }, 5);
    // Six changes have five gaps between them: 5 times 0.25 is 1.25 seconds, give or take two
    // frames.
    EXPECT_NEAR(Clock::time() - firstAt, 0.25 * (kChanges - 1), 2 * Clock::kFrameSeconds);
    // The spin that won the free spins is the first, so the first free one is number 2. It starts
    // 6 times 0.25, plus 0.5 and 0.4, or 2.4 seconds after the first change.
    WaitFor("the first free spin", [this] { return SpinCount() == 2; }, 10);
    EXPECT_NEAR(Clock::time() - firstAt, 0.25 * kChanges + 0.5 + 0.4, 0.1);
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._freeSpin));
    EXPECT_TRUE(Machine()->isFreeSpin());
    WaitForWinOfSpin(2);
    ShotOf("free_spin");
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(PumpkinFarmTour, ItsPayTableTellsOfThePatchAndTheTractors) {
    Enter(PUMPKIN_FARM);
    Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
    Wait(0.6);
    ShotOf("pay_table_1");
    const std::string page = "WINDOW_SlotPumpkinFarm_PayTable/.../Page/";
    // Card n is of key n, and says what the servers pay for its runs along a line.
    const standin::Machine& rules = Rules(PUMPKIN_FARM);
    for (uint8_t key = 1; key <= 9; ++key) {
        std::vector<std::string> runs;
        for (int run = 5; run >= 3; --run) {
            standin::Keys keys(15, kPumpkin);
            // Fills whole reels from the left: a run of 4 takes 12 of the 15 places and pumpkins
            // take the rest. All lines then win alike, and a 25th of the pay is what one line
            // gets.
            std::fill_n(keys.begin(), 3 * run, key);
            runs.push_back(Format("{0} - {1}", run, rules.Judge(keys).runPay / 25));
        }
        EXPECT_EQ(TextOf(Format("{0}Page_1/{1}/Label", page, key)),
                  Format("{0}\n{1}\n{2}", runs[0], runs[1], runs[2]));
    }
    // The window puts the animals and crops on their cards itself: each stands in the middle of the room left
    // of its pays, where one in the middle of its card left a third of the card bare beside it.
    for (int card = 1; card <= 9; ++card) {
        const std::string path = Format("{0}Page_1/{1}", page, card);
        const Rect area = AreaOf(path);
        const Rect numbers = AreaOf(path + "/Label");
        // The picture is the card's child that is not the label. The ASSERT below stops a card
        // without one from being judged by an empty area.
        Rect picture{};
        for (const Handle<Node>& child : FindShown(path)->children())
            if (child->name != "Label") picture = AreaOfWidgets(child);
        ASSERT_FALSE(picture.isEmpty()) << card;
        const float room = numbers.min.x - area.min.x;
        EXPECT_LE(picture.max.x, numbers.min.x) << card;
        // The room runs from the card's left edge to the numbers. The picture's middle may be off
        // the middle of that room by a tenth of its width.
        EXPECT_NEAR(picture.center().x, area.min.x + room / 2, room / 10) << card;
    }
    Tap("WINDOW_SlotPumpkinFarm_PayTable/.../Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_2");
    // Each text follows its title closely, and the wild's stands as near its picture as the bonus's does.
    constexpr float kLine = 30.0f / 360;
    const auto Area = [&](std::string_view card, std::string_view part) {
        return AreaOf(Format("{0}Page_2/{1}/{2}", page, card, part));
    };
    // Heights grow upwards, so the title's lower edge less the text's upper edge is the gap
    // between them. An overlap makes it negative and passes this check.
    for (const auto& [card, text] :
         {std::pair{"BONUS", "Bonus2"}, {"SCATTER", "SCATTER_2"}, {"WILD", "WILD2"}})
        EXPECT_LT(Area(card, "Title").min.y - Area(card, text).max.y, kLine) << card;
    EXPECT_LT(Area("BONUS", "Bonus2").max.y - Area("BONUS", "Pumpkin Patch Bonus2").max.y, 3 * kLine);
    // From the picture's right edge to the text's left edge. The picture is measured by the
    // widgets in and below its node.
    const auto BesidePicture = [&](std::string_view card, std::string_view picture, std::string_view text) {
        return Area(card, text).min.x -
               AreaOfWidgets(FindShown(Format("{0}Page_2/{1}/{2}", page, card, picture))).max.x;
    };
    // Compares the two cards with each other and not with a fixed distance, so both may move as
    // long as they move alike.
    EXPECT_NEAR(BesidePicture("WILD", "WildPosition", "WILD2"),
                BesidePicture("BONUS", "BonusPosition", "Bonus2"), kLine / 4);
    EXPECT_THAT(TextOf(page + "Page_2/BONUS/Bonus2"), testing::HasSubstr("PUMPKINS"));
    EXPECT_THAT(TextOf(page + "Page_2/SCATTER/SCATTER_2"), testing::HasSubstr("8 free spins"));
    EXPECT_THAT(TextOf(page + "Page_2/WILD/WILD2"), testing::HasSubstr("TRACTOR"));
    Tap("WINDOW_SlotPumpkinFarm_PayTable/.../Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_3");
    EXPECT_THAT(TextOf(page + "Page_3/Game Rule/Game_Rules2"), testing::HasSubstr("25"));
}

}  // namespace
