/*
 * Runs a scratch card as a small state machine. Bind finds the parts, Reset restores the covered
 * state, Deal spreads the prizes over the cells and enters SCRATCH, and Step then moves the card
 * on through WAIT_CLEAR, ADD_SCALES and ADD_MONEY to END. Two arrays link the steps: is_play tells
 * which cells are still covered, and scale_idx which prize a cell holds. Deal does not refill
 * is_play or set isFirstCount_, so Reset has to come before each new card.
 */
#include "shop/events/scratch_board.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "hud/prizes/scratch.h"
#include "platform/core/clock.h"
#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/window_count_down.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/window_base_package.h"

namespace {

constexpr Color kPrizeColor = Color::Rgb(0x7d00ff);
constexpr Color kLostColor = Color::Rgb(0x9c9c9c);
constexpr float kSoundGate = 0.45f;

// In the order of Mode, since SetMode indexes it by the enum's value.
constexpr std::string_view kModeNames[] = {"SCRATCH", "WAIT_CLEAR", "ADD_SCALES", "ADD_MONEY", "END"};

std::string Percent(const BigInteger& value) {
    return value.ToString() + "%";
}

}  // namespace

void ScratchBoard::Bind(Handle<Node> cells, Handle<UxLabel> value, Handle<UxLabel> reward,
                        Handle<Node> skip) {
    for (int i = 0; i < kCells; ++i) {
        const Handle<Node> cell = cells->Get(Format("Scratch_0{0}", i + 1));
        Cell& each = cells_[i];
        each.surface = cell->Get<scratch>("Scratch_img");
        each.back = cell->Get<UxTweenAlpha>("w_back");
        each.prize = cell->Get<UxLabel>("w_back/Label_Prize");
        each.losing = cell->Get("w_back/Losing");
        each.symbol1 = cell->Get<Ux2DSprite>("w_back/Symbol_01");
        each.symbol2 = cell->Get<Ux2DSprite>("w_back/Symbol_02");
    }
    // The pictures are numbered from 0, "Symbol0" to "Symbol9", while the cells above start at 1.
    for (int i = 0; i < kSymbols; ++i)
        symbols_[i] = cells->Get<Ux2DSprite>(Format("Symbols/Symbol{0}", i))->sprite2D();
    ul_value = value;
    ul_reward = reward;
    rewardPulse_ = reward->node()->GetComponent<UxTweenScale>();
    skip_ = skip;
}

// A part that the button lacks is passed over, so the same call serves plain nodes and full
// buttons.
void ScratchBoard::EnableButton(Handle<Node> button, bool on) {
    if (const auto behaviour = button->GetComponent<UI::Button>()) behaviour->set_enabled(on);
    if (const auto collider = button->GetComponent<BoxCollider>()) collider->set_enabled(on);
    if (const auto look = button->Find("DS")) look->SetActive(!on);
}

bool ScratchBoard::IsTouchedNow() const {
    return std::ranges::any_of(cells_, [](const Cell& cell) { return cell.surface->is_push; });
}

void ScratchBoard::Reset() {
    for (const Cell& cell : cells_) {
        cell.prize->set_color(kPrizeColor);
        cell.losing->SetActive(true);
        // A surface is made when its card is first shown, and covered again then.
        if (cell.surface->node()->activeInHierarchy()) cell.surface->New();
    }
    is_play.fill(true);
    // The pulse rests until StartCount switches it on for the first prize.
    if (rewardPulse_) rewardPulse_->set_enabled(false);
    mode_count_down = 0;
    time_countdown = 0;
    is_sound = false;
    isFirstCount_ = true;
}

void ScratchBoard::Deal(std::vector<Prize> prizes, const std::function<int()>& decoy, BigInteger startPercent,
                        BigInteger startChips) {
    // A card has six cells; what does not fit on it is left out.
    if (prizes.size() > kCells) prizes.resize(kCells);
    prizes_ = std::move(prizes);
    display_scale = std::move(startPercent);
    display_money = std::move(startChips);
    ShowCounter();

    // kNoPrize is 10, which cannot be mistaken for a prize, as their indices end at 5.
    scale_idx.fill(kNoPrize);
    std::vector<int> free{0, 1, 2, 3, 4, 5};
    for (int k = 0; k < std::ssize(prizes_); ++k) {
        // Drawing from the list of free cells and erasing the drawn one keeps two prizes from
        // sharing a cell. If `free` is {0, 2, 5} and 1 is drawn, the prize goes to cell 2 and {0,
        // 5} remain.
        const int drawn = Random::Range(0, static_cast<int>(free.size()));
        scale_idx[free[drawn]] = k;
        free.erase(free.begin() + drawn);
    }
    for (int i = 0; i < kCells; ++i) {
        const Cell& cell = cells_[i];
        const int a = Random::Range(0, kSymbols);
        int b = a;
        if (scale_idx[i] == kNoPrize) {
            // Draws from one symbol fewer and steps over `a`, so the two always differ without a
            // second draw. With a = 4, a draw of 3 stays 3, 4 becomes 5 and 8 becomes 9.
            b = Random::Range(0, kSymbols - 1);
            if (b >= a) ++b;
            cell.prize->set_text(Percent(decoy()));
        } else {
            cell.prize->set_text(Percent(prizes_[scale_idx[i]].percent));
        }
        cell.symbol1->set_sprite2D(symbols_[a]);
        cell.symbol1->MakePixelPerfect();
        cell.symbol2->set_sprite2D(symbols_[b]);
        cell.symbol2->MakePixelPerfect();
        cell.losing->SetActive(false);
        cell.surface->StartErase();
    }
    skip_->SetActive(true);
    EnableButton(skip_, true);
    SetMode(Mode::SCRATCH);
    // Arms the count-down: 1 waits unseen, 2 has the window open, 3 is over. At 0, as Reset leaves
    // it, StepCountDown lets no time run.
    mode_count_down = 1;
    time_countdown = 0;
    SoundController::instance()->PlaySFX("V_Lobby_Com_Goodluck");
}

void ScratchBoard::SetMode(Mode m) {
    // Clearing time_mode with the mode makes the timed modes measure from their own start.
    mode = m;
    time_mode = 0;
    Debug::Log("SetMode - " + std::string(kModeNames[static_cast<int>(m)]));
}

void ScratchBoard::ShowCounter() {
    ul_value->set_text(Percent(display_scale));
    ul_reward->set_text(WINDOWBase_Package::GetChipsNoBold(display_money));
}

void ScratchBoard::Step() {
    // While a finger keeps rubbing, the gate lets the scratch sound start again only after 0.45
    // seconds.
    if (is_sound) {
        time_sound += Clock::deltaTime();
        if (time_sound >= kSoundGate) is_sound = false;
    }
    switch (mode) {
        case Mode::SCRATCH:
            StepCountDown();
            // The count-down may just have cleared the card; without this check StepScratch would
            // still run for a card already in WAIT_CLEAR.
            if (mode == Mode::SCRATCH) StepScratch();
            return;
        case Mode::WAIT_CLEAR:
            // Waits until the surfaces report clear. Uncover still returns true in the frame the
            // last cell clears, so counting starts a frame later.
            if (Uncover()) return;
            SoundController::instance()->PlaySFX("E_Lobby_Com_Dailywheelshow");
            SetMode(Mode::ADD_SCALES);
            return StartCount();
        case Mode::ADD_SCALES: {
            time_mode += Clock::deltaTime();
            if (time_mode < 1) {
                // The fraction of the second is taken in thousandths, so that the amounts stay in
                // BigInteger. From 1000 to 3000 at 0.25 seconds: 1000 + 2000 * 250 / 1000 = 1500.
                const int64_t t = static_cast<int64_t>(time_mode * 1000);
                display_money = prev_money + (target_money - prev_money) * BigInteger(t) / BigInteger(1000);
                display_scale = prev_scale + (target_scale - prev_scale) * BigInteger(t) / BigInteger(1000);
                return ShowCounter();
            }
            // The overshoot is carried into the next prize's second, while the exact targets
            // replace the last interpolated values.
            time_mode -= 1;
            display_money = target_money;
            display_scale = target_scale;
            ShowCounter();
            prev_money = display_money;
            prev_scale = display_scale;
            // StartCount marks a prize as used by writing kNoPrize, so any other value means that
            // one is still to be counted.
            if (std::ranges::any_of(scale_idx, [](int idx) { return idx != kNoPrize; })) return StartCount();
            SoundController::instance()->PlaySFX("V_Lobby_Com_Dailywheelcheer");
            SetMode(Mode::ADD_MONEY);
            // The mode is changed before the callback, so a mode set by the callback is not
            // overwritten here.
            onCounted();
            return;
        }
        case Mode::ADD_MONEY:
            time_mode += Clock::deltaTime();
            if (time_mode < kMoneySeconds) return;
            SetMode(Mode::END);
            onEnd();
            return;
        case Mode::END: return;
    }
}

// Time runs from the deal: the window opens at 50 seconds, and at 60 the card is cleared for the
// player, which leaves ten seconds of visible count-down.
void ScratchBoard::StepCountDown() {
    if (std::ranges::none_of(is_play, std::identity())) return ClearNow();
    if (mode_count_down != 1 && mode_count_down != 2) return;
    time_countdown += Clock::deltaTime();
    if (mode_count_down == 1 && time_countdown >= kCountDownShown) {
        mode_count_down = 2;
        OnCountDownStart();
    } else if (mode_count_down == 2 && time_countdown >= TIME_COUNT_DOWN) {
        mode_count_down = 3;
        ClearNow();
    }
}

void ScratchBoard::StepScratch() {
    if (IsTouchedNow() && !is_sound) {
        SoundController::instance()->PlaySFX("scratch");
        is_sound = true;
        time_sound = 0;
    }
    if (!Uncover()) ClearNow();
}

// Cells are marked lost before the counting starts, while scale_idx is still whole. Later
// StartCount empties the entries of winning cells too, but by then is_play is false for them and
// they are skipped.
bool ScratchBoard::Uncover() {
    bool wasCovered = false;
    for (int i = 0; i < kCells; ++i) {
        if (!is_play[i]) continue;
        wasCovered = true;
        if (!cells_[i].surface->IsClear()) continue;
        is_play[i] = false;
        if (scale_idx[i] != kNoPrize) continue;
        cells_[i].losing->SetActive(true);
        cells_[i].prize->set_color(kLostColor);
    }
    return wasCovered;
}

// Leaves SCRATCH, so the count-down no longer advances, and locks the skip button against a second
// press. The cells are marked as uncovered later, by Uncover.
void ScratchBoard::ClearNow() {
    SetMode(Mode::WAIT_CLEAR);
    OnCountDownEnd();
    for (const Cell& cell : cells_) cell.surface->ClearNow();
    EnableButton(skip_, false);
}

void ScratchBoard::StartCount() {
    if (isFirstCount_) {
        isFirstCount_ = false;
        // The first count starts from the amounts given to Deal. Later ones add to the former
        // target, and Step has already moved prev_money and prev_scale up to it.
        prev_money = target_money = display_money;
        prev_scale = target_scale = display_scale;
    }
    if (rewardPulse_) {
        rewardPulse_->set_enabled(true);
        rewardPulse_->Replay();
    }
    // Prizes are counted in the order of the cells, not of prizes_. With scale_idx {10, 1, 10, 0,
    // 10, 10}, cell 1 counts prize 1 and then cell 3 counts prize 0. A card without prizes returns
    // below with equal start and target, and the counter stands still for one second.
    const auto next = std::ranges::find_if(scale_idx, [](int idx) { return idx != kNoPrize; });
    if (next == scale_idx.end()) return;
    const Prize& prize = prizes_.at(*next);
    cells_[next - scale_idx.begin()].back->Replay();
    target_scale += prize.percent;
    target_money += prize.chips;
    *next = kNoPrize;
}

void ScratchBoard::OnCountDownStart() {
    m_windowCountDown = WINDOW_CountDown::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
    m_windowCountDown->ChangeSortChild(m_windowCountDown->node(), "POPUP");
    m_windowCountDown->CountDownStart();
}

void ScratchBoard::OnCountDownEnd() {
    // A card cleared within its first 50 seconds may never have opened the window.
    if (!m_windowCountDown) return;
    m_windowCountDown->CountDownEnd();
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
}
