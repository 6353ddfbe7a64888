#include <gmock/gmock.h>

#include "chat/seats/vorin_helper.h"
#include "chat/window_chat_window.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "platform/core/clock.h"
#include "slot/engine/reel_base.h"
#include "slot/features/pay_table/pay_table_list_item.h"
#include "slot/room/window_slot_ui.h"
#include "standin/rooms/gestures.h"
#include "standin/rooms/room.h"
#include "standin/slot/christmas_gifts.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;

// Keys of Christmas Gifts: 1 to 10 plain symbols, 11 the wild, 12 Santa's gold wild, 13 the snowflake (free
// spins) and 14 the gift (the gift pick).
class ChristmasGiftsTour : public MachineTour {
protected:
    static constexpr uint8_t kGoldWild = standin::christmas_gifts::kGoldWild;
    static constexpr std::string_view kSanta = "WINDOW_SlotChristmasGifts_santa/santa_wing";
    static constexpr std::string_view kSleigh = "WINDOW_SlotChristmasGifts_santa/st_san_speed";
    static constexpr std::string_view kBackground = "WINDOW_SlotChristmasGifts_Background";
    static constexpr std::string_view kBonus = "WINDOW_SlotChristmasGifts_Bonusgame";

    static int ShownGoldWilds() { return static_cast<int>(std::ranges::count(ShownKeys(), kGoldWild)); }
    // Both backgrounds are checked, so a state in which the two show at once does not count as
    // night.
    static bool IsNight() {
        return IsShown(Format("{0}/Background_Bonusgame", kBackground)) &&
               !IsShown(Format("{0}/Background", kBackground));
    }

    // Taps the gifts on the tree until the game is over.
    void OpenGifts() {
        // The long limit covers the spin and the lead-in, as callers come here straight after Spin
        // or after returning to the machine.
        WaitUntilShown(kBonus, 40);
        Wait(1);
        EXPECT_TRUE(IsNight());
        ShotOf("gift_pick");
        // The ladder of prizes keeps below the top bar and within the screen.
        const Rect ladder = AreaOf(Format("{0}/Right_ui/RewardPanel/Plate", kBonus));
        const Rect bar = AreaOf("WINDOW_UI/Strip");
        EXPECT_TRUE(ladder.Intersection(bar).isEmpty());
        EXPECT_LT(ladder.max.x, bar.max.x);
        // The ghosts' plate covers the room's chat button whole, and a touch there does not reach it.
        const Rect chat = AreaOf("WINDOW_Chat/Chat/Open/Face");
        // The overlap equals the button's own area only if the plate covers all of it.
        EXPECT_EQ(AreaOf(Format("{0}/Left_ui/Plate", kBonus)).Intersection(chat), chat);
        WaitFor("the gifts to take touches",
                [] { return CanTap(Format("{0}/SlotChristmasGifts_bonus/sel_01", kBackground)); });
        // A drag over no distance is a brief touch at the button's place. It is made once the
        // gifts take touches, so the chat staying shut is not just the effect of input being
        // blocked.
        Drag("WINDOW_Chat/Chat/Open", {}, 0.05);
        Wait(0.5);
        EXPECT_FALSE(
            GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow)->IsChat())
            << "the chat came in under the gift pick";
        // The game may end before all 13 gifts are open, so the loop also stops once the pick is
        // gone.
        for (int gift = 1; gift <= 13 && IsShown(kBonus); ++gift) {
            const std::string path = Format("{0}/SlotChristmasGifts_bonus/sel_{1:00}", kBackground, gift);
            // A gift that takes no touch is passed over; on a resumed pick some may be open
            // already.
            if (!CanTap(path)) continue;
            Tap(path);
            Wait(2);
        }
    }
};

TEST_F(ChristmasGiftsTour, OneGoldWildLandsAndSantaSpreadsTheRestReelByReel) {
    Enter(CHRISTMAS_GIFTS);
    const BigInteger before = ShownBalance();
    // The result holds four gold wilds (12), but only one may show when the reels stop. Santa
    // brings the other three, so the count on screen goes 1, 2, 3, 4.
    const standin::Keys keys = {1, 2, 3, 12, 4, 5, 6, 12, 7, 8, 9, 12, 10, 1, 12};
    servers.NextSpin(GivenKeys(keys));
    Spin();
    WaitForSpins(1);
    EXPECT_FALSE(Room()->_resultSlotReel->m_bIsFreeSpin) << "the spin was paid, though marked as free";
    WaitFor(
        "the reels to stop", [] { return Machine()->isReadyForSpin() && !Machine()->reelStopInfos.empty(); },
        30);
    EXPECT_EQ(ShownGoldWilds(), 1);
    WaitUntilShown(kSanta, 5);
    // The times below are measured from Santa's appearance, not from the end of the spin.
    const double santaAt = Clock::time();
    // Stops short of the first change, which is due about 2 s after Santa appears, so the count
    // must still be 1.
    Wait(1.6);
    ShotOf("santa");
    EXPECT_EQ(ShownGoldWilds(), 1) << "Santa is still on his way";
    // The reels are changed in turn, 0.2 s apart; each of the last three holds one.
    std::vector<double> changes;
    for (int count = 2; count <= 4; ++count) {
        // At least this many, not exactly: if two reels changed between two looks, an exact count
        // would be missed and the wait would fail.
        WaitFor("the next gold wild", [&] { return ShownGoldWilds() >= count; }, 3);
        changes.push_back(Clock::time() - santaAt);
    }
    // The first change is due at 1.8 + 0.2 = 2.0 s, with a wide margin because it is measured from
    // when Santa was first seen.
    EXPECT_NEAR(changes.front(), 1.8 + 0.2, 0.25);
    // From the first to the third change there are two steps of 0.2 s, hence 0.4 s. Both ends are
    // measured the same way, so two frames of tolerance are enough.
    EXPECT_NEAR(changes.back() - changes.front(), 0.4, 2 * Clock::kFrameSeconds);
    WaitUntilGone(kSanta, 3);
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    // The win arrives as text and is parsed. The stake is taken once, since this spin is not a
    // free one.
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));

    // Without them Santa stays away.
    Play(WinOf(1));
    EXPECT_EQ(ShownGoldWilds(), 0);
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(ChristmasGiftsTour, TheSleighRacesPastBeforeEveryFreeSpin) {
    Enter(CHRISTMAS_GIFTS);
    servers.NextSpin(FreeSpins());
    // Queued after the triggering result, so that one is used first and each free spin then has a
    // win of its own.
    QueueSpins(Rules(CHRISTMAS_GIFTS).freeSpinCount, WinOf(1));
    Spin();
    // The triggering spin counts as the first, so a count of 2 means that the first free spin has
    // begun.
    WaitFor("the first free spin", [&] { return SpinCount() == 2; }, 60);
    WaitUntilShown(kSleigh, 10);
    Wait(0.8);
    ShotOf("sleigh");
    EXPECT_FALSE(Machine()->isReadyForSpin()) << "the reels turn meanwhile";
    WaitUntilGone(kSleigh, 5);
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    ExpectSettled();
}

TEST_F(ChristmasGiftsTour, ThreeGiftsOpenTheGiftPickAtNight) {
    Enter(CHRISTMAS_GIFTS);
    const BigInteger before = ShownBalance();
    servers.NextSpin(Bonus());
    Spin();
    OpenGifts();
    WaitUntilIdle();
    EXPECT_FALSE(IsNight());
    EXPECT_FALSE(IsShown(Format("{0}/SlotChristmasGifts_bonus", kBackground)));
    ExpectSettled();
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
    // The prize is not fixed here, so this only requires that the pick takes nothing beyond the
    // stake.
    EXPECT_GE(ShownBalance(), before - Bet());
    ShotOf("after_gift_pick");

    // An ordinary spin afterwards shows that the reels and their payouts work again once the pick
    // has closed.
    Play(WinOf(1));
    ExpectSettled();
    ExpectMatchesArePaid();
}

// The gift pick covers the seats: the drink at the player's own seat goes with them, rather than show at the
// corner of the prize ladder, and comes back with them.
TEST_F(ChristmasGiftsTour, ADrinkAtTheSeatsGoesWithThemWhileTheGiftPickCoversThem) {
    Enter(CHRISTMAS_GIFTS);
    const auto seats =
        GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui)->vorinHelper;
    standin::ServeDrink(*servers.casino().State<standin::Rooms>().RoomOf(servers.player()),
                        *servers.casino().accounts.Find(seats->GetCharacterUSN(0)), &servers.player(), 3);
    WaitUntilShown("DrinkItem3");
    servers.NextSpin(Bonus());
    Spin();
    WaitUntilShown(kBonus, 40);
    Wait(1);
    ShotOf("gift_pick_with_a_drink");
    EXPECT_FALSE(IsShown("DrinkItem3"));
    for (int gift = 1; gift <= 13 && IsShown(kBonus); ++gift) {
        const std::string path = Format("{0}/SlotChristmasGifts_bonus/sel_{1:00}", kBackground, gift);
        // Waits for either outcome, because the previous gift may have ended the pick; waiting for
        // the touch alone would then never succeed. The check after it keeps the tap off a gift
        // that is gone.
        WaitFor("the gifts to take touches", [&] { return CanTap(path) || !IsShown(kBonus); });
        if (!IsShown(kBonus)) break;
        Tap(path);
        Wait(2);
    }
    WaitUntilIdle();
    EXPECT_TRUE(IsShown("DrinkItem3"));
}

TEST_F(ChristmasGiftsTour, AGiftPickLeftInTheMiddleIsPlayedOutOnReturn) {
    EarlierRun([&] {
        Enter(CHRISTMAS_GIFTS);
        servers.NextSpin(Bonus());
        Spin();
        // The earlier run ends as soon as the pick is on screen, with no gift opened by the
        // player.
        WaitUntilShown(kBonus, 40);
    });

    Launch();
    ReturnToMachine();
    OpenGifts();
    WaitUntilIdle();
    EXPECT_FALSE(IsNight());
    ExpectSettled();
    // The pick goes on from where it was left: the client must not ask to start it again, but it
    // must still report its end once.
    EXPECT_EQ(servers.Count<SlotBonusGameStartReq>(), 0);
    EXPECT_EQ(servers.Count<SlotBonusGameEndReq>(), 1);
}

TEST_F(ChristmasGiftsTour, ItsPayTableTellsOfTheGiftPickTheGoldWildAndTheFreeSpins) {
    Enter(CHRISTMAS_GIFTS);
    ShootFirstPayTablePages("Popup/Button/Btn_3");
    EXPECT_EQ(TextOf("Popup/Page/Page_2/Bonus/Label (1)"),
              "Three GIFTS on the middle reels open the gift pick.");
    EXPECT_THAT(TextOf("Popup/Page/Page_2/GoldWild/Label"), testing::HasSubstr("Santa"));
    Tap("Popup/Button/Btn_3");
    Wait(0.3);
    ShotOf("pay_table_3");
    const auto lines = WaitUntilShown("Popup/Page/Page_3")->GetComponentsInChildren<PayTableListItem>();
    // The page lists one item for each pay line of the machine, whatever their number.
    EXPECT_EQ(std::ssize(lines), Machine()->payLineInfosCount());
    EXPECT_THAT(TextOf("Popup/Page/Page_3/Game Rule/Label"), testing::HasSubstr("8 free spins"));
    // On this last page the first button closes the whole popup.
    Tap("Popup/Button/Btn_1");
    WaitUntilGone("Popup/Page");
}

}  // namespace
