/*
 * Ties the shared slot flow to a pig that walks along a gauge, a bank that collects coins, and a
 * multiply bonus that can hold the reels back. The room's current result gives the gauge level,
 * and BankSetGage turns it into bar fill, lights and a target for the pig. Routines mostly just
 * set a mode or a target; OnFrame then moves the pig, coins, bank and bonus forward a little each
 * frame. The reels may stop only when their stop data is ready and reel_bonus_mode is back to
 * none. GoldInit must run before gauge changes count, as isGoldReady guards them.
 */
#include "slot/machines/slot_dodar_izira.h"

#include <algorithm>
#include <array>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/dodar_izira/window_piggy_bank_pig.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_frames.h"
#include "slot/machines/dodar_izira_rules.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/window_base.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;
using namespace DodarIziraRules;

// Serves both as gauge points per step and as the highest index into pos_pig.
constexpr int kGaugeSteps = 10;
constexpr float kPigStepSeconds = 1;
// Just short of 1, so the end of a clip is noticed even if the reported time never lands exactly
// on 1.
constexpr float kPlayedOut = 0.99f;
constexpr int kPanelDepth = 800;
constexpr int kCoinSortingOrder = 600;
// One x position per step, with the start at index 0, so ten steps need eleven entries. The first
// step is 106.5 wide and the others 55.5.
constexpr std::array<float, 11> pos_pig{-332, -225.5f, -170, -114.5f, -59, -3.5f,
                                        52,   107.5f,  163,  218.5f,  274};

constexpr std::string_view kPanelPath = "Anchor/Root/GuidePanel2/panel_box";

}  // namespace

void SlotDodarIzira::Play(std::string_view name, bool loop) {
    SoundController::instance()->PlaySFX(name, loop);
}

void SlotDodarIzira::Init() {
    InitInternal(kGame, "DodarIzira");
    _slotGameWindowAssetName = kWindow;
    _slotBackgroundAssetName = "WINDOW_PiggyBank_Background";
    slotBgm._freeSpin = "B_Slot_DodarIzira_Freespin";
    slotBgm._main = "B_Slot_DodarIzira_Main";
    // Array places count from 0 but the nodes are named from 1, so place 0 holds node 1. A missing
    // node leaves a null handle, which SetActive later skips.
    for (int i = 0; i < std::ssize(reel_bgs); ++i) {
        reel_bgs[i] = node()->Get(Format("Anchor/Root/Back_Exp/{0}", i + 1));
        if (reel_bgs[i]) reel_bgs[i]->SetActive(false);
    }
    _symbolSize = {130, 110};
    _symbolSpacing = 120;
    // StateInSpinning waits for this mode, so it has to be the resting value before the first
    // spin.
    MultiplyBonusSetMode(MODE_MULTIBONUS_NONE);
}

void SlotDodarIzira::InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) {
    SlotBase::InitSlotBackgroundWindow(window);
    // Lives in the background window, not under this machine's node, so it can be found only once
    // that window is handed over.
    _goWindow = window->node()->FindChild("Background_Free");
    if (_goWindow) _goWindow->SetActive(false);
}

Routine SlotDodarIzira::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    go_tip = go->Get("Anchor/Root/GuidePanel4/pan");
    if (go_tip) go_tip->SetActive(false);
    if (const Handle<Node> touch = go->Get("Anchor/Root/touch"))
        UI::Button::Attach(touch, {this, &SlotDodarIzira::OnClickTip});
    GoldInit();
    for (const Ref<ReelBase>& reel : reels) reel->SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE::CENTER, 0);
    const auto gui = GUIController::instance();
    const std::string pack = ContentPackNames::Blueprint(kGame);
    win_free_spin = gui->RegistWindow<WINDOW_PiggyBank_Freespin>(pack, "WINDOW_PiggyBank_Freespin",
                                                                 WINDOW_KEY::slot_dodarizira_freespin);
    win_pig = gui->RegistWindow<WINDOW_PiggyBank_Pig>(pack, "WINDOW_PiggyBank_Pig",
                                                      WINDOW_KEY::slot_dodarizira_pig);
    SymbolMultiplyInit();
    for (const Handle<Node>& highlight : reel_bgs) SetActive(highlight, false);

    window_slot_ui = gui->GetWindow<WINDOWBase>(WINDOW_KEY::slot_game_ui);
    // The touch area belongs to the shared game UI window, so it is moved and resized only if that
    // window, the node and its collider are there.
    if (window_slot_ui) {
        if (const Handle<Node> touchSpin = window_slot_ui->node()->Find("Slot_UI/TouchSpin")) {
            touchSpin->set_localPosition(kTouchSpinAt);
            if (const Handle<BoxCollider> box = touchSpin->GetComponent<BoxCollider>())
                box->set_size(kTouchSpinSize);
        }
    }
    // Rounds the first reel's order down to a hundred and goes one hundred up: 340 becomes 400. At
    // least one reel must exist by now. OnFrame reuses the value.
    idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
    SortSymbol(idx_sort_start);
    pan = go->Get<UxPanel>("Anchor/Root/GuidePanel4");
    gui->OpenWindow(WINDOW_KEY::slot_dodarizira_pig);
}

Routine SlotDodarIzira::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
}

// Lets go of windows, nodes and coins first, and leaves the reels and the rest to the base at the
// end.
void SlotDodarIzira::OnTeardown() {
    window_slot_ui = nullptr;
    win_free_spin = nullptr;
    win_pig = nullptr;
    GoldClose();
    for (Handle<Node>& highlight : reel_bgs) highlight = nullptr;
    for (Handle<Node>& light : go_pig_light) light = nullptr;
    _goWindow = nullptr;
    go_tip = nullptr;
    pan = nullptr;
    SlotBase::OnTeardown();
}

// A coin in mode 0 is at rest, so this is true when none is in flight.
bool SlotDodarIzira::GoldMoveComplete() const {
    return std::ranges::all_of(golds, [](const obj_gold& gold) { return gold.mode == 0; });
}

bool SlotDodarIzira::IsSymbolMultiply() const {
    const Handle<SlotController> room = SlotController::instance();
    if (!room || !room->_resultSlotReel) return false;
    return PigsOfMultiply(room->_resultSlotReel->m_SymbolList).has_value();
}

// Sorting orders and the panel depth are set again each frame, so a change made elsewhere lasts at
// most until the next one. The base runs first and the bonus step last.
void SlotDodarIzira::OnFrame() {
    SlotBase::OnFrame();
    if (!reels.empty()) SortSymbol(idx_sort_start);
    if (pan) {
        pan->set_sortingOrder(kPanelDepth);
        pan->set_depth(kPanelDepth);
    }
    ProcessBank();
    ProcessPig();
    for (obj_gold& gold : golds) GoldProcessOne(gold);
    MultiplyBonusProcess();
}

// Does nothing when PigCell finds no cell for that pig.
void SlotDodarIzira::ChangePayline(int pig) {
    if (const auto cell = PigCell(pig)) reels.at(cell->x)->StartSymbolAnimation(cell->y, ONLY_PAYLINE);
}

// Volume rises in a straight line with time, so half of kBgmFadeSeconds gives 0.5. The loop ends
// without reaching the exact top, so 1 is set afterwards.
Routine SlotDodarIzira::FadeinFreeSpinBGMVolume() {
    const auto sound = SoundController::instance();
    for (float t = 0; t < kBgmFadeSeconds; t += Clock::deltaTime()) {
        sound->SetCurrentBGMVolume(t / kBgmFadeSeconds);
        co_yield NextFrame;
    }
    sound->SetCurrentBGMVolume(1);
    sound->PlayBGM(slotBgm._freeSpin, true, 1);
}

Routine SlotDodarIzira::ResultPreWorkBeforeSpinStop(SymbolKeys keys) {
    // Counts pigs anywhere in the result, unlike LeadingPigReels below. This number only decides
    // how the pig window reacts.
    const int pigs = static_cast<int>(std::ranges::count(keys, ID_PIG));
    if (win_pig) {
        if (pigs > kPigsThatJumpHigh) {
            win_pig->PigUpHigh();
        } else if (Random::Range(0, 9) == 0) {
            win_pig->PigUp();
        }
    }
    // Outside the spinning state there is no bonus to roll: the base work is started and this
    // routine ends at once.
    if (fsm->currentState() != STATE::IN_SPINNING) {
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
        co_return;
    }
    // Must be read before the next line, which moves the keys into the base job.
    line_coin_bonus = LeadingPigReels(keys);
    StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    // Two leading pig reels are enough to start the roll. With 0 or 1 the mode stays at none and
    // the wait below passes directly.
    if (line_coin_bonus >= 2) MultiplyBonusSetMode(MODE_MULTIBONUS_ROLL);
    co_yield WaitUntil([this] { return reel_bonus_mode == MODE_MULTIBONUS_NONE; });
}

Routine SlotDodarIzira::StateInSpinning() {
    // Both conditions are needed: the base job may fill the stop data while the bonus is still
    // rolling, and the reels must keep turning until it ends.
    co_yield WaitUntil([this] { return !reelStopInfos.empty() && reel_bonus_mode == MODE_MULTIBONUS_NONE; });
    fsm->SetNextState(STATE::SPIN_STOP);
}

Routine SlotDodarIzira::StateSpinStart() {
    if (is_tip) ShowTip(false);
    co_yield SlotBase::StateSpinStart();
}

void SlotDodarIzira::OnReelSpinStart(uint8_t index) {
    // Tied to the first reel, so the highlights are cleared once per spin and not again as the
    // other reels start.
    if (index == 0) HideHighlights();
    SlotBase::OnReelSpinStart(index);
}

// The hit sound needs an unbroken run of pigs from the first reel. When reel 2 lands with pigs on
// reels 0 and 2 but not on 1, nothing plays.
void SlotDodarIzira::OnReelSpinCrash(uint8_t index) {
    SlotBase::OnReelSpinCrash(index);
    for (int reel = 0; reel <= index; ++reel) {
        if (!ShowsPig(reel)) return;
    }
    Play("E_Slot_DodarIzira_bonushit");
}

void SlotDodarIzira::OnReelSpinStopped(uint8_t index) {
    SlotBase::OnReelSpinStopped(index);
    // Coins fly only after the last reel stops, when the symbols on all reels can be read.
    if (index < reels.size() - 1) return;
    Debug::LogError("OnReelSpinStopped");
    bool isShot = false;
    for (int reel = 0; reel < std::ssize(reels); ++reel) {
        for (int row = kFirstRow; row <= kRows; ++row) {
            if (reels[reel]->GetSymbol(row)->keyOfCurrentView() != ID_PIG) continue;
            // The |= form calls GoldShoot for each pig found; a short-circuiting || would stop
            // launching coins after the first success. The row is shifted down by one for the
            // call.
            isShot |= GoldShoot(reel, row - 1);
        }
    }
    // Opened once, however many coins were launched.
    if (isShot) BankOpen();
}

Routine SlotDodarIzira::SpinStopAnimation() {
    if (IsSymbolMultiply()) {
        StartSymbolMultiply();
        // The condition does the work as well: each poll advances the multiply animation, and it
        // returns true when that is over.
        co_yield WaitUntil([this] { return UpdateSymbolMultiply(); });
    }
    if (const Ref<RESULT_SLOT_REEL> result = CurrentResult()) {
        // More than two bonus symbols fill the gauge whatever m_igage says. Otherwise the gauge
        // takes the level from the result.
        if (result->m_byBonusSymbolCount > 2) {
            co_yield Seconds(1);
            BankSetGage(kFullGauge, false);
            Play("E_Slot_DodarIzira_Bonusalram");
            BankWin();
            co_yield Seconds(0.5f);
        } else {
            BankSetGage(result->m_igage, false);
        }
    }
    co_yield StartJob(SlotBase::SpinStopAnimation())->routine();
}

// Applies the same rule as SpinStopAnimation once more without any waiting, so the gauge ends at
// the result's level even if that routine did not get as far as setting it.
void SlotDodarIzira::EndSpin() {
    if (const Ref<RESULT_SLOT_REEL> result = CurrentResult())
        BankSetGage(result->m_byBonusSymbolCount > 2 ? kFullGauge : result->m_igage, false);
    SlotBase::EndSpin();
}

Routine SlotDodarIzira::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    _changeSymbolNo = changeSymbolNo;
    Debug::Log(Format("_changeSymbolNo : {0}", static_cast<int>(_changeSymbolNo)));
    TweenFreeSpinBackgroundAlpha(false);
    co_yield Seconds(1);

    const auto sound = SoundController::instance();
    sound->StopBGM();
    sound->PlayBGM(slotBgm._freeSpin, true, 1);
    SystemUIManager::instance()->WindowBlock(false);
    const auto gui = GUIController::instance();
    // A window still open from before is closed first, so that the opening below starts it anew.
    if (win_free_spin && win_free_spin->node()->activeSelf())
        gui->CloseWindow(WINDOW_KEY::slot_dodarizira_freespin);
    gui->OpenWindow(WINDOW_KEY::slot_dodarizira_freespin);
    // The window must be active as well as finished, so an inactive window's finished state does
    // not end the wait. Without a window there is nothing to wait for.
    co_yield WaitUntil([this] {
        return !win_free_spin || (win_free_spin->node()->activeSelf() && win_free_spin->IsEndAnimation());
    });
    gui->CloseWindow(WINDOW_KEY::slot_dodarizira_freespin);

    // Reels are changed one after another from the left, each with its sound and a pause,
    // including reels where no symbol qualifies.
    for (const Ref<ReelBase>& reel : reels) {
        for (int row = kFirstRow; row <= kRows; ++row) {
            if (!TurnsIntoPig(reel->GetSymbol(row)->keyOfCurrentView())) continue;
            reel->ChangeSymbolAtIndex(row, ID_PIG, "pig_cloud_fx");
        }
        Play("E_Slot_DodarIzira_Symbolchange");
        co_yield Seconds(kBetweenReels);
    }
    // Started only when the symbols have been changed, and not awaited, so the free background
    // appears right away.
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    SetActive(_goWindow, true);
}

Routine SlotDodarIzira::FreeSpinEndAsync() {
    StartJob(SlotBase::FreeSpinEndAsync());
    PlayBGM(false);
    SoundController::instance()->PlayBGM(slotBgm._main, true, 1);
    SetActive(_goWindow, false);
    // The body yields nothing, and this statement is what makes it a coroutine.
    co_return;
}

Routine SlotDodarIzira::OnBonusGameStartAsync() {
    HideSlot();
    PlayBGM(false);
    co_yield NextFrame;
}

// Undoes OnBonusGameStartAsync by showing the pig window again, and empties the gauge. Volume is
// set to full before the main music starts, in case it was left lower.
void SlotDodarIzira::OnBonusGameEnd() {
    ShowSlot();
    BankReset();
    const auto sound = SoundController::instance();
    sound->SetCurrentBGMVolume(1);
    sound->PlayBGM(slotBgm._main, true, 1);
}

void SlotDodarIzira::ShowSlot() {
    if (win_pig) win_pig->node()->SetActive(true);
}

void SlotDodarIzira::HideSlot() {
    if (win_pig) win_pig->node()->SetActive(false);
}

void SlotDodarIzira::SetActive(Handle<Node> node, bool active) {
    if (node) node->SetActive(active);
}

// Null when there is no room; with a room it may still be null, so callers test it.
Ref<RESULT_SLOT_REEL> SlotDodarIzira::CurrentResult() const {
    const Handle<SlotController> room = SlotController::instance();
    return room ? room->_resultSlotReel : nullptr;
}

bool SlotDodarIzira::ShowsPig(int reel) const {
    for (int row = kFirstRow; row <= kRows; ++row) {
        if (reels.at(reel)->GetSymbol(row)->keyOfCurrentView() == ID_PIG) return true;
    }
    return false;
}

// The same touch opens and closes the tip. Starting a spin closes it too, through StateSpinStart.
void SlotDodarIzira::OnClickTip() {
    Play("E_Slot_DodarIzira_Bonuspopup");
    ShowTip(!is_tip);
}

void SlotDodarIzira::ShowTip(bool isShown) {
    is_tip = isShown;
    SetActive(go_tip, is_tip);
}

void SlotDodarIzira::HideHighlights() {
    for (const Handle<Node>& highlight : reel_bgs) SetActive(highlight, false);
}

void SlotDodarIzira::GoldInit() {
    const Handle<Node> box = node()->Get(kPanelPath);
    ani_bank = box->Get<Animator>("Bank_box");
    tf_pig = box->Get("Pig_move");
    tf_pig_head = node()->Get("Anchor/Root/Gold_box/pos_pig_head");
    // The first names carry a literal 0 before the digit, from Light_01 on, and the last place
    // takes Light_10, which that pattern could not produce.
    for (int i = 0; i < kLights; ++i) {
        go_pig_light[i] = box->Get(i + 1 < kLights ? Format("Gauge_box/Light_box/Light_0{0}", i + 1)
                                                   : std::string("Gauge_box/Light_box/Light_10"));
    }
    go_eff_gage = box->Get("Gauge_win");
    spr_gage_bank = box->Get<Ux2DSprite>("Gauge_box/Gauge_bar");
    bank_mode = 0;
    if (ani_bank) ani_bank->Play("PiggyBank_bank_nomal_ani");
    pig_mode = 0;
    pig_time = 0;
    pig_cur_pos = 0;
    // Has to be set before BankSetGage is called below, as that method returns early without it.
    isGoldReady = true;
    const Ref<EnterSlotRoomAck> entry = DB::Packet().enterSlotRoomAck.value();
    // The level from entering the room is applied at once, so the pig stands in its place and does
    // not walk there. Without an entry packet it is 0.
    BankSetGage(entry ? entry->m_ResultSlotReel.m_igage : 0, true);

    GoldClose();
    const Handle<Node> goldBox = node()->Get("Anchor/Root/Gold_box");
    // Serves as the model for the coins. It is hidden at the end, and each copy is switched off
    // separately.
    const Handle<Node> model = goldBox->Get("Gold_move");
    for (int j = 0; j < kGolds; ++j) {
        const Handle<Node> copy = model->Clone(goldBox);
        copy->name = Format("Gold_{0}", j + 1);
        copy->SetActive(false);
        // Adding the index gives each trail its own order, 600 above the model's for the first
        // coin and 601 for the second, so overlapping trails draw in a steady order.
        if (const Handle<ParticleSystem> trail = copy->GetComponentInChildren<ParticleSystem>(Search::All))
            trail->sortingOrder += kCoinSortingOrder + j;
        golds[j].go = copy;
        golds[j].SetMode(0);
    }
    model->SetActive(false);
}

void SlotDodarIzira::GoldClose() {
    for (obj_gold& gold : golds) {
        gold.Clear();
        gold.SetMode(0);
    }
}

// The level is clamped, then divided into whole steps: 37 gives step 3, which lights the first
// three lamps. With now set, the pig is put at -114.5 at once; otherwise ProcessPig walks it
// there, while the bar and lamps change immediately.
void SlotDodarIzira::BankSetGage(int gage, bool now) {
    if (!isGoldReady) return;
    pig_gage = std::clamp(gage, 0, kFullGauge);
    if (spr_gage_bank) spr_gage_bank->set_fillAmount(pig_gage / float(kFullGauge));
    const int step = pig_gage / kGaugeSteps;
    if (now) {
        pig_cur_pos = step;
        pig_mode = 0;
        PlacePig(pos_pig.at(step));
    }
    for (int i = 0; i < kLights; ++i) SetActive(go_pig_light[i], i < step);
}

// Clears position, level and mode together, so a step in progress does not carry on after the pig
// is back at the start.
void SlotDodarIzira::BankReset() {
    pig_cur_pos = 0;
    pig_gage = 0;
    pig_mode = 0;
    if (spr_gage_bank) spr_gage_bank->set_fillAmount(0);
    PlacePig(pos_pig[0]);
    for (const Handle<Node>& light : go_pig_light) SetActive(light, false);
}

void SlotDodarIzira::PlacePig(float x) {
    if (!tf_pig) return;
    // Only x is replaced; the height and depth set in the scene are kept.
    Vector3 at = tf_pig->localPosition();
    at.x = x;
    tf_pig->set_localPosition(at);
}

// Mode 0 is standing and mode 1 is one step under way. The pig takes one step at a time and only
// forward, so going from step 1 to 4 takes about three seconds. A lower level does not move it
// back; BankReset or an immediate BankSetGage does.
void SlotDodarIzira::ProcessPig() {
    if (!isGoldReady) return;
    pig_time += Clock::deltaTime();
    if (pig_mode == 0) {
        if (pig_cur_pos < pig_gage / kGaugeSteps) {
            pig_mode = 1;
            pig_time = 0;
        }
        return;
    }
    // The cap keeps the index inside pos_pig when the pig is at the last stop.
    const int next = std::min(pig_cur_pos + 1, kGaugeSteps);
    // Ends exactly on the stop, so an uneven frame time leaves no drift. The next frame decides
    // whether another step follows.
    if (pig_time >= kPigStepSeconds) {
        pig_cur_pos = next;
        pig_mode = 0;
        pig_time = 0;
        PlacePig(pos_pig[pig_cur_pos]);
        return;
    }
    const float share = pig_time / kPigStepSeconds;
    // Straight-line blend between two stops: half a second after leaving stop 2 at -170 for stop 3
    // at -114.5, the pig is at -142.25.
    PlacePig(pos_pig[pig_cur_pos] + (pos_pig[next] - pos_pig[pig_cur_pos]) * share);
}

void SlotDodarIzira::BankOpen() {
    Play("E_Slot_DodarIzira_Bonusmove");
    bank_mode = 1;
    if (ani_bank) ani_bank->Play("PiggyBank_bank_open_ani");
}

void SlotDodarIzira::BankWin() {
    bank_mode = 1;
    if (go_eff_gage) {
        // Switched off and on again so that the effect restarts even if it is still active from an
        // earlier win.
        go_eff_gage->SetActive(false);
        go_eff_gage->SetActive(true);
    }
    if (ani_bank) ani_bank->Play("PiggyBank_bank_win_ani");
}

// Brings the bank back to its idle clip after either BankOpen or BankWin. Both set mode 1, and a
// later call simply replaces the clip being watched.
void SlotDodarIzira::ProcessBank() {
    if (bank_mode != 1 || !ani_bank || ani_bank->normalizedTime() < kPlayedOut) return;
    bank_mode = 0;
    ani_bank->Play("PiggyBank_bank_nomal_ani");
}

REGISTER_MACHINE(SlotDodarIzira);
