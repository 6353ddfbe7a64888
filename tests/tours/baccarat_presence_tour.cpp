#include <algorithm>

#include <gmock/gmock.h>

#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/game/chat.h"
#include "net/lobby/account.h"
#include "net/records/friend_records.h"
#include "platform/audio/played_sounds.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/baccarat/dealer.h"
#include "standin/clan/clans.h"
#include "standin/clan/talk.h"
#include "standin/rooms/gestures.h"
#include "support/baccarat_tour.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_other_players.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

using GameState = BaccaratGameController::GameState;
constexpr std::string_view kBubbleText = "BubbleLike/.../Label";
constexpr int kHouseClan = 9;

class BaccaratPresenceTour : public BaccaratTour {
protected:
    BaccaratPresenceTour() { LoginAs(Veteran()); }

    void Enter() {
        EnterBaccaratRoom();
        WaitForState(1, GameState::Betting);
    }
    static Handle<WINDOW_BaccaratUI> Hud() { return Manager()->baccaratUI; }
    standin::Room& ServerRoom() { return *RoomOfPlayer(); }
    std::vector<standin::Account*> SeatedBots() {
        std::vector<standin::Account*> bots;
        for (standin::Account* seated : ServerRoom().seats)
            if (seated && seated->State<standin::Profile>().isBot) bots.push_back(seated);
        return bots;
    }
    // A bot from outside the room comes in under this name.
    standin::Account& NewcomerNamed(std::string name) {
        for (standin::Account* bot : standin::Bots(servers.casino())) {
            if (servers.casino().State<standin::Rooms>().RoomOf(*bot)) continue;
            bot->State<standin::Profile>().nickname = std::move(name);
            standin::BaccaratBotEnters(ServerRoom(), *bot);
            return *bot;
        }
        throw std::runtime_error("no idle bot");
    }
    std::string BubbleText() { return FindShown(kBubbleText)->GetComponent<UxLabel>()->text(); }
    std::string Count() {
        return FindShown("WINDOW_BaccaratUI/.../InfoPlayer/PlayerLabel")->GetComponent<UxLabel>()->text();
    }
    static std::string LikeText(std::string_view name) {
        return Format(Utils::GetTableText(Localize::BUBBLE_LIKE), UxText::Escape(name));
    }
    static Handle<WINDOW_OtherPlayers> PlayerList() {
        return GUIController::instance()->GetWindow<WINDOW_OtherPlayers>(WINDOW_KEY::baccarat_otherplayer);
    }
    // The names on the list's rows that show a member, in the order of the rows.
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const auto& row : PlayerList()->scroll()->ActiveItems())
            if (row->node()->activeSelf())
                names.push_back(row->node()->Get<UxLabel>("Panel/Label_ID")->text());
        return names;
    }
    static Handle<Scroll_Baccarat_Profile> RowOf(int64_t usn) {
        for (const auto& row : PlayerList()->scroll()->ActiveItems())
            if (const auto profile = row.As<Scroll_Baccarat_Profile>();
                row->node()->activeSelf() && profile->m_info.playerInfo &&
                profile->m_info.playerInfo->m_usn == usn)
                return profile;
        return nullptr;
    }
    void OpenPlayerList() {
        Tap("WINDOW_BaccaratUI/.../InfoPlayer/IcoPlayer");
        WaitUntilShown("WINDOW_OtherPlayers/Bg/Scroll View/Player_1");
        Wait(0.5);
    }
    void ClosePlayerList() {
        PlayedSounds::Clear();
        Tap("WINDOW_OtherPlayers/Bg/BtnClose");
        EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << "one click";
        WaitUntilGone("WINDOW_OtherPlayers");
    }
};

TEST_F(BaccaratPresenceTour, LikesAreOfferedInTurnSkippingThoseWhoLeftAndReturnedOnceAnHour) {
    Enter();
    const std::vector<standin::Account*> bots = SeatedBots();
    ASSERT_GE(bots.size(), 2u);
    standin::Account& marked = NewcomerNamed("[b]Mia,Rose[/b]");
    Wait(1);
    EXPECT_EQ(Count(), ToText(bots.size() + 1));

    standin::SendLike(ServerRoom(), marked, servers.player());
    standin::SendLike(ServerRoom(), *bots[0], servers.player());
    standin::SendLike(ServerRoom(), *bots[1], servers.player());
    WaitUntilShown("BubbleLike/.../BtnYes");
    Wait(0.5);
    Shot("baccarat_like_offer");
    // Cut to eight characters first, then shown as it is.
    EXPECT_EQ(BubbleText(), LikeText("[b]Mia,R.."));
    standin::BaccaratBotLeaves(ServerRoom(), *bots[0]);
    Wait(1);
    EXPECT_EQ(Count(), ToText(bots.size()));

    Tap("BubbleLike/.../BtnNo");
    WaitUntilShown("BubbleLike/.../BtnYes", 10);
    EXPECT_EQ(BubbleText(),
              LikeText(WINDOW_BaccaratUI::ShortName(bots[1]->State<standin::Profile>().nickname)));
    Tap("BubbleLike/.../BtnYes");
    WaitUntilGone("BubbleLike/.../BtnYes");
    ASSERT_EQ(servers.Received<CLGSPushLikeBJRoomReq>().size(), 1u);
    EXPECT_EQ(servers.Received<CLGSPushLikeBJRoomReq>().at(0).m_usn_receiver, bots[1]->usn);

    standin::SendLike(ServerRoom(), *bots[1], servers.player());
    Wait(6);
    EXPECT_FALSE(IsShown("BubbleLike/.../BtnYes"));
    EXPECT_TRUE(Hud()->likeSenders().empty());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The like offer at the seat lies over the chat bar beside it, and under the zoomed board while that is open.
TEST_F(BaccaratPresenceTour, ALikeOfferLiesOverTheChatBarAndUnderTheZoomedBoard) {
    Enter();
    Tap("WINDOW_BaccaratUI/.../Table_Main/Bg");
    WaitUntilShown("WINDOW_BaccaratUI/Zoom/Bg");
    standin::SendLike(ServerRoom(), *SeatedBots().at(0), servers.player());
    WaitFor("the like's bubble", [] { return IsShown("BubbleLike/.../BtnYes"); }, 10);
    Wait(0.5);
    Shot("baccarat_like_under_zoom");
    const auto orderOf = [](std::string_view path) {
        return FindShown(path)->GetComponent<UxWidget>()->drawOrder();
    };
    EXPECT_LT(orderOf("BubbleLike/BgMessage"), orderOf("WINDOW_BaccaratUI/Zoom/Bg"));
    EXPECT_FALSE(CanTap("BubbleLike/.../BtnYes"));
    PressBack();
    WaitUntilGone("WINDOW_BaccaratUI/Zoom/Bg");
    EXPECT_GT(orderOf("BubbleLike/BgMessage"), orderOf("WINDOW_Chat/.../ChatLine_Baccarat/Label"));
    Tap("BubbleLike/.../BtnYes");
    WaitUntilGone("BubbleLike/.../BtnYes");
    EXPECT_EQ(servers.Received<CLGSPushLikeBJRoomReq>().size(), 1u);
}

// The chat panel slid in lies over the seat: an offer there lies over the panel, whether it came before the
// panel or after, and goes back under the zoomed board once the panel is out.
TEST_F(BaccaratPresenceTour, ALikeOfferLiesOverTheChatPanelWhileItIsIn) {
    Enter();
    const auto orderOf = [](std::string_view path) {
        return FindShown(path)->GetComponent<UxWidget>()->drawOrder();
    };
    for (const bool panelFirst : {true, false}) {
        SCOPED_TRACE(panelFirst ? "the panel first" : "the offer first");
        if (panelFirst) Tap("WINDOW_Chat/Chat/Open");
        standin::SendLike(ServerRoom(), *SeatedBots().at(panelFirst ? 0 : 1), servers.player());
        WaitFor("the like's bubble", [] { return IsShown("BubbleLike/.../BtnYes"); }, 10);
        if (!panelFirst) Tap("WINDOW_Chat/Chat/Open");
        WaitUntilShown("WINDOW_ChatWindow/Btn/Close");
        Wait(0.5);
        Shot(panelFirst ? "baccarat_like_over_chat_panel" : "baccarat_like_then_chat_panel");
        EXPECT_GT(orderOf("BubbleLike/BgMessage"), orderOf("WINDOW_ChatWindow/Frame"));
        EXPECT_GT(orderOf("BubbleLike/BgMessage"), orderOf("WINDOW_ChatWindow/BtnInsert/Label"));
        Tap("WINDOW_ChatWindow/Btn/Close");
        WaitUntilGone("WINDOW_ChatWindow/Btn/Close");
        if (!panelFirst) {
            Tap("WINDOW_BaccaratUI/.../Table_Main/Bg");
            WaitUntilShown("WINDOW_BaccaratUI/Zoom/Bg");
            EXPECT_LT(orderOf("BubbleLike/BgMessage"), orderOf("WINDOW_BaccaratUI/Zoom/Bg"));
            PressBack();
            WaitUntilGone("WINDOW_BaccaratUI/Zoom/Bg");
        }
        Tap("BubbleLike/.../BtnYes");
        WaitUntilGone("BubbleLike/.../BtnYes");
    }
    EXPECT_EQ(servers.Received<CLGSPushLikeBJRoomReq>().size(), 2u);
}

TEST_F(BaccaratPresenceTour, ADrinkWithoutANameGivesWayToTheNext) {
    Enter();
    standin::Account& bot = *SeatedBots().at(0);
    standin::ServeDrink(ServerRoom(), bot, &servers.player(), 9);
    standin::ServeDrink(ServerRoom(), bot, &servers.player(), 2);
    WaitFor("the drink's bubble", [] { return IsShown(kBubbleText); }, 10);
    Wait(0.5);
    Shot("baccarat_drink_offer");
    EXPECT_THAT(BubbleText(), testing::HasSubstr("Orange Juice"));
    EXPECT_FALSE(IsShown("BubbleLike/.../BtnYes"));
    WaitFor("the bubble to close", [] { return !IsShown(kBubbleText); }, 10);
    EXPECT_TRUE(Hud()->likeSenders().empty());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratPresenceTour, EmoticonsOfOthersLandOnATableAndLeaveWithTheFocusSwap) {
    Enter();
    standin::Account& bot = *SeatedBots().at(0);
    for (int i = 0; i < 6; ++i) standin::SendEmoticon(ServerRoom(), bot, 0, 4);
    Wait(1);
    const auto shown = [] {
        size_t count = Hud()->_mainTableEmoticonList.size();
        for (const auto& list : Hud()->_otherTableEmoticonList) count += list.size();
        return count;
    };
    EXPECT_GE(shown(), 1u);
    Shot("baccarat_emoticons");
    Tap("WINDOW_BaccaratUI/.../Table_2/Bg");
    WaitFor("the swap", [] { return Hud()->mainTableNumber() == 2 && !Hud()->bDrawing; });
    EXPECT_TRUE(Hud()->_mainTableEmoticonList.empty());
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratPresenceTour, ThePlayerListFollowsTheRoomAndOpensAProfileWithoutLikeOrDrink) {
    Enter();
    const std::vector<standin::Account*> bots = SeatedBots();
    ASSERT_GE(bots.size(), 2u);
    // The player's friends, as the friend list would have brought them.
    AccountSection& account = DB::Account();
    for (const standin::Account* bot : bots) account.myfriendInfo.SetAt(bot->usn, New<FRIEND_INFO>());
    account.myfriendStatusInfo.SetAt(FRIEND_STATUS::STARFRIEND, New<std::vector<int64_t>>(1, bots[0]->usn));
    account.myfriendStatusInfo.SetAt(FRIEND_STATUS::SOCIAL_FRIEND,
                                     New<std::vector<int64_t>>(1, bots[1]->usn));

    OpenPlayerList();
    EXPECT_EQ(ListedNames().size(), Hud()->playUserList.size());
    EXPECT_EQ(RowOf(bots[0]->usn)->node()->Get<UxWidget>("BgIMG/Friend")->color(),
              Define::ConstValue::FriendEdgeColor[0]);
    EXPECT_EQ(RowOf(bots[1]->usn)->node()->Get<UxWidget>("BgIMG/Friend")->color(),
              Define::ConstValue::FriendEdgeColor[1]);
    for (size_t i = 2; i < bots.size(); ++i)
        EXPECT_FALSE(RowOf(bots[i]->usn)->node()->Get("BgIMG/Friend")->activeSelf());

    // Comers and goers while it is open; a name is shown as it was typed.
    const standin::Account& marked = NewcomerNamed("[b]Mia[/b]");
    Wait(1);
    EXPECT_THAT(ListedNames(), testing::Contains(UxText::Escape("[b]Mia[/b]")));
    EXPECT_EQ(RowOf(marked.usn)->node()->Get<UxLabel>("Panel/Label_ID")->text(),
              UxText::Escape("[b]Mia[/b]"));
    standin::BaccaratBotLeaves(ServerRoom(), *bots[1]);
    Wait(1);
    EXPECT_FALSE(RowOf(bots[1]->usn));
    EXPECT_EQ(ListedNames().size(), Hud()->playUserList.size());
    Shot("baccarat_player_list");

    ClosePlayerList();
    // A drink the player sends shows on that member's row while it lasts.
    standin::ServeDrink(ServerRoom(), servers.player(), bots[0], 3);
    Wait(1);
    OpenPlayerList();
    EXPECT_TRUE(RowOf(bots[0]->usn)->node()->Find("Drink")->childCount() > 0);

    // A row opens that member's profile, where like and drink are not offered.
    Tap(Format("WINDOW_OtherPlayers/Bg/Scroll View/{0}", RowOf(bots[0]->usn)->node()->name));
    WaitUntilShown("WINDOW_Profile/Bg/Notice");
    Wait(0.5);
    EXPECT_FALSE(CanTap("WINDOW_Profile/Bg/Bottom/BtnLuxk"));
    EXPECT_FALSE(CanTap("WINDOW_Profile/Bg/Bottom/BtnDrink"));
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
    ClosePlayerList();
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// Scrolled down a long list, the player sees the rows stay while members leave below them, and the list come
// back to the last members once there are fewer than its first row showed.
TEST_F(BaccaratPresenceTour, ThePlayerListScrollsBackWhenMembersLeaveFromAboveItsView) {
    Enter();
    std::vector<standin::Account*> comers;
    for (standin::Account* bot : standin::Crowd(servers.casino())) {
        if (Hud()->playUserList.size() >= 28) break;
        if (servers.casino().State<standin::Rooms>().RoomOf(*bot)) continue;
        standin::BaccaratBotEnters(ServerRoom(), *bot);
        comers.push_back(bot);
        Wait(0.2);
    }
    OpenPlayerList();
    // The member on the first row in view.
    const auto firstShown = [] {
        const Handle<UI::Scroll> list = PlayerList()->scroll();
        int first = -1;
        for (const auto& row : list->ActiveItems())
            if (row->node()->activeSelf() && list->panel()->IsVisible(row->node()->position()) &&
                (first < 0 || row->indexOfData() < first))
                first = row->indexOfData();
        return first;
    };
    Drag("WINDOW_OtherPlayers/Bg/Scroll View", {0, 150}, 0.5);
    Wait(1);
    const int scrolled = firstShown();
    ASSERT_GE(scrolled, 4);
    ASSERT_LT(scrolled + 16, static_cast<int>(Hud()->playUserList.size()));
    // One leaves from below the view's first row: the view stays.
    standin::BaccaratBotLeaves(ServerRoom(), *comers.back());
    comers.pop_back();
    Wait(1);
    EXPECT_EQ(firstShown(), scrolled);
    // So many leave that the first row shown is past the end: the list comes back to show the last members.
    while (static_cast<int>(Hud()->playUserList.size()) >= scrolled) {
        standin::BaccaratBotLeaves(ServerRoom(), *comers.back());
        comers.pop_back();
        Wait(0.2);
    }
    Wait(1);
    const int count = static_cast<int>(Hud()->playUserList.size());
    EXPECT_LT(firstShown(), count);
    EXPECT_FALSE(ListedNames().empty());
    ClosePlayerList();
}

// A friend request made from a member's profile redraws every row's friend edge once the profile closes.
TEST_F(BaccaratPresenceTour, AFriendRequestFromAProfileRedrawsTheListsEdges) {
    Enter();
    const std::vector<standin::Account*> bots = SeatedBots();
    ASSERT_GE(bots.size(), 2u);
    OpenPlayerList();
    const auto edge = [](int64_t usn) { return RowOf(usn)->node()->Get("BgIMG/Friend"); };
    EXPECT_FALSE(edge(bots[1]->usn)->activeSelf());
    // Meanwhile the friend list learns that the second is a star friend.
    AccountSection& account = DB::Account();
    account.myfriendInfo.SetAt(bots[1]->usn, New<FRIEND_INFO>());
    account.myfriendStatusInfo.SetAt(FRIEND_STATUS::STARFRIEND, New<std::vector<int64_t>>(1, bots[1]->usn));
    Tap(Format("WINDOW_OtherPlayers/Bg/Scroll View/{0}", RowOf(bots[0]->usn)->node()->name));
    WaitUntilShown("WINDOW_Profile/Bg/Bottom/Friend/BtnFriend");
    Wait(0.5);
    EXPECT_FALSE(edge(bots[1]->usn)->activeSelf());
    Tap("WINDOW_Profile/Bg/Bottom/Friend/BtnFriend");
    Wait(1);
    while (IsShown(kBox)) {
        Tap(kBoxRight);
        Wait(0.5);
    }
    Tap("WINDOW_Profile/Bg/BtnClose");
    WaitUntilGone("WINDOW_Profile");
    EXPECT_TRUE(edge(bots[1]->usn)->activeSelf());
    ClosePlayerList();
}

TEST_F(BaccaratPresenceTour, ARefusedProfileOpensNothingAndTheNextProfileIsNotTheLists) {
    Enter();
    standin::Account& bot = *SeatedBots().at(0);
    OpenPlayerList();
    servers.Next<CLLSGetUserInfoReq>().Refuse<CLLSGetUserInfoAck>(1);
    Tap(Format("WINDOW_OtherPlayers/Bg/Scroll View/{0}", RowOf(bot.usn)->node()->name));
    Wait(2);
    EXPECT_FALSE(IsShown("WINDOW_Profile"));
    EXPECT_FALSE(IsShown("LoadingCircle"));
    ClosePlayerList();
    // The list asks no more once refused: a later profile, for anyone, is not its to show.
    EXPECT_FALSE(DB::Server().userProfileInfo.onNotify.Contains(
        {PlayerList().get(), &WINDOW_OtherPlayers::OpenOtherProfile}));
}

// A squeeze closes the windows over the room while a profile asked for from one of them is still on its way:
// from the player list a member's profile, its clan, and there another member. The loading circle goes with
// the window that asked, and the room answers taps again.
TEST_F(BaccaratPresenceTour, AProfileOnItsWayWhenASqueezeClosesTheWindowThatAskedLeavesTheRoomTouchable) {
    standin::FounderOf(servers.casino(), kHouseClan);
    Enter();
    const std::vector<standin::Account*> bots = SeatedBots();
    const auto member = std::ranges::find_if(
        bots, [](standin::Account* bot) { return bot->State<standin::ClanMembership>().clan != 0; });
    ASSERT_NE(member, bots.end());
    WaitFor("the turn", [] { return !Table(1)->isBettingWait; }, 70);
    PickChip(1);
    TapArea("PlayerBet");
    Wait(1);

    OpenPlayerList();
    Tap(Format("WINDOW_OtherPlayers/Bg/Scroll View/{0}", RowOf((*member)->usn)->node()->name));
    Tap("WINDOW_Profile/Bg/Club/BgClub");
    WaitUntilShown("WINDOW_GuildInfo/Bg/Scroll View/1/BgIMG");
    WaitForState(1, GameState::CardDealing, 60);
    servers.Next<CLLSGetUserInfoReq>().Ignore();
    Tap("WINDOW_GuildInfo/Bg/Scroll View/1/BgIMG");
    WaitUntilShown("LoadingCircle");
    WaitForState(1, GameState::SqueezeStart, 60);
    WaitUntilGone("WINDOW_GuildInfo");
    EXPECT_FALSE(IsShown("LoadingCircle"));
    // The list that led there is closed with them.
    WaitUntilGone("WINDOW_OtherPlayers");
    OpenPlayerList();
    ClosePlayerList();
}

// A squeeze closes the player list over the room, but none of the room's own windows, though the chat panel,
// one of them, has been slid in and out before.
TEST_F(BaccaratPresenceTour, ASqueezeClosesThePlayerListButNotTheRoomsWindows) {
    Enter();
    WaitFor("the turn", [] { return !Table(1)->isBettingWait; }, 70);
    PickChip(1);
    TapArea("PlayerBet");
    Wait(1);
    Tap("WINDOW_Chat/Chat/Open");
    WaitUntilShown("WINDOW_ChatWindow/Btn/Close");
    Tap("WINDOW_ChatWindow/Btn/Close");
    WaitUntilGone("WINDOW_ChatWindow/Btn/Close");
    OpenPlayerList();
    WaitForState(1, GameState::SqueezeStart, 60);
    WaitUntilGone("WINDOW_OtherPlayers");
    Wait(1);
    Shot("baccarat_squeeze_after_the_player_list");
    for (const WINDOW_KEY key : {WINDOW_KEY::baccaratgameinfo, WINDOW_KEY::baccaratui, WINDOW_KEY::emoticon,
                                 WINDOW_KEY::topbar, WINDOW_KEY::chat, WINDOW_KEY::chatwindow})
        EXPECT_TRUE(GUIController::instance()->GetWindow(key)) << EnumName(key);
    EXPECT_TRUE(IsShown("WINDOW_BaccaratGameInfo"));
    // The list opens again.
    OpenPlayerList();
    ClosePlayerList();
}

}  // namespace
