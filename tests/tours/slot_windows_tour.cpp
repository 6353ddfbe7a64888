/*
 * Walks the slot machine's windows through their visible behaviour, using taps, long presses,
 * direct calls and timed waits, then checks node text, visibility and raised callbacks and takes
 * pictures. The base fixture loads the tables and sounds, registers a window from its content pack
 * under a key, and keeps a running string of words that callbacks append to. Two derived fixtures
 * hold the window their tests share, while the remaining tests register their own. A window has to
 * be registered before it is opened by key. Counters and timers move on as the tests wait or run
 * frames, so the order and length of the waits are part of each check.
 */
#include "avatar/character_renderer.h"
#include "framework/sound/sound_controller.h"
#include "model/db.h"
#include "model/db/account.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/render/sprite.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/bonus_game_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_count_down.h"
#include "slot/room/window_slot_bonus_game.h"
#include "slot/room/window_slot_bonus_result.h"
#include "slot/room/window_slot_game.h"
#include "slot/room/window_slot_ui.h"
#include "slot/room/window_slot_win.h"
#include "slot/room/window_social_free_spin.h"
#include "support/blueprints.h"
#include "support/pictures.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using Spin = WINDOW_Slot_UI::SPIN_BUTTON_TYPE;
using Bet = WINDOW_Slot_UI::BET_BUTTON_TYPE;
using Win = WINDOW_Slot_UI::WIN_TYPE;
using enum WIN_ANIMATION_TYPE;

// Larger than the biggest unsigned 64-bit value, 18446744073709551615, so it has to be parsed from
// text and cannot be written as an integer literal.
const BigInteger kSlotWindowsTwentyDigits = BigInteger::Parse("98765432109876543210");

// Common ground for the window tests. Its constructor finishes before any member of a derived
// fixture is initialised, so tables and sounds are in place when a derived fixture calls Make in a
// member initialiser.
class SlotWindowTour : public UiTour, public Object {
public:
    SlotWindowTour() {
        LoadRealTables();
        for (const char* pack : {"resources/sound/common", "resources/sound/slot/common"}) {
            LoadPacks({pack});
            SoundController::instance()->PreLoadAllAudioClipFromContentPack(pack);
        }
    }

    // Loads the pack before registering, because the window's asset is looked up in that pack by
    // name. The key given here is the one later passed to OpenWindow and CloseWindow.
    template <class Window>
    Handle<Window> Make(const std::string& pack, std::string_view asset, WINDOW_KEY key) {
        LoadPacks({pack});
        return gui->RegistWindow<Window>(pack, asset, key);
    }

    // Builds a callback that appends the word and a space, which is why expected strings end in a
    // space. The word is captured by value because the callback outlives this call.
    Action<> Note(std::string word) {
        return {this, [this, word] { notes += word + " "; }};
    }
    // Returns the words gathered so far and empties the string, so each check covers what was
    // raised since the previous one. Reading notes directly leaves them in place.
    std::string TakeNotes() { return std::exchange(notes, ""); }

    std::string notes;
};

class SlotHudTour : public SlotWindowTour {
public:
    // The hud member is already registered when this body runs, so the window can be opened by its
    // key first and configured afterwards.
    SlotHudTour() {
        gui->OpenWindow(WINDOW_KEY::slot_game_ui);
        // Together with the 243 below this makes the pay table button read "243 WAYS".
        hud->ChangePayTableLineView(true);
        hud->SetPayTableLines(243);
        hud->SetSlotSpeed(2);
        hud->updateBet(25'000);
        hud->onClickSpin.Add(Note("spin"));
        hud->onClickBetUp.Add(Note("up"));
        hud->onClickBetDown.Add(Note("down"));
    }

    // Returns the raw text, colour code included, so checks can tell an ordinary win from a free
    // spin total by its prefix.
    std::string WinText() { return hud->node()->Get<UxLabel>("Slot_UI/Win/Label")->text(); }

    Handle<WINDOW_Slot_UI> hud =
        Make<WINDOW_Slot_UI>("ui/windows/window_ui_slot", "WINDOW_GAMEUI", WINDOW_KEY::slot_game_ui);
};

TEST_F(SlotHudTour, PressesAreRaisedUntilTheControlsAreLocked) {
    hud->onClickSpeed.Add(Note("speed"));
    hud->onClickPayTable.Add(Note("pays"));
    hud->SetLastWinScore(0, false, true);
    EXPECT_EQ(TextOf("Slot_UI/PayTable"), "243 WAYS");
    // A frame gives the new labels their texts.
    RunFrames();
    Shot("slot_hud");
    // Two different nodes raise the spin callback, the button itself and TouchSpin, hence "spin"
    // twice in the expected notes.
    for (const char* button : {"Slot_UI/BtnSpin", "TouchSpin", "BtnPlus", "BtnMinus", "BtnSpeed", "PayTable"})
        Tap(button);
    EXPECT_EQ(TakeNotes(), "spin spin up down speed pays ");

    // Each control has its own lock, so all four calls are needed before none of the six nodes can
    // be tapped.
    hud->EnableBettingButton(Bet::ALL, false, false);
    hud->EnableSpeedButton(false);
    hud->EnablePayTableButton(false);
    hud->EnableSpinButton(false);
    hud->SetButtonSpinDSActive(true);
    hud->SetSlotSpeed(4);
    for (const char* button : {"Slot_UI/BtnSpin", "TouchSpin", "BtnPlus", "BtnMinus", "BtnSpeed", "PayTable"})
        EXPECT_FALSE(CanTap(button)) << button;
    EXPECT_TRUE(IsShown("Arrow2") && !IsShown("Arrow3"));
    // The greyed spin button's word, shown only now, has its text from the next frame.
    RunFrames();
    Shot("slot_hud_locked");

    // With the last argument true the button still takes a press although the enabled flag is
    // false. It shows its DS node and Label_TM instead of Label_T, so the look and the ability to
    // tap are separate.
    hud->EnableBettingButton(Bet::UP, false, true);
    Tap("BtnPlus");
    EXPECT_EQ(TakeNotes(), "up ");
    EXPECT_TRUE(IsShown("BtnPlus/DS") && IsShown("Label_TM") && !IsShown("Label_T"));

    hud->ShowBottomUI(false);
    EXPECT_TRUE(IsShown("Character_07") && !IsShown("Bet"));
}

TEST_F(SlotHudTour, ALongPressOffersAutomaticSpinsWithoutSpinning) {
    // The list is not opened by the hud on its own here: the long press raises onClickAutoSpin,
    // and this handler shows it. The chosen count likewise comes back through a callback, which
    // switches the spin button.
    hud->onClickAutoSpin.Add(hud.get(), &WINDOW_Slot_UI::ShowAutoSpinList);
    hud->onClickAutoSpinCount.Add(this, [this](int count) { hud->ChangeSpinButton(Spin::AUTOSPIN, count); });

    // Entries are numbered from 1 in the order of the texts, so Bg/1 gives "∞" and Bg/5 gives
    // "25". The index advances inside the Tap call, after the picture of the second round is
    // taken.
    for (int choice = 1; const char* count : {"∞", "200", "100", "50", "25"}) {
        Hold("Slot_UI/BtnSpin", 2);
        if (choice == 2) Shot("slot_hud_auto_list");
        Tap(Format("ListPanel/List/Bg/{0}", choice++));
        EXPECT_EQ(TextOf("BtnAuto/Num"), count);
        EXPECT_FALSE(IsShown("ListPanel/List"));
    }
    // The fixture's "spin" callback is still attached, so an empty string proves that neither the
    // five holds nor the choices counted as a press.
    EXPECT_EQ(TakeNotes(), "");

    Hold("Slot_UI/BtnSpin", 2);
    Tap("Slot_UI/Black");
    EXPECT_FALSE(IsShown("ListPanel/List"));
    Hold("Slot_UI/BtnSpin", 2);
    // Tapping the spin button while the list is open closes the list and also spins. Tapping the
    // black backdrop above just closes it, so a single "spin" is expected for both.
    Tap("Slot_UI/BtnSpin");
    EXPECT_FALSE(IsShown("ListPanel/List"));
    EXPECT_EQ(TakeNotes(), "spin ");
}

TEST_F(SlotHudTour, WinsCountUpAndAFreeSpinTotalCountsOnAndDrains) {
    hud->SetWinUI(Win::WIN, false);
    hud->SetLastWinScore(112'500, false, false);
    hud->ActiveWinScore();
    // Two targets in a row: the later 112,500 has to win, and no label may settle at 900,000.
    hud->SetBigLabelWinScore(900'000);
    hud->SetBigLabelWinScore(112'500);
    // Read before any time passes, this shows that the amount counts up rather than jumping to its
    // end. After 0.6 seconds it must be exact.
    EXPECT_NE(WinText(), "[C8F53A]112,500");
    Wait(0.6);
    EXPECT_EQ(WinText(), "[C8F53A]112,500");
    EXPECT_EQ(TextOf("Label_Win"), "112,500");
    Shot("slot_hud_win");

    // With the last argument true the amount appears at once, without a wait, and in another
    // colour.
    hud->SetLastWinScore(7, false, true);
    EXPECT_EQ(WinText(), "[C6C6C6]7");

    hud->ChangeSpinButton(Spin::FREESPIN, 9);
    hud->SetWinUI(Win::WIN, true);
    hud->SetLastWinScore(600, true, false);
    Wait(0.6);
    hud->SetLastWinScore(900, true, false);
    // The second total continues from the 600 already on display. The first value read begins with
    // 61, on its way to 900, where a restart would begin near zero.
    EXPECT_TRUE(WinText().starts_with("[FF2285]61")) << WinText();
    Wait(1.5);
    Shot("slot_hud_free_spins");
    // Taking the same 900 out again makes the total run down to 0 within 0.6 seconds.
    hud->AddFreeWinMoney(900);
    Wait(0.6);
    EXPECT_EQ(WinText(), "[FF2285]0");
}

TEST_F(SlotHudTour, TheBetBubbleKeepsItsFirstTextAndItsFirstTimer) {
    hud->updateAverageBet(kSlotWindowsTwentyDigits);
    hud->SetLastWinScore(kSlotWindowsTwentyDigits, false, false);
    hud->ActiveWinScore();
    hud->SetBigLabelWinScore(kSlotWindowsTwentyDigits);
    // Switched on directly at its node so that the picture shows it beside the twenty-digit
    // amounts and a six-digit spin count.
    hud->node()->Get("Slot_UI/MegaSpins")->SetActive(true);
    hud->ChangeSpinButton(Spin::AUTOSPIN, 300'000);
    Wait(0.6);
    Shot("slot_hud_huge_amounts");
    Wait(1.5);

    hud->SetActiveEffectBet(true);
    hud->ShowMaxBetBubble("Level up to bet more!");
    Wait(1);
    // Comes one second into the first bubble and must neither replace its text nor extend its
    // time. The bubble is gone 2.1 seconds after the first call; a restarted timer would have run
    // for just 1.1 seconds by then.
    hud->ShowMaxBetBubble("Another");
    EXPECT_EQ(TextOf("BubbleW"), "Level up to bet more!");
    Shot("slot_hud_bubble");
    Wait(1.1);
    EXPECT_FALSE(IsShown("BubbleW"));
}

class SlotCelebrationTour : public SlotWindowTour {
public:
    Handle<WINDOW_Slot_Win> window =
        Make<WINDOW_Slot_Win>("ui/windows/window_slot_win", "WINDOW_Slot_Win_n", WINDOW_KEY::slot_win);
};

TEST_F(SlotCelebrationTour, EveryWinIsCountedOutAndEndsOnceWithinItsHold) {
    // The amount must be complete soon after countSeconds, and the end must come before
    // holdSeconds. The text is a prefix, which lets the twenty-digit win match its shortened form
    // whatever follows the digits.
    const struct {
        WIN_ANIMATION_TYPE type;
        std::string node;
        double countSeconds, holdSeconds;
        BigInteger win;
        std::string text;
    } kCases[] = {
        {BIGWIN, "BigWin", 2.5, 4, 125'000, "125,000"},
        {MEGAWIN, "MegaWin", 4.5, 6, 2'750'000, "2,750,000"},
        {VORINWIN, "VorinWin", 7.5, 9.2, 48'220'900, "48,220,900"},
        {BIGBONUS, "BigBonus", 2.5, 4, 125'000, "125,000"},
        {MEGABONUS, "MegaBonus", 4.5, 6, 99'999'999'999, "99,999,999,999"},
        {VORINBONUS, "VorinBonus", 7.5, 9.2, kSlotWindowsTwentyDigits, "98.76543210"},
    };
    for (const auto& win : kCases) {
        SCOPED_TRACE(win.node);
        window->Play(win.type, win.win, 8, false, Note("done"));
        Wait(1.9);
        Shot("slot_celebration_" + win.node);
        // Brings the total to 0.1 seconds past the count: for BIGWIN 1.9 + 0.7 = 2.6. The later
        // wait ends 0.1 seconds before the hold, at 3.9 of 4.
        Wait(win.countSeconds - 1.8);
        EXPECT_TRUE(TextOf(win.node + "/.../Money").starts_with(win.text)) << TextOf(win.node + "/.../Money");
        // Reads the notes without clearing them: the amount is complete, yet the celebration has
        // not reported its end.
        EXPECT_EQ(notes, "");
        // The flag is false while one of these celebrations runs and true again once it has ended.
        if (win.node.starts_with("Vorin")) EXPECT_FALSE(window->IsShowVorinWinEffect);
        Wait(win.holdSeconds - win.countSeconds - 0.2);
        EXPECT_EQ(TakeNotes(), "done ");
        EXPECT_FALSE(IsShown(win.node));
        if (win.node.starts_with("Vorin")) EXPECT_TRUE(window->IsShowVorinWinEffect);
    }
}

TEST_F(SlotCelebrationTour, FreeSpinsShowTheirCountInTheMachinesLook) {
    // The type and the game number together pick the node. Game 25 uses the plain node for
    // FREESPIN but its own for FREESPIN_ADD, where a fixed sprite appears and the count of 12 is
    // not spelled out in digits.
    const struct {
        WIN_ANIMATION_TYPE type;
        int count;
        uint8_t game;
        std::string node;
        std::string sprites;
    } kCases[] = {
        {FREESPIN, 120, 25, "FreeSpins", "Slotwin_number_1 Slotwin_number_2 Slotwin_number_0 "},
        {FREESPIN, 15, 8, "FreeSpins", "Slotwin_number_1 Slotwin_number_5 "},
        {FREESPIN_ADD, 5, 8, "FreeSpins_add", "Slotwin_number_5 "},
        {FREESPIN, 7, 14, "FreeSpins_China", "Num_7 "},
        {FREESPIN_ADD, 10, 19, "FreeSpins_add_China", "Num_1 Num_0 "},
        {FREESPIN_ADD, 12, 25, "FreeSpins_add_Goldbonus", "spins_plus_15 "},
        {BONUSGAMESTART, 0, 2, "Bonusgame", ""},
    };
    for (const auto& feature : kCases) {
        window->Play(feature.type, feature.count, feature.game, false, Note("done"));
        Wait(1.3);
        std::string sprites;
        // A node without a Number child leaves the string empty. Otherwise the sprite names are
        // joined in hierarchy order, so 120 must give 1, 2, 0.
        if (const Handle<Node> number = WaitUntilShown(feature.node)->Find("Number")) {
            for (const auto& digit : number->GetComponentsInChildren<Ux2DSprite>())
                sprites += digit->sprite2D()->name + " ";
        }
        EXPECT_EQ(sprites, feature.sprites);
        Shot(Format("slot_celebration_{0}_{1}", feature.node, feature.count));
        WaitUntilGone(feature.node, 2);
        EXPECT_EQ(TakeNotes(), "done ");
    }
}

TEST_F(SlotWindowTour, ABonusResultShowsHowTheWinWasMadeUp) {
    const auto window = Make<WINDOW_Slot_BonusResult>("ui/windows/window_bonusresult", "WINDOW_BonusResult",
                                                      WINDOW_KEY::slot_bonusResult);
    // Amounts follow from the bet of 1,000 spread over the lines. With 25 lines a line bet is 40,
    // so entries 1, 2, 3 become 40, 80, 120; with one line, 5000 becomes 5.000M. In the game 30
    // case the {2, 9} entry adds no term, and of eleven entries the last case shows ten.
    const struct {
        int game, lines;
        bool isTension;
        std::vector<SLOT_BONUSGAME_RESULT_INFO> entries;
        std::string group, text;
    } kCases[] = {
        {10, 25, false, {{0, 30}}, "Contents_Multiplier2", "BET|1,000|MULTIPLIER|30|×|"},
        {2, 25, false, {{0, 3}, {0, 20}}, "Contents_Multiplier", "BET|1,000|MULTIPLIER|3|×|MULTIPLIER|20|×|"},
        {38, 25, true, {{0, 1}, {0, 2}, {0, 3}}, "Contents_Tension_3", "40|80|120|+|+|"},
        {30, 25, false, {{1, 2500}, {2, 9}, {1, 1000}}, "Contents_3", "100 + 40|"},
        {46, 3, false, {{0, 2}}, "Contents_3", "2,000|"},  // the cash wheel's prizes are of the whole bet
        {1, 1000, false, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, "Contents_5", "1 + 2|+ 3 + 4 + 5|"},
        {1, 1, false, std::vector<SLOT_BONUSGAME_RESULT_INFO>(11, {1, 5000}), "Contents_9",
         "5.000M + 5.000M + 5.000M + 5.000M + 5.000M|+ 5.000M + 5.000M + 5.000M + 5.000M + 5.000M|"},
    };
    for (const auto& bonus : kCases) {
        const auto result = New<RESULT_SLOT_BONUS>();
        result->m_iResultBonusWinMoney = "60000";
        result->m_BonusResultList = bonus.entries;
        gui->OpenWindow(WINDOW_KEY::slot_bonusResult);
        // One window serves all the cases, so the handler is set anew rather than added; piled-up
        // handlers would note "closed" several times.
        window->onClose.Set(Note("closed"));
        window->bonusGame = MachineRegistry::CreateBonusGame(static_cast<SLOT_GAME_ID>(bonus.game));
        ASSERT_TRUE(window->Init(result, 1000, bonus.lines, bonus.game, bonus.isTension));
        Wait(1.3);

        std::string shown;
        // Collects every active Contents group, not just the expected one, so a group left on from
        // the previous case would make the comparison fail.
        for (const Handle<Node>& group : window->node()->Get("Bg")->children()) {
            if (!group->name.starts_with("Contents") || !group->activeSelf()) continue;
            shown += group->name + ":";
            for (const auto& label : group->GetComponentsInChildren<UxLabel>())
                shown += label->processedText() + "|";
        }
        EXPECT_EQ(shown, bonus.group + ":" + bonus.text);
        EXPECT_EQ(TextOf("Bg/Win/Label"), "60,000");
        Shot("slot_bonus_result_" + bonus.group);

        // It closes the windows of the bonus game with it.
        for (const WINDOW_KEY key : window->bonusGame->ResultWindows()) {
            // Registers a bare node under each key the bonus game names, so that closing the
            // result has open windows to take along.
            gui->RegistWindow2<WINDOW_Slot_BonusGame>(Node::Create("Game"), key);
            gui->OpenWindow(key);
        }
        Tap("BtnOK");
        // A second close after the button's own must do nothing, so "closed" is noted once.
        window->OnClickClose();
        EXPECT_EQ(TakeNotes(), "closed ");
        EXPECT_TRUE(gui->openWindows().empty());
    }
    // A missing result is refused with false instead of being shown.
    EXPECT_FALSE(window->Init(nullptr, 1000, 25, 1, false));
}

TEST_F(SlotWindowTour, TheCountdownRestartsOnlyAfterAClose) {
    Make<WINDOW_CountDown>("ui/windows/window_countdown", "WINDOW_CountDown", WINDOW_KEY::slot_countdown);
    gui->OpenWindow(WINDOW_KEY::slot_countdown);
    Wait(3.5);
    // Opening the window while it is already open must not reset it: after 3.5 seconds the number
    // has gone from 10 to 7 and stays there. After a close the next opening starts at 10.
    gui->OpenWindow(WINDOW_KEY::slot_countdown);
    RunFrames();
    EXPECT_EQ(TextOf("Event/Number"), "7");
    Shot("slot_countdown");
    gui->CloseWindow(WINDOW_KEY::slot_countdown);
    gui->OpenWindow(WINDOW_KEY::slot_countdown);
    RunFrames();
    EXPECT_EQ(TextOf("Event/Number"), "10");
}

TEST_F(SlotWindowTour, TheGiverOfFreeSpinsIsNamedLiterally) {
    const auto window = Make<WINDOW_SocialFreeSpin>("slot/common/blueprints", "WINDOW_SocialFree",
                                                    WINDOW_KEY::slot_socialFreespin);
    LoadPacks({"resources/common", "resources/character_2d"});
    CharacterRenderer::instance()->Init();
    // The giver's name is compared with this nickname, so "Ada" is shown as "You".
    DB::Account().nickname.set_value("Ada");
    const CHARACTER_INFO ada{.m_byGender = 2, .m_byRace = 1, .m_nHair = 201300101, .m_nTop = 203200301};
    // Nothing else in this test opens the window, so the picture depends on SetUserInfo running
    // this action.
    window->SetUserInfo("Ada", ada, {this, [this] { gui->OpenWindow(WINDOW_KEY::slot_socialFreespin); }});
    EXPECT_EQ(TextOf("Label_By"), "By You");
    // The name looks like a label colour code and must appear as typed. The check starts after the
    // bracket, leaving room for whatever the label needs there to keep the code from taking
    // effect.
    window->SetUserInfo("[ff0000]Eve", {});
    EXPECT_TRUE(TextOf("Label_By").ends_with("ff0000]Eve"));
    Wait(0.8);
    Shot("slot_social_free_spins");
}

TEST_F(SlotWindowTour, TheFreeSpinReelBackgroundIsAPanelOrElseAWidget) {
    const Handle<Node> machine =
        FixtureBlueprint(R"(<Window name="Machine"><Node name="Back_Free" active="false"/></Window>)")
            ->Instantiate();
    const auto window = gui->RegisterSlotGameWindow<WINDOW_Slot_Game>(machine, "UI");
    // Called before the background has been initialised, this already makes the node visible. The
    // initialisation that follows sets the alpha to 0 without hiding the node.
    window->ActiveBackgroundFree(true);
    const auto plain = window->InitBackgroundFree();
    EXPECT_TRUE(IsShown("Back_Free") && !plain.panel && plain.widget->alpha() == 0);

    // Once the node has a panel, a second initialisation returns the panel and no widget.
    // Activating then raises the panel's alpha to 1, while the widget from the first result stays
    // at 0.
    machine->Get("Back_Free")->AddComponent<UxPanel>();
    const auto panelled = window->InitBackgroundFree();
    window->ActiveBackgroundFree(true);
    EXPECT_TRUE(!panelled.widget && panelled.panel->alpha() == 1 && plain.widget->alpha() == 0);
}

}  // namespace
