/*
 * Plays the Facebook share helper and its windows through the real tables: which kinds of result
 * may be offered for sharing, what each kind shows, how a celebration is held while the share
 * window is open, and how the link banner closes. Sharing needs a log-in first, and a finished
 * share blocks its own kind for twelve hours. Time is moved on the clock instead of being waited
 * for.
 */
#include "framework/facebook/share_ui.h"
#include "framework/jobs/job.h"
#include "platform/core/clock.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_toggle.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"
#include "ui/windows/window_facebook.h"
#include "ui/windows/window_fb_connect_success.h"

namespace {

using ShareUI = FacebookHelper::ShareUI;
using ShareCondition = ShareUI::ECONDITION;

class FacebookShareTour : public UiTour {
protected:
    FacebookShareTour() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_facebook", "ui/windows/window_bonusfacebook"});
    }

    void LogIn() {
        FacebookHelper::instance().RequestInit();
        FacebookHelper::instance().RequestLogIn();
        WaitFor("the log-in", [&] { return share->bFaceBookLogin(); });
    }

    Ref<ShareUI> share = FacebookHelper::instance().pShareUI;
};

// The call without a kind shares the one handed over before, the mega jackpot, since only that
// kind is blocked afterwards. With sharing switched off, the first call leaves no time in the
// stored settings.
TEST_F(FacebookShareTour, AKindOfResultIsSharedOnceInTwelveHours) {
    EXPECT_FALSE(share->IsFacebookShareView(ShareCondition::MEGA_JACKPOT));
    LogIn();
    share->SetFacebookShare(false);
    share->ResultShare(ShareCondition::MEGA_JACKPOT);
    EXPECT_FALSE(StoredSettings::HasKey("FACEBOOK_SHARE_MEGA_JACKPOT_TIME"));

    share->SetFacebookShare(true);
    share->ResultShare();
    Clock::SkipRealTime(12 * 3600 - 5);
    // A new object has no memory of the share, so the block must come from storage. Twelve hours
    // are 43200 seconds: at 43195 the kind is still blocked, and ten more seconds pass the limit.
    const auto afterRestart = New<ShareUI>();
    EXPECT_FALSE(afterRestart->IsFacebookShareView(ShareCondition::MEGA_JACKPOT));
    EXPECT_TRUE(afterRestart->IsFacebookShareView(ShareCondition::MAXI_JACKPOT));
    Clock::SkipRealTime(10);
    EXPECT_TRUE(afterRestart->IsFacebookShareView(ShareCondition::MEGA_JACKPOT));
}

// The same 1000 and 2000 are used differently by kind: the first is grouped as 1,000 in one and
// left as 1000 in others, and the ranking ignores the 2000 and gives 0. The game id set beforehand
// supplies the machine's name.
TEST_F(FacebookShareTour, EachKindHasItsPictureAndTexts) {
    share->SetSlotGameID(2);
    for (const auto& [condition, expected] :
         std::initializer_list<std::pair<ShareUI::ECONDITION, const char*>>{
             {ShareCondition::VORIN_WIN, "VORIN_WIN|1,000|Nalia's Wheel"},
             {ShareCondition::MEGA_JACKPOT, "MEGA_JACKPOT|Mega Jackpot|2,000"},
             {ShareCondition::GOLD_BONUS, "GOLD_BONUS|1000|2,000"},
             {ShareCondition::RANKING, "TOURNAMENT|1000|0"}}) {
        share->SetLocalizeValue(1000, 2000, condition);
        EXPECT_EQ(share->m_imgName + "|" + share->m_Value0 + "|" + share->m_Value1, expected);
    }
}

TEST_F(FacebookShareTour, ACelebrationWaitsForTheShareWindow) {
    LogIn();
    const auto animator =
        FixtureBlueprint(R"(<Rays name="Celebration"/>)")->Instantiate(gui->node())->GetComponent<Animator>();
    const auto window = WINDOW_Facebook::Register();
    window->node()->set_localPosition({});  // it is parked off the screen
    // Two seconds more than the animation lasts, so the window is still open when the speed is
    // checked after one full length.
    window->SetViewTime(animator->stateLength() + 2);
    gui->OpenWindow(WINDOW_KEY::facebook_share);
    Job::Make(
        share->EffectAnimationProcess(ShareCondition::VORIN_WIN, animator, animator->stateLength(), 0.5f));

    Wait(animator->stateLength());
    Shot("facebook_share");
    // The animation is stopped short of its end and runs on only once the window has gone.
    EXPECT_EQ(animator->speed, 0);
    EXPECT_LT(animator->normalizedTime(), 1);
    EXPECT_EQ(TextOf("Facebook/Toggle"), "Share with friends");
    Tap("Facebook/Toggle");
    EXPECT_FALSE(FindShown("Facebook/Toggle")->GetComponent<UxToggle>()->value());
    WaitUntilGone("WINDOW_Facebook", 3);
    Wait(0.1);
    EXPECT_EQ(animator->speed, 1);
}

TEST_F(FacebookShareTour, TheLinkBannerComesAndGoes) {
    // The second round proves that the banner can open again after closing itself. At 3.2 seconds
    // it is still there but fading, and at 3.5 it is no longer registered as open.
    for (int time = 0; time < 2; ++time) {
        WINDOW_FB_ConnectSuccess::Open();
        Wait(0.7);
        Shot("facebook_connected");
        EXPECT_EQ(TextOf("BgTitle"), "Connected to Facebook!");
        Wait(2.5);
        EXPECT_LT(FindShown("WINDOW_BonusFacebook/Bg")->GetComponent<UxTweenAlpha>()->value(), 0.7f);
        Wait(0.3);
        EXPECT_FALSE(gui->GetWindow(WINDOW_KEY::fbconnectsuccess));
    }
}

}  // namespace
