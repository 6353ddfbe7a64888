/*
 * Runs the mini slot as a chain of routines over the server's result. InitData works out what one
 * unit pays, then a press or AutoSpin starts StartSpin, which hands over to Spin. Spin turns the
 * reels and gives each in turn to StopReel and Bounce; the last reel's Bounce starts ShowResult,
 * which pays the spin and starts the next one or ends the run. The routines share
 * current_Spin_Count, stopIndex and the reels' stop flags, so the order of the steps matters. The
 * reels are a show: the money comes from the entries' values, not from the symbols.
 */
#include "slot/bonus/golden_vagas/window_golden_vagas_bonus.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"

namespace {

constexpr std::string_view kPack = "slot/goldenvagas/blueprints";
// The position is the symbol's number, which StopSymbols counts on: 0 to 2 are the bars, 3 and 4
// the sevens, 5 the chip.
constexpr std::string_view kSymbolNames[] = {"GoldenVagas_LB_Bar_1", "GoldenVagas_LB_Bar_2",
                                             "GoldenVagas_LB_Bar_3", "GoldenVagas_LB_Blue7",
                                             "GoldenVagas_LB_Red7",  "GoldenVagas_LB_chip"};
constexpr std::string_view kSpinLoop = "E_Slot_DoziveZazor_bonusspin";

constexpr float kWrap = 340;
constexpr float kBottom = -170;
// Top to bottom, 85 apart. Four such steps make kWrap, so a cell that wraps lands one step above
// the topmost.
constexpr float kRestingHeights[] = {170, 85, 0, -85};
constexpr int kStopWraps = 4;
constexpr int kStopSymbolWrap = 2;
// A cap too high to be reached, for reels that spin freely.
constexpr int kAnyWraps = 1 << 20;

constexpr float kAutoSpin = 6;
constexpr float kBeforeReels = 0.5f;
constexpr float kFirstStop = 1;
constexpr float kNextStop = 0.5f;
constexpr float kBounceDown = 0.06f;
constexpr float kBounceUp = 0.03f;
constexpr float kBounceDepth = 10;
constexpr float kBeforeCount = 0.3f;
constexpr float kCount = 0.5f;
constexpr float kAfterWin = 1;
constexpr int kMegaValue = 25;

void PlaySFX(std::string_view name, bool loop = false) {
    SoundController::instance()->PlaySFX(name, loop);
}

int AnyOf(int count) {
    return Random::Range(0, count);
}

}  // namespace

// Expects a kind from 1 to 8. Kinds 2, 3 and 4 give three of symbol 0, 1 or 2, and kinds 6, 7 and
// 8 three of symbol 3, 4 or 5; the extra 1 up to kind 4 makes up for kind 5, which is a mix.
std::array<int, WINDOW_GoldenVagas_Bonus::kReels> WINDOW_GoldenVagas_Bonus::StopSymbols(int kind) {
    std::array<int, kReels> stops{};
    if (kind == 1 || kind == 5) {
        // Mixed bars or mixed sevens: never three alike.
        const int first = kind == 1 ? 0 : 3;
        const int count = kind == 1 ? 3 : 2;
        for (int& stop : stops) stop = first + AnyOf(count);
        // When the first two match, the third becomes the next symbol of the group, going round at
        // the end: bars 1, 1 give 2, and sevens 4, 4 give 3.
        if (stops[0] == stops[1]) stops[2] = first + (stops[1] - first + 1) % count;
        return stops;
    }
    stops.fill(kind - 3 + (kind <= 4 ? 1 : 0));
    return stops;
}

void WINDOW_GoldenVagas_Bonus::Init(WINDOW_KEY key, Handle<Node> parent,
                                    std::string_view /*sortingLayerName*/) {
    WINDOWBase::Init(key, parent, "");
    isClose = false;
    const Handle<Node> root = node()->Get("Anchor/Root");
    backPanel_ = root->Get("BackPanel");
    spinBox_ = backPanel_->Get<Animator>("Spin_box");
    const Handle<Node> payTable = backPanel_->Get("LB_paytable");
    // Read backwards, so that a spin of kind k lights entry k - 1.
    for (int i = payTable->childCount() - 1; i >= 0; --i) payTable_.push_back(payTable->Child(i));
    winLabel_ = backPanel_->Get<UxLabel>("LB_luckb/Bonus_Money_Text");
    betLabel_ = backPanel_->Get<UxLabel>("LB_bet/Bet_Money_Text");
    spinsLabel_ = backPanel_->Get<UxLabel>("Spin_box/Spin_Text");
    spinButton_ = backPanel_->Get("Spin_box/LB_Spin_01");
    spinButton_->GetComponent<UxButton>()->onClick->Add(this, &WINDOW_GoldenVagas_Bonus::OnClickButtonSpin);
    spinPressed_ = backPanel_->Get("Spin_box/LB_Spin_02");
    bigWin_ = root->Get("Win_fx_01");
    megaWin_ = root->Get("Win_fx_02");

    std::vector<Ref<Blueprint>> symbols;
    for (const std::string_view name : kSymbolNames)
        symbols.push_back(ContentPackManager::LoadAsset<Blueprint>(kPack, name));
    for (int r = 0; r < kReels; ++r) {
        reels[r].node = root->Get(Format("Reels/Reel_{0}", r));
        dicSymbolIndex[r].clear();
        for (const Handle<Node>& cell : reels[r].node->children()) {
            for (const Ref<Blueprint>& symbol : symbols) {
                // Every cell holds a copy of each symbol, and showing one means activating the
                // child with its number. The copies must therefore be made in the order of
                // kSymbolNames.
                const Handle<Node> copy = symbol ? symbol->Instantiate(cell) : nullptr;
                if (!copy) continue;
                copy->set_localPosition({});
                copy->set_localScale(Vector3::All(1));
                copy->SetActive(false);
            }
            ShowSymbol(r, cell, AnyOf(kSymbols), false);
        }
    }
}

// The window keeps the orders of its blueprint; only the pay table's effects go in front of its panel.
void WINDOW_GoldenVagas_Bonus::SetDepth(int /*depth*/) {
    const int order = backPanel_->GetComponent<UxPanel>()->sortingOrder() + 1;
    // Walks the whole tree below the pay table, since the effects may sit at any depth.
    std::deque<Handle<Node>> queue = {backPanel_->Get("LB_paytable")};
    while (!queue.empty()) {
        const Handle<Node> next = queue.front();
        queue.pop_front();
        for (const Handle<Node>& child : next->children()) {
            if (const auto particles = child->GetComponent<ParticleSystem>()) particles->sortingOrder = order;
            queue.push_back(child);
        }
    }
}

void WINDOW_GoldenVagas_Bonus::OpenWindow() {
    WINDOWBase::OpenWindow();
    // BonusGamePlaying waits on this flag, and ShowResult clears it after the last spin.
    isPlaying = true;
    PlaySFX("E_Slot_DoziveZazor_bonusshow");
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlayBGM("B_Slot_DoziveZazor_freeselect", true, 1);
    StartRoutine(AutoSpin());
}

void WINDOW_GoldenVagas_Bonus::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_GoldenVagas_Bonus::DestroyWindow() {
    WINDOWBase::DestroyWindow();
}

void WINDOW_GoldenVagas_Bonus::InitData(Ref<RESULT_SLOT_BONUS> result) {
    result_Packet = std::move(result);
    total_WinMoney = BigInteger::TryParse(result_Packet->m_iResultBonusWinMoney).value_or(0);
    int64_t units = 0;
    for (const SLOT_BONUSGAME_RESULT_INFO& entry : result_Packet->m_BonusResultList) units += entry.m_nValue;
    // Whole division, so a remainder can be left over: a total of 1000 over values 10, 5 and 15
    // gives 33 a unit. The first two spins pay 330 and 165, and ShowResult gives the last one the
    // remaining 505. Values that add up to zero give a bet of zero instead of a division by zero.
    bet_Money = units > 0 ? total_WinMoney / units : BigInteger(0);
    HidePayTable();
    is_Spin_Btn_Click = false;
    current_Spin_Count = 0;
    current_Total_WinMoney = 0;
    spinPressed_->SetActive(false);
    winLabel_->set_text("0");
    betLabel_->set_text(Utils::GetMoneyStringWithColor(betLabel_, bet_Money, INCREASETYPE::CHIP_LONG));
    spinsLabel_->set_text(std::to_string(result_Packet->m_BonusResultList.size()));
}

void WINDOW_GoldenVagas_Bonus::OnClickButtonSpin() {
    // One press serves the whole run: the flag stays set until the next InitData, and ShowResult
    // starts the later spins. Before a result is there, a press does nothing.
    if (is_Spin_Btn_Click || !result_Packet) return;
    is_Spin_Btn_Click = true;
    spinPressed_->SetActive(true);
    StartRoutine(StartSpin());
}

Routine WINDOW_GoldenVagas_Bonus::BonusGamePlaying() {
    while (isPlaying) co_yield NextFrame;
}

Routine WINDOW_GoldenVagas_Bonus::AutoSpin() {
    for (float waited = 0; !is_Spin_Btn_Click; co_yield NextFrame) {
        waited += Clock::deltaTime();
        // If no result has arrived by then, the flag stays clear and the press is tried again on
        // the next frame.
        if (waited >= kAutoSpin) OnClickButtonSpin();
    }
}

Routine WINDOW_GoldenVagas_Bonus::StartSpin() {
    HidePayTable();
    const auto& entries = result_Packet->m_BonusResultList;
    arr_Stop_Symbol_Index = StopSymbols(entries.at(static_cast<size_t>(current_Spin_Count)).m_byType);
    // Counted before the reels turn, so from here on the spin being played is entry
    // current_Spin_Count - 1.
    ++current_Spin_Count;
    spinsLabel_->set_text(std::to_string(static_cast<int>(entries.size()) - current_Spin_Count));
    PlaySFX("E_Slot_DoziveZazor_Wheelstart");
    spinBox_->Play("spin_ani");
    co_yield Seconds(kBeforeReels);
    // The flags are still set from the spin before. Spin moves just the reels whose flag is clear,
    // so they must be cleared before it starts.
    for (Reel& reel : reels) reel.isReelStop = false;
    stopIndex = -1;
    StartRoutine(Spin());
}

// Stops the reels about 1, 1.5 and 2 seconds after the start. Each stop sets the timer back to
// zero, which keeps the loop alive; after the third, stopIndex is 2, nothing resets the timer, and
// the loop runs out half a second later.
Routine WINDOW_GoldenVagas_Bonus::Spin() {
    PlaySFX(kSpinLoop, true);
    float timer = 0;
    float interval = kFirstStop;
    while (timer < interval) {
        timer += Clock::deltaTime();
        // A timer that lands on the interval flags the reel all the same.
        if (timer >= interval && stopIndex <= 1) {
            ++stopIndex;
            reels[stopIndex].isReelStop = true;
            StartRoutine(StopReel(stopIndex));
            timer = 0;
            interval = kNextStop;
        }
        for (int r = 0; r < kReels; ++r) {
            // A flagged reel belongs to StopReel; moving it here too would double its speed.
            if (reels[r].isReelStop) continue;
            for (const Handle<Node>& cell :
                 Move(r, Clock::deltaTime() * static_cast<float>(speed), kAnyWraps))
                ShowSymbol(r, cell, AnyOf(kSymbols), true);
        }
        co_yield NextFrame;
    }
}

void WINDOW_GoldenVagas_Bonus::ShowSymbol(int reel, Handle<Node> cell, int symbol, bool isSpinning) {
    const std::vector<Handle<Node>> looks = cell->children();
    for (int i = 0; i < std::ssize(looks); ++i) {
        const bool isShown = i == symbol;
        looks[i]->SetActive(isShown);
        // A symbol with two children or more has a resting look first and a spinning look second;
        // simpler symbols have one look for both.
        if (!isShown || looks[i]->childCount() < 2) continue;
        looks[i]->Child(0)->SetActive(!isSpinning);
        looks[i]->Child(1)->SetActive(isSpinning);
    }
    RecordSymbols(reel);
}

// Rebuilds the reel's list from its children, because Move changes their order. A cell with no
// active symbol is recorded as -1.
void WINDOW_GoldenVagas_Bonus::RecordSymbols(int reel) {
    std::vector<int>& shown = dicSymbolIndex[reel];
    shown.clear();
    for (const Handle<Node>& cell : reels[reel].node->children()) {
        int symbol = -1;
        for (int i = 0; i < cell->childCount() && symbol < 0; ++i) {
            if (cell->Child(i)->activeSelf()) symbol = i;
        }
        shown.push_back(symbol);
    }
}

// Works from the lowest cell up. A cell at -165 moved by 10 would be at -175, below kBottom, so it
// goes to 165. Once mostWraps is reached, cells may sink below the bottom; Bounce later puts them
// at their resting heights.
std::vector<Handle<Node>> WINDOW_GoldenVagas_Bonus::Move(int reel, float distance, int mostWraps) {
    std::vector<Handle<Node>> wrapped;
    const std::vector<Handle<Node>> cells = reels[reel].node->children();
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell) {
        Vector3 at = (*cell)->localPosition();
        at.y -= distance;
        if (at.y < kBottom && std::ssize(wrapped) < mostWraps) {
            at.y += kWrap;
            wrapped.push_back(*cell);
        }
        (*cell)->set_localPosition(at);
    }
    // Lowest first, so the child order stays top to bottom: if D and then C wrap out of A, B, C,
    // D, the result is C, D, A, B.
    for (const Handle<Node>& cell : wrapped) cell->set_siblingIndex(0);
    return wrapped;
}

// Lets four more cells wrap, then bounces. In a reel of four cells the second to wrap ends up
// third from the top, at height 0, so that one gets the stop symbol. The cap passed to Move keeps
// a long frame from wrapping a fifth cell and pushing the symbol off its row.
Routine WINDOW_GoldenVagas_Bonus::StopReel(int reel) {
    for (int wraps = 0; wraps < kStopWraps; co_yield NextFrame) {
        const std::vector<Handle<Node>> wrapped =
            Move(reel, Clock::deltaTime() * static_cast<float>(speed), kStopWraps - wraps);
        for (const Handle<Node>& cell : wrapped) {
            ++wraps;
            ShowSymbol(reel, cell, wraps == kStopSymbolWrap ? arr_Stop_Symbol_Index[reel] : AnyOf(kSymbols),
                       false);
        }
    }
    co_yield Bounce(reel);
}

Routine WINDOW_GoldenVagas_Bonus::Bounce(int reel) {
    if (reel < kReels - 1) {
        PlaySFX("E_Slot_DoziveZazor_1,2Reelstop");
    } else {
        SoundController::instance()->StopSFX(kSpinLoop);
        PlaySFX("E_Slot_VodeVorazezu_3Reelstop");
    }
    const Handle<Node> node = reels[reel].node;
    const Vector3 start = node->localPosition();
    for (float t = 0; t < kBounceDown; co_yield NextFrame) {
        // Held at the full time, so the last step reaches the full depth however long the frame
        // was. Offsets are cut to whole units: 0.02 seconds in, 3.33 becomes 3.
        t = std::min(t + Clock::deltaTime(), kBounceDown);
        node->set_localPosition(start - Vector3{0, std::trunc(kBounceDepth * t / kBounceDown), 0});
    }
    const Vector3 low = node->localPosition();
    for (float t = 0; t < kBounceUp; co_yield NextFrame) {
        t = std::min(t + Clock::deltaTime(), kBounceUp);
        node->set_localPosition(low + Vector3{0, std::trunc(kBounceDepth * t / kBounceUp), 0});
    }
    node->set_localPosition(start);
    const std::vector<Handle<Node>> cells = node->children();
    // Clears what the last frame's movement left over, so the next spin starts from an exact grid.
    for (int i = 0; i < std::ssize(cells) && i < std::ssize(kRestingHeights); ++i)
        cells[i]->set_localPosition(cells[i]->localPosition().WithY(kRestingHeights[i]));
    // The last reel is the last to be told to stop, so its bounce starts the payout.
    if (reel == kReels - 1) StartRoutine(ShowResult());
}

Routine WINDOW_GoldenVagas_Bonus::ShowResult() {
    const auto& entries = result_Packet->m_BonusResultList;
    const SLOT_BONUSGAME_RESULT_INFO& entry = entries.at(static_cast<size_t>(current_Spin_Count - 1));
    const int value = entry.m_nValue;
    const bool isLast = current_Spin_Count >= std::ssize(entries);
    // The last spin takes whatever is left of the total, which absorbs the rounding of bet_Money.
    const BigInteger win = isLast ? total_WinMoney - current_Total_WinMoney : bet_Money * value;

    const int kindEntry = entry.m_byType - 1;
    if (kindEntry >= 0 && kindEntry < std::ssize(payTable_)) payTable_[kindEntry]->SetActive(true);
    const Handle<Node> effect = value >= kMegaValue ? megaWin_ : bigWin_;
    effect->SetActive(true);
    PlaySFX("E_Slot_DoziveZazor_bonuswin");

    co_yield Seconds(kBeforeCount);
    const BigInteger from = current_Total_WinMoney;
    for (float t = 0; t < kCount; co_yield NextFrame) {
        t = std::min(t + Clock::deltaTime(), kCount);
        // The share is taken in ten-thousandths to keep the sum in whole numbers: halfway, a win
        // of 505 shows as 252 more. At the end the factor is the full 10000.
        const BigInteger shown = from + win * static_cast<int64_t>(10000 * t / kCount) / 10000;
        winLabel_->set_text(Utils::GetMoneyStringWithColor(winLabel_, shown, INCREASETYPE::CHIP_LONG));
    }
    effect->SetActive(false);
    current_Total_WinMoney += win;
    winLabel_->set_text(
        Utils::GetMoneyStringWithColor(winLabel_, current_Total_WinMoney, INCREASETYPE::CHIP_LONG));

    co_yield Seconds(kAfterWin);
    if (std::ssize(entries) - current_Spin_Count >= 1) {
        StartRoutine(StartSpin());
    } else {
        HidePayTable();
        isPlaying = false;
    }
}

void WINDOW_GoldenVagas_Bonus::HidePayTable() {
    for (const Handle<Node>& entry : payTable_) entry->SetActive(false);
}
