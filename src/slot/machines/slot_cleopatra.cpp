/*
 * Plays a free-spin effect on the win window before the base handles the stop of a TENSION spin.
 * InitAsync builds the effect once, ResultPreWorkBeforeSpinStop plays it through Teaser, and
 * OnTeardown destroys it. The symbol change is only described here, as data filled in by Init.
 */
#include "flow/content/content_pack_manager.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/content_pack_names.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/reel_cleopatra0.h"
#include "slot/machines/symbol_change_machine.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_win.h"
#include "ui/gui_controller.h"

namespace {

// In seconds.
constexpr float kBeforeEffect = 0.5f;
constexpr float kAfterEffect = 0.3f;

}  // namespace

// The queen's free-spin effect plays as a teaser before the reels stop on a huge win, while they turn mostly
// with the symbol that the win is made of.
class SlotCleopatra final : public SymbolChangeMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::EGYPTIAN_BEAUTY;
    static constexpr std::string_view kWindow = "WINDOW_SlotCleopatra";

    void Init() override {
        InitInternal(kGame, "SlotCleopatra");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotCleopatra_Background";
        symbolChange = {{6, 7, 8, 9, 10, 11}, "E_Slot_Cleo_Freespinstart", "E_Slot_Cleo_Symbolchange"};
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        const Handle<WINDOW_Slot_Win> win = WINDOW_Slot_Win::Regist();
        const auto effect = ContentPackManager::LoadAsset<Blueprint>(ContentPackNames::Blueprint(GAME_ID),
                                                                     "fx_freespin_Cleopatra");
        // Hangs under the win window's node and not the machine's own, so OnTeardown destroys it
        // explicitly. It starts inactive, so that nothing shows before a teaser.
        _window_slot_freeeffect = effect->InstantiateInactive(win->node());
        _window_slot_freeeffect->set_localPosition({0, 0, 0});
        _window_slot_freeeffect->set_localScale({1, 1, 1});
    }

    void OnTeardown() override {
        // The handle is still null if teardown comes before InitAsync has got as far as making the
        // effect.
        if (_window_slot_freeeffect) _window_slot_freeeffect->Destroy();
        _window_slot_freeeffect = nullptr;
        SlotBase::OnTeardown();
    }

protected:
    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelCleopatra0>(); }, 0);
    }

    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        // Awaited, so the base receives the keys only after the teaser has ended; other spins go
        // straight to the base.
        if (preAnimationSpinning == PRE_EFFECT_ANIMATION_TYPE::TENSION) co_yield Teaser();
        co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys));
    }

private:
    // Not a coroutine itself: it hands the caller the routine of PlayCelebrationEffect to wait on.
    Routine Teaser() { return PlayCelebrationEffect(_window_slot_freeeffect, kBeforeEffect, kAfterEffect); }

    Handle<Node> _window_slot_freeeffect;
};

REGISTER_MACHINE(SlotCleopatra);
