#include <algorithm>

#include "avatar/closet/window_closet.h"
#include "flow/info/game_info_control.h"
#include "framework/utils/tiers.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/tables/progress_records.h"
#include "net/connections/server_connection.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/quests.h"
#include "platform/core/format.h"
#include "platform/scene/scenes.h"
#include "shop/window_free_gift.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "support/closet_tour.h"
#include "tables/baccarat/baccarat_tutorial.h"
#include "ui/gui_controller.h"
#include "ui/window_base.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

constexpr std::string_view kOffer = "WINDOW_BuyNalia";
constexpr std::string_view kGet = "WINDOW_BuyNalia/Bg/BtnGet";
constexpr std::string_view kPointedAt = "WINDOW_ToolTip/.../1_CopyBtn";
constexpr std::string_view kMall = "WINDOW_PopMall";
constexpr std::string_view kMallClose = "WINDOW_PopMall/Bg/BtnClose";
constexpr std::string_view kSpin = "WINDOW_GAMEUI/Slot_UI/BtnSpin";

class ItemOfferTour : public ClosetTour {
protected:
    // Has every level item before that step, and the level for it.
    static Player Learner(int step, int silverStage = 0) {
        return Shopper({}, step - 1).AtLevel(7 + 2 * step).With<standin::Tutorials>([=](auto& stages) {
            stages.levelItem = step - 1;
            stages.silverTier = silverStage;
        });
    }

    standin::Tutorials& Stages() { return servers.player().State<standin::Tutorials>(); }

    // The third level item taken, its answer coming this long after the buy window has stopped waiting for
    // it.
    void BuyTheThirdItemAnsweredLate(double afterTheWait) {
        servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + afterTheWait);
        LoginAs(Learner(3));
        Tap(kPointedAt);
        WaitUntilShown("WINDOW_BuyItem");
        Tap(kPointedAt);
        WaitUntilGone("WINDOW_BuyItem", ServerConnection::TIMEOUT_RECV_SEC + 5);
    }

    // The late answer's gift taken and its tier's window gone: the account is at the new tier, as the
    // servers.
    void TakeTheLateTierUp(double giftWithin) {
        WaitUntilShown("WINDOW_FreeGift", giftWithin);
        Wait(3);
        Tap(kGiftOk);
        WaitUntilShown("WINDOW_GradeUp", 16);
        WaitUntilGone("WINDOW_GradeUp", 16);
        Wait(3);
        EXPECT_EQ(DB::Account().tierlevel.value(), 3);
        ExpectAccountsAgree();
    }

    // As after a level-up. The flow's ends are counted.
    void AskForOffer() {
        DB::Window().buyNaliaOpenTime.set_value(0);
        GameInfoControl::instance()->BuyNaliaConditionCheck({NoOwner, [ends = ends] { ++*ends; }});
        WaitUntilShown(kOffer);
    }

    const Ref<int> ends = New<int>();
};

TEST_F(ItemOfferTour, TheLobbyOffersOnceAVisit) {
    LoginAs(Shopper({}, 4));
    WaitUntilShown(kOffer);
    Wait(10);
    Shot("hostess_offer");
    Tap(kGet);
    Tap(kConfirm);
    Tap(kGiftOk);
    Tap("WINDOW_GradeUp/Bg/BtnOK");
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().tierlevel.value(), 5);
    EXPECT_FALSE(GameInfoControl::instance()->BuyNaliaConditionCheck());
    EnterCloset();
}

// The offer comes over the top bar: a notice of the bar that arrives meanwhile waits until it has gone,
// rather than show its words under it.
TEST_F(ItemOfferTour, ABarNoticeWaitsForTheOffer) {
    constexpr std::string_view kNotice = "WINDOW_UI/PopOpen/TopCenterAnchor";
    LoginAs(Shopper({}, 4));
    WaitUntilShown(kOffer);
    CLLSDailyQuestAlarmNt quest;
    quest.m_DailyQuest.m_nQeustNo = 2;
    quest.m_iAddRewardMoney = "1000";
    servers.Push(quest);
    Wait(1.5);
    EXPECT_FALSE(IsShown(kNotice));
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    WaitUntilGone(kOffer);
    WaitUntilShown(kNotice, 2);
}

TEST_F(ItemOfferTour, MoreOpensTheItemMallWhichSellsAnItemAndCloses) {
    LoginAs(Shopper({}, 4));
    WaitUntilShown(kOffer);
    Wait(1);
    Tap("WINDOW_BuyNalia/Bg/BtnMore");
    WaitUntilShown("WINDOW_PopMall/.../Object1/BtnGet");
    Wait(0.6);
    Shot("item_mall");
    EXPECT_EQ(TextOf("WINDOW_PopMall/Bg/Title"), "VIP MALL");
    // In the lobby it waits for the player.
    Wait(9);
    EXPECT_TRUE(IsShown(kMall));
    Tap("WINDOW_PopMall/.../Object1/BtnGet");
    // A slow lobby: the circle turns over the purchase until it answers.
    servers.Next<CLLSCharacterItemBuyReq>().Delay(5);
    Tap(kConfirm);
    Wait(3);
    Shot("item_mall_buy_waits");
    EXPECT_TRUE(IsShown("LoadingCircle"));
    EXPECT_FALSE(CanTap(kConfirm));
    // Round the button, leaving the item's picture, name and price in sight.
    const Rect circle = ScreenAreaOf("LoadingCircle/Circle");
    EXPECT_TRUE(circle.Contains(ScreenAreaOf(kConfirm).center()));
    for (const std::string_view part : {"Bg/Item/ItemBg", "Bg/Item/Label_Item", "Bg/Item/Label_Free"})
        EXPECT_TRUE(circle.Intersection(ScreenAreaOf(Format("WINDOW_BuyItem/{0}", part))).isEmpty()) << part;
    Tap(kGiftOk);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    Tap("WINDOW_GradeUp/Bg/BtnOK");
    WaitUntilGone(kMall, 5);
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().tierlevel.value(), 5);
    EXPECT_FALSE(DB::Window().buyNaliaOpenPossible.value());
}

// A purchase that the lobby answers only after the circle has given up: the buy window lets go, as for a
// refusal, and the mall takes taps again; the answer, when it comes, still makes the item the player's.
TEST_F(ItemOfferTour, AnItemMallPurchaseAnsweredTooLateLetsTheWindowGoAndIsStillRecorded) {
    LoginAs(Shopper({}, 4));
    Tap("WINDOW_BuyNalia/Bg/BtnMore");
    Tap("WINDOW_PopMall/.../Object1/BtnGet");
    servers.Next<CLLSCharacterItemBuyReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 8);
    const size_t owned = ServersAvatar().ownedItems.size();
    Tap(kConfirm);
    Wait(ServerConnection::TIMEOUT_RECV_SEC - 2);
    EXPECT_TRUE(IsShown("LoadingCircle"));
    EXPECT_FALSE(CanTap(kConfirm));
    WaitUntilGone("WINDOW_BuyItem", 5);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    EXPECT_TRUE(DB::Window().buyitemPossible.value());
    WaitFor("a mall that takes taps", [] { return CanTap(kMallClose); });
    Shot("item_mall_buy_given_up");
    Wait(10);
    EXPECT_EQ(ServersAvatar().ownedItems.size(), owned + 1);
    ExpectAccountsAgree();
}

TEST_F(ItemOfferTour, TheItemMallClosesAndStaysWhileItsBuyWindowIsOpen) {
    LoginAs(Shopper({}, 4));
    Tap("WINDOW_BuyNalia/Bg/BtnMore");
    Tap("WINDOW_PopMall/.../Object1/BtnGet");
    WaitUntilShown(kConfirm);
    // The back key closes the buy window first; then the mall goes, and the buy window with it.
    Tap("WINDOW_BuyItem/Bg/BtnClose");
    WaitUntilGone("WINDOW_BuyItem");
    EXPECT_TRUE(IsShown(kMall));
    Tap(kMallClose);
    WaitUntilGone(kMall);
    EXPECT_TRUE(DB::Window().buyitemPossible.value());
    ExpectAccountsAgree();
}

TEST_F(ItemOfferTour, InARoomEveryWayOutEndsTheOfferOnce) {
    LoginAs(Shopper({}, 1));
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    EnterMachine(SLOT_GAME_ID::NALIAS_WHEEL);
    const std::function<void()> waysOut[] = {
        [&] { Wait(8); },
        [&] { PressBack(); },
        // The item mall that More opens closes by itself in a room.
        [&] { Tap("WINDOW_BuyNalia/Bg/BtnMore"), WaitUntilShown(kMallClose), Wait(8.5); },
        [&] { Tap(kGet), Tap("WINDOW_BuyItem/Bg/BtnClose"); },
        [&] { Tap(kGet), Wait(0.5), TapAt({60, 300}); },
        [&] { Tap(kGet), Tap(kConfirm), Tap(kGiftOk), Tap("WINDOW_GradeUp/Bg/BtnOK"); },
    };
    int expected = 0;
    int wornInRoom = 0;
    WINDOW_FreeGift::onBuyItemEquip().Add(NoOwner, [&] { ++wornInRoom; });
    for (const auto& leave : waysOut) {
        const int64_t previous = DB::Window().beforeBuyNaliaItemIndex.value();
        AskForOffer();
        EXPECT_NE(DB::Window().beforeBuyNaliaItemIndex.value(), previous);
        leave();
        Wait(3);
        EXPECT_EQ(*ends, ++expected);
    }
    EXPECT_EQ(wornInRoom, 1);
    Play(standin::Loss());
    ExpectAccountsAgree();
}

// Unanswered in a room, the offer closes by itself; a tap on it as it fades is for nobody.
TEST_F(ItemOfferTour, ALateTapOnAnOfferThatClosedItselfBuysAndSpinsNothing) {
    LoginAs(Shopper({}, 1));
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    EnterMachine(SLOT_GAME_ID::NALIAS_WHEEL);
    const BigInteger balance = ShownBalance();
    AskForOffer();
    const auto offer = FindShown(kOffer)->GetComponent<WINDOWBase>();
    const Vector2 get = PointOf(kGet);
    WaitFor("the offer to close itself", [&] { return !offer->CheckOpen(); }, 10);
    ASSERT_TRUE(offer->isActive());
    TapAt(get);
    WaitUntilGone(kOffer);
    Wait(3);
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(IsShown("WINDOW_BuyItem"));
    EXPECT_EQ(servers.Count<SpinReelReq>(), 0);
    EXPECT_EQ(ShownBalance(), balance);
    EXPECT_EQ(servers.Balance(), balance);
}

// In a room the item mall closes itself once it is left alone. Taps on it, as on the colours to try, are the
// player at it: it does not go from under the finger, which would give the next tap to the reels below.
TEST_F(ItemOfferTour, TheItemMallInARoomStaysWhileItIsTouchedAndSpinsNothing) {
    LoginAs(Shopper({}, 1));
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    EnterMachine(SLOT_GAME_ID::NALIAS_WHEEL);
    const BigInteger balance = ShownBalance();
    AskForOffer();
    Tap("WINDOW_BuyNalia/Bg/BtnMore");
    WaitUntilShown(kMallClose);
    const Vector2 colours[] = {PointOf("WINDOW_PopMall/.../Object1/Variation/2"),
                               PointOf("WINDOW_PopMall/.../Object1/Variation/3")};
    for (int tap = 0; tap < 6; ++tap) {
        Wait(3);
        TapAt(colours[tap % 2]);
    }
    Wait(6);
    EXPECT_TRUE(IsShown(kMall));
    WaitUntilGone(kMall, 4);
    Wait(3);
    EXPECT_EQ(*ends, 1);
    EXPECT_EQ(servers.Count<SpinReelReq>(), 0);
    EXPECT_EQ(ShownBalance(), balance);
    EXPECT_EQ(servers.Balance(), balance);
}

TEST_F(ItemOfferTour, AnUnknownItemStillEndsThePresentation) {
    LoginAs(Shopper());
    WINDOW_FreeGift::Open()->SetItemInfo(1, {NoOwner, [ends = ends] { ++*ends; }});
    WaitUntilGone("WINDOW_FreeGift");
    EXPECT_EQ(*ends, 1);
}

TEST_F(ItemOfferTour, AnItemBoughtBeforeTheAvatarIsMadeIsNotWorn) {
    LoginAs(Veteran().Then([](standin::Account& account) { account.State<standin::Avatar>() = {}; }));
    ASSERT_FALSE(DB::Account().characterInfos.value());
    const int item = DB::Table().levelItemBuy.Find(1)->male_itemIndex;
    GameInfoControl::instance()->BuyItemSuccess(item, true, false, {NoOwner, [ends = ends] { ++*ends; }});
    WaitUntilShown("WINDOW_FreeGift");
    WaitUntilGone("WINDOW_FreeGift");
    EXPECT_EQ(*ends, 1);
    EXPECT_FALSE(DB::Account().characterInfos.value());
}

TEST_F(ItemOfferTour, ALevelItemIsTakenWithoutATap) {
    LoginAs(Learner(2));
    WaitUntilShown(kPointedAt);
    // The back key neither declines the offer nor takes the item: only the offer's own time does.
    PressBack();
    Wait(1);
    Shot("level_item_offer");
    EXPECT_TRUE(IsShown(kOffer));
    EXPECT_FALSE(IsShown("WINDOW_BuyNalia/Bg/BtnClose"));
    EXPECT_EQ(Stages().levelItem, 1);
    WaitUntilShown("WINDOW_BuyItem", 16);
    TapAt({60, 300});
    WaitUntilShown("WINDOW_FreeGift", 17);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    ExpectAccountsAgree();
    EXPECT_EQ(Stages().levelItem, 2);
    EXPECT_EQ(Worn().m_nTop, DB::Table().levelItemBuy.Find(2)->male_itemIndex);
    EnterCloset();
    EXPECT_FALSE(IsShown("WINDOW_Closet/BtnVIP"));
}

// In the tutorial the offer points at Get a moment after it opens. Its opener or the room may close it
// sooner, as a baccarat squeeze closes the pop-ups: the pointer goes with it, and the next offer points anew.
TEST_F(ItemOfferTour, TheTutorialsPointerAtGetGoesWithItsOffer) {
    LoginAs(Learner(2));
    // Closed well before the pointer, and just before it, while the window still plays its close.
    for (const double closedAfter : {0.2, 0.45}) {
        WaitUntilShown(kOffer);
        Wait(closedAfter);
        GUIController::instance()->CloseWindow(WINDOW_KEY::buynalia);
        // Closed with no tap, the offer keeps the touches aimed at it for a second once it is hidden.
        Wait(1.5);
        EXPECT_FALSE(IsShown(kPointedAt)) << closedAfter;
        EXPECT_TRUE(CanTap("WINDOW_Lobby/Games/Slot/BtnSlot")) << closedAfter;
        GameInfoControl::instance()->ItemBuyTutorialCheck();
    }
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_BuyItem");
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_FreeGift", 17);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    ExpectAccountsAgree();
    EXPECT_EQ(Stages().levelItem, 2);
}

// An offer takes down only its own pointer, not another tutorial's.
TEST_F(ItemOfferTour, AnOfferLeavesAnotherPointerStanding) {
    LoginAs(Shopper({}, 1));
    Tap("WINDOW_BuyNalia/Bg/BtnClose");
    EnterMachine(SLOT_GAME_ID::NALIAS_WHEEL);
    WINDOW_ToolTipController::ToolTipOpen(WaitUntilShown("WINDOW_GAMEUI/Slot_UI/BtnSpin"), false);
    AskForOffer();
    PressBack();
    WaitUntilGone(kOffer);
    EXPECT_EQ(*ends, 1);
    EXPECT_TRUE(IsShown(kPointedAt));
}

// A level item that falls due while the player is away from the lobby is offered when the channel picker
// closes, which the baccarat lesson does as it starts: the offer comes over the lesson's first page, shares
// its overlay, and the page comes back once the item is bought.
TEST_F(ItemOfferTour, ALevelItemOfferedAsTheBaccaratLessonStartsGivesItsFirstPageBack) {
    constexpr int kStep = 2;
    LoginAs(Learner(kStep).AtLevel(6 + 2 * kStep).With<standin::Tutorials>([](auto& stages) {
        stages.baccarat = 0;
    }));
    WaitForLobby();
    Wait(3);
    ASSERT_FALSE(IsShown(kOffer)) << "one level short";
    DB::Account().level.set_value(static_cast<int16_t>(7 + 2 * kStep));
    PickBaccaratChannel();
    AnswerMascot();
    WaitFor(
        "the baccarat lobby",
        [] { return Scenes::active() == "GameLobbyScene" && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    WaitUntilShown(kPointedAt);
    Wait(0.5);
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_BuyItem");
    WaitUntilShown(kPointedAt);
    Wait(0.5);
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_FreeGift", 17);
    WaitUntilGone("WINDOW_FreeGift", 17);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    ExpectAccountsAgree();
    EXPECT_EQ(Stages().levelItem, kStep);

    constexpr std::string_view kNext = "WINDOW_ToolTip/Bg/Next/Label/Next";
    WaitUntilShown(kNext, 5);
    Shot("baccarat_lesson_after_level_item");
    EXPECT_EQ(BaccaratTutorial::instance()->curState(), BaccaratTutorial::State::SectionSelectMsg);
    Wait(0.5);
    Tap(kNext);
    WaitFor("the lesson's next page", [] {
        return BaccaratTutorial::instance()->curState() == BaccaratTutorial::State::SectionScroll;
    });
    WaitUntilShown("WINDOW_ToolTip/.../1_Circle", 5);
}

// A level item that falls due while the baccarat lesson plays its first game waits for the lesson: the
// game's end offered it over the lesson, which led no further until it was bought. The lesson's room is
// found with a quick fling, as a person swipes, which turned the ring of rooms two rooms on, past it.
TEST_F(ItemOfferTour, ALevelItemDueInTheBaccaratLessonWaitsForItsEnd) {
    constexpr int kStep = 2;
    using Step = BaccaratTutorial::State;
    const auto waitForStep = [this](Step step, double limit) {
        WaitFor(EnumName(step), [step] { return BaccaratTutorial::instance()->curState() == step; }, limit);
        Wait(0.6);
    };
    constexpr std::string_view kNext = "WINDOW_ToolTip/Bg/Next/Label/Next";
    LoginAs(Learner(kStep).AtLevel(6 + 2 * kStep).With<standin::Tutorials>([](auto& stages) {
        stages.baccarat = 0;
    }));
    WaitForLobby();
    Wait(3);
    ASSERT_FALSE(IsShown(kOffer)) << "one level short";
    PickBaccaratChannel();
    AnswerMascot();
    waitForStep(Step::SectionSelectMsg, kLoadingLimit);
    Tap(kNext);
    waitForStep(Step::SectionScroll, 5);
    Drag(kPointedAt, {-600, 0}, 0.08);
    waitForStep(Step::SectionTap, 5);
    Tap(kPointedAt);
    waitForStep(Step::Step1_Nalia_countMsg, kLoadingLimit);
    DB::Account().level.set_value(static_cast<int16_t>(7 + 2 * kStep));
    AnswerMascot();
    for (const Step step : {Step::Step1_Spot_Msg, Step::Step1_Betting_Msg}) {
        waitForStep(step, 5);
        Tap(kNext);
    }
    waitForStep(Step::Step1_Betting_Banker, 5);
    Tap(kPointedAt);
    waitForStep(Step::Step1_CardScroll, 20);
    Wait(1.5);
    Touch({760, 200}, {760, 640}, 0.6);
    bool isOffered = false;
    WaitFor(
        "the lesson's word on the boards",
        [&] {
            isOffered = isOffered || IsShown(kOffer);
            return BaccaratTutorial::instance()->curState() == Step::Step1_Nalia_ScoreBoardMsg;
        },
        60);
    Wait(3);
    EXPECT_FALSE(isOffered || IsShown(kOffer)) << "over the lesson";
    EXPECT_EQ(Stages().levelItem, kStep - 1);
}

TEST_F(ItemOfferTour, ARefusedLevelItemIsNotRecorded) {
    servers.Next<CLLSTutorialCompleteReq>().Refuse<CLLSTutorialCompleteAck>(1);
    LoginAs(Learner(3));
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_BuyItem");
    Tap(kPointedAt);
    WaitUntilGone("WINDOW_BuyItem");
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().tierlevel.value(), 2);
    EnterCloset();
}

// So does a level item's: the late answer still gives the item, its chips and its tier, and shows them in the
// lobby as an answer in time does: the item on the avatar, the tier's window, the top bar's new tier.
TEST_F(ItemOfferTour, ALevelItemAnsweredTooLateLetsTheWindowGoAndIsStillRecorded) {
    servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 8);
    LoginAs(Learner(3));
    const std::string tierShown = "WINDOW_UI/.../VIP/IcoTier/.../Label_Level";
    EXPECT_EQ(TextOf(tierShown), Utils::getTierShotName(2));
    Tap(kPointedAt);
    WaitUntilShown("WINDOW_BuyItem");
    Tap(kPointedAt);
    Wait(ServerConnection::TIMEOUT_RECV_SEC - 2);
    EXPECT_TRUE(IsShown("LoadingCircle"));
    WaitUntilGone("WINDOW_BuyItem", 5);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    WaitUntilShown("WINDOW_FreeGift", 12);
    Wait(3);
    Tap(kGiftOk);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    Wait(3);
    EXPECT_EQ(Stages().levelItem, 3);
    ExpectAccountsAgree();
    EXPECT_EQ(Worn().m_nBottom, DB::Table().levelItemBuy.Find(3)->male_itemIndex);
    EXPECT_EQ(TextOf(tierShown), Utils::getTierShotName(3));
}

// The store, opened while a level item's purchase waits past its window's patience, takes the late tier-up
// as the top bar does: its VIP card and the bonus beside it are the new tier's once the tier's window has
// gone.
TEST_F(ItemOfferTour, ALevelItemAnsweredTooLateWhileTheStoreIsOpenReachesItsVipCard) {
    constexpr std::string_view kBenefit = "WINDOW_Buy/.../VIP/Label_Benefit";
    constexpr std::string_view kCardTier = "WINDOW_Buy/.../VIP/Card/.../Label_Level";
    BuyTheThirdItemAnsweredLate(12);
    Wait(1);
    Tap("WINDOW_UI/Chip/Btn");
    WaitUntilShown(kBenefit);
    EXPECT_EQ(TextOf(kBenefit), Utils::getTierTable(2)->buyChips());
    EXPECT_EQ(TextOf(kCardTier), Utils::getTierShotName(2));
    TakeTheLateTierUp(15);
    ASSERT_TRUE(IsShown("WINDOW_Buy"));
    EXPECT_NE(Utils::getTierTable(3)->buyChips(), Utils::getTierTable(2)->buyChips());
    EXPECT_EQ(TextOf(kBenefit), Utils::getTierTable(3)->buyChips());
    EXPECT_EQ(TextOf(kCardTier), Utils::getTierShotName(3));
}

// The same in a machine with the mega spins on show: their tier card, filled as the room was entered, is the
// new tier's.
TEST_F(ItemOfferTour, ALevelItemAnsweredTooLateWhileTheMegaSpinsAreOpenReachesTheirTierCard) {
    constexpr std::string_view kCardTier = "WINDOW_MegaSpins2/Bg/Ingame/Tier/.../Label_Level";
    BuyTheThirdItemAnsweredLate(40);
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    Tap("WINDOW_GAMEUI/Slot_UI/MegaSpins/MegaSpins");
    WaitUntilShown(kCardTier);
    EXPECT_EQ(TextOf(kCardTier), Utils::getTierShotName(2));
    TakeTheLateTierUp(40);
    ASSERT_TRUE(IsShown(kCardTier));
    EXPECT_EQ(TextOf(kCardTier), Utils::getTierShotName(3));
}

// The buy window goes with its scene: an answer that comes after the player has left it for the closet still
// gives the level item, its chips and its tier, and the closet's own list marks the item as worn in place of
// the one it replaced.
TEST_F(ItemOfferTour, ALevelItemAnsweredAfterTheLobbyWasLeftIsStillRecorded) {
    BuyTheThirdItemAnsweredLate(8);
    EnterCloset();
    const int before = Worn().m_nBottom;
    WaitUntilShown("WINDOW_FreeGift", 15);
    Tap(kGiftOk);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    Wait(1);
    EXPECT_EQ(Stages().levelItem, 3);
    EXPECT_EQ(DB::Account().tierlevel.value(), 3);
    ExpectAccountsAgree();
    const int bought = DB::Table().levelItemBuy.Find(3)->male_itemIndex;
    EXPECT_EQ(Worn().m_nBottom, bought);
    const auto wornMark = [](int item) {
        const auto& listed = WINDOW_Closet::_inventoryList;
        return Format("WINDOW_Closet/.../Scroll1/.../Object{0}/Line",
                      std::ranges::find(listed, item) - listed.begin() + 1);
    };
    EXPECT_TRUE(IsShown(wornMark(bought)));
    EXPECT_FALSE(IsShown(wornMark(before)));
}

// A level item that falls due with a spin's level-up is offered over the room once the level-up has gone. The
// back key neither declines it nor takes it, at either step: each goes on by itself when left alone, and then
// the reels are the player's again.
TEST_F(ItemOfferTour, ALevelItemDueInARoomIsTakenByItselfAndTheReelsGoOn) {
    // One point short of the level of the fourth item.
    LoginAs(Learner(4).AtLevel(14).With<standin::Profile>([](auto& profile) { profile.exp = 70'559; }));
    EnterMachine(SLOT_GAME_ID::HI_GOLDEN_FISH);
    servers.NextSpin(standin::Loss());
    Tap(kSpin);
    WaitUntilShown("WINDOW_LevelUp_n", 10);
    WaitUntilShown(kPointedAt, 20);
    PressBack();
    Wait(1);
    EXPECT_TRUE(IsShown(kOffer));
    WaitUntilShown("WINDOW_BuyItem", 15);
    PressBack();
    Wait(1);
    EXPECT_TRUE(IsShown("WINDOW_BuyItem"));
    EXPECT_EQ(Stages().levelItem, 3);
    WaitUntilShown("WINDOW_FreeGift", 15);
    WaitUntilShown("WINDOW_GradeUp", 16);
    WaitUntilGone("WINDOW_GradeUp", 16);
    ExpectAccountsAgree();
    EXPECT_EQ(Stages().levelItem, 4);
    EXPECT_EQ(Worn().m_nHair, DB::Table().levelItemBuy.Find(4)->male_itemIndex);

    const int spins = servers.Count<SpinReelReq>();
    Tap(kSpin);
    WaitFor("the next spin", [&] { return servers.Count<SpinReelReq>() == spins + 1; });
    ExpectAccountsAgree();
}

// The first level item tiers a player up to Silver in a machine, long before the tier lesson opens the VIP
// mall: back in the lobby, both mall buttons, the lobby's and the top bar's, look locked alike and do
// nothing.
TEST_F(ItemOfferTour, ATierReachedBeforeTheMallsLessonLeavesBothMallButtonsLocked) {
    // One point short of the first item's level.
    LoginAs(Learner(1).AtLevel(8).With<standin::Profile>([](auto& profile) { profile.exp = 15'359; }));
    EnterMachine(SLOT_GAME_ID::HI_GOLDEN_FISH);
    servers.NextSpin(standin::Loss());
    Tap(kSpin);
    WaitUntilShown("WINDOW_LevelUp_n", 10);
    WaitFor(
        "the first level item",
        [&] {
            if (IsShown("WINDOW_Nalia2")) AnswerMascot();
            return IsShown("WINDOW_FreeGift");
        },
        80);
    WaitUntilShown("WINDOW_TierUp", 20);
    WaitUntilGone("WINDOW_TierUp", 20);
    ExpectAccountsAgree();
    ASSERT_EQ(DB::Account().tierlevel.value(), 1);
    LeaveMachine();
    WaitForLobby();
    if (IsShown("WINDOW_SLOTS")) PressBack();
    Wait(3);
    Shot("mall_buttons_locked_at_silver");
    for (const std::string_view mall :
         {"WINDOW_Lobby/LeftMine/Character/BtnMall", "WINDOW_UI/.../VIP/BtnVIP"}) {
        SCOPED_TRACE(mall);
        EXPECT_TRUE(IsShown(Format("{0}/DS/Lock", mall)));
        Tap(mall);
        Wait(3);
        EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::LobbyScene);
    }
}

}  // namespace
