#include "net/game/baccarat.h"
#include "net/game/chat.h"
#include "standin/account/profile.h"
#include "standin/rooms/gestures.h"
#include "support/baccarat_tour.h"

namespace {

constexpr std::string_view kBaccaratCoveredTouchesYes = "BubbleLike/.../BtnYes";
constexpr std::string_view kClear = "WINDOW_BaccaratUI/Bg/Btn_Clear";
constexpr std::string_view kRebet = "WINDOW_BaccaratUI/Bg/Btn_Rebet";
constexpr std::string_view kOffer = "BubbleLike/BgMessage";
constexpr std::string_view kOfferTail = "BubbleLike/BgMessage/Tail";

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

}  // namespace
