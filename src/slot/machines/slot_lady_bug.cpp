/*
 * Sets up a symbol-change machine from asset names and symbolChange data, and holds on to the
 * notice's nodes from the end of setup until teardown.
 */
#include "slot/machines/symbol_change_machine.h"
#include "slot/room/machine_registry.h"

class SlotLadyBug final : public SymbolChangeMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::DANCING_LADYBUG;
    static constexpr std::string_view kWindow = "WINDOW_SlotLadybug";

    void Init() override {
        InitInternal(kGame, "SlotLadyBug");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotLadybug_Background";
        symbolChange = {{2, 3}, "E_Slot_Ladybug_Freespinstart", "E_Slot_Ladybug_Symbolchange"};
    }

    Routine InitAsync(Handle<Node> go) override {
        // The base setup has to finish before the notice is moved.
        co_yield SlotBase::InitAsync(go);
        m_freespinObjs = MoveNoticeToScatterLayer();
    }

    void OnTeardown() override {
        // The handles go before the base tears down, so none outlives the scene here.
        m_freespinObjs.clear();
        SymbolChangeMachine::OnTeardown();
    }

private:
    std::vector<Handle<Node>> m_freespinObjs;  // the notice's nodes on the scatter layer
};

REGISTER_MACHINE(SlotLadyBug);
