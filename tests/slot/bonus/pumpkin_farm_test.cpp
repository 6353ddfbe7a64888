/*
 * Plays the bonus of twelve pumpkins, which lies in the machine's background and not in a window
 * of its own. The fixture therefore builds a background, hangs the real field into it and opens it
 * before entering the room. Runs are left to the count-down or touched, and at HasEnded the labels
 * and tints of all pumpkins are compared with the entries, the total and the picks left. That
 * comparison has to come before WaitForEnd, after which the field has faded out.
 */
#include <set>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/money.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/window_slot_background.h"
#include "support/blueprints.h"
#include "support/bonus_stage.h"

namespace {

constexpr std::string_view kPack = "slot/pumpkinfarm/blueprints";
constexpr std::string_view kField = "PumpkinBackground/BonusGame";
constexpr int kScore = 1;
constexpr int kPicks = 2;

class PumpkinTour : public BonusStage {
protected:
    PumpkinTour() {
        LoadPacks({std::string(kPack)});
        FindShown("UI Root/Backdrop")->SetActive(false);  // which would hide what lies behind the windows
        // The machine's background, which holds the field.
        const Handle<Node> background =
            FixtureBlueprint(
                R"(<Window name="PumpkinBackground"><Sprite name="Sky" sprite="white" size="1280 720" color="#2a1060"/></Window>)")
                ->InstantiateInactive();
        // The field is renamed so that the paths built on kField find it, whatever name the
        // instance was given.
        ContentPackManager::LoadAsset<Blueprint>(kPack, "BonusGame")->Instantiate(background)->name =
            "BonusGame";
        gui->RegistWindow2<WINDOW_Slot_Background>(background, WINDOW_KEY::slot_background);
        gui->OpenWindow(WINDOW_KEY::slot_background);
        Enter(SLOT_GAME_ID::PUMPKIN_FARM, {std::string(kPack)}, "resources/sound/slot/pumpkinfarm");
    }

    // Entries of (type, value), and the win they make.
    Ref<RESULT_SLOT_BONUS> Entries(std::vector<std::pair<int, int>> entries) const {
        auto result = New<RESULT_SLOT_BONUS>();
        int64_t total = 0;
        for (const auto& [type, value] : entries) {
            auto& entry = result->m_BonusResultList.emplace_back();
            entry.m_byType = static_cast<uint8_t>(type);
            entry.m_nValue = value;
            if (type != kPicks) total += value;
        }
        result->m_iResultBonusWinMoney = (bet / 25 * total).ToString();
        return result;
    }

    // Pumpkin(4, "Pumpkin") ends in Bonus_1/4/Bonus_object/Pumpkin; without a part, the path ends
    // at the object itself.
    static std::string Pumpkin(int n, std::string_view part = "") {
        return Format("{0}/Container/Bonus_1/{1}/Bonus_object{2}{3}", kField, n, part.empty() ? "" : "/",
                      part);
    }
    static Handle<Node> At(std::string_view path) { return FindShown(path); }
    static std::string Label(const std::string& path) { return At(path)->GetComponent<UxLabel>()->text(); }
    // Compares with the exact half grey, so a pumpkin whose colour is still on its way there does
    // not count as dimmed.
    static bool IsDimmed(int n) {
        return At(Pumpkin(n, "Pumpkin"))->GetComponent<Ux2DSprite>()->color() == Color{0.5f, 0.5f, 0.5f, 1};
    }
    // A closed pumpkin has no text in either label, so text in one of them marks it as open.
    // Pumpkins revealed at the end count as well.
    static int Opened() {
        int opened = 0;
        for (int n = 1; n <= 12; ++n)
            opened += Label(Pumpkin(n, "Label_Value")).empty() && Label(Pumpkin(n, "Label_Pick_re")).empty()
                          ? 0
                          : 1;
        return opened;
    }
    std::string Picks() { return TextOf(Format("{0}/Total_Pick/Pick (1)", kField)); }

    // Every pumpkin shows something; those that no entry opened are dimmed and show three +3 picks in all (as
    // far as they go) and values that no entry showed; the total is the server's win.
    void ExpectRevealed(const RESULT_SLOT_BONUS& result) {
        const auto& entries = result.m_BonusResultList;
        std::set<int> shownValues;
        for (const auto& entry : entries) {
            if (entry.m_byType != kPicks) shownValues.insert(entry.m_nValue);
        }
        int dimmed = 0, extraPicks = 0, picked = 0;
        for (const auto& entry : entries) picked += entry.m_byType == kPicks ? 1 : 0;
        for (int n = 1; n <= 12; ++n) {
            const std::string value = Label(Pumpkin(n, "Label_Value"));
            const bool isPick = !Label(Pumpkin(n, "Label_Pick_re")).empty();
            // Exactly one of the two labels has text: an empty value demands a pick, and a value
            // forbids one.
            EXPECT_NE(value.empty(), !isPick) << n;
            // Undimmed pumpkins were opened by entries; the checks below concern those left over.
            if (!IsDimmed(n)) continue;
            ++dimmed;
            if (isPick) ++extraPicks;
            // A value left over must not repeat one that was won. On a dimmed +3 pumpkin the value
            // is empty and differs from any amount.
            for (const int shown : shownValues)
                EXPECT_NE(value,
                          Utils::GetMoneyStringWithColor(nullptr, bet / 25 * shown, INCREASETYPE::CHIP_SHORT))
                    << n;
        }
        EXPECT_EQ(dimmed, 12 - static_cast<int>(entries.size()));
        // Three +3 pumpkins exist in all. One found among six entries leaves six dimmed and 3 - 1
        // = 2 to show; with eleven entries there would be room for just one.
        EXPECT_EQ(extraPicks, std::min(std::max(3 - picked, 0), dimmed));
        EXPECT_NE(TextOf(Format("{0}/Score", kField))
                      .find(Utils::GetMoneyStringWithColor(nullptr, BonusRules::WinOf(result),
                                                           INCREASETYPE::CHIP_SHORT)),
                  std::string::npos)
            << TextOf(Format("{0}/Score", kField));
        EXPECT_EQ(Picks(), "0");
    }

    // Untouched, the count-down has not begun at 49.5 seconds and has at 50.5; ten seconds later
    // the automatic picking takes over. With skip it begins right away, and both ways meet at
    // AutoSelecting, where the first pumpkin opens after two seconds.
    void PlayUntouched(Ref<RESULT_SLOT_BONUS> result, bool isSkip = false, std::string_view shot = {}) {
        Start(result, 0, isSkip);
        if (!isSkip) {
            Wait(1.5);
            if (!shot.empty()) Shot(Format("{0}_field", shot));
            Wait(48);
            EXPECT_EQ(countDowns, 0);
            EXPECT_EQ(Opened(), 0);
            Wait(1);
            EXPECT_GT(countDowns, 0) << "ten seconds are left";
            Wait(10);
        }
        WaitUntilShown(Format("{0}/AutoSelecting", kField), 2);
        Wait(2 + 0.1);
        EXPECT_EQ(Opened(), 1) << "the first automatic pick, after two seconds";
        WaitFor("the last pick", [this] { return HasEnded(); }, 20);
        if (!shot.empty()) Shot(Format("{0}_revealed", shot));
        ExpectRevealed(*result);
        WaitForEnd(5);
        ExpectSettled();
        EXPECT_EQ(At(Format("{0}/Container", kField))->GetComponent<UxWidget>()->alpha(), 0)
            << "the field goes";
    }

    void TapPumpkin(int n) { Tap(Pumpkin(n, "Pumpkin")); }
};

TEST_F(PumpkinTour, UntouchedTheCountdownPicksAndTheRestShowDimmed) {
    PlayUntouched(Draw(), false, "pumpkins");
    PlayUntouched(Draw());
    Reenter();
    PlayUntouched(Entries({{kScore, 30}, {kPicks, 0}, {kScore, 20}, {kScore, 50}, {kScore, 5}, {kScore, 10}}),
                  true);
}

TEST_F(PumpkinTour, AThreePicksPumpkinRaisesTheCounterAfterItsEffect) {
    const auto result = Entries({{kPicks, 7}, {kScore, 10}, {kScore, 250}, {kScore, 30}, {kScore, 5}});
    Start(result);
    Wait(1.5);
    TapPumpkin(4);
    Wait(0.5);
    Shot("pumpkins_three_picks");
    // The counter keeps its 3 while the effect plays, then takes the pick and the gain together: 3
    // - 1 + 3 = 5. Later touches that score lower it at once.
    EXPECT_EQ(Picks(), "3");
    // The run sets the value of a +3 entry to 0, and does so in the very result the test holds,
    // not in a copy.
    EXPECT_EQ(result->m_BonusResultList[0].m_nValue, 0);
    Wait(1.3);
    EXPECT_EQ(Picks(), "5");
    TapPumpkin(9);
    EXPECT_EQ(Picks(), "4");
    TapPumpkin(1);
    EXPECT_EQ(Picks(), "3");
    EXPECT_EQ(Opened(), 3);
    // Left alone, the countdown begins again from each touch.
    Wait(49);
    // More than 52 seconds have passed since the start but 49 since the last touch, so silence
    // here proves that the touches began the fifty seconds anew.
    EXPECT_EQ(countDowns, 0);
    Wait(1.2);
    EXPECT_GT(countDowns, 0);
    Wait(10);
    WaitFor("the last pick", [this] { return HasEnded(); }, 20);
    ExpectRevealed(*result);
    WaitForEnd(5);
    ExpectSettled();
}

TEST_F(PumpkinTour, TheLastEntryByTouchEndsTheCountdownSoon) {
    const auto result = Entries({{kScore, 5}, {kScore, 75}, {kScore, 10}});
    Start(result);
    Wait(1.5);
    // Three entries use up the three picks, each pumpkin taking the next entry whatever its
    // number.
    for (const int n : {2, 6, 11}) TapPumpkin(n);
    Wait(2.2);
    // At 2.2 seconds an automatic pick would be due, so its sign must not show once the entries
    // are used up.
    EXPECT_FALSE(IsShown(Format("{0}/AutoSelecting", kField))) << "nothing is left to pick";
    WaitFor("the last pick", [this] { return HasEnded(); }, 6);
    Shot("pumpkins_revealed_by_touch");
    ExpectRevealed(*result);
    WaitForEnd(5);
    ExpectSettled();
}

TEST_F(PumpkinTour, ADamagedResultEndsTheRunAtOnce) {
    // One entry more than there are pumpkins, the smallest count that is too large.
    std::vector<std::pair<int, int>> thirteen(13, {kScore, 5});
    for (const auto& [result, logged] :
         {std::pair{Ref<RESULT_SLOT_BONUS>(), "result is null"},
          {Entries({}), "Count is 0, not 1 to 12"},
          {Entries(thirteen), "Count is 13, not 1 to 12"},
          {Entries({{kScore, 5}, {kScore, -20}}), "A pumpkin cannot score -20"}}) {
        Start(result);
        WaitForEnd(1);
        EXPECT_EQ(log.Count(logged), 1) << logged;
        // The field is on screen throughout, so a bad result must be refused before any pumpkin is
        // opened, even if its first entry is good.
        EXPECT_EQ(Opened(), 0);
        ExpectSettled();
    }
}

}  // namespace
