/*
 * Configures the shared expanding wild with this machine's sounds and timings, and gives free
 * spins a start of their own. That start changes background and music first, then hands over to
 * the common one.
 */
#include "framework/sound/sound_controller.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/expanding_wild_machine.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"

namespace {

// In seconds.
constexpr float kLayersFadeIn = 1;

}  // namespace

// The secret agent: in a free spin that wins, an expanding wild turns its whole reel wild. Free spins begin
// without a symbol change and without a window.
class SlotGoldenAgent final : public ExpandingWildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_AGENT;
    static constexpr std::string_view kWindow = "WINDOW_SlotGoldenAgent";

    void Init() override {
        InitInternal(kGame, "SlotGoldenAgent");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotGoldenAgent_Background";
        expansion = {.appearSound = "E_Slot_Com_Bonushit3",
                     .expandSound = "E_Slot_GoldenAgent_Expanding",
                     .expandSeconds = 0.5f,
                     .holdSeconds = 1.3f,
                     .offsetY = 164};
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        // The mapped symbol goes into the field, while the common start below still receives the
        // number as it came.
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        // Lives until the routine ends, so it spans the fade.
        const StagingBlock block(!isSkip);
        if (!isSkip) {
            SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
            PlayBGM(false);
        }
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        co_yield Seconds(kLayersFadeIn);
        // Started as a job, so this routine ends, and the block with it, without waiting for the
        // common start to finish.
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

protected:
    void SpinStopPayLineAnimation() override { StartJob(PlayExpansionPayLineAnimation(0, 5)); }
};

REGISTER_MACHINE(SlotGoldenAgent);
