#include <algorithm>

#include <gmock/gmock.h>

#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/game/chat.h"
#include "platform/core/format.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "standin/account/bots.h"
#include "standin/account/profile.h"
#include "standin/baccarat/dealer.h"
#include "standin/rooms/gestures.h"
#include "support/baccarat_tour.h"
#include "tables/baccarat/window_baccarat_ui.h"

namespace {

using GameState = BaccaratGameController::GameState;
constexpr std::string_view kBubbleText = "BubbleLike/.../Label";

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

}  // namespace
