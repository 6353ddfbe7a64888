/*
 * Plays a picking bonus in which thirteen gifts on a tree hide coins and ghosts. Coins climb a
 * ladder of eight rungs, and the game ends on the eighth coin or the third ghost. The tests start
 * a result, wait for the panel, then either tap gifts or let the time run out, and compare the
 * ladder with the server's win. Gifts live in the background window and the ladder in the bonus
 * window, so both must be open.
 */
#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "model/db/game.h"
#include "platform/widgets/ux_widget.h"
#include "slot/room/window_slot_background.h"
#include "support/blueprints.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kPack = "slot/christmasgifts/blueprints";
constexpr std::string_view kTree = "ChristmasBackground/SlotChristmasGifts_bonus";
constexpr std::string_view kPanel = "WINDOW_SlotChristmasGifts_Bonusgame";
constexpr std::string_view kLadder = "WINDOW_SlotChristmasGifts_Bonusgame/Right_ui/RewardPanel";
// Multiples of the bet by number of coins: entry 0 is for one coin, entry 7 for eight.
constexpr int kRates[] = {3, 5, 10, 15, 30, 50, 75, 100};

class GiftTour : public BonusStage {
protected:
    GiftTour() {
        LoadPacks({std::string(kPack)});
        FindShown("UI Root/Backdrop")->SetActive(false);  // which would hide what lies behind the windows
        // The machine's background, which holds the tree.
        const Handle<Node> background =
            FixtureBlueprint(
                R"(<Window name="ChristmasBackground"><Sprite name="Background" sprite="white" size="1280 720" color="#2a1060"/></Window>)")
                ->InstantiateInactive();
        // The instances are renamed so that paths such as kTree find them, whatever name
        // instantiating gave them.
        for (const std::string_view part : {"Background_Bonusgame", "SlotChristmasGifts_bonus"})
            ContentPackManager::LoadAsset<Blueprint>(kPack, part)->Instantiate(background)->name = part;
        gui->RegistWindow2<WINDOW_Slot_Background>(background, WINDOW_KEY::slot_background);
        gui->OpenWindow(WINDOW_KEY::slot_background);
        Enter(SLOT_GAME_ID::CHRISTMAS_GIFTS, {std::string(kPack)}, "resources/sound/slot/christmasgifts");
    }

    // Each pair is an entry's type and value. Type 1 carries the number of coins, and no check is
    // made here, so damaged results can be built too.
    static Ref<RESULT_SLOT_BONUS> Rewards(std::vector<std::pair<int, int>> entries, BigInteger win = 0) {
        auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = win.ToString();
        for (const auto& [type, value] : entries) {
            auto& entry = result->m_BonusResultList.emplace_back();
            entry.m_byType = static_cast<uint8_t>(type);
            entry.m_nValue = value;
        }
        return result;
    }

    // Builds a consistent result for 0 to 8 coins: 5 coins win bet * 30, and 0 coins win nothing.
    // A greater number would read past kRates, so such cases use the list overload.
    Ref<RESULT_SLOT_BONUS> Rewards(int rewards) {
        return Rewards({{1, rewards}}, rewards ? bet * kRates[rewards - 1] : 0);
    }

    // Puts 1 to upTo into the path and counts the nodes shown; with {0:000}, 2 becomes 002.
    static int Count(std::string_view format, int upTo) {
        int shown = 0;
        for (int n = 1; n <= upTo; ++n) shown += IsShown(Format(format, n)) ? 1 : 0;
        return shown;
    }
    static int Ghosts() {
        return Count("WINDOW_SlotChristmasGifts_Bonusgame/Left_ui/Ghost/Ghost{0:000}/GhostOn", 3);
    }
    static int Rungs() {
        return Count("WINDOW_SlotChristmasGifts_Bonusgame/.../GetCoinEffect{0:000}/Hit", 8);
    }
    static int Gifts() { return Count("ChristmasBackground/SlotChristmasGifts_bonus/sel_{0:00}", 13); }

    // The cover marks the top rung reached: those below have faded it out.
    static bool IsCovered(int n) {
        const Handle<Node> cover =
            FindShown(Format("{0}/GetCoinEffect{1:000}/Cover/RewardLineCover", kLadder, n));
        // A missing or hidden cover counts as faded, and so does one that is at most half opaque.
        return cover && cover->GetComponent<UxWidget>()->alpha() > 0.5f;
    }

    // The ladder ends on the server's win, and the game on the third ghost or the eighth coin.
    void ExpectLadder(int rewards, const BigInteger& win) {
        EXPECT_EQ(Rungs(), rewards);
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(IsCovered(n), n == rewards) << n;
        if (rewards > 0)
            EXPECT_EQ(TextOf(Format("{0}/GetCoinEffect{1:000}/Hit/Num", kLadder, rewards)),
                      Utils::Get_LongMoneyString(win, false, false));
        else
            EXPECT_EQ(win, 0);
        // With eight coins the number of ghosts is open, so this line demands something only of
        // shorter ladders, which must end on three ghosts. The next line limits the open case to
        // two.
        EXPECT_EQ(Ghosts(), rewards == 8 ? Ghosts() : 3);
        EXPECT_LE(Ghosts(), rewards == 8 ? 2 : 3);
        // Five coins and three ghosts leave 5 of the 13 gifts; eight coins and two ghosts leave 3.
        EXPECT_EQ(Gifts(), 13 - (rewards == 8 ? 8 + Ghosts() : rewards + 3)) << "the gifts not opened close";
    }

    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false, std::string_view shot = {}) {
        // Reads the first entry, so the result passed in must have its coins there.
        const int rewards = result->m_BonusResultList.at(0).m_nValue;
        Start(result, 0, isSkip);
        Wait(0.5);
        EXPECT_EQ(IsShown("WINDOW_SlotChristmasGifts_tree"), !isSkip);
        if (!shot.empty()) Shot(Format("{0}_opening", shot));
        WaitUntilShown(kPanel, 5);
        // A resumed game goes without the opening tree and these waits. In a fresh one the
        // countdown must be silent after 2 s and heard by 52 s, still with no gift opened.
        if (!isSkip) {
            Wait(2);
            if (!shot.empty()) Shot(Format("{0}_waiting", shot));
            EXPECT_EQ(countDowns, 0);
            Wait(50);
            EXPECT_GT(countDowns, 0) << "ten seconds are left";
            EXPECT_EQ(Rungs() + Ghosts(), 0) << "nothing is picked before the time is up";
        }
        WaitFor("the last pick", [this] { return HasEnded(); }, 30);
        if (!shot.empty()) Shot(Format("{0}_end", shot));
        ExpectLadder(rewards, BonusRules::WinOf(*result));
        WaitForEnd(5);
        ExpectSettled();
    }

    void TapGift(int n) { Tap(Format("{0}/sel_{1:00}", kTree, n)); }
};

TEST_F(GiftTour, UntouchedTheGiftsOpenThemselvesAndTheLadderEndsOnTheServersWin) {
    PlayUntouched(Draw(), false, "gifts");
    PlayUntouched(Draw());
    Reenter();
    PlayUntouched(Rewards(5), true);
}

TEST_F(GiftTour, TouchedTheGameEndsOnTheEighthCoin) {
    Start(Rewards(8));
    WaitUntilShown(kPanel, 5);
    Wait(1.5);
    int picks = 0;
    // Gifts are tapped in order until the eighth rung lights, which can come before the game
    // reports its end.
    for (int n = 1; n <= 13 && !HasEnded(); ++n) {
        TapGift(n);
        ++picks;
        EXPECT_FALSE(IsShown(Format("{0}/sel_{1:00}", kTree, n)));
        // The short wait after the second pick catches it in flight for the picture, and the third
        // tap follows sooner than usual.
        Wait(n == 2 ? 0.25 : 1.2);
        if (n == 2) Shot("gifts_flying");
        if (Rungs() == 8) break;
    }
    EXPECT_EQ(picks, 8 + Ghosts()) << "ten picks at most, ending on the eighth coin";
    EXPECT_LE(picks, 10);
    Shot("gifts_all_coins");
    WaitFor("the end", [this] { return HasEnded(); }, 5);
    ExpectLadder(8, bet * 100);
    WaitForEnd(5);
    ExpectSettled();
}

TEST_F(GiftTour, ATouchResetsTheCountdownAndThreeGhostsEndAGameOfNoCoins) {
    DB::Game().isSlotAutoSpin.Set(true, true);
    // Coins are found by the entry's type, not its place: taking the first entry would give 9.
    Start(Rewards({{0, 9}, {1, 0}}));  // the rewards come second
    WaitUntilShown(kPanel, 5);
    // After 22 of the 30 seconds the countdown must have been heard.
    Wait(1 + 21);
    EXPECT_GT(countDowns, 0) << "thirty seconds under automatic spins";
    TapGift(7);
    // The two waits come to 47 s, more than the limit of 30. One ghost, and no more, shows that
    // the tap started the time anew.
    Wait(25);
    EXPECT_EQ(Ghosts(), 1);
    // Two taps with no wait between them must both count.
    TapGift(1);
    TapGift(13);
    Wait(1.5);
    EXPECT_EQ(Ghosts(), 3);
    EXPECT_EQ(Rungs(), 0);
    WaitFor("the end", [this] { return HasEnded(); }, 5);
    WaitForEnd(5);
    ExpectSettled();
    DB::Game().isSlotAutoSpin.Set(false, true);
}

TEST_F(GiftTour, ADamagedResultEndsTheRunAtOnce) {
    // A list of one or two entries is accepted, if one of them gives 0 to 8 coins. The empty list
    // names its type because a bare {} would choose the int overload and make a valid game without
    // coins.
    for (const auto& [result, logged] : {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
                                         {Rewards(std::vector<std::pair<int, int>>{}), "Count is 0"},
                                         {Rewards({{1, 1}, {1, 2}, {1, 3}}), "Count is 3"},
                                         {Rewards({{0, 1}, {2, 2}}), "The result has no entry of rewards"},
                                         {Rewards({{1, 9}}), "9 rewards are not on the ladder"},
                                         {Rewards({{1, -1}}), "-1 rewards are not on the ladder"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        EXPECT_FALSE(IsShown(kPanel));
        ExpectSettled();
    }
}

}  // namespace
