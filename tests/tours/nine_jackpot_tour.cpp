#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "net/game/slot.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "slot/engine/slot_tables.h"
#include "standin/slot/nine_jackpot.h"
#include "support/machine_tour.h"
#include "ui/gui_controller.h"

namespace {

using enum SLOT_GAME_ID;
using standin::nine_jackpot::kBucks;
using standin::nine_jackpot::kBucksWild;

constexpr std::string_view kNineJackpotPanel = "WINDOW_NineJackpot/Anchor/Root/GuidePanel/Any98765";
constexpr std::string_view kNineJackpotBanner = "WINDOW_Slot_NineJackpotpop/GoldBonus_{0}";
constexpr std::string_view kPayTable = "WINDOW_NineJackpot_PayTable";
// Indexed by bucks - 5, so five bucks pay 10 bets and nine pay 1000. Counts outside 5 to 9 would
// read past the array.
constexpr int kNineJackpotScales[] = {10, 25, 50, 100, 1000};

class NineJackpotTour : public MachineTour {
protected:
    std::string Jackpot(int bucks) {
        return TextOf(Format("{0}/Lable_any98765/Label_{1}", kNineJackpotPanel, bucks));
    }
    // For a bet of 100 and seven bucks: index 2, scale 50, hence "5,000". The bucks must lie
    // between 5 and 9.
    static std::string AmountOf(const BigInteger& bet, int bucks) {
        return Utils::GetMoneyCommaString(bet * kNineJackpotScales[bucks - 5]);
    }
    // What three of each symbol pay on a line, as the machine pays them, is written on the page.
    static void ExpectEveryLinePayListed(const std::string& page) {
        // Each run of digits on the page counts as one number, so a pay written as "1,500" would
        // be taken as 1 and 500. This suits pays written without separators.
        std::set<int> written;
        const std::regex number("[0-9]+");
        for (std::sregex_iterator it(page.begin(), page.end(), number), end; it != end; ++it)
            written.insert(std::stoi(it->str()));
        for (const Ref<PayInfo>& row : Machine()->GetPayInfos()) {
            // Index 2 holds the pay for three in a row, and at() throws if a row is shorter.
            // Symbols that pay nothing for three are passed over, as the page need not list a
            // zero.
            const int three = row->multiples.at(2);
            if (three > 0)
                EXPECT_TRUE(written.contains(three)) << "key " << int{row->key} << " pays " << three;
        }
    }
};

TEST_F(NineJackpotTour, TheJackpotsFollowTheBetOverASecond) {
    Enter(NINE_JACKPOT);
    const BigInteger first = Bet();
    for (int bucks = 5; bucks <= 9; ++bucks) EXPECT_EQ(Jackpot(bucks), AmountOf(first, bucks)) << bucks;
    ShotOf("entered");

    Tap(kBetDown);
    const BigInteger second = Bet();
    // With equal bets there would be no value strictly between the two, and the halfway checks
    // below could not hold.
    ASSERT_NE(second, first);
    Wait(0.5);
    std::string digits = Jackpot(5);
    // The label is written with thousands separators, which are taken out before parsing.
    std::erase(digits, ',');
    const BigInteger midway = BigInteger::Parse(digits);
    // The 10 is the scale of five bucks. Taking the smaller and larger bet keeps the check
    // independent of direction: going from 200 to 100, the label must be strictly between 1,000
    // and 2,000.
    EXPECT_GT(midway, std::min(first, second) * 10);
    EXPECT_LT(midway, std::max(first, second) * 10);
    // Together with the half second above this makes 1.2 seconds since the tap, just past the
    // second that the roll takes.
    Wait(0.7);
    for (int bucks = 5; bucks <= 9; ++bucks) EXPECT_EQ(Jackpot(bucks), AmountOf(second, bucks)) << bucks;
}

// Keys reel by reel, each from the top.
TEST_F(NineJackpotTour, FiveBucksAndMoreWinTheirJackpotWithItsBanner) {
    Enter(NINE_JACKPOT);
    // In the first case four bucks and one wild make five, so the wild has to count as one. In the
    // second all nine cells are bucks, for the highest jackpot.
    const struct {
        standin::Keys keys;
        int bucks;
    } cases[] = {
        {{kBucks, 1, kBucks, 2, kBucks, 3, kBucks, kBucksWild, 4}, 5},
        {standin::Keys(9, kBucks), 9},
    };
    for (const auto& [keys, bucks] : cases) {
        servers.NextSpin(GivenKeys(keys));
        // This edit changes nothing. It uses the hook to check the server's own win, line pays
        // plus jackpot, before the room sees it. The lambda refers to variables of this pass, so
        // the reply has to arrive within it.
        servers.Edit<SpinReelAck>([&](SpinReelAck& reply) {
            // Multiplied before it is divided, as these are whole numbers: with a bet of 100, a
            // pay of 50 and a unit of 100 the result is 50, while dividing first would give 0.
            const BigInteger lines = Bet() *
                                     Rules(NINE_JACKPOT).Judge(reply.m_ResultSlotReel.m_SymbolList).runPay /
                                     Rules(NINE_JACKPOT).payUnit;
            EXPECT_EQ(BigInteger::Parse(reply.m_ResultSlotReel.m_iResultSlotWinMoney),
                      lines + Bet() * kNineJackpotScales[bucks - 5]);
        });
        // Taken before the spin, which charges the bet. The final balance is then this value, less
        // the bet, plus the win.
        const BigInteger before = ShownBalance();
        Spin();
        WaitUntilShown(Format(kNineJackpotBanner, bucks), 40);
        EXPECT_TRUE(IsShown(Format("{0}/line_fx_{1}", kNineJackpotPanel, bucks))) << "its jackpot lights";
        Wait(1);
        ShotOf(Format("bucks_{0}", bucks));
        // The amount is compared only after the banner's full running time; the picture above is
        // taken one second in.
        Wait(BucksWinWindow::WIN_DURATION_TIME);
        // The banner shows the whole win of the spin, line pays included, not the jackpot alone.
        EXPECT_EQ(
            TextOf(Format("{0}/Image/amount_back/Money", Format(kNineJackpotBanner, bucks))),
            Utils::Get_LongMoneyString(BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney)));
        WaitUntilIdle();
        ExpectSettled();
        ExpectMatchesArePaid();
        EXPECT_EQ(ShownBalance(),
                  before - Bet() + BigInteger::Parse(Room()->_resultSlotReel->m_iResultSlotWinMoney));
        // The light may outlast the settled spin, so its end is waited for instead of checked at
        // once.
        WaitUntilGone(Format("{0}/line_fx_{1}", kNineJackpotPanel, bucks), 10);
    }
}

// More bucks than cells, as a damaged result may bring, light the last jackpot; too few keys light none. The
// room pays the server's win either way and can be left.
TEST_F(NineJackpotTour, ADamagedResultLightsTheLastJackpotAtMostAndPays) {
    Enter(NINE_JACKPOT);
    // Twelve bucks in place of nine cells: the count has to be held at nine, as there is no
    // jackpot for twelve. Only the symbols are changed, so the win in the reply stays what the
    // server credited.
    servers.Edit<SpinReelAck>(
        [](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolList.assign(12, kBucks); });
    Spin();
    WaitUntilShown(Format("{0}/line_fx_9", kNineJackpotPanel), 40);
    WaitUntilIdle();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    // Four keys can't reach the five bucks of the smallest jackpot, and they leave most cells of
    // the reels without a key.
    servers.Edit<SpinReelAck>([](SpinReelAck& reply) { reply.m_ResultSlotReel.m_SymbolList.resize(4); });
    Play(WinOf(2));
    EXPECT_EQ(ShownBalance(), servers.Balance());
    LeaveMachine();
    // After leaving, the account in the model is compared too, not just the balance drawn in the
    // room.
    EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
}

TEST_F(NineJackpotTour, EachSpinPlaysTheNextOfSevenClipsAndNoMusic) {
    Enter(NINE_JACKPOT);
    // This spin uses up the first clip, which is why the list below starts at 2. After the seventh
    // the order starts over: 7, 1, 2.
    Play(Loss());
    std::vector<bool> heard;
    for (const int clip : {2, 3, 4, 5, 6, 7, 1, 2}) {
        servers.NextSpin(Loss());
        Spin();
        // Asked right after the spin starts, because the clip may have ended by the time the room
        // is idle.
        heard.push_back(
            SoundController::instance()->isSFXPlaying(Format("B_Slot_VodeVorazezu_spinbgm{0}", clip)));
        WaitUntilIdle();
    }
    EXPECT_THAT(heard, testing::Each(true));
    EXPECT_FALSE(SoundController::instance()->isSFXPlaying(Machine()->slotBgm._main));
}

TEST_F(NineJackpotTour, FreeSpinsShowTheirBackgroundAndTheirClips) {
    Enter(NINE_JACKPOT);
    servers.NextSpin(FreeSpins());
    // Queued before the triggering spin, because the free spins follow it without another tap and
    // each takes the next result.
    QueueSpins(Rules(NINE_JACKPOT).freeSpinCount, WinOf(1));
    Spin();
    // Stops while the free spins are still running; once the room is idle, the flag and the
    // background are gone again.
    WaitForWinOfSpin(2);
    EXPECT_TRUE(Machine()->isFreeSpin());
    EXPECT_TRUE(IsShown("WINDOW_NineJackpot_Background/Background_Free"));
    ShotOf("free_spin");
    {
        SCOPED_TRACE("free");
        ExpectReelsShowTheResult();
    }
    WaitUntilIdle();
    EXPECT_FALSE(Machine()->isFreeSpin());
    EXPECT_FALSE(IsShown("WINDOW_NineJackpot_Background/Background_Free"));
    {
        SCOPED_TRACE("after free spins");
        ExpectSettled();
    }
    // The next result is a WinOf(1) like the free ones. Comparing its keys with these shows that
    // the reels really turned and did not keep the last free result.
    const SymbolKeys lastFree = ShownKeys();
    Play(WinOf(1));
    if (ShownKeys() == lastFree) ADD_FAILURE() << "the reels did not turn";
    ExpectSettled();
    Play(WinOf(1));
    ExpectSettled();
}

TEST_F(NineJackpotTour, ItsPayTableOpensOnItsFirstPageAndTurnsUpToItsFourth) {
    Enter(NINE_JACKPOT);
    // The first round leaves by the back key, the second by the page's button. The second also
    // proves that the table opens on page 1 again, although it was closed on page 3.
    for (int round = 0; round < 2; ++round) {
        Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
        Wait(0.6);
        const std::string bg = Format("{0}/Bg", kPayTable);
        EXPECT_TRUE(IsShown(bg + "/Page1"));
        EXPECT_FALSE(CanTap(bg + "/BtnPrev"));
        EXPECT_THAT(TextOf(bg + "/Page1/.../label_description"), testing::HasSubstr("five or more"));
        if (round == 0) ShotOf("pay_table_1");
        for (const int page : {2, 3, 4}) {
            Tap(bg + "/BtnNext");
            EXPECT_TRUE(IsShown(Format("{0}/Page{1}", bg, page)));
            EXPECT_FALSE(IsShown(Format("{0}/Page{1}", bg, page - 1)));
            if (page == 2 && round == 0) ExpectEveryLinePayListed(TextOf(bg + "/Page2/.../Text"));
        }
        EXPECT_FALSE(CanTap(bg + "/BtnNext")) << "there is no fifth";
        // One step back from the fourth page, so the checks that follow read the third.
        Tap(bg + "/BtnPrev");
        EXPECT_THAT(TextOf(bg + "/Page3/.../Label_gamerules_P"), testing::HasSubstr("malfunction"));
        EXPECT_THAT(TextOf(bg + "/Page3/.../Label_Scatter_P"), testing::HasSubstr("SCATTERS"));
        // The scatter that the page speaks of, as the reels draw it.
        const SymbolInfos symbols = SlotTables::Symbols(uint8_t(NINE_JACKPOT));
        // Compared by sprite name with the machine's own symbol table, so the page fails here if
        // its picture and the reels' scatter drift apart.
        EXPECT_EQ(FindShown(bg + "/Page3/Picture")->GetComponent<Ux2DSprite>()->sprite2D()->name,
                  symbols.at(Machine()->SCATTER())->blueprintName);
        if (round == 0) {
            ShotOf("pay_table_3");
            PressBack();
        } else {
            Tap(bg + "/BtnBack");
        }
        WaitUntilGone(kPayTable);
    }
}

}  // namespace
