#include <optional>

#include "slot/bonus/free_spin_picks/window_slot_child_of_success_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/child_machine.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"

namespace {

// In seconds.
constexpr float kBeforePick = 1;
constexpr float kLayersFadeIn = 1;

}  // namespace

// Its free spins begin with a pick of four: the dragon, the phoenix, the ship and the turtle, each with spins
// of its own. The option picked is the free spins' preferred symbol.
class SlotChildOfSuccess final : public ChildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CHILD_OF_SUCCESS;
    static constexpr std::string_view kWindow = "WINDOW_SlotChildOfSuccess";

    void Init() override {
        InitInternal(kGame, "SlotChildOfSuccess");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotChildOfSuccess_Background";
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        _window_slot_selectFreeSpin =
            GUIController::instance()->RegistWindow<WINDOW_SlotChildOfSuccess_Freespin>(
                ContentPackNames::Blueprint(GAME_ID), "WINDOW_SlotChildOfSuccess_Freespin",
                WINDOW_KEY::slot_selectFreespin);
    }

    void OnTeardown() override {
        _window_slot_selectFreeSpin = nullptr;
        SlotBase::OnTeardown();
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        // A retrigger plays on with the option picked first.
        if (!isSkip && !isFreeSpin()) co_yield Pick();
        std::optional<StagingBlock> block;
        if (!isSkip) {
            block.emplace();
            SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
        }
        TweenFreeSpinBackgroundAlpha(false);
        PlayBGM(false);
        co_yield Seconds(kLayersFadeIn);
        co_yield BeginFreeSpins(isSkip, changeSymbolNo);
    }

private:
    Routine Pick() {
        _selectFreeSpinCount = 0;
        co_yield Seconds(kBeforePick);
        // The pick is the field that the window set, not the server's index that this routine was given.
        co_yield PickFreeSpins(WINDOW_KEY::slot_selectFreespin, _window_slot_selectFreeSpin);
    }

    Handle<WINDOW_SlotChildOfSuccess_Freespin> _window_slot_selectFreeSpin;
};

REGISTER_MACHINE(SlotChildOfSuccess);
