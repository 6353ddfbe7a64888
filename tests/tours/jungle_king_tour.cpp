#include <gmock/gmock.h>

#include "model/db/account.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/machines/jungle_king_hold_data.h"
#include "slot/machines/slot_jungle_king.h"
#include "standin/slot/jungle_king.h"
#include "support/machine_tour.h"

namespace {

using enum SLOT_GAME_ID;
using standin::jungle_king::kTarzan;

class JungleKingTour : public MachineTour {
protected:
    static constexpr std::string_view kCounter = "WINDOW_JungKing/Anchor/Root/SpinCountPanel/back";
    static constexpr std::string_view kBanner = "WINDOW_JungKing/Anchor/Root/RespinPanel_4/Respin_4box";
    static constexpr std::string_view kTarzanWindow = "WINDOW_JungKing_Respin";

    static Handle<SlotJungleKing> King() { return Machine().As<SlotJungleKing>(); }
    static const JungleKing_HoldData& Board() { return *King()->holdBoard(); }

    // A first reel of Tarzans, Tarzans at these places besides, and plain keys that pay nothing elsewhere.
    static standin::Keys SeriesWith(std::initializer_list<int> places) {
        standin::Keys keys = {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8};
        for (const int place : places) keys.at(place) = kTarzan;
        return keys;
    }

    static int Digit(const Handle<Ux2DSprite>& sprite) {
        const std::string& name = sprite->sprite2D()->name;
        return name.back() - '0';
    }
    // What a counter shows: one digit, or two.
    static int Shown(const std::vector<Handle<Ux2DSprite>>& digits) {
        if (!digits[0]->node()->activeSelf()) return Digit(digits[1]);
        return Digit(digits[0]) * 10 + Digit(digits[1]);
    }

    // Until the series ends, the reels never show a wild or a scatter, and Tarzans are never dim.
    void WaitForTheSeriesToEnd() {
        WaitFor(
            "the series to end",
            [&] {
                if (King()->isSlotRespin() && !King()->isReadyForSpin()) {
                    for (const uint8_t key : ShownKeys()) EXPECT_LT(key, SlotJungleKing::WildSymbol);
                }
                return King()->isReadyForSpin() && Machine()->reelStopInfos.empty();
            },
            90);
    }
};

TEST_F(JungleKingTour, AFullFirstReelStartsHeldRespinsThatEndOnTheServersKeys) {
    Enter(JUNGLE_KING);
    // Three Tarzans on the top line pay; the first reel is held as one, the rest come a few at a time.
    servers.NextSpin(GivenKeys(SeriesWith({4, 8, 13, 19})));
    const BigInteger before = ShownBalance();
    Spin();
    WaitUntilShown(kTarzanWindow, 30);
    WaitUntilShown(kBanner, 30);
    EXPECT_TRUE(King()->isSlotRespin());
    EXPECT_TRUE(IsShown(kCounter));
    EXPECT_EQ(Shown(King()->currentDigits()), 1);
    EXPECT_THAT(Board().held(), testing::ElementsAre(0, 1, 2, 3)) << "the first reel holds as one";
    Wait(0.3);
    ShotOf("respin_start");
    WaitUntilGone(kBanner, 5);

    bool hasShownTheBoard = false;
    WaitFor(
        "a Tarzan held beyond the first reel",
        [&] {
            if (Board().held().size() > 4 && !hasShownTheBoard) {
                Shot("slot_32_hold_board");
                hasShownTheBoard = true;
            }
            return hasShownTheBoard;
        },
        60);
    WaitForTheSeriesToEnd();
    EXPECT_EQ(King()->respinCount(), King()->respinMaximum());
    EXPECT_GE(King()->respinMaximum(), 3);
    EXPECT_FALSE(IsShown(kCounter));
    ExpectReelsShowTheResult();
    EXPECT_EQ(SpinCount(), 1) << "the respins ask the server nothing";

    // The matched Tarzans of the first reel are drawn as one whole reel.
    const std::vector<Handle<Node>>& whole = Board().Objects("JungleKing_Tazan_ex");
    WaitFor("the win on the board", [&] { return !Board().winData().empty(); }, 10);
    EXPECT_TRUE(whole.front()->activeSelf());
    EXPECT_EQ(Board().winData().front().posList.size(), 4u);
    Wait(0.5);
    ShotOf("respin_win");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
    EXPECT_EQ(ShownBalance(),
              before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));

    // The next spin is an ordinary one again.
    Play(WinOf(1));
    EXPECT_FALSE(King()->isSlotRespin());
    ExpectSettled();
    ExpectMatchesArePaid();
}

// Tarzans left when no respin is, as a table that draws none leaves them, still end on the server's keys.
TEST_F(JungleKingTour, TheLastRespinShowsTheServersKeysWhateverIsLeftToReveal) {
    Enter(JUNGLE_KING);
    const Ref<SlotRespinTable> table = DB::Table().slotRespinInfo.value();
    for (std::vector<int>& weights : table->data.at(int(JUNGLE_KING)))
        weights = {100'000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    servers.NextSpin(GivenKeys(SeriesWith({6, 11, 17})));
    Spin();
    WaitFor("the series", [] { return King()->isSlotRespin(); }, 30);
    WaitForTheSeriesToEnd();
    EXPECT_EQ(King()->respinMaximum(), 3) << "nothing revealed, so no respin added";
    EXPECT_THAT(Board().held(), testing::ElementsAre(0, 1, 2, 3));
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

TEST_F(JungleKingTour, TheCounterShowsOneDigitOrTwo) {
    Enter(JUNGLE_KING);
    const std::vector<Handle<Ux2DSprite>>& digits = King()->currentDigits();
    King()->SetNumber(digits, 3);
    EXPECT_FALSE(digits[0]->node()->activeSelf());
    EXPECT_EQ(Digit(digits[1]), 3);
    EXPECT_FLOAT_EQ(digits[1]->node()->localPosition().x, -3.3f);
    King()->SetNumber(digits, 10);
    EXPECT_EQ(Shown(digits), 10);
    EXPECT_FLOAT_EQ(digits[1]->node()->localPosition().x, 6);
    EXPECT_FALSE(King()->GetNumberSprite("JungleKing_respin_n7") == nullptr);
    EXPECT_TRUE(King()->GetNumberSprite("JungleKing_respin_n") == nullptr);
}

TEST_F(JungleKingTour, ThirtyBetsAreAnnouncedByTheTarzanBeforeTheReelsStop) {
    Enter(JUNGLE_KING);
    servers.NextSpin(WinOf(30));
    Spin();
    WaitUntilShown(kTarzanWindow, 30);
    EXPECT_FALSE(King()->isReadyForSpin()) << "over the turning reels";
    EXPECT_FALSE(King()->isSlotRespin());
    Wait(0.4);
    ShotOf("big_win_tarzan");
    WaitUntilIdle();
    ExpectSettled();
    ExpectMatchesArePaid();
}

// A series is one spin to the room, so a player who comes back finds its result, with no series.
TEST_F(JungleKingTour, ASeriesLeftInTheMiddleIsPaidOnReturnWithoutRespins) {
    EarlierRun([&] {
        Enter(JUNGLE_KING);
        servers.NextSpin(GivenKeys(SeriesWith({5, 10, 15})));
        Spin();
        WaitFor("the series", [] { return King()->isSlotRespin() && King()->respinCount() >= 2; }, 60);
    });

    Launch();
    ReturnToMachine();
    EXPECT_FALSE(King()->isSlotRespin()) << "the keys of an entry are shown as they are";
    EXPECT_TRUE(standin::jungle_king::StartsSeries(ShownKeys()));
    WaitUntilIdle();
    ExpectSettled();
    ShotOf("series_on_return");

    Play(GivenKeys(SeriesWith({9})));
    EXPECT_EQ(King()->respinCount(), King()->respinMaximum()) << "a player's spin starts one";
    ExpectSettled();
    ExpectMatchesArePaid();
}

// Tarzans that come together bring one respin between them, and the pay table promises no more than that.
TEST_F(JungleKingTour, TarzansThatComeTogetherBringOneRespinAsItsPayTableSays) {
    Enter(JUNGLE_KING);
    const Ref<SlotRespinTable> table = DB::Table().slotRespinInfo.value();
    for (std::vector<int>& weights : table->data.at(int(JUNGLE_KING)))
        weights = {0, 0, 100'000, 0, 0, 0, 0, 0, 0, 0};
    servers.NextSpin(GivenKeys(SeriesWith({4, 8, 13, 19})));
    Spin();
    WaitFor("the series", [] { return King()->isSlotRespin(); }, 30);
    WaitForTheSeriesToEnd();
    EXPECT_EQ(King()->respinMaximum(), 5) << "four Tarzans, two at each of two stops";
    EXPECT_EQ(Board().held().size(), 8u);
    ExpectReelsShowTheResult();
    WaitUntilIdle();
    ExpectSettled();

    ShootFirstPayTablePages("WINDOW_PayTable_ex/Bg/BtnNext");
    const std::string words = TextOf("WINDOW_PayTable_ex/.../Label_BonusDesc");
    EXPECT_THAT(words, testing::HasSubstr("TARZAN"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("brings one more respin"))) << "not one a Tarzan";
    EXPECT_THAT(words, testing::HasSubstr("a stop that brings any, one or more, adds one respin"));
}

TEST_F(JungleKingTour, ItsPayTableTellsOfTheRespins) {
    Enter(JUNGLE_KING);
    ShootFirstPayTablePages("WINDOW_PayTable_ex/Bg/BtnNext");
    EXPECT_THAT(TextOf("WINDOW_PayTable_ex/.../Label_BonusDesc"), testing::HasSubstr("TARZAN"));
    Tap("WINDOW_PayTable_ex/Bg/BtnNext");
    Wait(0.3);
    ShotOf("pay_table_3");
    EXPECT_EQ(WaitUntilShown("Page3_Grid")->childCount(), 20);
    Tap("WINDOW_PayTable_ex/Bg/BtnBack");
    WaitUntilGone("WINDOW_PayTable_ex");
}

// Keys too few, too many or unknown, in a series or not, are logged; the room pays and can be left.
TEST_F(JungleKingTour, ADamagedResultIsPaidAndTheRoomCanBeLeft) {
    Enter(JUNGLE_KING);
    const ResultDamage damages[] = {
        [](auto& result) { result.m_SymbolList = {1, 1, 1, 1, 2, 3}; },
        [](auto& result) { result.m_SymbolList.resize(4); },
        [](auto& result) {
            result.m_SymbolList = SeriesWith({5, 9});
            result.m_SymbolList.insert(result.m_SymbolList.end(), {1, 1, 1, 1, 1});
        },
        [](auto& result) {
            result.m_SymbolList = SeriesWith({6});
            result.m_SymbolList[10] = 200;
        },
        [](auto& result) { result.m_SymbolList.assign(20, 200); },
    };
    PlayDamagedSpins(damages);
}

// An entry that shows the last result skips the start, and the board is set up all the same.
TEST_F(JungleKingTour, TheBoardIsSetUpOnAnEntryThatShowsTheLastResult) {
    Enter(JUNGLE_KING);
    Play(WinOf(1));
    const SymbolKeys last = ShownKeys();
    LeaveMachine();
    servers.Edit<EnterSlotRoomAck>([last](EnterSlotRoomAck& reply) {
        reply.m_ResultSlotReel.m_SymbolList = last;
        reply.m_ResultSlotReel.m_iResultSlotWinMoney = "0";
    });
    EnterMachine(JUNGLE_KING);
    ASSERT_TRUE(Room()->_resultSlotReel) << "the entry brought the last result";
    EXPECT_EQ(ShownKeys(), last);
    EXPECT_EQ(std::ssize(Board().Objects("JungleKing_Tajan")), 20);
    EXPECT_GT(King()->sortStart(), 0);

    Play(GivenKeys(SeriesWith({7, 14})));
    EXPECT_EQ(King()->respinCount(), King()->respinMaximum());
    EXPECT_TRUE(Board().Objects("JungleKing_Tazan_ex").front()->activeSelf()) << "the whole first reel";
    ExpectSettled();
    ExpectMatchesArePaid();
}

}  // namespace
