/*
 * Feeds lists of reached levels and new tier levels to the game's windows and checks what is
 * shown, what is paid and how often the caller is told of the closing. Chips come back through a
 * callback and add up in paid, while gems are read from the account itself. The closing callbacks
 * of both fixtures share one counter, so its expected value grows over a whole test. Start has to
 * run first, because it logs the player in and clears the pop-ups.
 */
#include "flow/info/game_info_control.h"
#include "framework/facebook/facebook_helper.h"
#include "hud/window_level_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "platform/io/stored_settings.h"
#include "support/game_tour.h"

namespace {

constexpr std::string_view kLevelUpWindow = "WINDOW_LevelUp_n";
constexpr std::string_view kLevelUpCollect = "WINDOW_LevelUp_n/Bg/BtnCollect";
constexpr std::string_view kLevelUpNewLevel = "WINDOW_LevelUp_n/.../Label_Next";

class LevelUpTour : public GameTour {
protected:
    // The player starts with 100 gems, from which the tests work out their totals. From
    // FACEBOOK_INDUCE_LEVEL on, an invitation has to be declined before play can go on.
    void Start(int level) {
        LoginAs(Veteran().AtLevel(level).WithGems(100).WithComps(0));
        if (level >= Define::ConstValue::FACEBOOK_INDUCE_LEVEL) DeclineSocialInvitation();
        // Drops the pop-ups queued by the login, which could otherwise come between the windows
        // under test.
        WINDOW_TopBar::Find()->AllclearPopList();
    }

    void LogInToFacebook() {
        FacebookHelper::instance().RequestLogIn();
        WaitFor("the log-in", [] { return FacebookHelper::instance().isLoggedIn(); });
    }

    static Ref<LevelTable> Level(int level, int64_t chips, int gems) {
        return New<LevelTable>(LevelTable{.level = level, .levBonus = chips, .gemReward = gems});
    }

    // Can be called again while the window is up. Its levels then join the running queue, and the
    // closing is still counted once.
    void Reach(const WINDOW_TopBar::Levels& levels) {
        WINDOW_TopBar::Find()->AddLevelUp(levels,
                                          {NoOwner, [this](const BigInteger& chips) { paid += chips; }},
                                          {NoOwner, [this] { ++closes; }});
    }

    void WaitForLevel(int level) {
        // The label changes before the window has settled, so a second more passes before a test
        // taps or reads it.
        WaitFor("that level", [&] { return TextOf(kLevelUpNewLevel) == std::to_string(level); });
        Wait(1);
    }

    static const BigInteger& Gems() { return DB::Account().gem.value(); }

    BigInteger paid;
    int closes = 0;
};

TEST_F(LevelUpTour, EachLevelIsPaidOnceHoweverItIsCollected) {
    Start(99);
    LogInToFacebook();
    // Gems go from 100 to 110 with level 100 and, after the 1000 added below, from 1110 to 1113
    // with level 101.
    Reach({Level(100, 987'654'321, 10), Level(101, 0, 3)});
    // It stops at the first that is not above the shown level.
    Reach({Level(100, 1, 1), Level(103, 5, 5)});
    Reach({Level(102, 0, 0)});
    WaitForLevel(100);
    Shot("level_up");
    Tap("WINDOW_LevelUp_n/.../Toggle");
    Tap(kLevelUpCollect);
    // The second tap must not pay again.
    Tap(kLevelUpCollect);
    // Gems from elsewhere arrive during the collecting. The total of 1110 shows that the reward is
    // added to the current amount and does not overwrite it.
    DB::Account().gem.set_value(Gems() + 1000);

    WaitForLevel(101);
    EXPECT_EQ(Gems(), 1110);
    EXPECT_FALSE(IsShown("WINDOW_LevelUp_n/Bg/Facebook"));
    EXPECT_FALSE(IsShown("WINDOW_LevelUp_n/.../ChipLabel"));
    Shot("level_up_gems");

    // Level 101 was not collected by hand: the window moves on to 102 by itself.
    WaitForLevel(102);
    Tap(kLevelUpCollect);
    WaitUntilGone(kLevelUpWindow, 1);
    EXPECT_EQ(paid, 987'654'321);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"), "1,113");
    // The toggle tapped at level 100 turned sharing off, and the choice is kept in the settings.
    EXPECT_EQ(StoredSettings::GetString("FACEBOOK_SHARE_FLAGE_LEVEL_KEY"), "N");
    EXPECT_FALSE(WINDOW_LevelUp::IsWindowWorking());
}

TEST_F(LevelUpTour, OnlyTheHundredsAndTheLastLevelOfferToShare) {
    Start(799);
    LogInToFacebook();
    Reach({Level(800, 0, 0), Level(850, 0, 0), Level(900, 0, 0), Level(999, 0, 0)});
    for (const auto& [level, isOffered] : {std::pair{800, true}, {850, false}, {900, false}, {999, true}}) {
        WaitForLevel(level);
        EXPECT_EQ(IsShown("WINDOW_LevelUp_n/Bg/Facebook"), isOffered) << level;
        Tap(kLevelUpCollect);
    }
    WaitUntilGone(kLevelUpWindow, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpTour, ClosingItUnderTheFlightLosesNothing) {
    Start(10);
    Reach({Level(11, 500, 1), Level(12, 70, 2)});
    WaitForLevel(11);
    Tap(kLevelUpCollect);
    // Closes the window straight after the tap. Both levels are still paid, 500 + 70 chips and 1 +
    // 2 gems, though 12 was never shown for collecting.
    GUIController::instance()->CloseWindowAll();
    Wait(8);
    EXPECT_EQ(paid, 570);
    EXPECT_EQ(Gems(), 103);
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUpTour, AtTheTopLevelNothingIsShownAndTheCallerGoesOn) {
    Start(799);
    Reach({Level(800, 5, 0)});
    WaitUntilGone(kLevelUpWindow);
    // The account's own level decides: at 799 even a list up to 999 opens the window, while at 800
    // nothing opens for 801. The closing callback runs all the same.
    DB::Account().level.set_value(800);
    Reach({Level(801, 5, 0)});
    EXPECT_FALSE(IsShown(kLevelUpWindow));
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(WINDOW_LevelUp::IsWindowWorking());
}

class TierUpTour : public LevelUpTour {
protected:
    void RiseTo(int tierLevel) {
        // The level is set first, since ItemBuyTierUp is not given it.
        DB::Account().tierlevel.set_value(tierLevel);
        GameInfoControl::instance()->ItemBuyTierUp(true, {NoOwner, [this] { ++closes; }});
        Wait(1.2);
    }
};

TEST_F(TierUpTour, ANewTierIsShownInTheSettingOfItsIndex) {
    Start(50);
    RiseTo(6);
    EXPECT_EQ(TextOf("WINDOW_TierUp/Bg/Label"), "You've reached Gold!");
    // The picture follows the tier's index and not its name: the label says Gold while the Bronze
    // group is shown.
    EXPECT_TRUE(IsShown("WINDOW_TierUp/Bg/Tier/Bronze"));
    EXPECT_FALSE(IsShown("WINDOW_TierUp/.../Facebook"));
    Shot("tier_up");
    WaitUntilGone("WINDOW_TierUp", 5);
    EXPECT_EQ(closes, 1);

    LogInToFacebook();
    // Level 21 belongs to this row of the shared table. Changing its index changes the picture
    // while the level stays the same.
    const Ref<TierInfo> top = DB::Table().tierInfo.Find(5);
    for (const auto& [index, group] : {std::pair{5, "Emerald"}, {7, "Sapphire"}, {8, "Platinum"}}) {
        top->index = index;
        RiseTo(21);
        EXPECT_TRUE(IsShown(std::string("WINDOW_TierUp/Bg/Tier/") + group)) << group;
        EXPECT_FALSE(IsShown("WINDOW_TierUp/Bg/Tier/Bronze"));
        Shot(std::string("tier_up_") + group);
        Tap("WINDOW_TierUp/Bg/BtnOK");
        WaitUntilGone("WINDOW_TierUp", 1);
    }
    // One closing by itself and three by the button.
    EXPECT_EQ(closes, 4);
}

TEST_F(TierUpTour, AGradeIsWorthSharingFromTheTwentieth) {
    Start(50);
    LogInToFacebook();
    // Levels 19 and 20 open the window for a new grade, whereas 6 and 21 above open the one for a
    // new tier. Only 20 has the sharing toggle.
    RiseTo(19);
    EXPECT_EQ(TextOf("WINDOW_GradeUp/Bg/Label"), "You've reached D-4!");
    EXPECT_FALSE(IsShown("WINDOW_GradeUp/.../Facebook"));
    PressBack();
    WaitUntilGone("WINDOW_GradeUp", 1);

    RiseTo(20);
    Shot("grade_up");
    Tap("WINDOW_GradeUp/.../Toggle");
    WaitUntilGone("WINDOW_GradeUp", 5);
    EXPECT_EQ(StoredSettings::GetString("FACEBOOK_SHARE_FLAGE_TIER_KEY"), "N");
    EXPECT_EQ(closes, 2);
}

}  // namespace
