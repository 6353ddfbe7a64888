#include "support/closet_tour.h"

#include <gmock/gmock.h>

#include "avatar/character_renderer.h"
#include "avatar/closet/character_closet_controller.h"
#include "avatar/closet/scroll_closet_item.h"
#include "avatar/closet/window_closet.h"
#include "flow/access/game_access_control.h"
#include "framework/utc_timer.h"
#include "framework/utils/avatar_items.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/slot_tournament_info.h"
#include "model/vipshop_iteminfo.h"
#include "net/connections/server_connection.h"
#include "net/lobby/avatar.h"
#include "net/lobby/quests.h"
#include "net/lobby/store.h"
#include "net/records/account_records.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/tutorials.h"
#include "standin/lobby/gem_rewards.h"
#include "standin/missions/book.h"
#include "ui/gui_controller.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Equip = CLLSCharacterEquipItemReq;
using Purchase = CLLSCharacterItemBuyReq;

constexpr int kBasicTop = 103201801;
constexpr int kHoodie = 103100202;
constexpr int kGlasses = 107100102;
constexpr int kSneakers = 105100103;
constexpr int kSpikes = 101300101;  // the first design of the first mall; this colour is free
constexpr int kSanta = 113000101;
const std::vector kSantaPieces{101400401, 103400101, 104400101, 105400101};
constexpr int kFirstItemMission = 28;

class WardrobeTour : public ClosetTour {
protected:
    static std::string Row(int item) {
        const auto& listed = WINDOW_Closet::_inventoryList;
        return Format("WINDOW_Closet/.../Scroll1/.../Object{0}",
                      std::ranges::find(listed, item) - listed.begin() + 1);
    }

    void ChooseTab(int number) { Tap(Format("WINDOW_Closet/.../Category/Tab_{0}/Off", number)); }

    std::vector<int> SentIndexes() {
        std::vector<int> indexes;
        for (const Equip& request : servers.Received<Equip>()) indexes.push_back(request.m_nIndex);
        return indexes;
    }

    void Wear(const std::string& row) {
        Tap(row);
        Wait(0.5);
    }
};

TEST_F(WardrobeTour, AnOutfitSurvivesARestart) {
    EarlierRun([&] {
        LoginAs(Shopper({kHoodie, kGlasses, kSneakers, kSpikes, 104100101, 108100101}));
        EnterCloset();
        EXPECT_EQ(WINDOW_Closet::_inventoryList.size(), 10u) << "all but the face and the skin";
        for (const int item : {kHoodie, kGlasses, kGlasses, kBasicTop, kHoodie, kSneakers}) Wear(Row(item));
        EXPECT_THAT(SentIndexes(), ElementsAre(kHoodie, kGlasses, 0, 0, kHoodie, kSneakers));

        Tap("WINDOW_Closet/BtnResetCloths");
        EXPECT_TRUE(IsShown(Row(kHoodie) + "/Line"));
        EXPECT_FALSE(IsShown(Row(kBasicTop) + "/Line") || IsShown(Row(kGlasses) + "/Line"));
        Wait(0.5);
        Shot("closet");

        Tap("Closet/Btn/Close");
        Wait(1);
        EXPECT_EQ(World::Find("ClosetStage/BGC")->position().x, 0);
        Shot("closet_panel_closed");
        Tap("Closet/Btn/Open");
        EXPECT_TRUE(CanTap(Row(kHoodie)));

        // The back key asks before it leaves the dressing room, which is no game, for the lobby.
        PressBack();
        EXPECT_THAT(BoxText(), testing::AllOf(HasSubstr("lobby"), testing::Not(HasSubstr("game"))));
        Tap(kBoxLeft);
        PressBack();
        Tap(kBoxRight);
        WaitForScene(SCENE_NAME::LobbyScene);
    });
    LoginAsGuest();
    EXPECT_EQ(Worn().m_nTop, kHoodie);
    EXPECT_EQ(Worn().m_nShoes, kSneakers);
    EXPECT_EQ(Worn().m_nGlasses, 0);
}

TEST_F(WardrobeTour, ChoicesQueueBehindASlowReplyAndFailuresChangeNothing) {
    LoginAs(Shopper({kHoodie, kGlasses, kSneakers}));
    EnterCloset();
    servers.Next<Equip>().Ignore();
    servers.Next<Equip>().Refuse<CLLSCharacterEquipItemAck>(4);
    for (const int item : {kHoodie, kGlasses, kSneakers}) Wear(Row(item));
    EXPECT_EQ(servers.Count<Equip>(), 1);

    Wait(kReplyLimit);
    EXPECT_THAT(SentIndexes(), ElementsAre(kHoodie, kGlasses, kSneakers));
    EXPECT_EQ(Worn().m_nTop, kBasicTop);
    EXPECT_EQ(Worn().m_nGlasses, 0);
    EXPECT_EQ(Worn().m_nShoes, kSneakers);
    EXPECT_FALSE(IsShown(Row(kHoodie) + "/Line"));
}

TEST_F(WardrobeTour, ASetGoesOnAndComesOffAsAWhole) {
    std::vector items = kSantaPieces;
    items.push_back(kHoodie);
    LoginAs(Shopper(items));
    EnterCloset();
    ChooseTab(6);
    Wear("Scroll2/.../Object1");
    EXPECT_FALSE(IsShown("Scroll2/.../Object2"));
    EXPECT_TRUE(IsShown("Scroll2/.../Object1/Collection/Line"));
    const Equip request = servers.Received<Equip>().at(0);
    EXPECT_EQ(std::tie(request.m_bySetItemEquipType, request.m_byParts, request.m_nIndex),
              std::tuple(1, 13, kSanta));
    EXPECT_EQ(Worn().m_nHair, kSantaPieces[0]);
    Shot("closet_sets");

    ChooseTab(2);
    EXPECT_EQ(WINDOW_Closet::_inventoryList.size(), 3u) << "no piece of a set is listed alone";
    Wear(Row(kHoodie));
    EXPECT_EQ(Worn().m_nHair, standin::Avatar::Basic(1, 1).hair);
}

TEST_F(WardrobeTour, ASetBoughtForSomeDaysCountsDownToItsEnd) {
    LoginAs(Shopper(kSantaPieces));
    const auto hat = DB::Table().vipCharacterItems.Find(kSantaPieces[0]);
    hat->usetime = 3;
    Ref<INVENTORY_INFO> owned;
    for (const auto& info : DB::Account().inventoryInfos.items())
        if (info->m_nItemIndex == hat->itemIndex) owned = info;
    ASSERT_TRUE(owned);
    owned->m_nValidityDate = UTCTimer::instance().serverTime() + 90'000;
    EnterCloset();
    ChooseTab(6);
    EXPECT_EQ(TextOf("Scroll2/.../Object1/BgEnd/Label"), "END IN. 1 DAYS");
    Shot("closet_set_expiry");

    owned->m_nValidityDate = UTCTimer::instance().serverTime() + 2;
    Wait(3.5);
    EXPECT_EQ(TextOf("Scroll2/.../Object1/BgEnd/Label"), "Expiration");
    hat->usetime = 0;

    for (const auto& [remaining, text] :
         std::vector<std::pair<int, std::string>>{{7'200, "END IN. [f7f420]2 HOURS"},
                                                  {3'599, "END IN. [f7f420]59 MIN"},
                                                  {59, ""},
                                                  {0, "Expiration"}})
        EXPECT_EQ(Scroll_ClosetPackageItem::ExpiryText(remaining), text) << remaining;
}

TEST_F(WardrobeTour, AVisitToAnotherPlayerLeavesTheAccountAndItsRepliesAlone) {
    LoginAs(Shopper({kHoodie}));
    DB::Server().userProfileInfo.set_value(New<USER_PROFILE_INFO>());
    DB::Server().userProfileInfo.value()->m_szNickName = "[b]The longest of names";
    GameAccessControl::instance()->GoToVIPShopScene(DB::Account().usn.value() - 1);
    WaitForScene(SCENE_NAME::VipMallScene);
    EXPECT_EQ(FindShown("WINDOW_Closet/Label_Title")->GetComponent<UxLabel>()->processedText(),
              "[b]The longes..");
    EXPECT_EQ(DB::Account().inventoryInfos.count(), 7);

    CLLSGetUserInventoryListAck emptied;
    emptied.m_iUsn = DB::Account().usn.value();
    servers.Push(emptied);
    WaitFor("the new inventory", [] { return DB::Account().inventoryInfos.count() == 0; });
}

class MallTour : public WardrobeTour {
protected:
    static constexpr Vector2 kOnAvatar{200, 330};

    void EnterMall(const Player& player) {
        LoginAs(player);
        Wait(1);
        if (IsShown("WINDOW_BuyNalia")) Tap("WINDOW_BuyNalia/Bg/BtnClose");
        EnterCloset();
        Tap("WINDOW_Closet/BtnVIP");
        WaitForScene(SCENE_NAME::VipMallScene);
        // The visit completes a daily mission; its notice would hide the tier tabs for seconds.
        Tap("WINDOW_UI/.../BtnCancel");
        WaitUntilGone("WINDOW_UI/PopOpen/TopCenterAnchor");
    }

    static Vector3 CameraPosition() {
        return CharacterRenderer::instance()->node()->Get("CharacterCamera")->position();
    }

    // Selects the first design's second colour, which costs 8 gems, and asks for it.
    void AskForSpikes() {
        Tap(InShopRow(1, "Variation/2"));
        Tap(InShopRow(1, "BtnGet"));
    }
};

TEST_F(MallTour, APurchaseIsPaidOnceWornAndRaisesTheTier) {
    EnterMall(Shopper({}, 2).WithGems(100));
    Wait(0.5);
    Shot("mall");
    AskForSpikes();
    Wait(0.6);
    Shot("mall_buy_item");
    Tap(kConfirm);
    Wait(0.3);
    PressBack();
    WaitUntilShown(kGiftOk);
    Wait(2.5);
    Shot("mall_received_item");
    Tap(kGiftOk);
    Tap("WINDOW_GradeUp/Bg/BtnOK");
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().gem.value(), 92);
    EXPECT_EQ(DB::Account().tierlevel.value(), 3);
    EXPECT_EQ(Worn().m_nHair, kSpikes + 1);
    EXPECT_EQ(ServersAvatar().hair, kSpikes + 1);
    EXPECT_TRUE(IsShown(InShopRow(1, "Variation/2/Label")));
    EXPECT_EQ(standin::ProgressOfMission(servers.player(), kFirstItemMission).count, 1);

    Tap(InShopRow(1, "Variation/3"));
    Tap(InShopRow(1, "BtnGet"));
    Tap("WINDOW_BuyItem/.../Toggle");
    Tap(kConfirm);
    Tap("WINDOW_GradeUp/Bg/BtnOK");
    ExpectAccountsAgree();
    EXPECT_EQ(Worn().m_nHair, kSpikes + 1) << "not put on this time";
    Tap("WINDOW_Closet/BtnCloset");
    WaitForScene(SCENE_NAME::CharacterScene);
    EXPECT_TRUE(IsShown(Row(kSpikes + 2)));
}

// In the item tutorial the purchase window points at its buy button, and buys by itself in the end.
TEST_F(MallTour, TheTutorialsPointerAtTheBuyButtonGoesWithItsWindow) {
    EnterMall(Shopper().WithGems(100));
    // The tutorial runs on where the back key is free again, as after a tap on the tier card.
    DB::Game().isItemBuyTuto.set_value(true);
    constexpr std::string_view kPointer = "WINDOW_ToolTip/.../1_CopyBtn";
    Tap(InShopRow(1, "BtnGet"));
    WaitUntilShown(kPointer);
    PressBack();
    WaitUntilGone("WINDOW_BuyItem");
    EXPECT_FALSE(IsShown(kPointer));

    // Closed by its opener before the pointer shows, as the item mall does when it goes.
    Tap(InShopRow(1, "BtnGet"));
    Wait(0.2);
    GUIController::instance()->CloseWindow(WINDOW_KEY::buyitem);
    Wait(1);
    EXPECT_FALSE(IsShown(kPointer));
    EXPECT_TRUE(CanTap(InShopRow(1, "BtnGet")));

    // Left just before it would have bought by itself.
    Tap(InShopRow(1, "BtnGet"));
    Wait(14.9);
    PressBack();
    WaitUntilGone("WINDOW_BuyItem");
    Wait(1);
    EXPECT_EQ(servers.Count<Purchase>(), 0);

    Tap(InShopRow(1, "BtnGet"));
    Tap(kPointer);
    Tap(kGiftOk);
    ExpectAccountsAgree();
    EXPECT_EQ(servers.Count<Purchase>(), 1);
}

TEST_F(MallTour, RefusalsCostNothingAndLeaveTheMallUsable) {
    EnterMall(Shopper().WithGems(100));
    servers.Next<Purchase>().Refuse<CLLSCharacterItemBuyAck>(4);
    AskForSpikes();
    Tap(kConfirm);
    WaitUntilGone("WINDOW_BuyItem");
    ExpectAccountsAgree();

    AskForSpikes();
    PressBack();
    WaitUntilGone("WINDOW_BuyItem");
    EXPECT_FALSE(IsShown(kBox));

    // The server has it already, and then does not say whether it was put on.
    ServersAvatar().ownedItems.push_back(kSpikes + 1);
    servers.Next<Equip>().Ignore();
    AskForSpikes();
    Tap(kConfirm);
    Tap(kGiftOk);
    Wait(1);
    EXPECT_TRUE(IsShown(kGiftOk));
    WaitUntilGone("WINDOW_FreeGift", kReplyLimit);
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().gem.value(), 100);
    EXPECT_EQ(Worn().m_nHair, ServersAvatar().hair);
    EXPECT_EQ(WINDOW_Closet::_equipItem[0], ServersAvatar().hair);
    EXPECT_TRUE(CanTap(InShopRow(1, "Preview")));
}

// A purchase given up on is answered only after the player has left the mall and come back to it, while the
// buy window offers another colour: the answer records the item that was sold, and the window on show stays.
TEST_F(MallTour, APurchaseAnsweredAfterTheMallWasLeftIsRecordedAsTheItemSold) {
    EnterMall(Shopper({}, 2).WithGems(100));
    servers.Next<Purchase>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 50);
    AskForSpikes();
    Tap(kConfirm);
    WaitUntilGone("WINDOW_BuyItem", ServerConnection::TIMEOUT_RECV_SEC + 5);
    Tap("WINDOW_Closet/BtnCloset");
    WaitForScene(SCENE_NAME::CharacterScene);
    Tap("WINDOW_Closet/BtnVIP");
    WaitForScene(SCENE_NAME::VipMallScene);
    Tap(InShopRow(1, "Variation/3"));
    Tap(InShopRow(1, "BtnGet"));
    WaitFor("the late answer", [&] { return ServersAvatar().Owns(kSpikes + 1); }, kLoadingLimit);
    Wait(2);
    EXPECT_TRUE(Utils::OwnsItem(kSpikes + 1));
    EXPECT_FALSE(Utils::OwnsItem(kSpikes + 2));
    EXPECT_TRUE(IsShown(kConfirm));
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().gem.value(), 92);
}

TEST_F(MallTour, RowsShowWhatIsOwnedAndAffordable) {
    // The first design is owned whole, and the second but for its first colour.
    EnterMall(Shopper({kSpikes, kSpikes + 1, kSpikes + 2, 103100102, 103100103}).WithGems(9));
    const auto& designs = DB::Window().shopItemList;
    EXPECT_EQ(designs[designs.count() - 1]->nIndex, kSpikes);

    Tap(InShopRow(2, "Preview"));
    EXPECT_EQ(TextOf(InShopRow(2, "Price/Label")), "10");
    EXPECT_FALSE(CanTap(InShopRow(2, "BtnGet/ChipBubble")));
    Tap(InShopRow(2, "BtnGet/DS"));
    EXPECT_FALSE(IsShown("WINDOW_BuyItem"));

    // An owned colour with none to move on to is redrawn for itself.
    designs[0]->nSelectIndex = 103100103;
    DB::Account().gem.set_value(9);
    EXPECT_EQ(TextOf(InShopRow(1, "Price/Label")), "6");
    EXPECT_TRUE(IsShown(InShopRow(1, "BtnGet/DS")) && IsShown(InShopRow(1, "Preview/Label")));

    Drag(InShopRow(4, "Preview"), {0, 300});
    Wait(2);
    EXPECT_TRUE(IsShown(InShopRow(7, "Owned")) && CanTap(InShopRow(7, "Preview")));
    EXPECT_FALSE(IsShown(InShopRow(7, "BtnGet")));
    Shot("mall_owned");
}

TEST_F(MallTour, OtherTiersExplainThemselves) {
    std::vector<int> firstMall;
    for (const int design : {kSpikes, 103100101, 103100201, 104100101, 105100101, 107100101, 108100101})
        firstMall.insert(firstMall.end(), {design, design + 1, design + 2});
    EnterMall(Shopper(firstMall, 11));
    const auto tab = [](int tier) { return FindShown("Shop/TabTier")->Child(tier - 1); };
    EXPECT_TRUE(IsShown("TabTier/Tab_3/OnMy"));
    EXPECT_EQ(tab(3)->localPosition().x - tab(2)->localPosition().x, 172);
    EXPECT_EQ(tab(4)->localPosition().x - tab(3)->localPosition().x, 256);

    Tap("TabTier/Tab_4/Off");
    Tap(InShopRow(1, "BtnGet"));
    EXPECT_THAT(BoxText(), HasSubstr("VVIP members"));
    Wait(0.5);
    Shot("mall_higher_tier");
    Tap(kBoxLeft);
    WaitUntilShown("TabTier/Tab_3/OnMy");

    Tap("TabTier/Tab_1/Off");
    EXPECT_THAT(BoxText(), HasSubstr("Silver Mall"));
    Tap(kBoxRight);
    ChooseTab(6);
    WaitUntilShown("Shop/Text");
    Shot("mall_sold_out");

    Tap("TabTier/Tab_2/Off");
    Tap(InShopRow(1, "BtnGet"));
    EXPECT_THAT(BoxText(), HasSubstr("will not raise"));
    Tap(kBoxRight);
    Tap("WINDOW_BuyItem/Bg/BtnClose");
    Tap(InShopRow(1, "BtnGet"));
    Tap(kConfirm);
    Tap(kGiftOk);
    ExpectAccountsAgree();
    EXPECT_EQ(DB::Account().tierlevel.value(), 11);
}

// During the silver tier's lesson the buy window points at its buy button half a second after it opens. A box
// that opened it may have let the player press the button before that: the purchase goes ahead, no pointer
// comes after it, and the next buy window points as usual.
TEST_F(MallTour, ABuyButtonPressedBeforeTheLessonPointsAtItLeavesNoPointerBehind) {
    EnterMall(Shopper({}, 11));
    DB::Game().isItemBuyTuto.set_value(true);  // as while the lesson runs
    Tap("TabTier/Tab_2/Off");
    EXPECT_THAT(BoxText(), HasSubstr("Gold Mall"));
    Tap(kBoxRight);
    Tap(InShopRow(1, "BtnGet"));
    EXPECT_THAT(BoxText(), HasSubstr("will not raise"));
    Tap(kBoxRight);
    Tap(kConfirm);
    WaitUntilGone("WINDOW_BuyItem", kReplyLimit);
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_ToolTip"));
    WaitUntilGone("WINDOW_FreeGift", 20);

    Tap(InShopRow(2, "BtnGet"));
    Tap("WINDOW_ToolTip/.../1_CopyBtn");
    WaitUntilGone("WINDOW_BuyItem", kReplyLimit);
    ExpectAccountsAgree();
}

// The tournament's alarm drops over the tier tabs, its Join over the Platinum Mall's. A tap meant for Join
// as the alarm goes by itself is not for the tab, nor when the words of the notice after it take its place;
// one a moment later is.
class MallAlarmTour : public MallTour, public testing::WithParamInterface<bool> {
protected:
    static std::vector<std::string> ShownTierTabs() {
        std::vector<std::string> shown;
        for (int tier = 1; tier <= 4; ++tier) {
            for (const char* state : {"On", "OnMy"}) {
                if (IsShown(Format("TabTier/Tab_{0}/{1}", tier, state)))
                    shown.push_back(Format("{0}{1}", tier, state));
            }
        }
        return shown;
    }
};

TEST_P(MallAlarmTour, ATapMeantForJoinAsTheAlarmGoesSwitchesNoTab) {
    const bool isFollowed = GetParam();
    EnterMall(Shopper({}, 2));
    const std::vector<std::string> before = ShownTierTabs();
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 61}));
    const Vector2 join = PointOf("WINDOW_UI/.../BtnGreen");
    if (isFollowed) {
        CLLSDailyQuestAlarmNt mission;
        mission.m_DailyQuest.m_nQeustNo = 3;
        mission.m_iAddRewardMoney = "0";
        servers.Push(mission);
    }
    WaitUntilGone("WINDOW_UI/.../BtnGreen", 8);
    if (isFollowed) ASSERT_TRUE(IsShown("WINDOW_UI/PopOpen/.../Label2"));
    // Where the next notice's words stand, they take the tap themselves.
    ASSERT_THAT(UxCamera::Raycast(join)->node->path(),
                HasSubstr(isFollowed ? "PopOpen/TopCenterAnchor/Contents" : "TabTier/Tab_3"));
    TapAt(join);
    Wait(0.5);
    EXPECT_EQ(ShownTierTabs(), before);
    EXPECT_FALSE(IsShown(kBox));
    EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::VipMallScene);

    if (isFollowed) return;
    Wait(0.5);
    TapAt(join);
    Wait(0.5);
    EXPECT_NE(ShownTierTabs(), before) << "the tab answers once the alarm is well gone";
}

INSTANTIATE_TEST_SUITE_P(AloneOrFollowed, MallAlarmTour, testing::Bool());

// A player who left the silver tier's lesson before its tier card is led back to the mall, where the lesson
// dims the screen and points at the card. The tournament's alarm that falls due meanwhile waits for the
// lesson to end, where it came unseen under the dim with its Join out of reach, and then for the benefits and
// the box with the lesson's last word, under whose dim and badge it came as well.
TEST_F(MallTour, TheTournamentsAlarmWaitsForTheTierLessonAndIsThenAnswered) {
    Enrol(Shopper({}, 2).With<standin::Tutorials>([](auto& stages) { stages.silverTier = 2; }));
    // Nor does the visit complete a daily mission, whose notice would keep the alarm from coming at all.
    servers.Next<CLLSVipMallEnterNt>().Ignore();
    Launch();
    WaitForLoginButtons();
    Tap(kGuestButton);
    WaitForScene(SCENE_NAME::VipMallScene);
    AnswerMascot();
    constexpr std::string_view kPointer = "WINDOW_ToolTip/.../1_CopyBtn";
    WaitUntilShown(kPointer);
    // Those of the missions that a veteran has reached, which wait for the lesson as well.
    WINDOW_TopBar::Find()->AllclearPopList();
    // As once the lobby has opened: the way back to the lesson passed it by.
    WINDOW_TopBar::s_Is_Tournament_Alarm_Enable = true;
    DB::Packet().slotTournamentInfo.set_value(New<SLOT_TOURNAMENT_INFO>(
        SLOT_TOURNAMENT_INFO{.m_tStartTime = UTCTimer::instance().tournamentServerTime() + 61}));
    Wait(3);
    Shot("mall_tier_lesson_alarm");
    EXPECT_FALSE(IsShown("WINDOW_UI/.../BtnGreen"));
    Wait(6);

    Tap(kPointer);
    WaitFor("the end of the lesson", [] { return !DB::Game().isItemBuyTuto.value(); });
    WaitUntilShown("WINDOW_VIPBenefit/.../BtnClose");
    Wait(1);
    EXPECT_FALSE(IsShown(kBox)) << "the lesson's last word waits for the benefits to be read";
    PressBack();
    WaitUntilGone("WINDOW_VIPBenefit");
    WaitUntilShown(kBox);
    EXPECT_THAT(BoxText(), HasSubstr("The VIP Mall is now open to you"));
    Wait(1);
    EXPECT_FALSE(IsShown("WINDOW_UI/.../BtnGreen")) << "nor does it come under the box";
    Tap(kBoxRight);
    WaitUntilShown("WINDOW_UI/.../BtnGreen", 5);
    EXPECT_TRUE(CanTap("WINDOW_UI/.../BtnGreen"));
}

TEST_F(MallTour, TryingOnClosesInAndIsDroppedAgain) {
    EnterMall(Shopper());
    ChooseTab(3);
    Tap(InShopRow(1, "Variation/3"));
    Wait(2);
    EXPECT_EQ(WINDOW_Closet::_equipItem[4], kSneakers);
    EXPECT_NEAR(CameraPosition().z, 0.8, 1e-3);
    EXPECT_NEAR(CameraPosition().y, -0.49, 1e-3);
    EXPECT_NEAR(World::Find("ClosetStage/BGC")->position().x, -4.4 + 1.65, 1e-3);
    Shot("mall_try_on");

    Tap("WINDOW_Closet/BtnResetCloths");
    EXPECT_EQ(WINDOW_Closet::_equipItem[4], Worn().m_nShoes);
    EXPECT_EQ(servers.Count<Equip>(), 0);
}

TEST_F(MallTour, GesturesOverTheAvatarZoomAndPan) {
    using namespace Input::Feed;
    EnterMall(Shopper());
    const auto after = [&](auto report, auto... arguments) {
        report(arguments...);
        Wait(0.1);
        return CameraPosition();
    };

    after(FingerDown, 0, kOnAvatar);
    EXPECT_EQ(after(FingerMove, 0, kOnAvatar + Vector2{0, 50}), Vector3()) << "nothing to pan yet";
    after(FingerDown, 1, kOnAvatar + Vector2{0, 60});
    EXPECT_NEAR(after(FingerMove, 1, kOnAvatar + Vector2{80, 140}).z, 0.4, 1e-3);
    after(FingerUp, 1, kOnAvatar + Vector2{80, 140});
    const Vector3 zoomed = CameraPosition();
    EXPECT_EQ(after(FingerMove, 0, kOnAvatar + Vector2{20, 70}), zoomed) << "as far across as up";
    EXPECT_NEAR(after(FingerMove, 0, kOnAvatar + Vector2{20, 270}).y, (0.21 - 0.7) / 2, 1e-3);
    after(FingerUp, 0, kOnAvatar + Vector2{20, 270});

    after(MouseDown, Vector2{900, 300}, MouseButton::Right);
    EXPECT_NEAR(after(MouseMove, kOnAvatar).z, 0.4, 1e-3) << "begun on the list";
    after(MouseUp, kOnAvatar, MouseButton::Right);
    after(MouseDown, kOnAvatar, MouseButton::Right);
    EXPECT_NEAR(after(MouseMove, kOnAvatar + Vector2{150, 0}).z, 0.8, 1e-3);
    after(MouseUp, kOnAvatar, MouseButton::Right);

    const auto controller = World::Find("ClosetStage")->GetComponent<CharacterClosetController>();
    controller->OnOpenCategory(1);
    Wait(1);
    EXPECT_NEAR(CameraPosition().z, 1.8, 1e-3);
    controller->OnOpenCategory(3);
    Wait(1);
    EXPECT_EQ(CameraPosition(), Vector3());
}

TEST_F(MallTour, TheDailyGemWaitsInItsOwnSceneAndMakesItemsAffordable) {
    EnterMall(Shopper().WithGems(3).With<standin::DailyGem>(
        [](auto& gem) { gem = {.claimedDay = 1, .place = 1}; }));
    Tap("WINDOW_Closet/Gem/.../Gem");
    Tap(InShopRow(1, "Variation/2"));
    EXPECT_FALSE(IsShown(InShopRow(1, "BtnGet/DS")));
}

}  // namespace
