#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "net/lobby/rewards.h"
#include "platform/audio/played_sounds.h"
#include "shop/store/window_buy_chip.h"
#include "shop/vip/window_vip_benefit.h"
#include "standin/account/profile.h"
#include "standin/lobby/gem_rewards.h"
#include "standin/shop/store_bonus.h"
#include "support/game_tour.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using testing::HasSubstr;

constexpr std::string_view kStoreRewardsChipButton = "WINDOW_UI/Chip/Btn";
constexpr std::string_view kGemButton = "WINDOW_UI/Gem/Btn";
constexpr std::string_view kStoreRewardsStore = "WINDOW_Buy";
constexpr std::string_view kStoreRewardsStoreClose = "WINDOW_Buy/.../BtnClose";
constexpr std::string_view kBonusOn = "WINDOW_Buy/.../TimeBonus/On";
constexpr std::string_view kBonusOff = "WINDOW_Buy/.../TimeBonus/Off";
constexpr std::string_view kBonusTime = "WINDOW_Buy/.../TimeBonus/Off/Label_Time";
constexpr std::string_view kAdsOff = "WINDOW_Buy/.../AdsBonus/Off";

class StoreRewardsTour : public GameTour {
protected:
    void LogIn(Player player = Veteran().WithChips(1'000'000)) {
        LoginAs(std::move(player));
        WaitFor(
            "the loading screen to go", [] { return !MainScene::instance()->IsLoading(); }, kLoadingLimit);
    }

    static Handle<WINDOW_BuyChip> Store() { return WINDOW_BuyChip::Register(); }

    // One click a tap, whether the tap is taken or ignored.
    void TapClickingOnce(std::string_view path) {
        PlayedSounds::Clear();
        Tap(path);
        EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << path;
    }

    // After the chips' flight and count.
    void ExpectBalanceAsTheServers() {
        Wait(3);
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    }
};

TEST_F(StoreRewardsTour, TheTimeBonusIsCollectedOnceAndComesBackLater) {
    LogIn();
    DB::Game().reviewBalanceCheck.set_value(5);
    Tap(kStoreRewardsChipButton);
    WaitUntilShown(kBonusOn);
    EXPECT_FALSE(IsShown(kBonusOff));
    EXPECT_EQ(TextOf(std::string(kAdsOff) + "/Label_Time"), "Never");
    Wait(0.5);
    Shot("store_time_bonus");
    // A second press while the first is asked for.
    const int offeredSince = DB::Account().freeStoreBonusNextTime.value();
    Store()->OnButtonDown_TimeBonus();
    Store()->OnButtonDown_TimeBonus();
    // Once answered it is no longer offered, not even for a moment, in which a press would ask again.
    WaitFor("the answer",
            [offeredSince] { return DB::Account().freeStoreBonusNextTime.value() != offeredSince; });
    EXPECT_TRUE(IsShown(kBonusOff));
    EXPECT_FALSE(IsShown(kBonusOn));
    Shot("store_time_bonus_taken");
    EXPECT_EQ(servers.Count<CLLSGetFreeStoreBonusReq>(), 1);
    ExpectBalanceAsTheServers();
    EXPECT_EQ(DB::Game().reviewBalanceCheck.value(), BigInteger(5 + standin::StoreBonus::kChips));
    EXPECT_THAT(TextOf(kBonusTime), testing::StartsWith("01:59:5"));
    EXPECT_EQ(DB::Account().freeStoreBonusNextTime.value(),
              servers.player().State<standin::StoreBonus>().nextTime);

    // While it waits, the button says how long.
    TapClickingOnce(kBonusOff);
    WaitUntilShown("BubbleW");
    EXPECT_EQ(TextOf("BubbleW/.../Label"), Utils::GetTableText(Localize::TRY_AGAIN_TEXT));
    Wait(0.3);
    EXPECT_GE(AreaOf("BubbleW/.../BgMessage").min.x, AreaOf("WINDOW_Buy/Bg").min.x)
        << "the bubble is cut off";
    Store()->OnButtonDown_TimeBonus();
    EXPECT_THAT(BoxText(), HasSubstr("01 hours, 59 minutes"));
    Tap(kBoxRight);

    // Closed and opened again, the store counts on from the time it was given.
    Tap(kStoreRewardsStoreClose);
    WaitUntilGone(kStoreRewardsStore);
    Wait(3);
    Tap(kGemButton);
    WaitUntilShown(kBonusOff);
    EXPECT_THAT(TextOf(kBonusTime), testing::StartsWith("01:59:5"));
    EXPECT_EQ(servers.Count<CLLSGetFreeStoreBonusReq>(), 1);
}

// The free bonus shrinks under the finger, offered or counting down; the ads bonus's "Never" does not.
TEST_F(StoreRewardsTour, TheFreeBonusShrinksWhenPressedAndTheAdsBonusDoesNot) {
    LogIn();
    Tap(kStoreRewardsChipButton);
    WaitUntilShown(kBonusOn);
    Wait(1);
    const auto shrinks = [this](std::string_view path) {
        const Vector2 at = PointOf(path);
        const float before = FindShown(path)->localScale().x;
        PressAt(at);
        Wait(0.3);
        const float pressed = FindShown(path)->localScale().x;
        ReleaseAt(at);
        Wait(0.5);
        return pressed < before - 0.01f;
    };
    EXPECT_TRUE(shrinks(kBonusOn));
    WaitUntilShown(kBonusOff);
    Wait(1);
    EXPECT_TRUE(shrinks(kBonusOff));
    EXPECT_FALSE(shrinks(kAdsOff));
}

TEST_F(StoreRewardsTour, ARefusedOrUnansweredBonusCreditsNothingAndCanBeTriedAgain) {
    LogIn();
    Tap(kStoreRewardsChipButton);
    WaitUntilShown(kBonusOn);
    servers.Next<CLLSGetFreeStoreBonusReq>().Refuse<CLLSGetFreeStoreBonusAck>(1);
    TapClickingOnce(kBonusOn);
    Wait(1);
    EXPECT_TRUE(CanTap(kBonusOn));
    ExpectBalanceAsTheServers();
    servers.Next<CLLSGetFreeStoreBonusReq>().Ignore();
    Tap(kBonusOn);
    Wait(1);
    // A tap while the bonus is asked for is ignored, its click with it.
    PlayedSounds::Clear();
    Tap(kBonusOn);
    EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 0);
    Wait(30);
    EXPECT_TRUE(CanTap(kBonusOn));
    ExpectBalanceAsTheServers();
    Tap(kBonusOn);
    WaitUntilShown(kBonusOff);
    EXPECT_EQ(servers.Count<CLLSGetFreeStoreBonusReq>(), 3);
    ExpectBalanceAsTheServers();
}

// Answered after the store gave up waiting, the bonus reaches the balance and the open store counts down to
// the next one, which is not asked for before its time.
TEST_F(StoreRewardsTour, ABonusAnsweredAfterTheStoreGaveUpReachesTheBalanceAndStartsTheCountdown) {
    LogIn();
    Tap(kStoreRewardsChipButton);
    WaitUntilShown(kBonusOn);
    const BigInteger chips = servers.Balance();
    servers.Next<CLLSGetFreeStoreBonusReq>().Lag(33);
    Tap(kBonusOn);
    Wait(31);
    EXPECT_TRUE(CanTap(kBonusOn));
    EXPECT_EQ(DB::Account().balance.value(), chips);
    WaitFor("the late answer", [chips] { return DB::Account().balance.value() > chips; }, 5);
    EXPECT_TRUE(IsShown(kBonusOff));
    EXPECT_FALSE(IsShown(kBonusOn));
    EXPECT_EQ(servers.Balance(), chips + standin::StoreBonus::kChips);
    ExpectBalanceAsTheServers();
    EXPECT_THAT(TextOf(kBonusTime), testing::StartsWith("01:59:5"));
    EXPECT_EQ(DB::Account().freeStoreBonusNextTime.value(),
              servers.player().State<standin::StoreBonus>().nextTime);
    Store()->OnButtonDown_TimeBonus();
    EXPECT_THAT(BoxText(), HasSubstr("01 hours, 59 minutes"));
    Tap(kBoxRight);
    EXPECT_EQ(servers.Count<CLLSGetFreeStoreBonusReq>(), 1);
}

// Today's gem waits on the gems tab, and shows nowhere else in the store.
TEST_F(StoreRewardsTour, TheDailyGemShowsOnItsTabOnly) {
    LogIn(Veteran().WithGems(100).With<standin::DailyGem>(
        [](auto& gem) { gem = {.claimedDay = 0, .place = static_cast<int>(WINDOW_GEM::topbar_buy_gem)}; }));
    constexpr std::string_view kGem = "WINDOW_Buy/.../PopGem/Gem/Ico";
    Tap(kStoreRewardsChipButton);
    Wait(1);
    EXPECT_FALSE(IsShown(kGem));
    Tap("WINDOW_Buy/.../TabGems");
    Wait(1);
    EXPECT_TRUE(CanTap(kGem));
    Shot("store_daily_gem");
    Tap("WINDOW_Buy/.../TabHotSale");
    Wait(1);
    EXPECT_FALSE(IsShown(kGem));
    Tap("WINDOW_Buy/.../TabGems");
    Wait(1);
    Tap(kGem);
    WaitFor("the gem", [] { return !DB::Account().isDailyGemReward.value(); });
    Wait(2);
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
}

// The strip of tiers is wider than its window: a drag brings the last tier's column into view.
TEST_F(StoreRewardsTour, TheBenefitsOfTheHigherTiersAreDraggedIntoView) {
    LogIn(Veteran().With<standin::Profile>([](auto& profile) { profile.tier = 1; }));
    Wait(1);
    if (IsShown("WINDOW_BuyNalia")) {
        Tap("WINDOW_BuyNalia/.../BtnClose");
        WaitUntilGone("WINDOW_BuyNalia");
    }
    Tap(kStoreRewardsChipButton);
    TapClickingOnce("WINDOW_Buy/.../VIP/Card/TierCard");
    WaitUntilShown("WINDOW_VIPBenefit/.../BtnClose");
    Wait(0.8);
    const float windowRight = AreaOf("WINDOW_VIPBenefit/Bg").max.x;
    constexpr std::string_view kLastColumn = "WINDOW_VIPBenefit/.../Column5/Top";
    EXPECT_GT(AreaOf(kLastColumn).max.x, windowRight);

    Drag("WINDOW_VIPBenefit/.../Column3/Middle_2", {-400, 0});
    Wait(1);
    EXPECT_LE(AreaOf(kLastColumn).max.x, windowRight);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_TRUE(IsShown("WINDOW_VIPBenefit"));
}

// The tier card opens the table of benefits, whose rows explain themselves.
TEST_F(StoreRewardsTour, TheTierCardOpensTheBenefitsOfEveryTier) {
    LogIn(Veteran().With<standin::Profile>([](auto& profile) { profile.tier = 17; }));
    // The hostess shows the tier's player an item first.
    Tap("WINDOW_BuyNalia/.../BtnClose");
    WaitUntilGone("WINDOW_BuyNalia");
    Tap(kStoreRewardsChipButton);
    TapClickingOnce("WINDOW_Buy/.../VIP/Card/TierCard");
    WaitUntilShown("WINDOW_VIPBenefit/.../BtnClose");
    Wait(0.8);
    Shot("vip_benefit");
    const auto window = GUIController::instance()->GetWindow<WINDOW_VIPBenefit>(WINDOW_KEY::vip_benefit);
    EXPECT_EQ(window->myTierColumn(), 4);
    EXPECT_EQ(TextOf("WINDOW_VIPBenefit/.../Column4/Middle_1/Label"), "176%");
    EXPECT_EQ(TextOf("WINDOW_VIPBenefit/.../Column2/Middle_1/Label"), "114%~130%");
    EXPECT_EQ(TextOf("WINDOW_VIPBenefit/.../Column1/Bottom/Label"), "110~150%");
    Tap("WINDOW_VIPBenefit/.../List/Middle_3");
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::TIER_BENEFIT_STARFRIENDS_MSG));
    Tap(kBoxRight);
    EXPECT_TRUE(IsShown("WINDOW_VIPBenefit"));
    PressBack();
    WaitUntilGone("WINDOW_VIPBenefit");
    EXPECT_TRUE(CanTap(kStoreRewardsStoreClose));
}

}  // namespace
