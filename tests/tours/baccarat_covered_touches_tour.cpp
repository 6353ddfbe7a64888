#include "hud/window_base_collect.h"
#include "net/game/baccarat.h"
#include "net/game/chat.h"
#include "platform/core/clock.h"
#include "platform/core/enum_names.h"
#include "standin/account/profile.h"
#include "standin/baccarat/dealer.h"
#include "standin/rooms/gestures.h"
#include "support/baccarat_tour.h"

namespace {

constexpr std::string_view kBaccaratCoveredTouchesYes = "BubbleLike/.../BtnYes";
constexpr std::string_view kClear = "WINDOW_BaccaratUI/Bg/Btn_Clear";
constexpr std::string_view kRebet = "WINDOW_BaccaratUI/Bg/Btn_Rebet";
constexpr std::string_view kOffer = "BubbleLike/BgMessage";
constexpr std::string_view kOfferTail = "BubbleLike/BgMessage/Tail";
constexpr std::string_view kLevelUpCollect = "WINDOW_LevelUp_n/Bg/BtnCollect";

// The like bubble of the player's seat shows beside the Clear button, which takes the player's bets back.
class BaccaratCoveredTouchesTour : public BaccaratTour {
protected:
    BaccaratCoveredTouchesTour() { LoginAs(Veteran()); }

    // Two chips on Player, and the Clear button shown.
    void Bet() {
        EnterBaccaratRoom();
        WaitForBetting();
        PickChip(1);
        TapArea("PlayerBet");
        TapArea("PlayerBet");
        WaitUntilShown(kClear);
        Wait(1);
        bets = Table(1)->totalBetMoney;
        ASSERT_FALSE(bets.isZero());
        entries = servers.player().Ledger().size();
    }

    void LikeFromABot() {
        for (standin::Account* seated : RoomOfPlayer()->seats) {
            if (!seated || !seated->State<standin::Profile>().isBot) continue;
            standin::SendLike(*RoomOfPlayer(), *seated, servers.player());
            return;
        }
        FAIL() << "no bot at the player's table";
    }

    void ExpectTheBetsLeft() {
        EXPECT_EQ(servers.Count<BaccaratBettingClearReq>(), 0);
        EXPECT_EQ(Table(1)->totalBetMoney, bets);
        EXPECT_EQ(servers.player().Ledger().size(), entries) << "the ledger booked something";
        EXPECT_EQ(ShownBalance(), servers.Balance());
    }

    BigInteger bets;
    size_t entries = 0;
};

// The offer at the player's seat lies beside rebet and clear, not over them: both stay shown and take their
// taps while it is up, and it stays up through them.
TEST_F(BaccaratCoveredTouchesTour, RebetAndClearKeepTheirTapsWhileALikeIsOffered) {
    Bet();
    WaitForState(1, BaccaratGameController::GameState::ClearTable);
    WaitForBetting();
    WaitUntilShown(kRebet);
    LikeFromABot();
    WaitUntilShown(kBaccaratCoveredTouchesYes, 10);
    Wait(0.5);
    const std::vector<Rect> offer{AreaOf(kOffer), AreaOf(kOfferTail)};
    for (const std::string_view button : {kRebet, kClear}) {
        WaitUntilShown(button);
        for (const Rect& part : offer) EXPECT_TRUE(part.Intersection(AreaOf(button)).isEmpty()) << button;
        ASSERT_TRUE(CanTap(button)) << button;
        Tap(button);
        Wait(0.5);
    }
    EXPECT_TRUE(IsShown(kBaccaratCoveredTouchesYes));
    EXPECT_TRUE(Table(1)->totalBetMoney.isZero());
    EXPECT_EQ(servers.Count<BaccaratBettingClearReq>(), 1);
    WaitUntilGone(kBaccaratCoveredTouchesYes, 10);
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

TEST_F(BaccaratCoveredTouchesTour, AYesTappedAsTheBubbleTimesOutClearsNoBets) {
    Bet();
    LikeFromABot();
    const Vector2 yes = PointOf(kBaccaratCoveredTouchesYes);
    WaitUntilGone(kBaccaratCoveredTouchesYes, 10);
    TapAt(yes);
    Wait(1);
    ExpectTheBetsLeft();
    EXPECT_EQ(servers.Count<CLGSPushLikeBJRoomReq>(), 0);
    EXPECT_EQ(servers.Count<CLGSEmoticonReq>(), 0) << "the tap reached the emoticon picker under the bubble";

    // A moment later the button is the player's again.
    Tap(kClear);
    WaitFor("the bets back", [] { return Table(1)->totalBetMoney.isZero(); });
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

// The level-up after a round stands over the table, its Collect right over Player. A tap meant for Collect at
// any moment of the window's life, and a tap on Lobby after it, put no chip on the table: the window holds
// the screen while it is there and a moment after it has gone by itself.
NAMED_ENUM(BaccaratLevelUpMoment, uint8_t, Opening, Shown, CollectingItself, ChipsFlying, Fading,
           AlmostASecondGone);

class BaccaratCollectTapTour : public BaccaratCoveredTouchesTour {
protected:
    // Plays a round with a chip on Player, which brings a level-up from five points short of level 26.
    void PlayToALevelUp() {
        servers.player().State<standin::Profile>().exp = 362'495;
        EnterBaccaratRoom();
        lobby = PointOf("WINDOW_UI/.../Btn_Lobby");
        WaitForBetting();
        PickChip(1);
        TapArea("PlayerBet");
        // Cards by rank from bit 4: a quick deal of two cards each.
        servers.casino().State<standin::BaccaratCardWishes>().next.push_back(
            {10 << 4, 9 << 4, 10 << 4, 9 << 4});
        window = WaitUntilShown("WINDOW_LevelUp_n", 120);
        shown = Clock::time();
        collect = PointOf(kLevelUpCollect);
        entries = servers.player().Ledger().size();
    }

    void WaitForTheMoment(BaccaratLevelUpMoment moment) {
        using enum BaccaratLevelUpMoment;
        const auto after = [this](double seconds) { Wait(shown + seconds - Clock::time()); };
        switch (moment) {
            case Opening: return after(0.1);
            case Shown: return after(WINDOWBase_Collect::AUTOCOLLECT_WAIT - 0.1);
            case CollectingItself: return after(WINDOWBase_Collect::AUTOCOLLECT_WAIT + 0.05);
            case ChipsFlying: return after(WINDOWBase_Collect::AUTOCOLLECT_WAIT + 0.5);
            case Fading:
                return WaitFor(
                    "the window to shrink", [this] { return window->Get("Bg")->localScale().x < 0.5f; }, 10);
            case AlmostASecondGone: WaitUntilGone("WINDOW_LevelUp_n", 10); return Wait(0.9);
        }
    }

    Handle<Node> window;
    double shown = 0;
    Vector2 collect;
    Vector2 lobby;
};

class BaccaratCollectMomentTour : public BaccaratCollectTapTour,
                                  public testing::WithParamInterface<BaccaratLevelUpMoment> {};

TEST_P(BaccaratCollectMomentTour, CollectThenLobbyPutsNoChipOnPlayer) {
    PlayToALevelUp();
    WaitForTheMoment(GetParam());
    TapAt(collect);
    Wait(0.3);
    // Until the next betting the table still holds the bet of the round just played.
    if (Table(1)->gameState() == BaccaratGameController::GameState::Betting)
        EXPECT_TRUE(Table(1)->totalBetMoney.isZero()) << "the tap on Collect bet " << Table(1)->totalBetMoney;
    TapAt(lobby);
    Wait(2);
    EXPECT_EQ(servers.Count<BettingBaccaratRoomReq>(), 1) << "only the round's own bet";
    EXPECT_EQ(servers.player().Ledger().size(), entries) << "the ledger booked something";
}

INSTANTIATE_TEST_SUITE_P(Moments, BaccaratCollectMomentTour,
                         testing::Values(BaccaratLevelUpMoment::Opening, BaccaratLevelUpMoment::Shown,
                                         BaccaratLevelUpMoment::CollectingItself,
                                         BaccaratLevelUpMoment::ChipsFlying, BaccaratLevelUpMoment::Fading,
                                         BaccaratLevelUpMoment::AlmostASecondGone),
                         [](const testing::TestParamInfo<BaccaratLevelUpMoment>& info) {
                             return std::string(EnumName(info.param));
                         });

// A second later the table under it is the player's again.
TEST_F(BaccaratCollectTapTour, ATapWhereCollectStoodBetsOnceTheWindowHasLongGone) {
    PlayToALevelUp();
    WaitUntilGone("WINDOW_LevelUp_n", 10);
    Wait(1.2);
    TapAt(collect);
    WaitFor("the chip on Player", [] { return !Table(1)->totalBetMoney.isZero(); }, 2);
}

}  // namespace
