/*
 * These tours play the rewards of a player's day from the login on: the wheel, the paid spin, the
 * comps changed into chips, the friends' gifts, the notices and the mascot's lessons. A test seeds
 * a player, arranges replies where it needs them and logs in. It then taps through the windows in
 * the order in which the game offers them. What the screen and the client's data show is compared
 * with what the simulated servers hold. Replies that are late, refused or missing must still lead
 * to a usable lobby.
 */
#include <gmock/gmock.h>

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/nalia/window_nalia.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/web_records.h"
#include "net/lobby/buddies.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/friend_records.h"
#include "net/records/player_records.h"
#include "platform/core/text.h"
#include "platform/device/other_apps.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/lobby/daily.h"
#include "standin/lobby/notices.h"
#include "standin/social/star_friends.h"
#include "support/servers/wire_client.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

using standin::Currency;
using standin::DailyRewards;
using standin::NoticeBoard;
using standin::StarFriends;
using testing::ElementsAre;
using Utils::GetTableText;
using Popup = NALIA_POPUP_TYPE;

// In seconds, and longer than the longest lag used here, which is 40: a window waited for this
// long has either had its answer or given up.
constexpr double kPastTimeOut = 45;
constexpr std::string_view kCollectBonus = "WINDOW_Wheel/.../BtnCollect";
constexpr std::string_view kCollectMileage = "WINDOW_Reward/.../BtnCollect";
constexpr std::string_view kDailyVipWheelClose = "WINDOW_WHEELVIP/Offer/BtnClose";
constexpr std::string_view kDailyRewardsGiftAll = "WINDOW_SFriends/.../BtnGiftAll";
constexpr std::string_view kDailyRewardsNotice = "WINDOW_Template";
constexpr std::string_view kNoticeOk = "WINDOW_Template/.../BtnOK";
constexpr std::string_view kDailyRewardsMascot = "WINDOW_Nalia2";
constexpr std::string_view kDailyMascotNext = "WINDOW_Nalia2/.../BtnBlue";
constexpr std::string_view kDailyMascotCollect = "WINDOW_Nalia2/.../BtnPink";

// Takes the place of the device's other apps and records the addresses it is asked to open, so a
// test can check them without leaving the game.
struct Browser : OtherApps {
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
    bool ComposeMail(const MailDraft&) override { return false; }
    bool Share(const SharedText&) override { return false; }

    std::vector<std::string> opened;
};

class DailyRewardsTour : public SlotTour {
protected:
    // The member initialiser has already made the browser when this body runs, so it is in place
    // before a test launches the game.
    DailyRewardsTour() { OtherApps::Replace(browser); }

    // The day is begun after the comps are set, on whichever player is passed in.
    static Player OnANewDay(Player player = Veteran()) {
        return player.WithComps(75'000).Then(standin::BeginDay);
    }

    // Returns right after the tap on the guest button, without waiting for the lobby, so that a
    // test can meet the windows that come up on the way there.
    void Arrive(const Player& player) {
        Enrol(player);
        Launch();
        WaitForLoginButtons();
        Tap(kGuestButton);
    }

    void TapWhenOffered(std::string_view path) {
        WaitFor(path, [path] { return CanTap(path); }, kLoadingLimit);
        Wait(0.5);
        Tap(path);
    }

    // The paid spin that follows the free wheel: the cross, and once more to leave.
    void DeclineVipSpin() {
        TapWhenOffered(kDailyVipWheelClose);
        Tap(kDailyVipWheelClose);
    }

    // Waits for the mascot's step to have slid in.
    void WaitForStep(Popup type) {
        // The lessons share one window, so a visible label could still belong to the step before;
        // the type has to match as well. The window is tested before its type is read, as it may
        // not exist yet.
        const auto isShown = [type] {
            const auto window = GUIController::instance()->GetWindow(WINDOW_KEY::nalia).As<WINDOW_Nalia>();
            return IsShown("WINDOW_Nalia2/.../Alpha/Label") && window && window->curType() == type;
        };
        WaitFor(EnumName(type), isShown, kLoadingLimit);
        Wait(0.8);
    }

    std::string Result(std::string_view path) { return TextOf(Format("WINDOW_Wheel/RESULT/.../{0}", path)); }

    // The face that is nearest to the flapper's tip.
    static std::string IndicatedFace() {
        // The tip lies 60 units below the stopper's own origin. Transforming that point into world
        // space keeps it right however the stopper is turned at the moment.
        const Vector3 tip = FindShown("WHEEL/Stopper")->TransformPoint({0, -60, 0});
        const auto distance = [tip](const Handle<UxLabel>& face) {
            // Depth is left out: the nearest face is the one nearest on the screen's plane.
            const Vector3 way = face->node()->position() - tip;
            return std::hypot(way.x, way.y);
        };
        // The distance serves as the projection, so the label itself is returned and not its
        // distance. The wheel must have at least one label, since the minimum of an empty range is
        // undefined.
        return std::ranges::min(FindShown("WHEEL/Wheel")->GetComponentsInChildren<UxLabel>(), {}, distance)
            ->text();
    }

    // The gifts from star friends and the house's notice that follow the day's first rewards, taken at once.
    void CollectGifts() {
        // The order is fixed by the game: the gift list, the box with its result, the notice, and
        // the box that confirms the notice's gift.
        TapWhenOffered(kDailyRewardsGiftAll);
        TapWhenOffered(kBoxRight);
        TapWhenOffered(kNoticeOk);
        TapWhenOffered(kBoxRight);
    }

    // A slow answer to a tap: the circle turns over the window, which takes no other tap meanwhile.
    void ExpectWaitingSign(std::string_view button, std::string_view shot) {
        // Five seconds are long enough for the circle to appear and far short of the 32 seconds by
        // which the callers delay the answer.
        Wait(5);
        Shot(shot);
        EXPECT_TRUE(IsShown("LoadingCircle"));
        EXPECT_TRUE(IsShown(button));
        EXPECT_FALSE(CanTap(button));
    }

    void ExpectIdleLobby() {
        WaitForLobby();
        // Gives rewards that are still on their way time to arrive and the counter time to settle
        // before the balances are compared.
        Wait(3);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        EXPECT_EQ(DB::Account().comp.value(), servers.Balance(Currency::Comps));
        // The chip button can be tapped only if no window is left lying over the lobby.
        EXPECT_TRUE(CanTap("WINDOW_UI/.../Chip/Btn"));
    }

    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
};

TEST_F(DailyRewardsTour, TheFirstLoginOfADay) {
    standin::KeepDays(servers.casino());
    // Three entries are stored, and the check after the wheel expects 12_1 alone to be left.
    StoredSettings::SetString("notice_today", "12_1,2_0,14");
    Arrive(Veteran()
               .WithComps(75'000)
               .With<standin::Profile>([](auto& profile) { profile.tier = 7; })
               .With<DailyRewards>([](auto& rewards) { rewards = {.likes = 150, .drinks = 99}; }));

    WaitUntilShown("WHEEL/Stopper_fake", kLoadingLimit);
    Shot("daily_wheel");
    EXPECT_FALSE(CanTap("WINDOW_UI/.../Chip/Btn"));
    // The back key must not lose the spin: the result with its collect button has to come up all
    // the same.
    PressBack();
    WaitUntilShown(kCollectBonus);
    Wait(1);
    Shot("daily_wheel_result");
    // The face is spelt out in two steps: 10M becomes 10000K and then 10000000.
    const BigInteger prize = BigInteger::Parse(Replace(Replace(IndicatedFace(), "M", "000K"), "K", "000"));
    EXPECT_EQ(Result("Wheel/BgAmount1"), Utils::GetMoneyCommaString(prize));
    // The 150 likes are past the limit and show as MAX, while the 99 drinks are still shown as a
    // number.
    EXPECT_EQ(Result("Luck/Num"), "MAX");
    EXPECT_EQ(Result("Drink/Num"), "99");
    EXPECT_EQ(Result("Label_Wheel"), Utils::GetMoneyCommaString(prize + 199'000));
    EXPECT_EQ(Result("Label_Tier"), "170%");
    // Multiplying before dividing keeps the integer arithmetic exact. A prize of 10'000'000 gives
    // 10'199'000 with the extras, and 17'338'300 at 170%.
    EXPECT_EQ(Result("Label_Total"), Utils::GetMoneyCommaString((prize + 199'000) * 17 / 10));
    EXPECT_EQ(StoredSettings::GetString("notice_today"), "12_1");
    Tap(kCollectBonus);
    // The button goes dead with the first tap, so the prize cannot be collected twice.
    EXPECT_FALSE(CanTap(kCollectBonus));
    DeclineVipSpin();

    WaitUntilShown(kCollectMileage);
    Wait(0.5);
    Shot("daily_mileage");
    // With the answer held back for a second, the second tap 0.4 seconds later falls while the
    // first request is pending. The count of one below shows that it sent nothing.
    servers.Next<CLLSGetDailyMileageReq>().Delay(1);
    Tap(kCollectMileage);
    Wait(0.4);
    Tap(kCollectMileage);

    WaitForLobby();
    Wait(1);
    Shot("daily_gifts");
    EXPECT_EQ(servers.Count<CLLSGetDailyMileageReq>(), 1);
    EXPECT_EQ(DB::Account().comp.value(), 0);
    // The back key leaves the list as it is; leaving it still collects and reports.
    PressBack();
    EXPECT_TRUE(IsShown(kDailyRewardsGiftAll));
    Tap(kDailyRewardsGiftAll);
    // The list is closed straight after the tap that collects. Both ways out collect, so a single
    // request must cover them.
    Tap("WINDOW_SFriends/Bg/BtnClose");
    Wait(0.4);
    Shot("daily_gifts_collected");
    EXPECT_EQ(BoxText(), GetTableText("GIFT_ALL_STAR_FRIEND_RESULT_POPUP"));
    Tap(kBoxRight);
    EXPECT_EQ(servers.Count<CLLSGetStarFriendGiftAllReq>(), 1);
    EXPECT_TRUE(servers.player().State<StarFriends>().gifts.empty());
    const StarFriends stars = servers.player().State<StarFriends>();
    // Collecting also starts the client's own wait for this friend, which runs until the casino's
    // next midnight.
    EXPECT_EQ(DB::Account().myfriendInfo[stars.friends.front()]->m_nDayInitTime,
              standin::NextMidnight(servers.casino()));

    WaitUntilShown(kDailyRewardsNotice);
    Wait(0.5);
    Shot("daily_notice_gift");
    // A notice that carries a gift has no cross; its OK button is the way out.
    EXPECT_FALSE(IsShown("WINDOW_Template/Bg/BtnClose"));
    Tap(kNoticeOk);
    EXPECT_EQ(BoxText(), GetTableText("NOTICE_GIFT_SUCCESS"));
    Tap(kBoxRight);
    ExpectIdleLobby();
}

TEST_F(DailyRewardsTour, ADayBeginsOnce) {
    Enrol(NewPlayer());
    // Asks whether the bonus is due and then claims it, so calling this changes the day: a second
    // call on the same day finds nothing. A sector number of 0 in the reply means that there was
    // no spin.
    const auto isBonusDue = [this] {
        WireClient client(servers.casino(), standin::Server::Lobby);
        client.LogIn(DeviceId());
        const bool isDue = client.Ask<CLLSGetUserDailyInfoAck>(CLLSGetUserDailyInfoReq()).m_bDailyBonus;
        EXPECT_EQ(client.Ask<CLLSGetDailyBonusAck>(CLLSGetDailyBonusReq()).m_sWheelRewardNo != 0, isDue);
        return isDue;
    };
    standin::KeepDays(servers.casino());
    EXPECT_TRUE(isBonusDue());
    EXPECT_FALSE(isBonusDue());
    // 86'400 seconds move the servers' clock on by exactly one day, whatever the hour at which the
    // test runs.
    servers.network().clockOffset += 24 * 3600;
    EXPECT_TRUE(isBonusDue());
}

// Whichever way the wheel errs, the flapper ends in the sector that was won.
struct JitterTour : DailyRewardsTour, testing::WithParamInterface<int> {};

TEST_P(JitterTour, TheFlapperPointsAtThePrize) {
    // The sector is fixed so that the target angle is known. The amounts exceed a signed 64-bit
    // integer, so they have to be carried as big numbers all the way.
    servers.Edit<CLLSGetDailyBonusAck>([](auto& reply) {
        reply.m_sWheelRewardNo = 1;
        reply.m_iAddWheelReward = reply.m_iAddTotalWheelReward = "12345678901234567890";
    });
    Arrive(OnANewDay());
    WaitUntilShown("WHEEL/Stopper_fake", kLoadingLimit);
    Wait(0.5);
    const auto spin = FindShown("WHEEL/Wheel")->GetComponent<UxTweenRotation>();
    // That is ten full turns plus 183.2 to 210.4 degrees, the span within which the wheel may stop
    // for this sector.
    EXPECT_THAT(spin->to.z, testing::AllOf(testing::Ge(3783.2), testing::Le(3810.4)));
    // The target is replaced while the wheel is still turning. The parameters give 3783.3 and
    // 3810.3, each a tenth of a degree inside the span, so both edges of the sector are tried.
    spin->to.z = 3798.3f + static_cast<float>(GetParam());
    WaitUntilShown(kCollectBonus);
    Wait(1);
    Shot(Format("daily_wheel_jitter{0}", GetParam()));
    EXPECT_EQ(IndicatedFace(), "10M");
}

INSTANTIATE_TEST_SUITE_P(DailyRewards, JitterTour, testing::Values(-15, 12));

enum class DailyTrouble { Refusal, Silence };

struct DailyTroubleTour : DailyRewardsTour, testing::WithParamInterface<DailyTrouble> {
    template <class Request, class Reply>
    void Spoil() {
        // The template keyword is needed because the type of the expression before it depends on
        // Request. Reply matters for a refusal alone; silence has no answer to shape.
        if (GetParam() == DailyTrouble::Refusal) {
            servers.Next<Request>().template Refuse<Reply>(1);
        } else {
            servers.Next<Request>().Ignore();
        }
    }
};

TEST_P(DailyTroubleTour, NothingIsCreditedAndEveryWindowLeadsOn) {
    // Each call spoils the next request of its kind, so all of them must be arranged before the
    // login sets the day's rewards going.
    Spoil<CLLSGetDailyBonusReq, CLLSGetDailyBonusAck>();
    Spoil<CLLSGetDailyMileageReq, CLLSGetDailyMileageAck>();
    Spoil<CLLSGetStarFriendGiftAllReq, CLLSGetStarFriendGiftAllAck>();
    Spoil<CLLSStarFriendGiftReq, CLLSStarFriendGiftAck>();
    Spoil<CLLSGetInGameNoticeGiftReq, CLLSGetInGameNoticeGiftAck>();
    Arrive(OnANewDay());
    DeclineVipSpin();
    TapWhenOffered(kCollectMileage);
    TapWhenOffered(kDailyRewardsGiftAll);
    // In the silent case the box comes up only after waiting has run out, hence the doubled limit
    // of 90 seconds.
    WaitUntilShown(kBox, 2 * kPastTimeOut);
    Tap(kBoxRight);
    TapWhenOffered(kNoticeOk);
    WaitUntilGone(kDailyRewardsNotice, kPastTimeOut);

    ExpectIdleLobby();
    EXPECT_EQ(DB::Account().comp.value(), 75'000);
    const StarFriends& stars = servers.player().State<StarFriends>();
    EXPECT_FALSE(stars.friends.empty());
    // The gifts that could not be collected are still there, one for each friend, and none was
    // lost on the way.
    EXPECT_EQ(stars.gifts.size(), stars.friends.size());
}

INSTANTIATE_TEST_SUITE_P(DailyRewards, DailyTroubleTour,
                         testing::Values(DailyTrouble::Refusal, DailyTrouble::Silence));

TEST_F(DailyRewardsTour, ASectorThatIsNotOnTheWheelEndsTheScene) {
    CLLSGetDailyBonusAck reply;
    // No sector has the number 13, so there is no result to collect and the scene must go on to
    // the paid spin by itself.
    reply.m_sWheelRewardNo = 13;
    reply.m_iAddWheelReward = reply.m_iAddTotalWheelReward = "1000";
    servers.Next<CLLSGetDailyBonusReq>().Answer(reply);
    Arrive(Veteran().With<DailyRewards>([](auto& rewards) { rewards.isBonusDue = true; }));
    DeclineVipSpin();
    ExpectIdleLobby();
}

TEST_F(DailyRewardsTour, MileageWithoutGemsIsNotOfferedAndLeavesTheBarAlive) {
    // Without gems the 500 comps are not changed: no request goes out and they stay as they are,
    // yet the reward no longer counts as due.
    LoginAs(Veteran().WithGems(0).WithComps(500).With<DailyRewards>(
        [](auto& rewards) { rewards.isMileageDue = true; }));
    ExpectIdleLobby();
    EXPECT_EQ(servers.Count<CLLSGetDailyMileageReq>(), 0);
    EXPECT_EQ(DB::Account().comp.value(), 500);
    EXPECT_FALSE(DB::Account().isMileageReward.value());
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_bMileageTutorialCompleted);
}

TEST_F(DailyRewardsTour, TheFirstMileageIsExplainedThenPaysTheLessonsReward) {
    Arrive(Veteran()
               .WithComps(5'000)
               .With<standin::Tutorials>([](auto& tutorials) { tutorials.mileage = false; })
               .With<DailyRewards>([](auto& rewards) { rewards.isMileageDue = true; }));
    // Read before any lesson is over, so that it contains neither the changed comps nor the
    // mascot's reward.
    const BigInteger before = servers.Balance();
    WaitForStep(Popup::MILEAGE_TUTORIAL1);
    Shot("daily_mileage_lesson");
    EXPECT_FALSE(IsShown("WINDOW_Reward"));
    Tap(kDailyMascotNext);
    WaitForStep(Popup::MILEAGE_TUTORIAL2);
    EXPECT_THAT(TextOf("WINDOW_Nalia2/.../Alpha/Label"), testing::Not(testing::HasSubstr("gems")))
        << "the comps counter stands between the level and the settings, well away from the gems";
    Tap(kDailyMascotNext);
    WaitForStep(Popup::MILEAGE_TUTORIAL3);
    EXPECT_THAT(TextOf("WINDOW_Nalia2/.../Alpha/Label"), testing::Not(testing::HasSubstr("tomorrow")))
        << "the comps are changed right after this step, the same day";
    Tap(kDailyMascotNext);

    TapWhenOffered(kCollectMileage);
    WaitUntilGone("WINDOW_Reward");
    EXPECT_FALSE(IsShown(kDailyRewardsMascot)) << "the last lesson waits a second";
    WaitForStep(Popup::MILEAGE_TUTORIAL_END);
    Shot("daily_mileage_lesson_end");
    EXPECT_FALSE(CanTap("WINDOW_UI/.../Chip/Btn"));
    Tap(kDailyMascotCollect);
    WaitUntilGone(kDailyRewardsMascot, 2 * WINDOW_Nalia::kRewardPatience);
    ExpectIdleLobby();
    // The 5'000 comps become as many chips, and the last lesson adds 100'000.
    EXPECT_EQ(servers.Balance(), before + 5'000 + 100'000);
    EXPECT_TRUE(servers.player().State<standin::Tutorials>().mileage);
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_bMileageTutorialCompleted);
    EXPECT_FALSE(DB::Account().isMileageReward.value());
}

// The lobby changes the comps after the reward window stopped waiting: the mascot tells that they are chips
// only once they are, and her own reward comes on top.
TEST_F(DailyRewardsTour, TheLastMileageLessonWaitsForALateChangeOfTheComps) {
    // 40 seconds outlast the reward window's patience but stay below the limit for its closing, so
    // the window goes first and the change comes later.
    servers.Next<CLLSGetDailyMileageReq>().Lag(40);
    Arrive(Veteran()
               .WithComps(5'000)
               .With<standin::Tutorials>([](auto& tutorials) { tutorials.mileage = false; })
               .With<DailyRewards>([](auto& rewards) { rewards.isMileageDue = true; }));
    const BigInteger before = servers.Balance();
    for (const Popup step : {Popup::MILEAGE_TUTORIAL1, Popup::MILEAGE_TUTORIAL2, Popup::MILEAGE_TUTORIAL3}) {
        WaitForStep(step);
        Tap(kDailyMascotNext);
    }
    TapWhenOffered(kCollectMileage);
    WaitUntilGone("WINDOW_Reward", kPastTimeOut);
    Wait(3);
    EXPECT_FALSE(IsShown(kDailyRewardsMascot)) << "the comps are not chips yet";
    EXPECT_TRUE(IsShown("LoadingCircle"));
    EXPECT_EQ(DB::Account().comp.value(), 5'000);

    WaitForStep(Popup::MILEAGE_TUTORIAL_END);
    EXPECT_EQ(DB::Account().comp.value(), 0);
    // The comps have been paid at this point but the lesson's 100'000 have not; those follow with
    // the tap below.
    EXPECT_EQ(DB::Account().balance.value(), before + 5'000);
    Tap(kDailyMascotCollect);
    WaitUntilGone(kDailyRewardsMascot, 2 * WINDOW_Nalia::kRewardPatience);
    ExpectIdleLobby();
    EXPECT_EQ(servers.Balance(), before + 5'000 + 100'000);
}

TEST_F(DailyRewardsTour, MileageWithNothingToChangeGoesStraightOn) {
    LoginAs(Veteran().WithGems(0).WithComps(0).With<DailyRewards>(
        [](auto& rewards) { rewards.isMileageDue = true; }));
    ExpectIdleLobby();
    EXPECT_FALSE(DB::Account().isMileageReward.value());
}

TEST_F(DailyRewardsTour, ALostConnectionAtTheWheelLeadsBackToTheIntro) {
    Arrive(OnANewDay());
    WaitUntilShown("WHEEL/Stopper_fake", kLoadingLimit);
    // The connection is cut while the wheel turns. After the second login the day goes on with the
    // mileage, with no wheel in between.
    servers.CutConnections(standin::Server::Lobby);
    TapWhenOffered(kBoxRight);
    TapWhenOffered(kGuestButton);
    TapWhenOffered(kCollectMileage);
    WaitUntilShown(kDailyRewardsGiftAll, kLoadingLimit);
    Wait(2);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// A slow lobby answers each of the day's rewards after the window that asked has given up and gone on: what
// it pays reaches the balance all the same, and the spin that was paid is not offered again.
TEST_F(DailyRewardsTour, AWheelAnsweredAfterItGaveUpPaysTheSpin) {
    servers.Next<CLLSGetDailyBonusReq>().Lag(32);
    Arrive(OnANewDay());
    const BigInteger before = servers.Balance();
    DeclineVipSpin();
    TapWhenOffered(kCollectMileage);
    CollectGifts();
    ExpectIdleLobby();
    // 75'000 are the comps changed into chips. The wheel's prize and the gifts come on top, so the
    // balance must be strictly higher.
    EXPECT_GT(servers.Balance(), before + 75'000);
    EXPECT_FALSE(DB::Account().dailyBonus.value());
}

TEST_F(DailyRewardsTour, MileageAnsweredAfterTheWindowGaveUpIsChangedIntoChips) {
    servers.Next<CLLSGetDailyMileageReq>().Lag(32);
    Arrive(OnANewDay());
    TapWhenOffered(kCollectBonus);
    DeclineVipSpin();
    // Taken after the wheel has paid, so that the mileage alone makes up the difference awaited
    // below.
    const BigInteger before = servers.Balance();
    TapWhenOffered(kCollectMileage);
    ExpectWaitingSign(kCollectMileage, "daily_mileage_waits");
    // The circle turns round the comps' chip, leaving the amount and its title in sight.
    const Rect circle = ScreenAreaOf("LoadingCircle/Circle");
    EXPECT_TRUE(circle.Intersection(ScreenAreaOf("WINDOW_Reward/.../My/Reward/Label")).isEmpty());
    EXPECT_TRUE(circle.Intersection(ScreenAreaOf("WINDOW_Reward/.../My/Label")).isEmpty());
    EXPECT_TRUE(circle.Contains(ScreenAreaOf("WINDOW_Reward/.../My/Comps").center()));
    // The reply is lagged by 32 seconds, of which about 5 have passed, so 40 more are ample.
    WaitFor("the late mileage", [this, before] { return servers.Balance() == before + 75'000; }, 40);
    CollectGifts();
    ExpectIdleLobby();
    EXPECT_EQ(DB::Account().comp.value(), 0);
}

TEST_F(DailyRewardsTour, GiftsCollectedAfterTheListGaveUpReachTheBalance) {
    Arrive(Veteran().WithGems(0).WithComps(0).Then([](standin::Account& account) {
        // With neither gems nor comps the mileage is passed over without a window, which brings
        // the player straight to the gifts.
        account.State<DailyRewards>().isMileageDue = true;
        const auto bots = standin::Bots(account.casino);
        for (int n = 0; n < 2; ++n) SendGift(*bots[n], account, StarFriends::kSmallGift);
    }));
    WaitForLobby();
    const BigInteger before = servers.Balance();
    servers.Next<CLLSGetStarFriendGiftAllReq>().Lag(32);
    TapWhenOffered(kDailyRewardsGiftAll);
    ExpectWaitingSign(kDailyRewardsGiftAll, "daily_gifts_wait");
    // The result box has to come with the late answer, although the list has stopped waiting by
    // then.
    WaitUntilShown(kBox, 40);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    EXPECT_EQ(BoxText(), GetTableText("GIFT_ALL_STAR_FRIEND_RESULT_POPUP"));
    Tap(kBoxRight);
    ExpectIdleLobby();
    EXPECT_GT(servers.Balance(), before);
    // Giving up must not make the client ask again, or the gifts would be requested twice.
    EXPECT_EQ(servers.Count<CLLSGetStarFriendGiftAllReq>(), 1);
}

TEST_F(DailyRewardsTour, ALongListOfGiftsScrolls) {
    Arrive(Veteran().WithGems(0).WithComps(0).Then([](standin::Account& account) {
        account.State<DailyRewards>().isMileageDue = true;
        const auto bots = standin::Bots(account.casino);
        // Wide letters try the width of the label, and the bracketed tag must be shown as plain
        // text instead of being taken for markup.
        bots.front()->State<standin::Profile>().nickname = "[b]WWWWWWWWWWWWW";
        // The integer division is 0 for the first seven gifts and 1 for the eighth, so the last
        // one sent is of the next kind after the small gift.
        for (int n = 0; n < 8; ++n) SendGift(*bots[n], account, StarFriends::kSmallGift + n / 7);
    }));
    WaitForLobby();
    WaitUntilShown("Player1/BgIMG/IMG");
    EXPECT_EQ(TextOf("Player1/Label_Name"), "[b]WWWWWWWWWWWWW");
    Wait(1);
    Shot("daily_gifts_many");
    Drag("Player3", {0, 400}, 1);
    Wait(2);
    EXPECT_EQ(TextOf("Player2/Label_Name"), "Kenji");
    EXPECT_EQ(TextOf("Player2/Label_Chips"), Utils::GetMoneyString(5'000'000));
    Tap("Player2");
    Wait(1);
    // The profile loaded must be that of the player whose row was tapped, even after the list has
    // been scrolled.
    EXPECT_EQ(DB::Server().userProfileInfo.value()->m_szNickName, "Kenji");
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");

    // A tap beside the list leaves it, and leaving collects: the request must name all eight
    // gifts, including those scrolled out of sight.
    TapAt({20, 100});
    Wait(3);
    EXPECT_THAT(servers.Received<CLLSGetStarFriendGiftAllReq>().back().m_MailIndexList,
                ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    Tap(kBoxRight);
    ExpectIdleLobby();
}

TEST_F(DailyRewardsTour, NewsIsShownOnceAndALinkUntilItIsFollowed) {
    // The gift of this notice is already claimed, so it appears as plain news and has a cross.
    LoginAs(
        Veteran().With<NoticeBoard>([](auto& board) { board = {.isPosted = true, .isGiftClaimed = true}; }));
    // A reference and not a copy, so the checks below see the client's list as it changes.
    const auto& notices = DB::Account().listNoticeInfo;
    // Waits for the notice before to go, then clears the stored NOTICE_LINK key and enters the
    // lobby again, so that nothing kept under that key bears on the next showing.
    const auto showNext = [&] {
        WaitUntilGone(kDailyRewardsNotice);
        StoredSettings::DeleteKey("NOTICE_LINK");
        WINDOW_LOBBY::Find()->ShowLobby();
        WaitUntilShown(kDailyRewardsNotice);
        Wait(0.5);
    };
    // The notice is no target of the back key: the lobby asks whether to quit, and No leaves the notice up.
    WaitUntilShown("WINDOW_Template/Bg/BtnClose");
    const size_t waiting = notices.size();
    PressBack();
    EXPECT_EQ(BoxText(), GetTableText("QUIT_TEXT"));
    PressBack();
    WaitUntilGone(kBox);
    EXPECT_TRUE(CanTap("WINDOW_Template/Bg/BtnClose"));
    EXPECT_EQ(notices.size(), waiting);
    TapWhenOffered("WINDOW_Template/Bg/BtnClose");
    // Closing the news stores its entry, by which the game knows that it was shown today.
    EXPECT_EQ(StoredSettings::GetString("notice_today"), "2_0");

    // An index with an ampersand and an equals sign must reach the web server whole. Sent
    // unescaped, it would be cut into two fields at the ampersand.
    notices.front()->Idx = "3&State=0";
    showNext();
    Shot("daily_notice_link");
    // Declining keeps the notice in the list, so the lobby shows it again and no address is
    // opened.
    Tap("WINDOW_Template/.../BtnNO");
    showNext();
    EXPECT_EQ(notices.front()->readCount, 1);
    EXPECT_EQ(servers.ReceivedWeb("NoticeLinkRead").back().Field("NoticeIdx"), "3&State=0");
    EXPECT_TRUE(browser->opened.empty());

    Tap(kNoticeOk);
    WaitUntilGone(kDailyRewardsNotice);
    // Following the link removes the notice and opens its page once.
    EXPECT_TRUE(notices.empty());
    EXPECT_THAT(browser->opened, ElementsAre(testing::EndsWith("tips.html")));
    EXPECT_EQ(servers.player().State<NoticeBoard>().linkReadings, 3);
    // The link leaves no entry of its own here; the news closed earlier is still the only one.
    EXPECT_EQ(StoredSettings::GetString("notice_today"), "2_0");
}

}  // namespace
