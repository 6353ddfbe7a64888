#include <array>
#include <utility>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "ui/system/system_ui_manager.h"

namespace {

// Free spins turn each letter into its picture: J into the witch, Q into the scarecrow, K into the owl, A
// into the cat.
constexpr std::array<std::pair<uint8_t, uint8_t>, 4> kChanges = {{{6, 1}, {7, 2}, {8, 3}, {9, 4}}};
constexpr std::string_view kChangeEffect = "Fx_Pumpkinfarm_freespin";
constexpr std::string_view kChangeSound = "E_Slot_Pumpkin_Symbolchange";

// In seconds.
constexpr float kPauseAfterChange = 0.25f;
constexpr float kPauseAfterChanges = 0.5f;
constexpr float kPauseBeforeFreeSpins = 0.4f;

}  // namespace

// Three pumpkins open the pumpkin patch, which the room plays in the background; free spins turn the letters
// into the pictures, reel by reel.
class SlotPumpkinFarm final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::PUMPKIN_FARM;
    static constexpr std::string_view kWindow = "WINDOW_SlotPumpkinFarm";

    void Init() override {
        InitInternal(kGame, "SlotPumpkinFarm");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotPumpkinFarm_Background";
    }

    // The patch is on show only while its bonus game plays: elsewhere the reels stand over it.
    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _field = window->node()->Get("BonusGame");
        _field->SetActive(false);
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        LocalizeRulesPage(payTable, {{"BONUS/Bonus2", PAYTABLE_PUMPKINFARM_BONUS1},
                                     {"BONUS/Pumpkin Patch Bonus2", PAYTABLE_PUMPKINFARM_BONUS2},
                                     {"SCATTER/SCATTER_2", PAYTABLE_PUMPKINFARM_SCATTER},
                                     {"WILD/WILD2", PAYTABLE_PUMPKINFARM_WILD}});
        payTable->Get<UxLabel>("Popup/Page/Page_3/Game Rule/Game_Rules2")
            ->set_text(Utils::GetTableText(PAYTABLE_PUMPKINFARM_GAMERULES));
    }

    void OnBonusGameStart() override {
        _field->SetActive(true);
        SystemUIManager::instance()->WindowBlock(false);
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._bonusGame);
    }

    void OnBonusGameEnd() override {
        _field->SetActive(false);
        if (isFreeSpin())
            SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        else
            PlayBGM(true);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        if (!isSkip) {
            for (const Ref<ReelBase>& reel : std::vector(reels)) {
                for (const auto [from, into] : kChanges) {
                    if (reel->ChangeToSymbol(from, into, kFirstRow, kChangeEffect, kChangeSound))
                        co_yield Seconds(kPauseAfterChange);
                }
            }
            co_yield Seconds(kPauseAfterChanges);
            SystemUIManager::instance()->WindowBlock(false);
            co_yield Seconds(kPauseBeforeFreeSpins);
        }
        PlayBGM(false);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
    }

    void OnTeardown() override {
        _field = nullptr;
        SlotBase::OnTeardown();
    }

private:
    Handle<Node> _field;
};

REGISTER_MACHINE(SlotPumpkinFarm);
