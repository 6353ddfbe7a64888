/*
 * Exercises the jackpot strip, the win banners and the coin board directly, with no spin or server
 * reply behind them. The fixture loads the tables, packs and sounds and gives every grade an
 * amount at a fixed bet before a test opens a window. Callbacks made by Note append their word to
 * `notes`, so one string shows which of them ran, in what order and how often. The timing helpers
 * wait for a condition and return the seconds it took, which the tests compare with a tolerance.
 * The pick fixture adds the board's window and notes each time the room is hidden or shown.
 */
#include <map>

#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/features/jackpot/amount_in_words.h"
#include "slot/features/jackpot/coin_info.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "slot/features/jackpot/jackpot_manager.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/room/window_slot_ui.h"
#include "slot/room/window_slot_win.h"
#include "support/pictures.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using enum eJackPotGrade;

constexpr int kBet = 100'000;
constexpr std::string_view kJackpotWindowsSkip = "WINDOW_JACKPOT_2d/BtnSKIP";
// Parsed from text because the number is too large for a 64-bit integer.
const BigInteger kJackpotWindowsTwentyDigits = BigInteger::Parse("98765432109876543210");

// Also an Object, so that the fixture itself can be the owner of the actions made in Note.
class JackpotWindowTour : public UiTour, public Object {
public:
    JackpotWindowTour() {
        LoadRealTables();
        LoadPacks({"ui/windows/window_ui_slot", "ui/windows/window_slot_jacpot_win", "resources/common"});
        for (const char* pack : {"resources/sound/common", "resources/sound/slot/common"}) {
            LoadPacks({pack});
            SoundController::instance()->PreLoadAllAudioClipFromContentPack(pack);
        }
        // The bet is set before the amounts are worked out from it.
        helper->JackPotBettingMoneyChange(kBet);
        for (const eJackPotGrade grade : kJackpotGrades)
            helper->CalculationJackMoney(grade, 1000, kBet, false);
    }

    // The word is copied into the action, which runs long after this call. The space after each
    // word keeps entries apart, as in "hide show done ".
    Action<> Note(std::string word) {
        return {this, [this, word] { notes += word + " "; }};
    }
    double SecondsUntil(const std::function<bool()>& holds) {
        const double start = Clock::time();
        WaitFor("the timed step", holds, 90);
        return Clock::time() - start;
    }
    // Looks only at the latest note, so calls can be chained: waiting for "show" and then "done"
    // measures the second from the first. If the word is already last, the result is about zero.
    double SecondsUntilNote(const std::string& word) {
        return SecondsUntil([&] { return notes.ends_with(word + " "); });
    }

    // Members are set up before the constructor's body runs, which is why it can use `helper`
    // although it is declared down here.
    const Handle<JackpotHelper> helper = JackpotHelper::instance();
    std::string notes;
};

TEST_F(JackpotWindowTour, AmountsAreSpeltOut) {
    // At most four groups are spelt: the last amount has five, so its hundreds become "..". From
    // 10^15 on the groups have doubled letters; 10^92 is 100 times 10^90, which lies 25 groups
    // after "aa" and so is "zz". Zero has no words, which leaves " Chips" with its leading space.
    const std::pair<BigInteger, std::string> cases[] = {
        {1'234'567, "One Million Two Hundred Thirty Four Thousand Five Hundred Sixty Seven"},
        {1'000'005, "One Million Five"},
        {19'020, "Nineteen Thousand Twenty"},
        {110, "One Hundred Ten"},
        {0, ""},
        {BigInteger::Pow(10, 15), "One aa"},
        {BigInteger::Pow(10, 92), "One Hundred zz"},
        {BigInteger::Parse("777777777777777"),
         "Seven Hundred Seventy Seven Trillion Seven Hundred Seventy Seven Billion Seven Hundred Seventy "
         "Seven "
         "Million Seven Hundred Seventy Seven Thousand.."},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(ChangeCardinalNumber(amount), words + " Chips");
    // One group beyond "zz" there is no name left, so the amount is given in digits.
    EXPECT_TRUE(ChangeCardinalNumber(BigInteger::Pow(10, 93)).starts_with("1,000,000,"));
}

TEST(JackpotCoinFaces, LowDrawsFallThroughToTheNextGradeWithACoinLeft) {
    // Mega is the grade to win, so only it may reach three; the others run out after two. 35 gives
    // grade 1, 36 grade 2, and 99 and 86 both give 5. The next 99 is spent on the empty grade 5,
    // and the seven zeros then take the lowest grade with a coin left: 1, 2, 3, 3, 4, 4, 4. Twelve
    // numbers thus make eleven faces.
    CoinFaces faces(eJackPotGrade_Mega);
    // The second 99 finds no coin, and is drawn again.
    Random::Script({35, 36, 99, 86, 99, 0, 0, 0, 0, 0, 0, 0});
    std::string drawn;
    while (!faces.isDecided()) drawn += ToText(static_cast<int>(faces.GetCoinRandomIndex()));
    EXPECT_EQ(drawn, "12551233444");
}

TEST_F(JackpotWindowTour, TheStripSlidesThroughTheGradesAndAnnouncesEveryHit) {
    const auto hud = gui->RegistWindow<WINDOW_Slot_UI>("ui/windows/window_ui_slot", "WINDOW_GAMEUI",
                                                       WINDOW_KEY::slot_game_ui);
    gui->OpenWindow(WINDOW_KEY::slot_game_ui);
    // The closing MINI proves that the strip wraps round after the last grade.
    for (const char* grade : {"MINI", "MIDI", "MAXI", "MEGA", "VORIN", "MINI"})
        WaitFor(grade, [&] { return TextOf("Group1/Text_JackPot") == grade; }, 4);
    EXPECT_EQ(TextOf("Group2/Label_JackPot"), "350,000");

    const auto line = hud->node()->Get<UxLabel>("Slot_UI/JackPot/Notice/Panel_JackPot/Label_JackPot");
    const int width = line->node()->parent()->GetComponent<UxPanel>()->width();
    // Read afresh on each call, as the line moves; 0 is the position at which its left end starts
    // to leave the panel.
    const auto x = [&] { return line->node()->localPosition().x; };
    HIT_JACKPOT_INFO hit;
    hit.m_byJackpotType = 3;
    hit.m_szNickName = "Ann";
    hit.m_iJackpotMoney = "1500";
    hud->_jpManager->CLGSSlotJackPotBr(hit);
    // The hit empties the shown Maxi pot at once, back to ten bets, or 1,000,000 here.
    EXPECT_EQ(helper->GetCurrentJackpotMoney(eJackPotGrade_Maxi), kBet * 10);
    hit.m_szNickName = "Wilhelmina Wumm";
    // The long name and amount make this line wider than the panel, so it has to scroll where the
    // first could stand still.
    hit.m_iJackpotMoney = kJackpotWindowsTwentyDigits.ToString();
    hud->_jpManager->CLGSSlotJackPotBr(hit);

    WaitFor("the first hit", [&] { return line->processedText() == "Maxi Jackpot! Ann won 1,500 chips"; });
    // A line that fits is centred: 300 wide in a panel of 400, it starts at 50.
    EXPECT_EQ(x(), (width - line->width()) / 2);
    Shot("jackpot_strip");
    EXPECT_NEAR(SecondsUntil([&] { return line->width() > width; }), 1.5, 0.05);
    // The long line rests about two seconds before it moves left.
    EXPECT_NEAR(SecondsUntil([&] { return x() < 0; }), 2, 0.05);
    // Scrolling goes on until the right end is 5 inside the panel. A line of 600 in a panel of 400
    // stops at about -205.
    WaitFor("the line's end", [&] { return x() + line->width() <= width - 5; });

    // A bonus game may hide the whole bar.
    hud->node()->SetActive(false);
    hud->node()->SetActive(true);
    // Switching the bar back on starts from the first hit, recognised by its line being narrower
    // than the panel.
    WaitFor("the hits over again", [&] { return line->width() < width; });
}

TEST_F(JackpotWindowTour, ABannerCountsUpAboveTheRoomAndEndsOnce) {
    gui->RegistWindow<WINDOW_Slot_Win>("ui/windows/window_slot_win", "WINDOW_Slot_Win_n",
                                       WINDOW_KEY::slot_win);
    const auto banners = gui->RegistWindow<WINDOW_Slot_Jackpot_Win>(
        "ui/windows/window_slot_jacpot_win", "WINDOW_JackpotWIN", WINDOW_KEY::slot_jackpot_win);
    // `kind` walks through the animation types in the same order as the node names. The first
    // plays without a callback, so a null one has to be accepted and "Mini" is missing from the
    // notes at the end.
    for (int kind = 0; const std::string name : {"Mini", "Minor", "Major", "Grand"}) {
        banners->Play(JACKPOT_WIN_ANIMATION_TYPE{kind}, 7'500'000, 0, kind == 0 ? nullptr : Note(name));
        EXPECT_EQ(banners->currDepth(), gui->GetFinalDepth() - GUIController::AddDepth);
        WaitFor("the amount", [&] { return TextOf(name + "/Image/amount_back/Money") == "7,500,000"; });
        Shot("jackpot_banner_" + name);
        // Counted from the moment the full amount stands there, not from Play.
        EXPECT_NEAR(SecondsUntil([&] { return !banners->isPlaying; }), 1.5, 0.1);
        EXPECT_FALSE(IsShown("WINDOW_JackpotWIN/" + name));
        ++kind;
    }
    EXPECT_EQ(notes, "Minor Major Grand ");
}

class JackpotPickTour : public JackpotWindowTour {
public:
    JackpotPickTour() {
        // The cheque shows the tag as plain text and cuts the name to ten characters and two dots:
        // "[b]Wilhelm..".
        DB::Account().nickname.set_value("[b]Wilhelmina");
        // With 2 the hand holding the large cheque is the female one.
        DB::Account().gender.set_value(2);
        window = WINDOW_Slot_Jackpot::Register();
        window->hideSlotAndUI.Add(Note("hide"));
        window->showSlotAndUI.Add(Note("show"));
    }

    // How many coins show each face, from closed to Vorin.
    std::string Faces() const {
        // Six counts, closed coins first, that add up to 15: one open Mini coin reads "14 1 0 0 0
        // 0 ". The text ends in a space, which comparisons must include.
        ByGrade<int> counts;
        for (const auto& coin : window->node()->GetComponentsInChildren<COININFO>())
            ++counts[coin->openGrade()];
        std::string text;
        for (const int count : counts.values) text += ToText(count) + " ";
        return text;
    }
    void WaitForBoard() {
        WaitUntilShown("JackPotCoin_14");
        Wait(0.6);
    }
    void TapCoin(int number) { Tap(Format("JackPotCoin_{0}/Button", number)); }
    // Taps after the third match count for nothing.
    void PickAll() {
        for (int number = 0; number < 11; ++number) TapCoin(number);
    }

    Handle<WINDOW_Slot_Jackpot> window;
};

TEST_F(JackpotPickTour, ASmallWinGoesFromTheIntroToTheChequeAndBack) {
    window->JackPotBonusGameStart(eJackPotGrade_Midi, Note("done"), 1'234'567);
    // A start while another is running is dropped with its callback: the amount stays 1,234,567
    // and "again" is never noted.
    window->JackPotBonusGameStart(eJackPotGrade_Vorin, Note("again"), 5);
    Wait(2);
    Shot("jackpot_intro");
    WaitUntilShown("JackPotCoin_0");
    // Tapped before the whole board is out, so it must not open; all 15 coins are still closed
    // below.
    TapCoin(0);
    WaitForBoard();
    Shot("jackpot_board");
    EXPECT_EQ(Faces(), "15 0 0 0 0 0 ");
    EXPECT_EQ(TextOf("MidiJackpot/Label_JackPot"), "1,234,567");
    EXPECT_EQ(TextOf("MiniJackpot/Label_JackPot"), "550,000");
    Tap("Nalia_Info/.../btn_skip");
    EXPECT_FALSE(IsShown("nalia_p"));

    PickAll();
    // After the third match the remaining coins turn over by themselves, and each of the five
    // grades turns out to have three.
    WaitFor("the rest of the board", [&] { return Faces() == "0 3 3 3 3 3 "; });
    Wait(1);
    Shot("jackpot_revealed");
    WaitUntilShown("text_01");
    EXPECT_EQ(TextOf("text_01/jackpot_num"), "1,234,567");
    EXPECT_EQ(TextOf("text_01/User_id"), "Pay to the order of [b]Wilhelm..");
    Wait(2);
    Shot("jackpot_cheque_small");
    EXPECT_NEAR(SecondsUntilNote("show"), 4, 0.1);
    WaitUntilGone("WINDOW_JACKPOT_2d");
    EXPECT_EQ(notes, "hide show done ");
    EXPECT_FALSE(window->m_isJackPotShow);
    // The finished win is also handed on as a notice, with its amount in plain digits.
    EXPECT_EQ(helper->GetJackPotBrInfoForNotice()->m_iJackpotMoney, "1234567");
}

TEST_F(JackpotPickTour, GrandWinsAreCelebratedOnTopAndSkippedOnlyAfterwards) {
    for (const auto& [grade, scene] :
         std::map<eJackPotGrade, std::string>{{eJackPotGrade_Maxi, "MaxiJackpotWin"},
                                              {eJackPotGrade_Mega, "MegaJackpot"},
                                              {eJackPotGrade_Vorin, "VorinJackpotWin"}}) {
        // The same window plays all three grades, so the notes of the one before have to go.
        notes.clear();
        window->JackPotBonusGameStart(grade, Note("done"), kJackpotWindowsTwentyDigits);
        WaitUntilShown("txt_jack");
        Tap(kJackpotWindowsSkip);
        EXPECT_LT(SecondsUntilNote("hide"), 1);
        WaitForBoard();
        PickAll();

        WaitUntilShown("WINDOW_Slot_Win_n/" + scene);
        EXPECT_GT(gui->GetWindow(WINDOW_KEY::slot_win)->currDepth(), window->currDepth());
        // Called directly, as the celebration lies above this window. It must have no effect:
        // after the wait the notes still hold only "hide".
        window->OnClickSkip();
        Wait(4);
        Shot("jackpot_" + scene);
        WaitUntilShown("text_02");
        EXPECT_EQ(notes, "hide ");
        EXPECT_TRUE(IsShown("hand_box/Female") && !IsShown("hand_box/Male"));
        Wait(2);
        Shot("jackpot_cheque_grand");

        Tap(kJackpotWindowsSkip);
        // A second skip right behind the first must neither shorten the closing nor complete it
        // twice.
        window->OnClickSkip();
        EXPECT_NEAR(SecondsUntilNote("show"), 1.3, 0.1);
        EXPECT_NEAR(SecondsUntilNote("done"), 1.5, 0.1);
        // Leaves time for a late second completion to show up in the notes.
        Wait(15);
        EXPECT_EQ(notes, "hide show done ");
    }
}

TEST_F(JackpotPickTour, LeftAloneItCountsDownAndPicksByItself) {
    DB::Game().isSlotAutoSpin.set_value(true);
    window->JackPotBonusGameStart(eJackPotGrade_Vorin, Note("done"), 500);
    WaitUntilShown("JackPotCoin_14");
    EXPECT_NEAR(SecondsUntil([] { return IsShown("WINDOW_CountDown"); }), 19.15, 0.4);
    Wait(2);
    Shot("jackpot_count_down");
    TapCoin(4);
    EXPECT_FALSE(IsShown("WINDOW_CountDown"));
    // The tap opened one coin and closed the countdown, so 14 are closed. The next one opens with
    // no further tap, after a fresh and longer wait.
    EXPECT_NEAR(SecondsUntil([&] { return !Faces().starts_with("14 "); }), 31.5, 1);
    // Once the board picks by itself, the coins no longer take taps.
    EXPECT_FALSE(CanTap("JackPotCoin_0/Button"));
    SecondsUntilNote("done");
    EXPECT_EQ(notes, "hide show done ");
    EXPECT_FALSE(gui->GetWindow(WINDOW_KEY::block));
}

TEST_F(JackpotPickTour, AResumedPickIgnoresTheSkipAndTapsOnCoins) {
    window->AbnormalTerminationConnect(eJackPotGrade_Mini, Note("done"), 500);
    // Checked without a wait, so the first coin has to be open by the time the call returns.
    EXPECT_TRUE(Faces().starts_with("14 "));
    window->OnClickSkip();
    // Neither the skip nor a tap on every coin may disturb the resumed board, which runs to its
    // end alone.
    for (int number = 0; number < 15; ++number) TapCoin(number);
    WaitFor("the whole board", [&] { return Faces() == "0 3 3 3 3 3 "; });
    SecondsUntilNote("done");
    EXPECT_EQ(notes, "hide show done ");
}

TEST_F(JackpotPickTour, AnUnknownGradeCompletesAtOnce) {
    // Neither value is one of the five grades. The notes are read with no wait, so both callbacks
    // have to run inside the calls, and the missing "hide" shows that the room was left alone.
    window->JackPotBonusGameStart(eJackPotGrade_None, Note("none"), 500);
    window->AbnormalTerminationConnect(eJackPotGrade{6}, Note("six"), 500);
    EXPECT_EQ(notes, "none six ");
    EXPECT_FALSE(window->isActive());
}

}  // namespace
