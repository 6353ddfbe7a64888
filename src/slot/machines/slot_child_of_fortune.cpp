/*
 * Registers a child machine whose play comes wholly from ChildMachine; Init supplies just the game
 * id, a name and the window and background assets.
 */
#include "slot/machines/child_machine.h"
#include "slot/room/machine_registry.h"

class SlotChildOfFortune final : public ChildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CHILD_OF_FORTUNE;
    static constexpr std::string_view kWindow = "WINDOW_SlotChildOfFortune";

    void Init() override {
        InitInternal(kGame, "SlotChildOfFortune");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotChildOfFortune_Background";
    }
};

REGISTER_MACHINE(SlotChildOfFortune);
