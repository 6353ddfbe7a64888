/*
 * Runs a five-reel machine whose bucks symbols send coins into a gold box with seven fill levels,
 * beside a jackpot table that follows the bet and a free-spin pick. When the last reel stops,
 * pooled coins are shot and the server's gauge sets the box's level; EndSpin raises it to full for
 * a bonus, and OnBonusGameEnd empties it. OnFrame moves the coins and the jackpot amounts.
 * InitAsync has to set the level first, because SetGoldBox ignores later changes while the level
 * is negative.
 */
#include "slot/machines/slot_dozive_zazor.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/render/renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/free_spin_picks/window_dozive_zazor_freespin.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/bonus/win_banners/window_bucks_win.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_ui.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/widgets/ux_label_gradient.h"

namespace {

using SYMBOL_ANIMATION_TYPE::DEFAULT;

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kBetTimesOfIntro = 30;
constexpr int kTipDepth = 600;
constexpr int kCoinOrder = 600;
// This gives level 5 and kFullGauge gives level 6, so a won bonus shows the box almost full when
// the reels stop and full only in EndSpin.
constexpr uint8_t kGaugeOfBonus = 99;
constexpr uint8_t kFullGauge = 100;

// In seconds.
constexpr float kFlight = 0.3f;
constexpr float kLanded = 0.3f;
constexpr float kCoinSoundDelay = 0.3f;
// ProcChangeBettingMoney passes the elapsed seconds on as the fraction done, which is right only
// while this is 1.
constexpr float kBetCount = 1;
constexpr float kAddBonusShown = 4.5f;
constexpr float kAfterAddBonus = 1;
constexpr float kBucksWinShown = 6;
constexpr float kBeforePick = 1;
constexpr float kMusicFadeIn = 0.45f;

constexpr std::string_view kBoxState = "gv_goldbox_nomal";

void Play(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

void SetShown(const Handle<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

}  // namespace

// Level 0 is for an empty gauge and 6 for a full one. Between them 20 points make a level: 1 to 20
// give 1, 21 to 40 give 2, and 81 to 99 give 5.
int SlotDoziveZazor::GetGoldBoxValue(int gauge) {
    if (gauge <= 0) return 0;
    if (gauge >= kFullGauge) return 6;
    if (gauge >= 81) return 5;
    return (gauge - 1) / 20 + 1;
}

void SlotDoziveZazor::Init() {
    InitInternal(kGame, "DoziveZazor");
    _slotBackgroundAssetName = "WINDOW_GoldenVagas_Background";
    _slotGameWindowAssetName = kWindow;
    _window_slot_bet30 = GUIController::instance()->RegistWindow<WINDOW_GoldenVagas_bet30>(
        ContentPackNames::Blueprint(kGame), "WINDOW_GoldenVagas_Bet30", WINDOW_KEY::golden_vegae_bet30);
    _symbolSize = {140, 130};
    _symbolSpacing = 132;
    const Handle<Node> guide = node()->Get("Anchor/Root/GuidePanel/Any10,9,8");
    // One index ties a label to its name and, in SetJackpotMoney, to its scale. The effects begin
    // at line_fx_5 because UpdateScatterBucksWin shows none for a count below 5.
    for (size_t i = 0; i < ul_names.size(); ++i) {
        value_jackpots[i] = guide->Get<UxLabel_gradient>(Format("Lable_any10,9,8/{0}", ul_names[i]));
        go_eff_bucks_win[i] = guide->Get(Format("line_fx_{0}", i + 5));
    }
    // Zero means that no bet has been shown yet, so the first real bet goes to the labels at once
    // instead of being counted towards.
    bet_money = 0;
    go_Add_Bonus = node()->Get("Anchor/Root/Bonus_added");
    pan = node()->Get<UxPanel>("Anchor/Root/GuidePanel2");
    go_Tip = node()->Get("Anchor/Root/GuidePanel2/pan");
    SetShown(go_Add_Bonus, false);
    SetShown(go_Tip, false);
    if (const Handle<Node> touch = node()->Find("Anchor/Root/GuidePanel2/Touch")) {
        for (const Handle<Node>& child : touch->children()) {
            // The first child opens the tip and is left as it is. The others start hidden, and the
            // last of them is the one that go_Btn_Tip keeps and OnClickButtonTip toggles.
            const bool isOpener = child->siblingIndex() == 0;
            UI::Button::Attach(child, {this, &SlotDoziveZazor::OnClickButtonTip},
                               {.addScaleAni = false,
                                .colliderSize = isOpener ? Vector3{130, 100, 0} : Vector3{500, 120, 0}});
            if (isOpener) continue;
            go_Btn_Tip = child;
            child->SetActive(false);
        }
    }
    InitGoldBox();
}

Handle<WINDOWBase> SlotDoziveZazor::RegistOwnBanner() {
    return GUIController::instance()->RegistWindow<WINDOW_DoziveZazor_Win>(
        "slot/goldenvagas/blueprints", "WINDOW_Slot_GoldenVagaspop", WINDOW_KEY::golden_vegas_win);
}

void SlotDoziveZazor::InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) {
    SlotBase::InitSlotBackgroundWindow(window);
    _goWindow = window->node()->FindChild("Background_Free");
    SetShown(_goWindow, false);
}

// Everything is set up here, which every kind of entry runs, rather than in StartAsync, which some skip.
Routine SlotDoziveZazor::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    GoldInit();
    const Handle<GUIController> gui = GUIController::instance();
    _window_slot_selectFreeSpin = gui->RegistWindow<WINDOW_DoziveZazor_Freespin>(
        ContentPackNames::Blueprint(kGame), "WINDOW_GoldenVagas_Freespin",
        WINDOW_KEY::golden_vegas_free_game);
    for (const Ref<ReelBase>& reel : reels) reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 0);
    for (const Handle<Node>& effect : go_eff_bucks_win) SetShown(effect, false);
    // An entry between two rounds may come without a result, and so without the gauge.
    const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
    SetGoldBox(entry ? entry->m_ResultSlotReel.m_igage : 0, true);
    window_slot_ui = gui->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    // Rounds down to the hundred and goes one further: 230 and 299 both give 300, which lies above
    // the panel's own order.
    idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
    SortSymbol(idx_sort_start);
}

Routine SlotDoziveZazor::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
}

void SlotDoziveZazor::OnFrame() {
    SlotBase::OnFrame();
    if (!reels.empty()) SortSymbol(idx_sort_start);
    if (pan && pan->sortingOrder() != kTipDepth) {
        pan->set_depth(kTipDepth);
        pan->set_sortingOrder(kTipDepth);
    }
    ProcChangeBettingMoney();
    GoldProcess();
}

// Level 0 is the empty box, which has no fill state to play: its parameter leads the animator there.
void SlotDoziveZazor::OnActivated() {
    SlotBase::OnActivated();
    if (current_Gold_Box_Index == -1 || !ani_Gold_Box) return;
    if (current_Gold_Box_Index > 0) ani_Gold_Box->Play(Format("{0}{1}", kBoxState, current_Gold_Box_Index));
    ani_Gold_Box->SetInteger("Index", current_Gold_Box_Index);
}

void SlotDoziveZazor::OnTeardown() {
    _window_slot_selectFreeSpin = nullptr;
    _window_slot_bet30 = nullptr;
    window_slot_ui = nullptr;
    for (obj_gold& gold : golds) gold.Clear();
    SlotBase::OnTeardown();
}

// Both nodes follow the tip's state, so the opener and the closer can share this handler. With no
// tip node isHidden is false and the closer is hidden.
void SlotDoziveZazor::OnClickButtonTip() {
    const bool isHidden = go_Tip && !go_Tip->activeSelf();
    SetShown(go_Btn_Tip, isHidden);
    SetShown(go_Tip, isHidden);
}

void SlotDoziveZazor::OnBonusGameEnd() {
    SetGoldBox(0, false);
    StartJob(ResumeBGM());
}

void SlotDoziveZazor::OnMatchedScatterBucksWinStart(int count) {
    StartJob(UpdateScatterBucksWin(count));
}

Routine SlotDoziveZazor::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    _changeSymbolNo = changeSymbolNo;
    Debug::Log(Format("_changeSymbolNo : {0}", _changeSymbolNo));
    // A skipped entry, or a start while free spins already run, has no pick and goes straight to
    // the background and the music.
    if (!isSkip && !isFreeSpin()) {
        _selectFreeSpinCount = 0;
        co_yield Seconds(kBeforePick);
        // The pick is the field that the window set, not the server's index that this routine was given.
        co_yield PickFreeSpins(WINDOW_KEY::golden_vegas_free_game, _window_slot_selectFreeSpin);
        SetAnimationsForScatterSymbols(DEFAULT);
        StartJob(ShowAddBonus());
    }
    TweenFreeSpinBackgroundAlpha(false);
    PlayBGM(false);
    StartJob(FadeinFreeSpinBGMVolume());
    SystemUIManager::instance()->WindowBlock(false);
    // Started as its own job and not awaited, so the free-spin background is shown without waiting
    // for the base's routine to end.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    SetShown(_goWindow, true);
}

Routine SlotDoziveZazor::FreeSpinEndAsync() {
    StartJob(SlotBase::FreeSpinEndAsync());
    SetShown(_goWindow, false);
    co_return;
}

bool SlotDoziveZazor::GoldMoveComplete() const {
    // Mode 2, a coin resting at the box, still counts as moving, so this turns true about 0.6
    // seconds after the last shot: 0.3 of flight and 0.3 of rest.
    return std::ranges::all_of(golds, [](const obj_gold& gold) { return gold.mode == 0; });
}

void SlotDoziveZazor::OnReelSpinStart(uint8_t index) {
    SlotBase::OnReelSpinStart(index);
    StartSymbolAnimationOnReel(index, ID_BUCKS, DEFAULT);
}

void SlotDoziveZazor::OnReelSpinCrash(uint8_t index) {
    SlotBase::OnReelSpinCrash(index);
    if (reels.at(index)->GetPayLineSymbolCount(1, ID_BUCKS) > 0) Play("E_Slot_DoziveZazor_coinhit");
}

void SlotDoziveZazor::OnReelSpinStopped(uint8_t index) {
    // Nothing happens before the last reel's call, because the coins of all five reels are shot
    // together and the box changes once for them.
    if (index < kReels - 1) return;
    int shot = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        // Rows 1 to 3 are scanned, while pos_y counts from zero. A symbol whose shot finds no idle
        // coin isn't counted.
        for (int row = 1; row <= kRows; ++row) {
            if (reels.at(reel)->GetSymbol(row)->keyOfCurrentView() != ID_BUCKS) continue;
            shot += GoldShoot(reel, row - 1);
        }
    }
    const Ref<SpinReelAck> spin = DB::Packet().spin_reel_ack.value();
    if (shot == 0 || !spin) return;
    RESULT_SLOT_REEL& result = spin->m_ResultSlotReel;
    // As the server's game has it: a gauge of 0 shows as 1, since coins have landed.
    if (result.m_igage == 0) result.m_igage = 1;
    SetGoldBox(result.m_byBonusSymbolCount > 2 ? kGaugeOfBonus : result.m_igage, false);
}

void SlotDoziveZazor::EndSpin() {
    const Ref<RESULT_SLOT_REEL> result = SlotController::instance()->_resultSlotReel;
    if (result && result->m_byBonusSymbolCount > 2) {
        Play("E_Slot_DoziveZazor_bonusalram");
        SetGoldBox(kFullGauge, false);
    }
    SlotBase::EndSpin();
}

Routine SlotDoziveZazor::StateSpinStart() {
    if (go_Tip && go_Tip->activeSelf()) OnClickButtonTip();
    co_yield SlotBase::StateSpinStart();
}

Routine SlotDoziveZazor::StateInSpinning() {
    // While the notice of added free spins is up the reels can't stop, and one more second passes
    // after it has gone.
    if (is_Show_Add_Bonus) {
        co_yield WaitWhile([this] { return is_Show_Add_Bonus; });
        co_yield Seconds(kAfterAddBonus);
    }
    co_yield WaitUntil([this] { return !reelStopInfos.empty(); });
    fsm->SetNextState(STATE::SPIN_STOP);
}

Routine SlotDoziveZazor::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    // With a zero bet the test below would hold even for a win of 0, so the intro would play
    // without a big win.
    if (!result || bet.isZero()) co_return;
    const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
    // A win of exactly 30 bets is enough: a bet of 1000 needs 30000. A text that can't be parsed
    // only skips the intro, and the window block is still lifted.
    if (win && bet * kBetTimesOfIntro <= *win) co_yield PlayIntroWindow(WINDOW_KEY::golden_vegae_bet30);
    SystemUIManager::instance()->WindowBlock(false);
}

// Goes over the reel's whole symbol count, not just the three rows that pay out coins, so a
// matching symbol outside them is animated too.
void SlotDoziveZazor::StartSymbolAnimationOnReel(int reel, uint8_t key, std::string_view type) {
    const Ref<ReelBase>& cells = reels.at(reel);
    for (int row = 0; row < cells->symbolCount(); ++row) {
        const Ref<SymbolBase> cell = cells->GetSymbol(row);
        if (cell->keyOfCurrentView() == key) cell->StartAnimation(type);
    }
}

void SlotDoziveZazor::InitGoldBox() {
    ani_Gold_Box = node()->Get<Animator>("Anchor/Root/Goldbox");
}

void SlotDoziveZazor::GoldInit() {
    for (obj_gold& gold : golds) gold = {};
    const Handle<Node> box = node()->Get("Anchor/Root/Gold_movebox");
    const Handle<Node> pattern = box ? box->FindChild("Gold_move") : nullptr;
    // Without the pattern the pool has no nodes; each shot then fails and OnReelSpinStopped leaves
    // the box as it is.
    if (!pattern) return;
    for (int k = 0; k < kCoins; ++k) {
        const Handle<Node> coin = pattern->Clone(box);
        coin->name = Format("Gold_{0}", k + 1);
        coin->SetActive(false);
        // Each coin gets its own order, 600 above the pattern's for the first and 601 for the
        // second, so overlapping coins have a fixed front and back.
        for (const Handle<Renderer>& renderer : coin->GetComponentsInChildren<Renderer>())
            renderer->sortingOrder += kCoinOrder + k;
        golds[k].go = coin;
    }
    pattern->SetActive(false);
}

bool SlotDoziveZazor::GoldShoot(int reel, int row) {
    for (obj_gold& gold : golds) {
        if (gold.mode != 0 || !gold.go) continue;
        gold.v_start = {pos_x.at(reel), pos_y.at(row), 0};
        gold.v_end = kBoxPosition;
        gold.go->set_localPosition(gold.v_start);
        gold.go->SetActive(true);
        gold.SetMode(1);
        return true;
    }
    return false;
}

void SlotDoziveZazor::GoldProcess() {
    for (obj_gold& gold : golds) {
        if (gold.mode == 0 || !gold.go) continue;
        gold.time += Clock::deltaTime();
        if (gold.mode == 1) {
            if (gold.time < kFlight) {
                gold.go->set_localPosition(gold.v_start +
                                           (gold.v_end - gold.v_start) * (gold.time / kFlight));
            } else {
                gold.go->set_localPosition(gold.v_end);
                gold.SetMode(2);
            }
        } else if (gold.time >= kLanded) {
            gold.go->SetActive(false);
            gold.SetMode(0);
        }
    }
}

// Plays the old level's state first and then hands the new level to the animator as Index, so that
// it can move from one to the other. A gauge going from 15 to 35 plays state 1 and sets Index 2.
// An old level of 0 has no state to play, and then the coin sound is left out too.
void SlotDoziveZazor::SetGoldBox(int gauge, bool isFirst) {
    const int level = GetGoldBoxValue(gauge);
    if (isFirst) {
        current_Gold_Box_Index = level;
    } else if (current_Gold_Box_Index < 0) {
        return;
    }
    if (!ani_Gold_Box) return;
    const Handle<Node> box = ani_Gold_Box->node();
    box->SetActive(false);
    box->SetActive(true);
    if (current_Gold_Box_Index > 0) {
        ani_Gold_Box->Play(Format("{0}{1}", kBoxState, current_Gold_Box_Index));
        if (!isFirst) StartJob(PlayCoinMove());
    }
    ani_Gold_Box->SetInteger("Index", level);
    current_Gold_Box_Index = level;
}

Routine SlotDoziveZazor::PlayCoinMove() {
    co_yield Seconds(kCoinSoundDelay);
    Play("E_Slot_DoziveZazor_coinmove");
}

// While the count runs the current bet isn't read. If it has changed again meanwhile, the first
// frame after the count sees that it differs from bet_money and starts a new count from there.
void SlotDoziveZazor::ProcChangeBettingMoney() {
    float progress = 0;
    if (is_change_jackpot) {
        time_change_jackpot += Clock::deltaTime();
        if (time_change_jackpot >= kBetCount) {
            is_change_jackpot = false;
            bet_money = target_money;
            progress = 1;
        } else {
            progress = time_change_jackpot;
        }
    } else {
        const BigInteger bet = SlotController::instance()->GetBettingMoney();
        if (bet == bet_money) return;
        if (!bet_money.isZero()) {
            target_money = bet;
            is_change_jackpot = true;
            time_change_jackpot = 0;
            return;
        }
        bet_money = target_money = bet;
        progress = 1;
    }
    SetJackpotMoney(progress);
}

void SlotDoziveZazor::SetJackpotMoney(float progress) {
    // Works in whole percents and multiplies before dividing, since the amounts are integers: from
    // 1000 to 3000 at progress 0.456 gives 1000 + 2000 * 45 / 100 = 1900. From 1 on the target is
    // used directly, so no rounding is left at the end.
    const BigInteger value =
        progress >= 1 ? target_money
                      : bet_money + (target_money - bet_money) * static_cast<int>(progress * 100) / 100;
    for (size_t i = 0; i < value_jackpots.size(); ++i) {
        if (value_jackpots[i]) value_jackpots[i]->set_text(Utils::Get_LongMoneyString(value * scales[i]));
    }
}

Routine SlotDoziveZazor::ShowAddBonus() {
    // StateInSpinning waits on this flag, so it has to be cleared on the way out, or the reels
    // would never be allowed to stop.
    is_Show_Add_Bonus = true;
    SetShown(go_Add_Bonus, true);
    Play("E_Slot_DoziveZazor_coinadd");
    co_yield Seconds(kAddBonusShown);
    is_Show_Add_Bonus = false;
    SetShown(go_Add_Bonus, false);
}

Routine SlotDoziveZazor::FadeinFreeSpinBGMVolume() {
    co_yield Seconds(kMusicFadeIn);
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
}

Routine SlotDoziveZazor::ResumeBGM() {
    const Handle<SoundController> sound = SoundController::instance();
    sound->StopBGM();
    co_yield NextFrame;
    // The music is chosen after the one-frame wait, so a change of the free-spin state within that
    // frame counts.
    sound->PlayBGM(isFreeSpin() ? slotBgm._freeSpin : slotBgm._main, true, 1);
}

Routine SlotDoziveZazor::UpdateScatterBucksWin(int count) {
    if (count < 5) co_return;
    Play("E_Slot_DoziveZazor_coinbonus");
    // Counts 5 to 10 take index 0 to 5: a count of 7 takes index 2, and 12 is cut to 10 and takes
    // index 5.
    const Handle<Node> effect = go_eff_bucks_win.at(static_cast<size_t>(std::min(count, 10) - 5));
    SetShown(effect, true);
    co_yield Seconds(kBucksWinShown);
    SetShown(effect, false);
}

REGISTER_MACHINE(SlotDoziveZazor);
