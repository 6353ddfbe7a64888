/*
 * Sets up a machine that is all configuration: Init hands the game id, the asset names and the
 * symbolChange settings to inherited code, and the class adds no behaviour of its own.
 */
#include "slot/machines/symbol_change_machine.h"
#include "slot/room/machine_registry.h"

class SlotTroy final : public SymbolChangeMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::TROJAN_WAR;
    static constexpr std::string_view kWindow = "WINDOW_SlotTroy";

    void Init() override {
        InitInternal(kGame, "SlotTroy");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotTroy_Background";
        symbolChange = {{1, 2, 3}, "E_Slot_Troy_Freespinstart", "E_Slot_Troy_Symbolchange"};
    }
};

REGISTER_MACHINE(SlotTroy);
