#include <algorithm>

#include "hud/window_base_collect.h"
#include "hud/window_top_bar.h"
#include "net/game/chat.h"
#include "net/lobby/quests.h"
#include "platform/widgets/ux_camera.h"
#include "standin/account/profile.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kSlotCoveredTouchesCollect = "WINDOW_LevelUp_n/Bg/BtnCollect";
constexpr std::string_view kOfferYes = "WINDOW_FreeSendDrink/Bg/Buttons/BtnYes";
constexpr std::string_view kNoticeWords = "WINDOW_UI/PopOpen/.../Label2";

// The pop-ups of a slot room stand over its reels, which are a spin button of their own.
class SlotCoveredTouchesTour : public SlotTour {
protected:
    // One point short of level 60, which no box follows.
    void SpinToALevelUp() {
        LoginAs(Veteran().AtLevel(59).With<standin::Profile>([](auto& profile) { profile.exp = 4'386'059; }));
        DeclineSocialInvitation();
        EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
        servers.NextSpin(Loss());
        Spin();
    }

    // The spins that the ledger has charged.
    std::ptrdiff_t Charged() {
        return std::ranges::count(servers.player().Ledger(), "slot bet", &standin::LedgerEntry::reason);
    }

    void Remember() {
        spins = SpinCount();
        charged = Charged();
    }

    void ExpectNothingSpentSince() {
        EXPECT_EQ(SpinCount(), spins);
        EXPECT_EQ(Charged(), charged);
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }

    int spins = 0;
    std::ptrdiff_t charged = 0;
};

// The tap comes as the room takes input again, a moment after the window has gone: meant for its Collect, it
// is not for the reels.
TEST_F(SlotCoveredTouchesTour, ATapAsTheLevelUpCollectsItselfSpinsNothing) {
    SpinToALevelUp();
    const Vector2 collect = PointOf(kSlotCoveredTouchesCollect);
    Remember();
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitFor("the room to take input", IsIdle, 1);
    TapAt(collect);
    Wait(3);
    ExpectNothingSpentSince();

    // The reels are the player's again a moment later.
    TapAt(collect);
    WaitForSpins(spins + 1);
}

TEST_F(SlotCoveredTouchesTour, ACollectTappedAgainAsTheLevelUpGoesSpinsNothing) {
    SpinToALevelUp();
    const Vector2 collect = PointOf(kSlotCoveredTouchesCollect);
    Wait(0.5);
    Tap(kSlotCoveredTouchesCollect);
    Remember();
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitFor("the room to take input", IsIdle, 1);
    TapAt(collect);
    Wait(3);
    ExpectNothingSpentSince();
}

// The finger is already on Collect as the level-up collects by itself: the window goes without its tap, and
// neither the finger's release nor the tap that follows at once is for the reels.
TEST_F(SlotCoveredTouchesTour, ACollectHeldAsTheLevelUpCollectsItselfSpinsNothing) {
    SpinToALevelUp();
    const Vector2 collect = PointOf(kSlotCoveredTouchesCollect);
    Remember();
    PressAt(collect);
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitFor("the room to take input", IsIdle, 1);
    ReleaseAt(collect);
    TapAt(collect);
    Wait(3);
    ExpectNothingSpentSince();

    TapAt(collect);
    WaitForSpins(spins + 1);
}

// A tap that misses Collect, on the dim round the level-up, does nothing, and is no reason to think that the
// player closed the window: the tap after it, meant for Collect as the level-up goes by itself, is not for
// the reels either.
TEST_F(SlotCoveredTouchesTour, ATapBesideCollectAsTheLevelUpCollectsItselfLeavesTheNextTapGuarded) {
    SpinToALevelUp();
    WaitUntilShown("WINDOW_LevelUp_n", 10);
    const double opened = Clock::time();
    const Vector2 collect = PointOf(kSlotCoveredTouchesCollect);
    const Vector2 onTheDim = collect + Vector2{0, 70};
    ASSERT_EQ(UxCamera::Raycast(onTheDim)->node->name, "Black");
    Remember();
    // As its chips fly.
    Wait(opened + WINDOWBase_Collect::AUTOCOLLECT_WAIT + 0.3 - Clock::time());
    TapAt(onTheDim);
    ASSERT_TRUE(IsShown("WINDOW_LevelUp_n"));
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    WaitFor("the room to take input", IsIdle, 1);
    TapAt(collect);
    Wait(3);
    ExpectNothingSpentSince();
}

TEST_F(SlotCoveredTouchesTour, ATapJustAfterTheRoundOnTheHouseSaidNoSpinsNothing) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    servers.NextSpin(WinOf(6));
    Spin();
    const Vector2 yes = PointOf(kOfferYes);
    Remember();
    WaitUntilGone("WINDOW_FreeSendDrink", 6);
    TapAt(yes);
    Wait(3);
    ExpectNothingSpentSince();
    EXPECT_EQ(servers.Count<CLGSServeDrinkBJRoomReq>(), 0);

    // The reels are the player's again a moment later.
    TapAt(yes);
    WaitForSpins(spins + 1);
}

// A top-bar notice's words lie over the top of the reels: a tap on them answers nothing and spins nothing;
// once the notice has gone, the reels there are the player's again.
TEST_F(SlotCoveredTouchesTour, ATapOnATopBarNoticesWordsSpinsNothing) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    WaitFor("the room to take input", IsIdle, 5);
    WINDOW_TopBar::Find()->AllclearPopList();
    CLLSDailyQuestAlarmNt mission;
    mission.m_DailyQuest.m_nQeustNo = 3;
    mission.m_iAddRewardMoney = "0";
    servers.Push(mission);
    WaitUntilShown(kNoticeWords, 2);
    Wait(0.3);
    // The words' lower edge, over the top of the reels.
    const Rect area = AreaOf(kNoticeWords);
    const Vector2 words =
        GUIController::instance()
            ->camera
            ->WorldToScreenPoint(Vector3::From(Vector2{area.center().x, area.min.y + area.height() / 8}))
            .xy();
    Remember();
    TapAt(words);
    Wait(3);
    ExpectNothingSpentSince();
    ASSERT_TRUE(IsShown(kNoticeWords));

    WaitUntilGone(kNoticeWords, 6);
    Wait(1.2);
    ASSERT_EQ(UxCamera::Raycast(words)->node->name, "TouchSpin");
    TapAt(words);
    WaitForSpins(spins + 1);
}

}  // namespace
