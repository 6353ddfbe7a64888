/*
 * Runs a slot machine whose free spins turn a fixed set of symbols into symbol 1, and which plays
 * a lightning effect before the reels stop when the spin's pre-animation is TENSION. Init fills
 * the table that SymbolChangeMachine works through as free spins start. InitAsync then creates the
 * effect, hidden, beside the free-spin notice, and each strike reuses that one handle until
 * teardown.
 */
#include "flow/content/content_pack_manager.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/content_pack_names.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/symbol_change_machine.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"

namespace {

constexpr uint8_t kBolt = 1;

// In seconds.
constexpr float kBeforeLightning = 0.5f;
constexpr float kAfterLightning = 0.3f;

}  // namespace

// Lightning strikes before the reels stop on a huge win.
class SlotZeus final : public SymbolChangeMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::TREASURE_OF_ZEUS;
    static constexpr std::string_view kWindow = "WINDOW_SlotZeus";

    void Init() override {
        InitInternal(kGame, "SlotZeus");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotZeus_Background";
        // The last value fixes the target, so 2 and 5 to 11 become symbol 1 whichever lucky symbol
        // is drawn. A lucky symbol among these keys is still passed over.
        symbolChange = {
            {2, 5, 6, 7, 8, 9, 10, 11}, "E_Slot_Zeus_Freespinstart", "E_Slot_Zeus_Symbolchange", kBolt};
    }

    Routine InitAsync(Handle<Node> go) override {
        // Has to finish first, since both the layer move and the effect's parent need the
        // free-spin notice.
        co_yield SlotBase::InitAsync(go);
        MoveNoticeToScatterLayer();
        const auto lightning = ContentPackManager::LoadAsset<Blueprint>(ContentPackNames::Blueprint(GAME_ID),
                                                                        "fx_freespin_zeus");
        // Beside the notice, in the celebration window.
        _window_slot_freeeffect = lightning->InstantiateInactive(_window_slot_freespin->parent());
    }

    void OnTeardown() override {
        if (_window_slot_freeeffect) _window_slot_freeeffect->Destroy();
        SlotBase::OnTeardown();
    }

private:
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        // The strike is awaited, so the base's work before the stop begins only after it.
        if (preAnimationSpinning == PRE_EFFECT_ANIMATION_TYPE::TENSION) co_yield Strike();
        co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys));
    }

    Routine Strike() {
        return PlayCelebrationEffect(_window_slot_freeeffect, kBeforeLightning, kAfterLightning);
    }

    Handle<Node> _window_slot_freeeffect;
};

REGISTER_MACHINE(SlotZeus);
