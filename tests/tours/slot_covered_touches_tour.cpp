#include <algorithm>
#include <cmath>

#include "chat/seats/character.h"
#include "chat/seats/vorin_helper.h"
#include "flow/info/game_info_control.h"
#include "hud/window_base_collect.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/game/chat.h"
#include "net/lobby/quests.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_touch_shield.h"
#include "slot/room/window_slot_ui.h"
#include "standin/account/profile.h"
#include "support/frames.h"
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

// Taps meant for a pop-up's button, a moment after it came or as it went by itself, each followed by Lobby:
// seconds after the pop-up was shown, and how many taps, 0.2 s apart.
struct SlotCoveredTouchesMoment {
    double at;
    int taps;
};

class SlotCoveredTouchesMomentTour : public SlotCoveredTouchesTour,
                                     public testing::WithParamInterface<SlotCoveredTouchesMoment> {
protected:
    void TapAsAPersonWould(Vector2 point, double shown) {
        Wait(shown + GetParam().at - Clock::time());
        for (int tap = 0; tap < GetParam().taps; ++tap) {
            if (tap > 0) Wait(0.2);
            TapAt(point);
        }
    }

    // The leave is asked for at once, as nothing is under way that it would wait for.
    void ExpectTheLobbyWithoutASpin() {
        AskToLeave();
        WaitForLobby(10);
        EXPECT_EQ(SpinCount(), spins);
        EXPECT_EQ(Charged(), charged);
    }
};

TEST_P(SlotCoveredTouchesMomentTour, CollectOnTheLevelUpThenLobbySpinsNothing) {
    SpinToALevelUp();
    WaitUntilShown("WINDOW_LevelUp_n", 10);
    const double shown = Clock::time();
    const Vector2 collect = PointOf(kSlotCoveredTouchesCollect);
    Remember();
    TapAsAPersonWould(collect, shown);
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    ExpectTheLobbyWithoutASpin();
}

// The offer to like back stands by the player's seat, over the reels.
TEST_P(SlotCoveredTouchesMomentTour, NoOnALikeOfferThenLobbySpinsNothing) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    WaitFor("the room to take input", IsIdle, 5);
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    const Ref<VorinHelper> seats = hud->vorinHelper;
    int64_t liker = 0;
    for (const auto& seat : seats->characters())
        if (seat->usn() > 0 && seat->usn() != DB::Account().usn.value()) liker = seat->usn();
    ASSERT_NE(liker, 0);
    seats->SetBubbleLike(liker);
    WaitUntilShown("BubbleLike", 6);
    const double shown = Clock::time();
    const Vector2 no = PointOf("BubbleLike/.../BtnNo");
    Remember();
    TapAsAPersonWould(no, shown);
    WaitUntilGone("BubbleLike", 6);
    ExpectTheLobbyWithoutASpin();
}

// A tap on the OK of a rise in the VIP tiers, at each frame of the window's fading out as it collects by
// itself: up to its last frame, when nothing of it is left to see but it is not yet hidden, the tap is the
// window's, as the second tap of a double tap on OK would be, and not the reels'.
TEST_F(SlotCoveredTouchesTour, ATapOnATierRisesOkAsItFadesOutSpinsNothing) {
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    WaitFor("the room to take input", IsIdle, 5);
    Remember();
    for (int frame = 0; frame < 60; ++frame) {
        DB::Account().tierlevel.set_value(6);
        GameInfoControl::instance()->ItemBuyTierUp(true, {NoOwner, [] {}});
        const Vector2 ok = PointOf("WINDOW_TierUp/Bg/BtnOK");
        const Handle<Node> window = FindShown("WINDOW_TierUp");
        WaitFor(
            "the window to collect by itself", [&] { return UxTouchShield::Covers(*window); },
            WINDOWBase_Collect::AUTOCOLLECT_WAIT + 1);
        RunFrames(frame);
        const bool isFading = window->activeSelf();
        PressAt(ok);
        ReleaseAt(ok);
        WaitUntilGone("WINDOW_TierUp", 2);
        Wait(1.5);
        ExpectNothingSpentSince();
        if (!isFading) break;
    }

    // The reels are the player's again a moment later.
    TapAt({640, 300});
    WaitForSpins(spins + 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, SlotCoveredTouchesMomentTour,
                         testing::Values(SlotCoveredTouchesMoment{0.5, 1}, SlotCoveredTouchesMoment{0.5, 2},
                                         SlotCoveredTouchesMoment{4.9, 1}, SlotCoveredTouchesMoment{4.9, 2},
                                         SlotCoveredTouchesMoment{5.0, 1}, SlotCoveredTouchesMoment{5.0, 2},
                                         SlotCoveredTouchesMoment{5.1, 1}, SlotCoveredTouchesMoment{5.1, 2}),
                         [](const testing::TestParamInfo<SlotCoveredTouchesMoment>& info) {
                             const long tenths = std::lround(info.param.at * 10);
                             return Format("After{0}_{1}s{2}", tenths / 10, tenths % 10,
                                           info.param.taps == 1 ? "Once" : "Twice");
                         });

}  // namespace
