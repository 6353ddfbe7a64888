/*
 * Adapts the common slot flow to a scatter that fills a reel and to free spins with a fixed
 * symbol. The overrides do their own staging and then hand over to SlotBase, so the order of the
 * two matters in each of them.
 */
#include "framework/sound/sound_controller.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr uint8_t kLion = 1;

// In seconds.
constexpr float kLayersFadeIn = 1.5f;
constexpr float kLongerFreeSpin = 0.5f;

}  // namespace

// Its scatter is as tall as a reel, and its free spins are full of lions.
class SlotLifeOfAfrica1 final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::LIFE_OF_AFRICA1;
    static constexpr std::string_view kWindow = "WINDOW_SlotLifeOfAfrica1";

    void Init() override {
        InitInternal(kGame, "SlotLifeOfAfrica1");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotLifeOfAfrica1_Background";
    }

    bool isSpinningEffectSlot() const override { return true; }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // A reel whose first symbol is the scatter is joined before the base start runs.
        for (const Ref<ReelBase>& reel : reels) {
            if (reel->symbols.front()->keyOfCurrentView() == SCATTER()) JoinLongScatter(*reel);
        }
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
        co_yield NextFrame;
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t /*changeSymbolNo*/) override {
        // The symbol passed in is ignored; the lion is used here and in the base call.
        _changeSymbolNo = kLion;
        // Held in the coroutine's frame, so it lasts across the waits below until the routine
        // ends.
        const StagingBlock block(!isSkip);
        if (!isSkip) {
            SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
            PlayBGM(false);
        }
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(kLayersFadeIn);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, kLion);
    }

private:
    static void JoinLongScatter(const ReelBase& reel) {
        for (int cell = 0; cell < ReelBase::LONG_SYMBOL_SIZE; ++cell) {
            // The indices run downwards: for a size of 3, cells 0, 1 and 2 get 2, 1 and 0.
            reel.symbols.at(cell)->expandingIndex = ReelBase::LONG_SYMBOL_SIZE - 1 - cell;
            reel.symbols.at(cell)->StartAnimation(SYMBOL_ANIMATION_TYPE::DEFAULT);
        }
    }

    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        // The result that a room is entered with must not wait, or the next spin would stop on it.
        if (isFreeSpin() && fsm->currentState() == STATE::IN_SPINNING) co_yield Seconds(kLongerFreeSpin);
        co_yield SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys));
    }
};

REGISTER_MACHINE(SlotLifeOfAfrica1);
