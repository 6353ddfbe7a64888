/*
 * Shows the money on the bar: the win, the large win over the reels and the bet. Amounts on the
 * bar pass through ShowWin or ShowBet, which shorten them, and a win also takes the colour of its
 * type. Wins move in routines that redraw the label each frame, upwards when won and downwards
 * when paid out. SetWinUI stores the type that these routines read, so it should be set before a
 * count begins. In free spins the last total is kept as the start of the next count.
 */
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "slot/room/window_slot_ui.h"
#include "ui/effects/effect_manager.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/ui_helper.h"

namespace {

struct WinLook {
    Localize title;
    std::string_view colorTag;
};

// By WIN_TYPE.
constexpr std::array kWinLooks{WinLook{Localize::SLOT_WINTITLE_WIN, "[C8F53A]"},
                               WinLook{Localize::SLOT_WINTITLE_LASTWIN, "[C6C6C6]"},
                               WinLook{Localize::SLOT_WINTITLE_FREEWIN, "[FF2285]"}};
constexpr double kCountSeconds = 0.4;
constexpr float kBigCountSeconds = 0.5f;
constexpr int kLargestUncountedWin = 100;
constexpr float kBubbleSeconds = 2;

// The table must keep the order of the enum, whose value is the index; a value beyond it throws.
const WinLook& LookOf(WINDOW_Slot_UI::WIN_TYPE type) {
    return kWinLooks.at(static_cast<size_t>(type));
}

std::string ShortChips(const BigInteger& amount) {
    return Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_SHORT);
}

// The share of the distance covered in one frame: at 0.02 seconds a frame it is 0.02 / 0.4, or a
// twentieth, so 1,000,000 moves by 50,000. Callers take it once, so the length of their first
// frame sets the pace of the whole count.
BigInteger StepPerFrame(const BigInteger& distance) {
    return Utils::RateMultiplication(distance, Clock::deltaTime() / kCountSeconds);
}

void FadeCoinSound() {
    SoundController::instance()->StopSFX("E_Casino_Com_Coins", 0.5f);
}

// Switching off first makes an effect that is already showing start over.
void ShowAnew(Handle<Node> effect) {
    effect->SetActive(false);
    UxExtensions::ResetUxTweenAll(effect);
    effect->SetActive(true);
}

}  // namespace

void WINDOW_Slot_UI::InitMoney() {
    _last_Win_Mom = _slot_UI->Get("Win");
    _Win_Title_Label = _last_Win_Mom->Get<UxLabel>("Label_Title");
    _win_Label = _last_Win_Mom->Get<UxLabel>("Label");
    _effect_Win = _last_Win_Mom->Get("Win_FX");
    _win_PanelLabel = Utils::FindSceneNode<UxPanel>(_last_Win_Mom, "Panel_LabelWin", true);
    _win_Label_Big = Utils::FindSceneNode<UxLabel>(_win_PanelLabel->node(), "Label_Win", true);

    _bet_Mom = _slot_UI->Get("Bet");
    _bet_Value_Label = _bet_Mom->Get<UxLabel>("Label_V");
    _bet_Title_Label = _bet_Mom->Get("Label_T");
    _maxbet = _bet_Mom->Get("Label_TM");
    _averagebet = _bet_Mom->Get("Label_TA");
    _effectBet = _bet_Mom->Get("EffectBet");
    _maxBetBubble = _bet_Mom->Get("BubbleW");

    for (const Handle<Node>& hidden : {_win_Label_Big->node(), _effectBet, _maxBetBubble})
        hidden->SetActive(false);
}

void WINDOW_Slot_UI::SetWinUI(WIN_TYPE winType, bool isFreeSpin) {
    // A free win outside free spins is ignored. Within them any type becomes the free win, yet the
    // effect below goes by the type passed in, so an ordinary win still plays it.
    if (winType == WIN_TYPE::FREEWIN && !isFreeSpin) return;
    _winType = isFreeSpin ? WIN_TYPE::FREEWIN : winType;
    _Win_Title_Label->set_text(Utils::GetTableText(LookOf(_winType).title));
    if (winType == WIN_TYPE::WIN) ShowAnew(_effect_Win);
}

void WINDOW_Slot_UI::ShowWin(const BigInteger& amount, WIN_TYPE mode) {
    _win_Label->set_text(std::string(LookOf(mode).colorTag) + ShortChips(amount));
}

// If free spin totals of 300 and then 500 come in, the second call counts from 300 to 500. A call
// outside free spins resets the start to 0. The immediate flag has no effect in free spins.
void WINDOW_Slot_UI::SetLastWinScore(const BigInteger& currentScore, bool isFreeSpin, bool immediately) {
    if (isFreeSpin) {
        MoneyCounter(currentScore, _beforeScore);
    } else if (immediately) {
        ShowWin(currentScore, WIN_TYPE::LASTWIN);
    } else {
        MoneyCounter(currentScore, 0);
    }
    _beforeScore = isFreeSpin ? currentScore : 0;
}

void WINDOW_Slot_UI::MoneyCounter(const BigInteger& totalMoney, const BigInteger& beforeBalance) {
    Job::Make(CountUp(totalMoney, beforeBalance));
}

// Both amounts are taken by value, because the routine runs on after the caller's references may
// be gone.
Routine WINDOW_Slot_UI::CountUp(BigInteger total, BigInteger shown) {
    const BigInteger step = StepPerFrame(total - shown);
    // A total that is not above the start, or a step that comes out as zero, would never finish
    // the loop, so the total is shown at once.
    if (step <= 0) {
        ShowWin(total, _winType);
        co_return;
    }
    while (true) {
        shown = UI::UIHelper::GetValueBetween_AtoB(shown, total, step);
        ShowWin(shown, _winType);
        if (shown >= total) break;
        co_yield NextFrame;
    }
    FadeCoinSound();
}

void WINDOW_Slot_UI::AddFreeWinMoney(const BigInteger& totalResultMoney) {
    StartRoutine(Drain(totalResultMoney));
}

Routine WINDOW_Slot_UI::Drain(BigInteger total) {
    const BigInteger step = StepPerFrame(total);
    if (step <= 0) {
        ShowWin(total, _winType);
        co_return;
    }
    // With 1000 and a step of 300 it shows 700, 400 and 100; the next value is below zero and ends
    // the loop, so the zero is written separately.
    for (total -= step; total > 0; total -= step) {
        ShowWin(total, _winType);
        co_yield NextFrame;
    }
    ShowWin(0, _winType);
    FadeCoinSound();
}

void WINDOW_Slot_UI::PlayChipsEffect(const BigInteger& winMoney) {
    const std::string layer = node()->GetComponent<UxPanel>()->sortingLayerName();
    Job::Make(EffectManager::instance()->AddChipEffect(_last_Win_Mom, nullptr, layer, winMoney,
                                                       DB::Account().balance.value(), nullptr,
                                                       {.bShowGainLabel = false}));
}

Routine WINDOW_Slot_UI::TestChip(BigInteger winMoney) {
    PlayChipsEffect(winMoney);
    StartRoutine(Drain(winMoney));
    co_yield Seconds(1.5f);
    auto& balance = DB::Account().balance;
    // Added only after the effect has begun, since PlayChipsEffect reads the balance from before
    // the win.
    balance.Set(balance.value() + winMoney, false);
    co_yield Seconds(1);
}

void WINDOW_Slot_UI::SetEraseWinScore() {
    _win_Label->set_text("");
}

void WINDOW_Slot_UI::SetBigLabelWinScore(const BigInteger& currentScore) {
    // An earlier count would go on writing to the same label over the new amount. A win of 100 is
    // then set directly, while 101 counts up from 0.
    bigCountUp_.Stop();
    if (currentScore > kLargestUncountedWin) {
        _win_Label_Big->set_text("0");
        bigCountUp_ = StartRoutine(Utils::Counter(currentScore, kBigCountSeconds, _win_Label_Big));
    } else {
        _win_Label_Big->set_text(currentScore.ToString());
    }
}

void WINDOW_Slot_UI::ActiveWinScore() {
    ShowAnew(_win_Label_Big->node());
}

void WINDOW_Slot_UI::ShowBet(const BigInteger& amount) {
    _bet_Value_Label->set_text(ShortChips(amount));
}

void WINDOW_Slot_UI::ShowBetTitle(Handle<Node> title) {
    // Exactly one of the titles stays on, the one whose handle matches.
    for (const Handle<Node>& each : {_bet_Title_Label, _maxbet, _averagebet}) each->SetActive(each == title);
}

void WINDOW_Slot_UI::updateBet(const BigInteger& betMoney) {
    ShowBetTitle(_bet_Title_Label);
    ShowBet(betMoney);
}

void WINDOW_Slot_UI::updateAverageBet(const BigInteger& betMoney) {
    ShowBetTitle(_averagebet);
    ShowBet(betMoney);
}

// Changes the title only, and the amount stays. False brings back the ordinary title, even from
// the average one.
void WINDOW_Slot_UI::updateMaxBet(bool isShow) {
    ShowBetTitle(isShow ? _maxbet : _bet_Title_Label);
}

void WINDOW_Slot_UI::SetBettingValue(const BigInteger& value) {
    ShowBet(value);
    JackpotHelper::instance()->JackPotBettingMoneyChange(value);
}

void WINDOW_Slot_UI::SetActiveEffectBet(bool isActive) {
    if (isActive) UxExtensions::ResetUxTweenAll(_effectBet);
    _effectBet->SetActive(isActive);
}

void WINDOW_Slot_UI::ShowMaxBetBubble(std::string_view str) {
    // Leaving early also keeps a second timer from starting, so the bubble closes two seconds
    // after it first appeared.
    if (_maxBetBubble->activeSelf()) return;
    _maxBetBubble->Get<UxLabel>("Label")->set_text(str);
    ShowAnew(_maxBetBubble);
    CallAfter(kBubbleSeconds, {this, [this] { _maxBetBubble->SetActive(false); }});
}
