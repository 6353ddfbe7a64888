#include "framework/sound/sound_controller.h"
#include "slot/bonus/free_spin_picks/window_slot_oz_freespin.h"
#include "slot/machines/free_spin_choice_machine.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr float kLayersFadeIn = 1.5f;  // in seconds

}  // namespace

// The road to Oz: Dorothy, the scarecrow, the woodcutter or the lion walks the free spins, and the others
// turn into the one picked.
class SlotOz final : public FreeSpinChoiceMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ROAD_TO_MYSTIC_OZ;
    static constexpr std::string_view kWindow = "WINDOW_SlotOz";

    void Init() override {
        InitInternal(kGame, "SlotOz");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotOz_Background";
        choice = {1, 4, "E_Slot_MysticOZ_Symbolchange"};
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        RegistPicker<WINDOW_SlotOz_Freespin>("WINDOW_SlotOz_Freespin");
    }

protected:
    void BeforeSymbolChange() override { PlayBGM(false); }

    Routine Finish(bool isSkip, uint8_t changeSymbolNo) override {
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(kLayersFadeIn);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }
};

REGISTER_MACHINE(SlotOz);
