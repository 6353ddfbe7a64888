/*
 * Runs a slot machine that stages its free spins with a whale window, a change of symbols and a
 * darkened background. The two window hooks fetch the handles that the later steps share: the
 * whale window, the background sprite and the animator. FreeSpinStartAsync plays the full show or,
 * when skipped, only the darkening, and both ways end in the base's own start. FreeSpinEndAsync
 * brings the light back. The handles are tested before use, so a missing one drops its part of the
 * show while the timing stays the same.
 */
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/effects/window_zuzuvi_virev_bigwhale.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/machines/machine_staging.h"
#include "slot/machines/reel_zuzuvi_virev0.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"

namespace {

constexpr uint8_t kWhale = 9;
// Each of these becomes kWhale, on every reel, when free spins start unskipped.
constexpr uint8_t kChangedKeys[] = {1, 2, 3, 4};

// In seconds.
constexpr float kWhaleSwims = 3.2f;
constexpr float kBetweenReels = 0.3f;
constexpr float kAfterDark = 0.4f;
constexpr float kOnReturn = 1;
constexpr float kAllWinSeconds = 7;

// The background's grey, and its step a frame.
constexpr float kDarkest = 0.345f;
// Counted in frames, not seconds, so the fade's length follows the frame rate. Darkening takes 82
// steps (1 - 82 * 0.008 = 0.344), brightening 60 (0.345 + 60 * 0.011 = 1.005, cut to 1).
constexpr float kDarkenStep = 0.008f;
constexpr float kBrightenStep = 0.011f;

constexpr std::string_view kIdle = "Window_Event_All_Whale_idle";

}  // namespace

// The big whale swims over the reels as free spins begin and turns the letters into whales reel by reel,
// from the right; the sea stays dark for the whole series.
class SlotZuzuviVirev final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::KILLER_WHALE;
    static constexpr std::string_view kWindow = "WINDOW_SlotZuzuviVirev";

    void Init() override {
        InitInternal(kGame, "SlotZuzuviVirev");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotZuzuviVirev_Background";
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _window_slot_bigWhale = GUIController::instance()->RegistWindow<WINDOW_SlotZuzuviVirev_Bigwhale>(
            ContentPackNames::Blueprint(kGame), "WINDOW_EVENT_BIGWHALE", WINDOW_KEY::slot_bigwhale);
        _backgroundSprite = window->node()->Get<Ux2DSprite>("Background");
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        zuzuviVirevAllAni = node()->Get<Animator>("Anchor/Root");
        if (zuzuviVirevAllAni) zuzuviVirevAllAni->Play(kIdle);
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        LocalizeRulesPage(payTable, {{"SCATTER1", PAYTABLE_ZUZUVIVIREV_SCATTER},
                                     {"WILD_1", PAYTABLE_ZUZUVIVIREV_WILD2},
                                     {"GameRules (1)", PAYTBALE_ZUZUVIVIREV_GAMERULES2}});
    }

    void ResetSlotWindow() override {
        // Ends the pose that the all-win animation leaves behind.
        if (zuzuviVirevAllAni) zuzuviVirevAllAni->Play(kIdle);
    }

    void OnBonusGameStart() override { SoundController::instance()->StopBGM(); }

    void OnBonusGameEnd() override {
        // A bonus game can interrupt a free-spin series; the series then gets its own music back
        // instead of the machine's normal tune.
        if (isFreeSpin()) {
            SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        } else {
            PlayBGM(true);
        }
    }

    void OnTeardown() override {
        zuzuviVirevAllAni = nullptr;
        // The whale window was registered by this machine, so it is taken down here, before the
        // base goes. Clearing the handles keeps later calls, such as ResetSlotWindow, from
        // touching destroyed objects.
        if (_window_slot_bigWhale) {
            _window_slot_bigWhale->DestroyWindow();
            _window_slot_bigWhale->node()->Destroy();
            _window_slot_bigWhale = nullptr;
        }
        _backgroundSprite = nullptr;
        SlotBase::OnTeardown();
    }

    // For a tour: the grey of the sea.
    float BackgroundGrey() const { return _backgroundSprite ? _backgroundSprite->color().r : 1; }

protected:
    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelZuzuviVirev0>(); }, 0);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        const auto sound = SoundController::instance();
        if (isSkip) {
            // A skipped start leaves the symbols as they are: no whale, no sound effect, only the
            // dark sea and a one-second pause.
            co_yield showDarkBackground();
            co_yield Seconds(kOnReturn);
        } else {
            sound->StopBGM();
            sound->PlaySFX("E_Slot_Killer_Mainkillermove");
            SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bigwhale);
            if (_window_slot_bigWhale) _window_slot_bigWhale->EnableWhale();
            co_yield Seconds(kWhaleSwims);

            // The index is signed so that the countdown can pass 0 and end; with an unsigned one,
            // reel >= 0 would always hold. Five reels, for example, would take 5 * 0.3 = 1.5
            // seconds after the swim.
            for (int reel = static_cast<int>(reels.size()) - 1; reel >= 0; --reel) {
                for (const uint8_t key : kChangedKeys)
                    reels[reel]->ChangeToSymbol(key, kWhale, kFirstRow, "Fx_Scatter_bubble");
                // Waits after each reel, whether or not a symbol on it changed, which keeps the
                // rhythm even.
                co_yield Seconds(kBetweenReels);
            }
            // The whale stays until the sea is fully dark and 0.4 seconds more have passed; only
            // then is it disabled and its window closed.
            co_yield showDarkBackground();
            co_yield Seconds(kAfterDark);
            if (_window_slot_bigWhale) _window_slot_bigWhale->DisableWhale();
            GUIController::instance()->CloseWindow(WINDOW_KEY::slot_bigwhale);
        }
        // Both ways meet here, so the free-spin music also starts after a skip, though only the
        // full show stopped the old tune.
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
        co_yield StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo))->routine();
    }

    Routine FreeSpinEndAsync() override {
        // Started but not awaited: the base's ending runs alongside the brightening, and this
        // routine's own length is that of the brightening alone.
        StartJob(SlotBase::FreeSpinEndAsync());
        co_yield hideDarkBackground();
    }

    // Only a free spin that the server announced as an all-win reaches this.
    Routine PlayAllWinEffect(uint8_t /*symbolKey*/) override {
        SoundController::instance()->StopBGM();
        if (zuzuviVirevAllAni) zuzuviVirevAllAni->Play("Window_Event_All_Whale");
        SoundController::instance()->PlaySFX("E_Slot_Killer_15killer");
        // Holds the caller for the length of the show. The music stopped above is not restarted
        // here.
        co_yield Seconds(kAllWinSeconds);
    }

private:
    void SetGrey(float value) {
        if (_backgroundSprite) _backgroundSprite->set_color(Color(value, value, value, 1));
    }

    Routine showDarkBackground() {
        // Starts from full brightness whatever the sprite's present colour, so calling this on a
        // dark sea would flash it bright first.
        float value = 1;
        while (value > kDarkest) {
            value -= kDarkenStep;
            SetGrey(value);
            co_yield NextFrame;
        }
    }

    Routine hideDarkBackground() {
        // Darkening ends one step past this value, at about 0.344, so the jump to it cannot be
        // noticed.
        float value = kDarkest;
        while (value < 1) {
            value += kBrightenStep;
            SetGrey(std::min(value, 1.0f));
            // The step that reaches 1 does not wait for another frame, so the routine ends in the
            // frame in which the sea is bright.
            if (value < 1) co_yield NextFrame;
        }
        SetGrey(1);
    }

    Handle<Animator> zuzuviVirevAllAni;
    Handle<WINDOW_SlotZuzuviVirev_Bigwhale> _window_slot_bigWhale;
    Handle<Ux2DSprite> _backgroundSprite;
};

REGISTER_MACHINE(SlotZuzuviVirev);
