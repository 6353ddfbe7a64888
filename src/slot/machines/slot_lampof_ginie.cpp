/*
 * Fits the multiplier wheel and the lamp board into the life of a slot machine. InitAsync
 * registers the windows, prepares both features and works out the sorting order that OnLateFrame
 * applies again later. The coroutines stage the big-win intro and the pick before free spins,
 * while OnFrame drives the wheel and the board one step at a time. The features therefore advance
 * only while frames arrive, and no coroutine here waits for them.
 */
#include "slot/machines/slot_lampof_ginie.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "net/records/slot_records.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/lampof_ginie/window_lampof_genie_multigame.h"
#include "slot/bonus/shared/window_intro_animation.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr uint8_t kLamp = 11;
constexpr int kBetTimesOfIntro = 30;
constexpr int kHudDepth = 1000;
constexpr int kWinPanelDepth = 800;

// In seconds.
constexpr float kBeforePick = 1;
constexpr float kAfterPick = 0.5f;
constexpr float kAfterScatters = 1;

// Whoever turns the block on must turn it off on the same path. FreeSpinStartAsync does so around
// the pick, and its skip branch returns before the block is set.
void WindowBlock(bool isOn) {
    SystemUIManager::instance()->WindowBlock(isOn);
}

}  // namespace

// Each string ties a blueprint setting to its member, so renaming a string loses the blueprint's
// value and leaves the default from the header.
void SlotLampofGinie::Describe(Fields& fields) {
    SlotBase::Describe(fields);
    fields.Add("NUM_FREESPIN_BONUS", NUM_FREESPIN_BONUS);
    fields.Add("FREESPIN_BONUS_SPEED", FREESPIN_BONUS_SPEED);
    fields.Add("TIME_STOP_SPIN", TIME_STOP_SPIN);
    fields.Add("spr_bonus_scale", spr_bonus_scale);
    fields.Add("bonus_panels", bonus_panels);
    fields.Add("bonus_srenderer", bonus_srenderer);
    fields.Add("particles", particles);
}

void SlotLampofGinie::Init() {
    InitInternal(kGame, "SlotLampOfGinie");
    _slotBackgroundAssetName = "WINDOW_LampofGenie_Background";
    _slotGameWindowAssetName = kWindow;
}

// Everything is set up here, which every kind of entry runs, rather than in StartAsync, which some skip.
Routine SlotLampofGinie::InitAsync(Handle<Node> go) {
    co_yield SlotBase::InitAsync(go);
    const Handle<GUIController> gui = GUIController::instance();
    const std::string pack = ContentPackNames::Blueprint(kGame);
    window_lgb50 = gui->RegistWindow<WINDOW_LampofGenie_bet50>(pack, "WINDOW_LampofGenie_bet50",
                                                               WINDOW_KEY::slot_log_lgb50);
    window_multigame = gui->RegistWindow<WINDOW_LampofGenie_multigame>(pack, "WINDOW_LampofGenie_multigame",
                                                                       WINDOW_KEY::slot_log_multigame);
    window_slot_ui = gui->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    if (window_slot_ui) pn_slot_ui = window_slot_ui->node()->Get<UxPanel>("Slot_UI/ListPanel");
    if (window_multigame) window_multigame->ginie = MachineHook<LampofGinieBoard>(Handle<Component>(this));
    FreeBonusInit();
    BonusGameInit();
    // Rounds down to a hundred and adds one more, so symbols start above the panel: an order of
    // 230 gives 300, and 200 also gives 300. At least one reel must exist by now.
    idx_sort_start = reels.front()->uiPanel->sortingOrder() / 100 * 100 + 100;
    SortSymbol(idx_sort_start);
    is_setup = true;
}

Routine SlotLampofGinie::PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) {
    Debug::Log("PreSpinStop");
    // A zero bet has to leave here, since thirty times zero would count any win as a big one.
    if (!result || bet.isZero()) co_return;
    const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
    // The limit is inclusive: with a bet of 100, a win of 3000 plays the intro and 2999 does not.
    // A win that does not parse skips the intro but still releases the block below.
    if (win && bet * kBetTimesOfIntro <= *win) co_yield PlayIntroWindow(WINDOW_KEY::slot_log_lgb50);
    WindowBlock(false);
}

Routine SlotLampofGinie::FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) {
    Debug::Log("FreeSpinStartAsync");
    _changeSymbolNo = changeSymbolNo;
    if (isSkip) {
        // Taken up in the middle: the look and the music of free spins, without the pick.
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        // StartJob lets the base routine run on its own, so this one ends without waiting for it.
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        co_return;
    }
    TweenFreeSpinBackgroundAlpha(false);
    _selectFreeSpinCount = 0;
    co_yield Seconds(kBeforePick);

    WindowBlock(true);
    PlayBGM(false);
    const Handle<GUIController> gui = GUIController::instance();
    // Closing comes first, or it would take the pick window down as well.
    gui->CloseWindowAll();
    gui->OpenWindow(WINDOW_KEY::slot_log_multigame);
    // Holds the free spins back until the pick window is no longer active; a missing window ends
    // the wait at once.
    co_yield WaitWhile([this] { return window_multigame && window_multigame->isActive(); });
    co_yield NextFrame;
    gui->CloseWindow(WINDOW_KEY::slot_log_multigame);
    // The server decides the set, so the pick is always the first option; the server's index goes back.
    OnSelectFreeSpinResult(1);
    if (onSelectFreeSpinResult) onSelectFreeSpinResult(changeSymbolNo, _selectFreeSpinCount);
    co_yield Seconds(kAfterPick);

    SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
    co_yield Seconds(kAfterScatters);
    SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
    WindowBlock(false);
    StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
}

Routine SlotLampofGinie::FreeSpinEndAsync() {
    Debug::Log("FreeSpinEndAsync");
    FreeBonusDisappear();
    StartJob(SlotBase::FreeSpinEndAsync());
    co_return;
}

void SlotLampofGinie::OnBonusGameStart() {
    for (const Ref<ReelBase>& reel : reels) {
        for (int row = 0; row < reel->symbolCount(); ++row) {
            const Ref<SymbolBase> cell = reel->GetSymbol(row);
            // Goes by the key the cell shows now, so only visible lamps animate.
            if (cell->keyOfCurrentView() == kLamp) cell->StartAnimation(SYMBOL_ANIMATION_TYPE::DEFAULT);
        }
    }
}

void SlotLampofGinie::OnBonusGameEnd() {
    const Handle<SoundController> sound = SoundController::instance();
    // After a lamp the board leaves the free spin music playing for its second scroll, so it is
    // stopped before the main theme returns.
    sound->StopBGM();
    sound->PlayBGM(slotBgm._main, true, 1);
}

void SlotLampofGinie::OnFrame() {
    SlotBase::OnFrame();
    if (pn_slot_ui) {
        // Set again on each frame, so a change made elsewhere does not last.
        pn_slot_ui->set_depth(kHudDepth);
        pn_slot_ui->set_sortingOrder(kHudDepth);
    }
    FreeBonusProcess();
    BonusGameProcess();
    SetOrder();
}

void SlotLampofGinie::OnLateFrame() {
    SlotBase::OnLateFrame();
    if (!reels.empty()) SortSymbol(idx_sort_start);
    if (window_slot_ui) window_slot_ui->SetWinPanelDepth(kWinPanelDepth);
}

void SlotLampofGinie::OnTeardown() {
    // The frame methods test these handles before use, so clearing them turns those steps off.
    pn_slot_ui = nullptr;
    window_lgb50 = nullptr;
    window_multigame = nullptr;
    window_slot_ui = nullptr;
    SlotBase::OnTeardown();
}

REGISTER_MACHINE(SlotLampofGinie);
