#include "model/db/account.h"
#include "net/lobby/friends.h"
#include "platform/audio/played_sounds.h"
#include "support/slot_tour.h"
#include "ui/button.h"

namespace {

using standin::Currency;

constexpr std::string_view kAddSlot = "WINDOW_Friends/Bg/GameFriends/BtnAdd";
constexpr std::string_view kStarSlotsWindow = "WINDOW_AddSlots";
constexpr std::string_view kConfirm = "WINDOW_AddSlots/Bg/BtnConfirm";

// The first step of slots costs 20 gems and the second 40.
class StarSlotsTour : public SlotTour {
protected:
    void OpenFriends() {
        Tap("WINDOW_Lobby/LeftMine/BtnFriends");
        WaitUntilShown("WINDOW_Friends");
        WaitFor("the list", [] { return !IsShown("LoadingCircle"); });
        Wait(0.5);
    }

    void OpenSlots() {
        PlayedSounds::Clear();
        Tap(kAddSlot);
        EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << "one click";
        WaitUntilShown(kConfirm);
        Wait(0.5);
    }

    void ExpectGemsAsTheLedger() { EXPECT_EQ(DB::Account().gem.value(), servers.Balance(Currency::Gems)); }
};

TEST_F(StarSlotsTour, GemsEqualToThePriceBuyASlotAndTooFewAreRefusedOnTheSpot) {
    LoginAs(Veteran().WithGems(20));
    OpenFriends();
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/1");
    OpenSlots();
    Shot("star_slots");
    EXPECT_EQ(TextOf("WINDOW_AddSlots/Bg/BtnConfirm/IcoGem/Label"), "20");
    EXPECT_EQ(TextOf("WINDOW_AddSlots/Bg/Label"), "One more star-friend slot.\nSlots bought: 0 of 5");
    Tap(kConfirm);
    WaitUntilGone(kStarSlotsWindow);
    Wait(0.5);
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/2");
    EXPECT_EQ(DB::Account().gem.value(), 0);
    ExpectGemsAsTheLedger();

    OpenSlots();
    EXPECT_EQ(TextOf("WINDOW_AddSlots/Bg/BtnConfirm/IcoGem/Label"), "40");
    Tap(kConfirm);
    EXPECT_EQ(BoxText(), "You need more gems for this slot.");
    Tap(kBoxRight);
    WaitUntilGone(kBox);
    EXPECT_EQ(servers.Count<CLLSIncreaseMaxStarFriendCountByGemReq>(), 1);
    Tap("WINDOW_AddSlots/Bg/BtnClose");
    WaitUntilGone(kStarSlotsWindow);
    ExpectGemsAsTheLedger();

    // The own profile counts the bought slot as the friends window does.
    PlayedSounds::Clear();
    Tap("WINDOW_Friends/Bg/BtnClose");
    EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << "one click";
    WaitUntilGone("WINDOW_Friends");
    Tap("WINDOW_Lobby/LeftMine/BtnProfile");
    WaitUntilShown("WINDOW_Profile/Bg/Friends/StarFriends/Value");
    Wait(0.5);
    EXPECT_EQ(TextOf("WINDOW_Profile/Bg/Friends/StarFriends/Value"), "0 / 2");
}

TEST_F(StarSlotsTour, APurchaseThatGoesUnansweredBuysNothing) {
    LoginAs(Veteran());
    OpenFriends();
    servers.Next<CLLSIncreaseMaxStarFriendCountByGemReq>().Ignore();
    OpenSlots();
    Tap(kConfirm);
    Tap(kConfirm);
    WaitUntilGone(kStarSlotsWindow, 40);
    EXPECT_EQ(servers.Count<CLLSIncreaseMaxStarFriendCountByGemReq>(), 1);
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/1");
    ExpectGemsAsTheLedger();

    // The server refuses a step that is out of turn, and the window closes as well.
    servers.Next<CLLSIncreaseMaxStarFriendCountByGemReq>().Refuse<CLLSIncreaseMaxStarFriendCountByGemAck>(2);
    OpenSlots();
    Tap(kConfirm);
    EXPECT_EQ(BoxText(), "You don't have enough gems.");
    Tap(kBoxRight);
    WaitUntilGone(kStarSlotsWindow);
    ExpectGemsAsTheLedger();
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitUntilGone("WINDOW_Friends");
}

// Nothing locks the window while the purchase is out: one closed meanwhile still takes the gems that the
// server took, and the friends window counts the slot.
TEST_F(StarSlotsTour, APurchaseAnsweredAfterTheWindowIsClosedStillCounts) {
    LoginAs(Veteran());
    OpenFriends();
    servers.Next<CLLSIncreaseMaxStarFriendCountByGemReq>().Delay(3);
    OpenSlots();
    Tap(kConfirm);
    Tap("WINDOW_AddSlots/Bg/BtnClose");
    WaitUntilGone(kStarSlotsWindow);
    Wait(4);
    ExpectGemsAsTheLedger();
    Tap("WINDOW_Friends/Bg/BtnClose");
    WaitUntilGone("WINDOW_Friends");
    OpenFriends();
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/2");
}

// A slow lobby sells the step after the window gave up waiting and closed: the slot counts, in the friends
// window at once, and the gems go once.
TEST_F(StarSlotsTour, APurchaseAnsweredAfterTheWaitGaveUpStillCounts) {
    LoginAs(Veteran().WithGems(30));
    OpenFriends();
    servers.Next<CLLSIncreaseMaxStarFriendCountByGemReq>().Lag(32);
    OpenSlots();
    Tap(kConfirm);
    WaitUntilGone(kStarSlotsWindow, 40);
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/1");
    WaitFor("the late answer", [] { return DB::Account().gem.value() == 10; }, 10);
    Wait(0.5);
    ExpectGemsAsTheLedger();
    EXPECT_EQ(TextOf("WINDOW_Friends/Bg/GameFriends/BtnAdd/Label_Info"), "0/2");
    OpenSlots();
    EXPECT_EQ(TextOf("WINDOW_AddSlots/Bg/BtnConfirm/IcoGem/Label"), "40");
    Tap("WINDOW_AddSlots/Bg/BtnClose");
    WaitUntilGone(kStarSlotsWindow);
    EXPECT_EQ(servers.Count<CLLSIncreaseMaxStarFriendCountByGemReq>(), 1);
}

}  // namespace
