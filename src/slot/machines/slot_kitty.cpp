/*
 * Sets up a symbol-change machine: Init fills in the asset names and the symbolChange data, and
 * the rest of the behavior comes from the base class.
 */
#include "slot/machines/symbol_change_machine.h"
#include "slot/room/machine_registry.h"

class SlotKitty final : public SymbolChangeMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::KITTY_IN_THE_BASKET;
    static constexpr std::string_view kWindow = "WINDOW_SlotKitty";

    void Init() override {
        InitInternal(kGame, "SlotKitty");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotKitty_Background";
        symbolChange = {{1, 2, 3, 4, 5}, "E_Slot_Kitty_Freespinstart", "E_Slot_Kitty_Symbolchange"};
    }

    Routine InitAsync(Handle<Node> go) override {
        // co_yield waits for the base setup, so the notice moves only after it.
        co_yield SlotBase::InitAsync(go);
        MoveNoticeToScatterLayer();
    }
};

REGISTER_MACHINE(SlotKitty);
