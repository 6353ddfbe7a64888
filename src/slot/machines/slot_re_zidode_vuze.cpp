#include "framework/sound/sound_controller.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

void CloseBonusWindows() {
    const auto gui = GUIController::instance();
    gui->CloseWindow(WINDOW_KEY::slot_rezidodevuze_bonus_pick);
    gui->CloseWindow(WINDOW_KEY::slot_rezidodevuze_bonus_wheel);
}

}  // namespace

// Three clams open the clam pick, three wheels the gold fish's wheel, which the room plays; free spins that
// the wheel wins begin as soon as it stops, and put its windows away.
class SlotReZidodeVuze final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::HI_GOLDEN_FISH;
    static constexpr std::string_view kWindow = "WINDOW_ReZidodeVuze";

    void Init() override {
        InitInternal(kGame, "ReZidodeVuze");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_ReZidodeVuze_Background";
    }

    Routine OnBonusGameStartAsync() override {
        StartSymbolAnimation(BONUS(), SYMBOL_ANIMATION_TYPE::DEFAULT, kFirstRow);
        StartSymbolAnimation(EXTEND_BONUS(), SYMBOL_ANIMATION_TYPE::DEFAULT, kFirstRow);
        co_yield NextFrame;
    }

    void OnBonusGameStart() override {}

    // The room does not call it for this machine; the free-spin start puts the same windows away.
    void OnBonusBigWinEnd() override { CloseBonusWindows(); }

    void OnBonusGameEnd() override {
        if (!isFreeSpin()) PlayBGM(true);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        const auto systemUi = SystemUIManager::instance();
        if (!isSkip) systemUi->WindowBlock(true);
        CloseBonusWindows();
        systemUi->WindowBlock(false);
        const auto sound = SoundController::instance();
        sound->StopBGM();
        sound->PlayBGM(slotBgm._freeSpin);
        TweenFreeSpinBackgroundAlpha(false);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        co_return;
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        co_return;
    }
};

REGISTER_MACHINE(SlotReZidodeVuze);
