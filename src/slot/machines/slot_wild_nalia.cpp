/*
 * Stages an expanding-wild machine around one clip region: PlayScatterAnimation widens it so that
 * lifted scatters are not cut off, and PutBackScatters or OnExpanding, whichever comes first,
 * narrows it again. SpinStopPayLineAnimation starts a routine that replays the pay box of each
 * visible expansion, with a shot sound that follows later. The sounds and times of the expansion
 * itself are settings that Init fills in for the base class.
 */
#include "framework/sound/sound_controller.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/machines/expanding_wild_machine.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"

namespace {

// Of the pay-line panel: the reels' window, and enough for scatters that reach over its edge.
constexpr Vector2 kUsualClip{784, 358};
// 100 units more in both directions, so 50 further out on each side.
constexpr Vector2 kWideClip{884, 458};

// In seconds.
constexpr float kScattersLifted = 2;
constexpr float kUntilShot = 0.75f;
constexpr float kBetweenExpansions = 0.35f;

}  // namespace

class SlotWildNalia final : public ExpandingWildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::WILD_NALIA;
    static constexpr std::string_view kWindow = "WINDOW_SlotWildNalia";

    void Init() override {
        InitInternal(kGame, "SlotWildNalia");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotWildNalia_Background";
        expansion = {.appearSound = "E_Slot_WildNalia_Diamond",
                     .expandSound = "E_Slot_Wildnalia_Expanding",
                     .expandSeconds = 1.5f,
                     .holdSeconds = 0.3f};
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        LocalizeRulesPage(payTable, {{"Bonus/Label (1)", PAYTABLE_WILD_NALIA_SCATTER1},
                                     {"Bonus/Label (3)", PAYTABLE_WILD_NALIA_SCATTER2},
                                     {"Wild/Label (1)", PAYTABLE_WILD_NALIA_WILD},
                                     {"GameRules/Label (1)", PAYTABLE_WILD_NALIA_GAMERULES1},
                                     {"GameRules/Label (2)", PAYTABLE_WILD_NALIA_GAMERULES2},
                                     {"GameRules/Label (3)", PAYTABLE_WILD_NALIA_GAMERULES3},
                                     {"GameRules/Label (4)", PAYTABLE_WILD_NALIA_GAMERULES4}});
    }

    void PlayScatterAnimation() override {
        SoundController::instance()->PlaySFX("E_Slot_Com_Freespinalarm");
        ClipTo(kWideClip);
        StartSymbolAnimation(SCATTER(), SYMBOL_ANIMATION_TYPE::PAYLINE, kFirstRow, true);
        CallAfter(kScattersLifted, {this, &SlotWildNalia::PutBackScatters});
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        // This function is no coroutine: the music starts as soon as it is called, and the base's
        // routine is handed back for the caller to run.
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        return SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

private:
    void OnReelSpinCrash(uint8_t index) override {
        PlayClassicReelStop("WildNalia", index);
        HandleTensionEffect(index, true);
    }

    void OnExpanding() override { ClipTo(kUsualClip); }
    void SpinStopPayLineAnimation() override { StartJob(PlayExpansionPayLineAnimation(0, 0)); }

    Routine PlayExpansionPayLineAnimation(float /*offSetY*/, int /*matchedColumn*/) override {
        // Walks a copy, since the wait in the loop gives other code the chance to change
        // _wildExpansionEffects.
        for (const Handle<Node>& effect : std::vector(_wildExpansionEffects)) {
            if (!effect->activeInHierarchy()) continue;
            const Handle<Node> frame = effect->Get("expansion_paybox");
            // Off and on again, so that a frame still active from an earlier showing starts anew.
            frame->SetActive(false);
            frame->SetActive(true);
            // Timed apart from the loop, so shots and frames overlap: three visible effects start
            // their frames at 0, 0.35 and 0.70 s, and their shots sound at 0.75, 1.10 and 1.45 s.
            CallAfter(kUntilShot,
                      {this, [] { SoundController::instance()->PlaySFX("E_Slot_Wildnalia_Shooting"); }});
            co_yield Seconds(kBetweenExpansions);
        }
    }

    void PutBackScatters() {
        ClipTo(kUsualClip);
        for (const Ref<ReelBase>& reel : reels) ResetParentOfSymbolKey(reel->index, SCATTER(), kFirstRow);
    }

    void ClipTo(Vector2 size) { paylinePanel->set_clipRegion(Rect::Around({}, size)); }
};

REGISTER_MACHINE(SlotWildNalia);
