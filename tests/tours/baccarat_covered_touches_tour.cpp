#include "net/game/baccarat.h"
#include "net/game/chat.h"
#include "standin/account/profile.h"
#include "standin/rooms/gestures.h"
#include "support/baccarat_tour.h"

namespace {

constexpr std::string_view kBaccaratCoveredTouchesYes = "BubbleLike/.../BtnYes";
constexpr std::string_view kClear = "WINDOW_BaccaratUI/Bg/Btn_Clear";

// The like bubble of the player's seat shows over the Clear button, which takes the player's bets back.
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

TEST_F(BaccaratCoveredTouchesTour, ABubbleThatComesOverAHeldClearButtonTakesItsRelease) {
    Bet();
    const Vector2 clear = PointOf(kClear);
    Input::Feed::MouseDown(clear);
    LikeFromABot();
    WaitUntilShown(kBaccaratCoveredTouchesYes, 10);
    Wait(0.5);
    ASSERT_FALSE(CanTap(kClear)) << "the bubble no longer covers the Clear button";
    Input::Feed::MouseUp(clear);
    Wait(2);
    ExpectTheBetsLeft();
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

    // A moment later the button is the player's again.
    Tap(kClear);
    WaitFor("the bets back", [] { return Table(1)->totalBetMoney.isZero(); });
    EXPECT_EQ(ShownBalance(), servers.Balance());
}

}  // namespace
