/*
 * Sets up a wheel machine in which the diamond is the wild, and adds a sound and an animation for
 * diamonds on a stopping reel. The rest of the play comes from WheelMachine.
 */
#include "framework/sound/sound_controller.h"
#include "model/define/localize.h"
#include "slot/engine/reel_base.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/wheel_machine.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr uint8_t kDiamond = 5;
constexpr uint8_t kDoubleDiamond = 6;

}  // namespace

class SlotNaliasWheel final : public WheelMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::NALIAS_WHEEL;
    static constexpr std::string_view kWindow = "WINDOW_SlotNaliasWheel";

    void Init() override {
        InitInternal(kGame, "SlotNaliasWheel");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotNaliasWheel_Background";
        _checkWildInFailedPayLine = true;
        // Only the single diamond is registered as wild; the double one is handled by its own key
        // in OnReelSpinCrash.
        set_WILD(kDiamond);
        sounds = {.name = "Nalia", .tuneCount = 7};
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        LocalizeRulesPage(payTable, {{"Bonus/Label (1)", PAYTABLE_NALIASWHEEL_BONUS1},
                                     {"Bonus/Label (3)", PAYTABLE_NALIASWHEEL_BONUS2},
                                     {"Wild/Label (1)", PAYTABLE_NALIASWHEEL_WILD},
                                     {"GameRules/Label (1)", PAYTABLE_NALIASWHEEL_GAMERULES1}});
    }

private:
    void OnReelSpinCrash(uint8_t index) override {
        // The base handling of the stop comes first and runs for every reel, with or without
        // diamonds.
        WheelMachine::OnReelSpinCrash(index);
        const ReelBase& reel = *reels.at(index);
        // Both kinds are added up, so either one is enough to go on; a reel with neither stays
        // without the extra sound.
        if (reel.GetPayLineSymbolCount(kFirstRow, kDiamond) +
                reel.GetPayLineSymbolCount(kFirstRow, kDoubleDiamond) ==
            0)
            return;
        for (const uint8_t key : {kDiamond, kDoubleDiamond})
            StartSymbolAnimation(key, SYMBOL_ANIMATION_TYPE::EFFECT, kFirstRow);
        SoundController::instance()->PlaySFX("E_Slot_Nalia_Diamond");
    }
};

REGISTER_MACHINE(SlotNaliasWheel);
