/*
 * Runs a slot where leading reels full of burning symbols start a bonus, and free spins have an
 * opening stage of their own. ResultPreWorkBeforeSpinStop counts those reels into line_burning and
 * may set mode_burning; StateInSpinning keeps the reels turning until that mode is none or at its
 * result. Free spins work likewise through mode_freegame: FreeGameStart sets it, and
 * FreeSpinStartAsync waits for it to fall back. OnFrame drives both processes and the jackpot
 * prices. Wins are matched on the normal partners of the burning keys.
 */
#include "slot/machines/slot_burning_seven.h"

#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_burning_seven_freespin.h"
#include "slot/bonus/shared/free_game_stage.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/slot_tables.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_info.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"

namespace {

using SYMBOL_ANIMATION_TYPE::DEFAULT;

// Each symbol, then its burning partner.
constexpr std::array<int32_t, 18> table_symbol{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// The count of burning reels reads the keys as five groups of three, whatever the slot's own table
// says.
constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr float kSpeedScale = 0.7f;
constexpr int kHudDepth = 1000;
// Multiples of the bet by jackpot, from 0, that ScaleOf falls back on when the table has no row
// for one.
constexpr int kDefaultScales[] = {5, 20, 50};

// Lines are shown one by one at this pace.
constexpr float kMatchSeconds = 1.5f;
constexpr float kAfterMatchSeconds = 0.3f;
constexpr float kFireBoxSeconds = 1.5f;

constexpr std::string_view kFlameSound = "E_Slot_BurningSeven_Bonus";

}  // namespace

// Normal symbols stand at the even places of the table and burning ones at the odd, so these
// searches step by two and look at one kind alone.
bool SlotBurningSeven::IsNormalSymbol(int key) {
    for (size_t i = 0; i < table_symbol.size(); i += 2) {
        if (table_symbol[i] == key) return true;
    }
    return false;
}

bool SlotBurningSeven::IsBurningSymbol(int key) {
    for (size_t i = 1; i < table_symbol.size(); i += 2) {
        if (table_symbol[i] == key) return true;
    }
    return false;
}

// Takes the place after the match: 3 gives 4. A key that is burning already, or is not in the
// table, gives -1, so the result has to be tested before it is used as a key.
int SlotBurningSeven::GetSymbolBurning(int key) {
    for (size_t i = 0; i < table_symbol.size(); i += 2) {
        if (table_symbol[i] == key) return table_symbol[i + 1];
    }
    return -1;
}

// The way back, through the place before the match: 4 gives 3, while a normal key such as 3 gives
// -1.
int SlotBurningSeven::GetSymbolNormal(int key) {
    for (size_t i = 1; i < table_symbol.size(); i += 2) {
        if (table_symbol[i] == key) return table_symbol[i - 1];
    }
    return -1;
}

void SlotBurningSeven::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    fields.Add("go_burings", go_burings);
    fields.Add("go_fire_boxs", go_fire_boxs);
    fields.Add("go_upbox_fires", go_upbox_fires);
    fields.Add("go_tension", go_tension);
    fields.Add("go_fires", go_fires);
    fields.Add("go_fire_fx_back", go_fire_fx_back);
    fields.Add("go_fire_fx", go_fire_fx);
    fields.Add("go_back_normal", go_back_normal);
    fields.Add("go_back_free", go_back_free);
    fields.Add("go_select_box_burningseven", go_select_box_burningseven);
    fields.Add("go_select_box_freespin", go_select_box_freespin);
    fields.Add("go_select_box_congratulation", go_select_box_congratulation);
    fields.Add("ul_price_jackpots", ul_price_jackpots);
}

void SlotBurningSeven::Init() {
    InitInternal(kGame, "SlotBurningSeven");
    _slotBackgroundAssetName = "WINDOW_BurningSeven_Background";
    _slotGameWindowAssetName = kWindow;
    // 0 stands for no bet shown yet; ProcChangeBettingMoney then shows the first one at once,
    // without a count.
    bet_money = 0;
    _symbolSize = {128, 96};
    _symbolSpacing = 102;
    FreeGameSetMode(MODE_FREEGAME_NONE);
    mode_burning = MODE_BURNING_NONE;
    time_burning = 0;
}

Routine SlotBurningSeven::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    window_freespin = GUIController::instance()->RegistWindow<WINDOW_BurningSeven_Freespin>(
        ContentPackNames::Blueprint(kGame), "WINDOW_BurningSeven_Freespin",
        WINDOW_KEY::slot_burning7_freespin);
    // Without a background window the two nodes stay null, which the SetActive helper passes over.
    if (const Handle<WINDOW_Slot_Background> background = GetWindowSlotBg()) {
        go_background_normal = background->node()->FindChild("Background");
        go_background_freegame = background->node()->FindChild("Background_Free");
    }
    for (const Ref<ReelBase>& reel : reels) reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 6);
    if (const Handle<WINDOWBase> hud =
            GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_game_ui)) {
        pn_slot_ui = hud->node()->Get<UxPanel>("Slot_UI/ListPanel");
        // The bubble of this HUD is no panel of its own, and then sorts with the one above it.
        if (const Handle<Node> bubble = hud->node()->FindDescendant("BubbleW"))
            pn_msg_bubble = bubble->GetComponent<UxPanel>();
    }
}

Routine SlotBurningSeven::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    Debug::LogError(Format("StartAsync - {0}", isFreeSpin ? "True" : "False"));
    // The next full hundred above the first reel's panel: an order of 250 gives 300, and 300 gives
    // 400. OnLateFrame goes on sorting from this number. There must be at least one reel by now.
    idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
    SortSymbol(idx_sort_start);
    for (const Ref<ReelBase>& reel : reels) reel->set_slotSpeedScale(reel->slotSpeedScale() * kSpeedScale);
    // Runs as its own job; this routine gives it a frame and ends without waiting for it to
    // finish.
    StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
    co_yield NextFrame;
}

void SlotBurningSeven::OnFrame() {
    SlotBase::OnFrame();
    // Set anew each frame, so a depth or order given to these panels elsewhere does not last.
    for (const Handle<UxPanel>& hudPanel : {pn_slot_ui, pn_msg_bubble}) {
        if (!hudPanel) continue;
        hudPanel->set_depth(kHudDepth);
        hudPanel->set_sortingOrder(kHudDepth);
    }
    ProcChangeBettingMoney();
    FreeGameProcess();
    BurningProcess();
}

void SlotBurningSeven::OnLateFrame() {
    SlotBase::OnLateFrame();
    if (!reels.empty()) SortSymbol(idx_sort_start);
}

void SlotBurningSeven::OnTeardown() {
    pn_slot_ui = nullptr;
    pn_msg_bubble = nullptr;
    SlotBase::OnTeardown();
}

void SlotBurningSeven::FreeGameStart() {
    // A call while the stage is already running does nothing, so the window and the sound start
    // once.
    if (mode_freegame != MODE_FREEGAME_NONE) return;
    is_free_game_ = true;
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_burning7_freespin);
    SoundController::instance()->PlaySFX("E_Slot_BurningSeven_Freespinstart");
    for (const Handle<Node>& fire : go_fires) fire->SetActive(false);
    FreeGameSetMode(MODE_FREEGAME_BURN);
}

// Turns the whole look one way or the other: the normal and free nodes get opposite values in the
// same call, so the two looks do not mix. The select box follows the same switch.
void SlotBurningSeven::FreeGameSwitch(bool isOn) {
    is_free_game_ = isOn;
    SetActive(go_background_normal, !isOn);
    SetActive(go_background_freegame, isOn);
    SetActive(go_back_normal, !isOn);
    SetActive(go_back_free, isOn);
    SetActive(go_fire_fx_back, isOn);
    SetActive(go_fire_fx, isOn);
    isOn ? SetBoxFreespin() : SetBoxBurning7();
}

void SlotBurningSeven::FreeGameCloseWindow() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_burning7_freespin);
}

// The parameter is not used; both paths hand on the _changeSymbolNo that the machine already
// holds. A skipped start goes straight to the base routine, with no stage and no change of music
// here.
Routine SlotBurningSeven::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    Debug::LogError("FreeSpinStartAsync");
    (void)changeSymbolNo;
    if (isSkip) {
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
        co_return;
    }
    PlayBGM(false);
    // Has to come before FreeGameStart, as it would otherwise close the window opened there.
    GUIController::instance()->CloseWindowAll();
    FreeGameStart();
    // FreeGameStart has moved the mode away from MODE_FREEGAME_NONE, so this holds until the stage
    // has run its course and the mode is back.
    co_yield WaitUntil([this] { return mode_freegame == MODE_FREEGAME_NONE; });
    co_yield NextFrame;
    FreeGameCloseWindow();
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
}

Routine SlotBurningSeven::FreeSpinEndAsync() {
    Debug::LogError("FreeSpinEndAsync");
    PlayBGM(false);
    SoundController::instance()->PlayBGM(slotBgm._main, true, 1);
    // Puts the normal look back before the base routine starts, which then runs on as a job of its
    // own.
    FreeGameSwitch(false);
    StartJob(SlotBase::FreeSpinEndAsync());
    co_return;
}

void SlotBurningSeven::SetupSymbols() {
    symbolInfos = SlotTables::PackedSymbols(gameNo());
    SlotSymbolConfig& config = *_symbolConfig;
    // A symbol takes the first branch that fits. The special kinds are tested ahead of the plain
    // types, so that a sticky or nudge wild, say, is not taken for the plain WILD.
    for (const auto& [key, symbol] : symbolInfos) {
        if (symbol->IsExpandingWild()) {
            config.EXWILD = key;
            // The key goes to EXWILD alone, but the changed type lets tests by type see an
            // ordinary wild.
            symbol->type = SYMBOL_VIEW_TYPE::WILD;
        } else if (symbol->IsBigScatter()) {
            scatter.countDivider = slotInfo->column;
            config.LONG_SCATTER = true;
        } else if (symbol->IsStickyWild()) {
            config.STICKY_WILD = key;
        } else if (symbol->IsNudgeWild()) {
            config.NUDGE_WILD = key;
        } else if (symbol->IsDividend_X2Wild()) {
            config.DIVIDENDX2_WILD = key;
        } else if (symbol->lsDividend_X3Wild()) {
            config.DIVIDENDX3_WILD = key;
        } else if (symbol->type == SYMBOL_VIEW_TYPE::BONUS) {
            config.BONUS = key;
        } else if (symbol->type == SYMBOL_VIEW_TYPE::SCATTER) {
            config.SCATTER = key;
        } else if (symbol->type == SYMBOL_VIEW_TYPE::EMPTY) {
            config.EMPTY = key;
        } else if (symbol->type == SYMBOL_VIEW_TYPE::BONUS_EXTEND) {
            config.EXTEND_BONUS = key;
        } else if (symbol->type == SYMBOL_VIEW_TYPE::WILD && config.WILD == 0) {
            // The first plain wild keeps the place, while for the other keys a later symbol
            // replaces an earlier one.
            config.WILD = key;
        }
    }
    // Copied only now, as the keys are settled once the loop has seen the last symbol.
    scatter.no = config.SCATTER;
    bonus.no = config.BONUS;
    extend_bonus.no = config.EXTEND_BONUS;
}

Routine SlotBurningSeven::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    // In another state the keys pass straight on, and line_burning keeps its last count.
    if (fsm->currentState() != STATE::IN_SPINNING) {
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
        co_return;
    }
    line_burning = 0;
    // Counts from the left and stops at the first reel that is not burning on all three rows:
    // burning reels 0, 1 and 3 give 2. Keys missing from a short list count as not burning.
    for (int reel = 0; reel < kReels; ++reel) {
        bool isBurning = true;
        for (int row = 0; row < kRows; ++row) {
            const size_t place = static_cast<size_t>(reel * kRows + row);
            isBurning = isBurning && place < keys.size() && IsBurningSymbol(keys[place]);
        }
        if (!isBurning) break;
        ++line_burning;
    }
    // The keys are moved away here, so the count has to be finished by now.
    StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    // Two reels are enough for the roll, while the fire boxes and the wait in the win display need
    // three.
    if (line_burning >= 2) {
        Debug::LogError(Format("Bonus Situation - {0}", line_burning));
        BurningSetMode(MODE_BURNING_ROLL);
    }
}

Routine SlotBurningSeven::StateInSpinning() {
    // The reels may stop once their stops are known and no burning is under way.
    // MODE_BURNING_RESULT counts as over, although it is only ended when the first reel of the
    // next spin starts.
    co_yield WaitUntil([this] {
        return !reelStopInfos.empty() &&
               (mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT);
    });
    fsm->SetNextState(STATE::SPIN_STOP);
}

void SlotBurningSeven::OnReelSpinStart(uint8_t index) {
    // Tied to the first reel so that it happens once a spin: what the last bonus left on screen
    // goes before the reels turn.
    if (index == 0) {
        for (const Handle<Node>& box : go_fire_boxs) box->SetActive(false);
        if (mode_burning == MODE_BURNING_RESULT) EndBurningResult();
    }
    SlotBase::OnReelSpinStart(index);
}

void SlotBurningSeven::UpdateMatchedInfo(Ref<PayLineInfo> line) {
    if (dic_normal_to_burning_symbol.empty()) {
        // Keyed by the burning symbol, with the normal one as its value; built on first use and
        // then kept.
        for (size_t i = 0; i + 1 < table_symbol.size(); i += 2)
            dic_normal_to_burning_symbol[static_cast<uint8_t>(table_symbol[i + 1])] = table_symbol[i];
    }
    const SymbolKeys untouched = _symbolKeysUntouched;
    SymbolKeys normal = untouched;
    for (uint8_t& key : normal) {
        if (const auto found = dic_normal_to_burning_symbol.find(key);
            found != dic_normal_to_burning_symbol.end())
            key = static_cast<uint8_t>(found->second);
        if (!symbolInfos.contains(key)) {
            Debug::LogError(Format("____ !!! Err UpdateMatchedInfo Not Find SymbolKey = {0}", key));
            // Leaves before the member is replaced, so there is nothing to put back, and the base
            // does not match this line.
            return;
        }
    }
    // The base gets to see the translated keys for the length of its call, so that a burning 8 is
    // matched as 7. The real keys go back right after it.
    _symbolKeysUntouched = normal;
    SlotBase::UpdateMatchedInfo(std::move(line));
    _symbolKeysUntouched = untouched;
}

bool SlotBurningSeven::ShowAllMatchedPayRect() {
    const bool isBurnt = mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT;
    // With three or more burning reels and the burning over, the matches are only worked out
    // again, by box when there are no pay lines, and the base's own display is left out.
    if (line_burning > 2 && isBurnt) {
        payLineInfos.empty() ? UpdatePayBoxMatchedInfo() : UpdateMatchedInfoAll();
        return false;
    }
    return SlotBase::ShowAllMatchedPayRect();
}

Routine SlotBurningSeven::AnimateSymbolsMatchByMatchAsync_PayLine() {
    if (line_burning >= 3) {
        co_yield WaitUntil(
            [this] { return mode_burning == MODE_BURNING_NONE || mode_burning == MODE_BURNING_RESULT; });
    }
    co_yield DimForMatches();
    // Runs beside the lines as a job, so it does not hold them up.
    if (!scatterBucksPositions.empty()) StartJob(PlayScatterBucksPayAnimation(kMatchSeconds, 0));
    for (bool isFirstPass = true;; isFirstPass = false) {
        int color = 0;
        bool hasWaited = false;
        for (const Ref<PayLineInfo>& line : payLineInfos) {
            for (const Ref<MatchedPayLineInfo>& match : line->matches) {
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                const std::vector<IntPosition> cells = line->CellsOf(*match);
                line->DrawMatchedPayLine(paylinePanel->node(), *match, LineMaterial(color++));
                for (const IntPosition cell : cells) Highlight(cell);
                StartJob(PlayBaseExpansionPayLineAnimation());
                // A match takes 1.5 + 0.3 seconds, and another 1.5 when a fire box follows.
                co_yield Seconds(kMatchSeconds);
                for (const auto [x, y] : cells) StartAnimationByLengthFromTop(x, y, DEFAULT);
                co_yield Seconds(kAfterMatchSeconds);
                for (const auto [x, y] : cells) ResetParentOfSymbol(x, y);
                line->HideMatchedPayLine();
                hasWaited = true;
                if (line_burning >= 3) co_yield LightFireBox();
            }
        }
        // Without a match nothing in this pass has waited, and the endless loop would never give
        // the frame back.
        if (!hasWaited) co_yield NextFrame;
    }
}

void SlotBurningSeven::SetActive(const Handle<Node>& node, bool isOn) {
    if (node) node->SetActive(isOn);
}

Routine SlotBurningSeven::LightFireBox() {
    // Three burning reels light box 0 and five light box 2. The count must be at least 3, which
    // the caller has tested.
    const Handle<Node> box = go_fire_boxs.at(line_burning - 3);
    box->SetActive(true);
    SoundController::instance()->PlaySFX(kFlameSound);
    co_yield Seconds(kFireBoxSeconds);
    box->SetActive(false);
}

int SlotBurningSeven::ScaleOf(int index) const {
    // The table numbers the jackpots from 1, while the index here starts at 0.
    for (const Ref<TableSlotBonusJackpot>& row : DB::Table().slot_bonus_jackpot.items()) {
        if (row->index == index + 1) return row->scale;
    }
    return kDefaultScales[index];
}

void SlotBurningSeven::ProcChangeBettingMoney() {
    const BigInteger& bet = SlotController::instance()->_betMoney;
    // While a count runs, a further change of bet is not looked at. Once it has ended, the next
    // frame compares again and starts a new count from the amount just reached.
    if (is_change_jackpot) {
        time_change_jackpot += Clock::deltaTime();
        if (time_change_jackpot >= 1) {
            is_change_jackpot = false;
            bet_money = target_money;
            SetJackpotMoney(1);
        } else {
            SetJackpotMoney(time_change_jackpot);
        }
        return;
    }
    if (bet == bet_money) return;
    if (bet_money == 0) {
        bet_money = target_money = bet;
        SetJackpotMoney(1);
        return;
    }
    is_change_jackpot = true;
    target_money = bet;
    time_change_jackpot = 0;
}

void SlotBurningSeven::SetJackpotMoney(float rate) {
    for (int k = 0; k < std::ssize(ul_price_jackpots); ++k) {
        const int scale = ScaleOf(k);
        const BigInteger to = target_money * scale;
        const BigInteger from = bet_money * scale;
        // Works in whole hundredths to keep the amounts integers: from 500 to 2000, a rate of
        // 0.257 shows 500 + 1500 * 25 / 100 = 875. From a rate of 1 on, the target is shown
        // exactly.
        const BigInteger shown = rate >= 1 ? to : from + (to - from) * static_cast<int64_t>(rate * 100) / 100;
        ul_price_jackpots[k]->set_text(Utils::GetMoneyCommaString(shown));
    }
}

void SlotBurningSeven::Flame() {
    SoundController::instance()->PlaySFX(kFlameSound);
}

REGISTER_MACHINE(SlotBurningSeven);
