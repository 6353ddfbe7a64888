/*
 * Builds lobby components from small pieces of markup and drives them by taps, drags and waiting.
 * Make hangs the new tree under the gui and remembers its root, against which Alpha and X look up
 * their paths. Visible state is read from alpha and local position, and opened links from a list
 * that the callbacks fill. Where exact distances matter, the carousel's handlers are called
 * directly instead of going through simulated input.
 */
#include "lobby/components/lobby_ads_controller.h"
#include "lobby/components/lobby_other_player_info.h"
#include "lobby/components/mini_nalia_shop_guide.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/game_config.h"
#include "net/records/account_records.h"
#include "net/records/player_records.h"
#include "platform/core/text.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_widget.h"
#include "support/blueprints.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

class LobbyComponentsTest : public UiTour {
protected:
    // Replaces the remembered root, so after a second call Alpha and X see only the newer tree.
    Handle<Node> Make(const std::string& xml) {
        return root_ = FixtureBlueprint(xml)->Instantiate(gui->node());
    }
    // Paths start at the root that Make returned, and "." is that root itself.
    float Alpha(std::string_view path) { return root_->Get<UxWidget>(path)->alpha(); }
    float X(std::string_view path) { return root_->Get(path)->localPosition().x; }

    // Three banners and their dots; Link(n) records in `opened` that banner n was opened.
    Handle<LobbyAdsController> MakeCarousel() {
        // The first dot starts at full alpha and the others at 0.4, the same value a dot falls
        // back to when its banner is no longer shown.
        return Make(R"(
            <Hotspot name="Ads" size="900 200" with="LobbyAdsController">
              <Node name="BannerImage"><Sprite name="Banner{i}" repeat="1..3"/></Node>
              <Node name="Location"><Sprite name="Cir1"/><Sprite name="Cir{i}" repeat="2..3" alpha="0.4"/></Node>
            </Hotspot>)")
            ->GetComponent<LobbyAdsController>();
    }
    Action<> Link(int banner) {
        // Captures the test itself without an owner to end the link, so the carousel must not call
        // it after the test is gone.
        return Action<>(NoOwner, [this, banner] { opened.push_back(banner); });
    }

    std::vector<int> opened;

private:
    Handle<Node> root_;
};

TEST_F(LobbyComponentsTest, TheLightsChaseHoldPulseAndStartOver) {
    Make(
        R"(<Node name="Lights" with="LobbyJackpotLight"><Sprite name="{i}" repeat="1..36" alpha="0"/></Node>)");
    // The waits add up. At 2 seconds the chase is between lights 17 and 21, at 4.5 light 36 is
    // lit, at 5.05 it is about halfway through a pulse, and at 10.8 a new round has lit light 5
    // while 36 is dark again.
    Wait(2);
    EXPECT_EQ(Alpha("17"), 1);
    EXPECT_EQ(Alpha("21"), 0);
    Wait(2.5);
    EXPECT_EQ(Alpha("36"), 1);
    Wait(0.55);
    EXPECT_NEAR(Alpha("36"), 0.5, 0.12);
    Wait(5.75);
    EXPECT_EQ(Alpha("5"), 1);
    EXPECT_EQ(Alpha("36"), 0);
}

TEST_F(LobbyComponentsTest, TheCarouselTurnsBySelfAndBySwipe) {
    const Handle<LobbyAdsController> carousel = MakeCarousel();
    carousel->SetAds({Link(1), Link(2), Link(3)});

    // Each tap records the banner in front at that moment. Banner 1 comes first and 2 after the
    // 5.2 seconds. The swipe to the right still brings 3, which was due, but turns the direction
    // round, so the next change goes back to 2.
    Tap("Ads");
    Wait(5.2);
    EXPECT_EQ(Alpha("BannerImage/Banner2"), 1);
    EXPECT_FLOAT_EQ(Alpha("Location/Cir1"), 0.4f);
    Tap("Ads");
    Drag("Ads", {320, 0});
    Wait(1.2);
    Tap("Ads");
    Wait(5);
    Tap("Ads");
    EXPECT_EQ(opened, (std::vector{1, 2, 3, 2})) << "the swipe turns it round after the banner that was due";
}

TEST_F(LobbyComponentsTest, TheCarouselsSwipeAndTapEndExactlyAtTheirDistances) {
    const Handle<LobbyAdsController> carousel = MakeCarousel();
    // 400 is beyond the swipe distance and the release would open a link, so only the missing
    // SetAds keeps both from happening.
    carousel->OnDrag({-400, 0});
    carousel->OnDragEnd();
    carousel->OnPress(false);
    EXPECT_TRUE(opened.empty()) << "nothing turns or opens before it is set up";
    carousel->SetAds({Link(1), Link(2), Link(3)});

    // Two drags of 150 are needed to reach 300, which shows that the distance adds up until
    // OnDragEnd.
    carousel->OnDrag({-150, 0});
    carousel->OnDrag({-150, 0});
    carousel->OnDragEnd();
    carousel->OnPress(false);
    Wait(1.5);
    EXPECT_EQ(Alpha("BannerImage/Banner2"), 1) << "a swipe of 300 brings the next banner at once";
    EXPECT_EQ(Alpha("BannerImage/Banner1"), 0);

    // The distance starts again from zero after each OnDragEnd. Had the swipe of -300 been kept,
    // this drag would end at -230 and its release would open nothing.
    carousel->OnDrag({70, 0});
    carousel->OnDragEnd();
    carousel->OnPress(false);
    // One more than the allowed 70 makes the release count as a drag, so banner 2, still in front,
    // is not opened a second time.
    carousel->OnDrag({71, 0});
    carousel->OnDragEnd();
    carousel->OnPress(false);
    EXPECT_EQ(opened, std::vector{2}) << "a release after 70 still opens the link, after 71 it does not";
}

TEST_F(LobbyComponentsTest, ADragGoesOnInTheNeighbouringList) {
    Make(R"(
        <Window name="Lists">
          <ScrollView name="Profiles" at="-500 0" size="200 100" movement="Horizontal"><Widget size="1400 100"/></ScrollView>
          <ScrollView name="Games" size="600 100" movement="Horizontal">
            <Hotspot name="Cell" at="300 0" size="1200 100">
              <with class="UILobbyDragScrollView" lobbyScrollView="/Games/View" profileScrollView="/Profiles/View" isLobby="true"/>
            </Hotspot>
          </ScrollView>
        </Window>)");
    Wait(0.5);
    // Taken after the half second in which the lists settle, so that later differences come from
    // the drags alone.
    const float profiles = X("Profiles/View");
    Drag("Lists/Games", {-100, 0});
    Wait(2);
    // The games list can still move left here, so it keeps the drag to itself and the profiles
    // stay where they were.
    EXPECT_LT(X("Games/View"), -90);
    EXPECT_EQ(X("Profiles/View"), profiles);

    // The games list is about 100 from its start, so a drag of 500 first uses that up. What
    // remains has nowhere to go in this list and moves the profiles instead.
    Drag("Lists/Games", {500, 0}, 1);
    Wait(2);
    EXPECT_GT(X("Profiles/View"), profiles + 100);
}

TEST_F(LobbyComponentsTest, APlayersCellSlidesALongNameAndShowsItLiterally) {
    LoadRealTables();
    LoadPacks({"resources/common", "atlases/tiercard_ui"});
    const auto cell = Make(R"(
        <Hotspot name="Cell" size="120 140" with="LobbyOtherPlayerInfo">
          <Node name="Inner">
            <Node name="IcoTier"/><Node name="IcoFollow"/><Sprite name="Drink"/>
            <Node name="BgIMG"><Texture name="IMG"/><Node name="Blank"/></Node>
            <Panel name="Panel" size="120 30" clip="Hard"><Label name="Label"/></Panel>
          </Node>
        </Hotspot>)")
                          ->GetComponent<LobbyOtherPlayerInfo>();
    USER_PROFILE_LIST_INFO player;
    player.m_usn = 12;
    player.m_szNickName = "[b]Ann";
    cell->UserInfo(player);
    Wait(3);
    EXPECT_EQ(TextOf("Panel/Label"), "[b]Ann");
    // The name fits the panel's width of 120, so even after three seconds it has not moved.
    EXPECT_EQ(X("Inner/Panel/Label"), 0);
    EXPECT_TRUE(IsShown("Blank") && !IsShown("Drink") && !IsShown("IcoFollow"));

    player.m_szNickName = "Wilhelmina Winterbottom";
    cell->UserInfo(player);
    // Read before any time passes, as the sliding starts from here. In three seconds the label
    // moves about 30 to the left, 10 a second on average.
    const float start = X("Inner/Panel/Label");
    Wait(3);
    EXPECT_NEAR(X("Inner/Panel/Label"), start - 30, 2);

    int64_t tapped = 0;
    cell->OnClickCell.Add(NoOwner, [&](int64_t usn) { tapped = usn; });
    Tap("Cell");
    // The cell was filled twice, and the tap reports the number from the record it holds now.
    EXPECT_EQ(tapped, 12);
}

TEST_F(LobbyComponentsTest, TheShopGuideShowsOnceToThoseWhoCanAffordAnItem) {
    const auto items = New<OrderedMap<int, Ref<VIPCharacterItem>>>();
    // Three prices that tell the items apart: the one at 5 is put into the inventory below, and
    // the one at 1 differs from the others in its index. Only the one at 50 is left to make the
    // guide appear.
    for (const auto [index, price] : {std::pair{102000101, 1}, {103000001, 5}, {103000002, 50}}) {
        const auto item = items->Add(index, New<VIPCharacterItem>());
        item->itemIndex = index;
        item->price = price;
        item->gender = 1;
        item->isBuy = true;
    }
    DB::Table().vipCharacterItems.set_value(items);
    AccountSection& account = DB::Account();
    account.gender.set_value(1);
    account.inventoryInfos.Add(New<INVENTORY_INFO>());
    account.inventoryInfos[0]->m_nItemIndex = 103000001;
    const auto guide =
        Make(R"(<Sprite name="Guide" with="MiniNaliaShopGuide"/>)")->GetComponent<MiniNaliaShopGuide>();
    guide->SetMiniNalia();

    // The rows run in order on the same guide. Level 11 is too low. 49 comps would pay for the
    // items at 1 and 5, yet neither counts. 50 is just enough, and the last row repeats it to show
    // that the guide does not come twice.
    for (const auto [level, comps, shows] :
         {std::tuple{11, 50, false}, {12, 49, false}, {12, 50, true}, {12, 50, false}}) {
        account.level.set_value(level);
        account.comp.set_value(comps);
        EXPECT_EQ(guide->CheckShow(), shows);
    }
    // The guide is still fully visible after 4.9 seconds and gone by 5.4.
    Wait(4.9);
    EXPECT_EQ(Alpha("."), 1);
    Wait(0.5);
    EXPECT_EQ(Alpha("."), 0);
}

TEST_F(LobbyComponentsTest, TheSpriteFinderListsASubtreesPictures) {
    GameConfig::instance().useReporter = true;
    std::string log;
    // Attached before the tree is made, because the finder may write its lines while the tree is
    // being built. The generic parameters let the listener ignore all but the text.
    const Console::Listener listener([&](auto, std::string_view line, auto&&...) { log += line; });
    Make(R"(<Sprite name="Coin" sprite="coin" with="FindReferSprite"><Texture name="Bare"/></Sprite>)");
    // The root carries the suffix that instantiating adds, its child does not. A texture without a
    // picture is listed as null rather than left out.
    EXPECT_TRUE(Contains(log, "Coin(Clone) >> 이미지 이름 : coin"));
    EXPECT_TRUE(Contains(log, "Bare >> 이미지 이름 : null"));
}

}  // namespace
