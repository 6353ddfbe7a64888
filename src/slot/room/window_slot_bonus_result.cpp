/*
 * Shows what a bonus game paid: the total, and above it how the total came about, as a product of
 * bet and factors, as three separate amounts or as a sum. The first Init prepares the window, the
 * second fills it for one result and switches on at most one layout group. The caller sets
 * bonusGame before the second Init, because the prize of a line is asked of that game. The OK
 * button and the caller's timer both end in OnClickClose, which tells the listener and closes the
 * window along with the game's own result windows.
 */
#include "slot/room/window_slot_bonus_result.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/define/slot_enums.h"
#include "model/tables/slot_records.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/bonus_game_base.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

// Each layout the blueprint holds. A new one must be listed here, or it would stay visible under
// the next result.
constexpr std::array kGroups{"Contents_3",         "Contents_5",          "Contents_7",          "Contents_9",
                             "Contents_Tension_3", "Contents_Multiplier", "Contents_Multiplier2"};
// The entry type that pays when the room's rules do not count every entry.
constexpr uint8_t kPayingEntry = 1;
constexpr size_t kMostOnOneLine = 3;
constexpr size_t kMostShown = 10;

// The lines lie on a pale plate.
constexpr std::string_view kInk = "[000000]";

// A beat for each line or factor as it pops up, and one for the total.
Routine PlayScoreSounds(std::vector<float> waits) {
    // Each wait starts after the previous sound: 0.12 and 0.67 sound at 0.12 and 0.79 seconds. The
    // list is taken by value because the routine outlives the call that made it.
    for (const float wait : waits) {
        co_yield Seconds(wait);
        SoundController::instance()->PlaySFX("E_Slot_Com_Bonusgamescore");
    }
}

std::string Chips(const BigInteger& amount, const std::optional<BigInteger>& bet = {}) {
    return Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT, false, {}, {}, bet);
}

std::string SumText(std::span<const BigInteger> amounts, const BigInteger& bet) {
    std::string text;
    // The sign goes between amounts only, so a single amount stands alone and an empty list gives
    // an empty text.
    for (const BigInteger& amount : amounts) text += (text.empty() ? "" : " + ") + Chips(amount, bet);
    return text;
}

void Write(Handle<Node> group, std::string_view label, const std::string& text) {
    group->Get<UxLabel>(label)->set_text(std::string(kInk) + text);
}

std::vector<BigInteger> AmountsOf(const RESULT_SLOT_BONUS& result, const BigInteger& base,
                                  SLOT_GAME_ID game) {
    const SlotRoomRules rules = SlotRoomRules::Of(game);
    std::vector<BigInteger> amounts;
    for (const SLOT_BONUSGAME_RESULT_INFO& entry : result.m_BonusResultList) {
        if (rules.bonusPaysEveryEntry || entry.m_byType == kPayingEntry)
            amounts.push_back(base * entry.m_nValue / rules.bonusDivisor);
    }
    return amounts;
}

}  // namespace

void WINDOW_Slot_BonusResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Bg/BtnOK"), {this, &WINDOW_Slot_BonusResult::OnClickClose});
    Localize();
}

void WINDOW_Slot_BonusResult::Localize() {
    // The leading :: is needed because inside this class plain Localize means the method.
    const auto caption = [this](std::string_view path, ::Localize text) {
        node()->Get<UxLabel>(path)->set_text(Utils::GetTableText(text));
    };
    caption("Bg/Contents_Multiplier/Label_Bet", ::Localize::TITLE_BET);
    caption("Bg/Contents_Multiplier/Label_Multiplier_1", ::Localize::TITLE_MULTIPLIER);
    caption("Bg/Contents_Multiplier/Label_Multiplier_2", ::Localize::TITLE_MULTIPLIER);
    caption("Bg/BtnOK/Label", ::Localize::BUTTON_OK);
}

void WINDOW_Slot_BonusResult::OpenWindow() {
    WINDOWBase::OpenWindow();
    UxExtensions::ResetUxTweenAll(node());
}

bool WINDOW_Slot_BonusResult::Init(const Ref<RESULT_SLOT_BONUS>& result, const BigInteger& betMoney,
                                   int payLineCount, int nGameID, bool isTension) {
    if (!result) return false;
    // The window is reused, so the layout of the previous result has to go before one is chosen.
    for (const char* group : kGroups) node()->Get("Bg")->Get(group)->SetActive(false);
    node()->Get("Bg/Win/LabelGift")->SetActive(false);
    // The total comes from the result itself and is not added up from the entries. Text that is no
    // number shows as 0.
    const BigInteger win = BigInteger::TryParse(result->m_iResultBonusWinMoney).value_or(0);
    node()
        ->Get<UxLabel>("Bg/Win/Label")
        ->set_text(Utils::GetMoneyStringWithColor(nullptr, win, INCREASETYPE::CHIP_LONG));

    const auto game = static_cast<SLOT_GAME_ID>(nGameID);
    const size_t entries = result->m_BonusResultList.size();
    // Factors are laid out for one or two entries; with any other count the entries are treated as
    // amounts. If none of them pays, the total stands alone.
    if (SlotRoomRules::Of(game).bonusMultipliers && (entries == 1 || entries == 2)) {
        ShowProduct(*result, betMoney);
    } else if (const auto amounts = AmountsOf(*result, LinePrize(betMoney, payLineCount), game);
               isTension && amounts.size() == 3) {
        ShowOneByOne(amounts);
    } else if (!amounts.empty()) {
        ShowSum(amounts, betMoney);
    }
    // Repeated after OpenWindow's reset, because the layout group has only now been switched on.
    UxExtensions::ResetUxTweenAll(node());
    return true;
}

Handle<Node> WINDOW_Slot_BonusResult::ShowGroup(std::string_view name) {
    const Handle<Node> group = node()->Get("Bg")->Get(name);
    group->SetActive(true);
    return group;
}

void WINDOW_Slot_BonusResult::ShowProduct(const RESULT_SLOT_BONUS& result, const BigInteger& bet) {
    const bool hasTwoFactors = result.m_BonusResultList.size() == 2;
    if (hasTwoFactors) Debug::LogErrorFormat("SetScore 2 - {0}", bet);
    // The names mislead: Contents_Multiplier holds two factors and Contents_Multiplier2 holds one.
    const Handle<Node> group = ShowGroup(hasTwoFactors ? "Contents_Multiplier" : "Contents_Multiplier2");
    Write(group, "Label_Bet/Label", Chips(bet, bet));
    for (int number = 1; const SLOT_BONUSGAME_RESULT_INFO& factor : result.m_BonusResultList)
        Write(group, Format("Label_Multiplier_{0}/Label", number++), ToText(factor.m_nValue));
    // With two factors there are four beats, for the bet, each factor and the total, at 0.15,
    // 0.27, 0.39 and 0.79 seconds.
    Job::Make(hasTwoFactors ? PlayScoreSounds({0.15f, 0.12f, 0.12f, 0.4f}) : PlayScoreSounds({0.12f, 0.67f}));
}

void WINDOW_Slot_BonusResult::ShowOneByOne(std::span<const BigInteger> amounts) {
    const Handle<Node> group = ShowGroup("Contents_Tension_3");
    for (int number = 1; const BigInteger& amount : amounts)
        Write(group, Format("Label_{0}", number++), Chips(amount));
    // One beat for each of the three amounts and one for the total.
    Job::Make(PlayScoreSounds({0.4f, 0.12f, 0.12f, 0.12f}));
}

void WINDOW_Slot_BonusResult::ShowSum(std::span<const BigInteger> amounts, const BigInteger& bet) {
    if (amounts.size() <= kMostOnOneLine) {
        Write(ShowGroup("Contents_3"), "Label_1", SumText(amounts, bet));
        Job::Make(PlayScoreSounds({0.12f, 0.67f}));
        return;
    }
    // Amounts past the tenth are left out of the sum, though the total above still includes them.
    amounts = amounts.first(std::min(amounts.size(), kMostShown));
    // The second line takes the odd one: 5 amounts split into 2 and 3, 7 into 3 and 4. Halves of 2
    // and 3 use Contents_5 and Contents_7; 8 to 10 amounts, with halves of 4 or 5, use Contents_9.
    const size_t half = amounts.size() / 2;
    const Handle<Node> group = ShowGroup(half == 2 ? "Contents_5" : half == 3 ? "Contents_7" : "Contents_9");
    Write(group, "Label_1", SumText(amounts.first(half), bet));
    // The leading sign shows that the second line continues the first.
    Write(group, "Label_2", "+ " + SumText(amounts.subspan(half), bet));
    Job::Make(PlayScoreSounds({0.12f, 0.22f, 0.45f}));
}

void WINDOW_Slot_BonusResult::OnClickClose() {
    // The listener is told before the window closes. Once it has been cleared below, another call
    // makes no sound and reports nothing.
    if (!onClose.empty()) {
        SoundController::instance()->PlaySFX(UI::kButtonSound);
        onClose.Raise();
    }
    CloseSelf();
    // The reference is given up as it is read, so the game's windows are closed once and the popup
    // does not keep the game alive.
    if (const Ref<BonusGameBase> game = std::exchange(bonusGame, nullptr)) {
        for (const WINDOW_KEY key : game->ResultWindows()) GUIController::instance()->CloseWindow(key);
    }
    onClose.Clear();
}

BigInteger WINDOW_Slot_BonusResult::LinePrize(const BigInteger& bet, int payLineCount) const {
    // The game may have its own way to price a line; without a game the common line bet is used.
    return bonusGame ? bonusGame->ResultLinePrize(bet, payLineCount)
                     : BonusGameBase::LineBet(bet, payLineCount);
}
