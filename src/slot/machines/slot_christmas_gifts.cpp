/*
 * Holds back a gold wild result and reveals it in two steps. Before the reels stop,
 * ResultPreWorkBeforeSpinStop stores the full result in symbolKeys and hands the base keys with a
 * single gold wild left; SpinStopAnimation then runs the effect that puts the stored gold wilds on
 * the reels. Both steps depend on the inherited isGoldWild flag, which the effect clears at its
 * end. The santa window serves the teaser and the spread alike, so InitAsync must have registered
 * it before either runs. The bonus callbacks swap the two backgrounds and the music.
 */
#include <array>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/game.h"
#include "model/define/localize.h"
#include "platform/core/random.h"
#include "platform/widgets/ux_label.h"
#include "slot/bonus/christmas_gifts/window_christmas_gifts_santa.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"

namespace {

constexpr uint8_t kWild = 11;
// The result lists its cells reel by reel, so this is also the distance between the first cells of
// neighbouring reels.
constexpr int kRows = 3;

// In seconds.
constexpr float kBeforeTeaserEnds = 0.7f;
constexpr float kSantaArrives = 1.8f;
constexpr float kBetweenReels = 0.2f;
constexpr float kAfterSpread = 0.5f;

using namespace SYMBOL_ANIMATION_TYPE;

void Play(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// A gold santa wild lands on one cell, and Santa flies in to spread it to the others that the server gave it;
// the reindeer race past before some results. Three gifts open the gift pick, behind which the background
// turns to night.
class SlotChristmasGifts final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CHRISTMAS_GIFTS;
    static constexpr std::string_view kWindow = "WINDOW_SlotChristmasGifts";
    // One above kWild, so a substitute key drawn from 1 up to but not including WILD() is neither
    // of the two wilds.
    static constexpr uint8_t GWILD = 12;

    void Init() override {
        InitInternal(kGame, "SlotChristmasGifts");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotChristmasGifts_Background";
        set_WILD(kWild);
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        const Handle<Node> background = window->node();
        _goBackgroundBase = background->FindChild("Background");
        _goBackgroundBonus = background->FindChild("Background_Bonusgame");
        _goBonusSelection = background->FindChild("SlotChristmasGifts_bonus");
        _goBackgroundBase->SetActive(true);
        _goBackgroundBonus->SetActive(false);
        _goBonusSelection->SetActive(false);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        // The key opens and closes this window; the handle is needed besides it to start the
        // teaser or the spread inside.
        _window_slotChristmasGifts_santa =
            GUIController::instance()->RegistWindow<WINDOW_SlotChristmasGifts_santa>(
                ContentPackNames::Blueprint(kGame), "WINDOW_SlotChristmasGifts_santa",
                WINDOW_KEY::slot_gold_santa);
    }

    void SlotPayTableLocalize(Handle<Node> payTable) override {
        using enum Localize;
        const auto write = [&](std::string_view path, Localize text) {
            payTable->Get<UxLabel>(path)->set_text(Utils::GetTableText(text));
        };
        write("Popup/Page/Page_2/Bonus/Label (1)", SLOT_PAYTALBE_CHRISTMASGIFTS_WILD);
        write("Popup/Page/Page_2/Bonus/Label (4)", SLOT_PAYTALBE_CHRISTMASGIFTS_BONUS2);
        write("Popup/Page/Page_2/GameRules/Label (1)", SLOT_PAYTALBE_CHRISTMASGIFTS_BONUS);
        write("Popup/Page/Page_3/Game Rule/Label", SLOT_PAYTALBE_CHRISTMASGIFTS_GAMERULES);
    }

    void OnTeardown() override {
        _goBackgroundBase = nullptr;
        _goBackgroundBonus = nullptr;
        _goBonusSelection = nullptr;
        _window_slotChristmasGifts_santa = nullptr;
        SlotBase::OnTeardown();
    }

    void OnBonusGameStart() override {
        PlayBGM(false);
        _goBackgroundBase->SetActive(false);
        _goBackgroundBonus->SetActive(true);
    }

    void OnBonusBigWinEnd() override {
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::slot_bonusgame);
        _goBonusSelection->SetActive(false);
        // Without a dummy window the lookup gives null, and only the change of sorting is skipped.
        if (const Handle<WINDOWBase> dummy = gui->GetWindow<WINDOWBase>(WINDOW_KEY::dummy))
            dummy->ChangeSortChild(dummy->node(), "UI");
    }

    void OnBonusGameEnd() override {
        _goBackgroundBase->SetActive(true);
        _goBackgroundBonus->SetActive(false);
        PlayBGM(true);
    }

protected:
    void SetupReels() override { InitReels(nullptr, GWILD); }

    void PlaySpinStartSound() override {
        SlotBase::PlaySpinStartSound();
        // PlayGoldWildEffect puts the gold wilds into their payline animation, so both wilds go
        // back to the default one when the next spin starts.
        for (const uint8_t key : {kWild, GWILD}) StartSymbolAnimation(key, DEFAULT, kFirstRow);
    }

    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        if (isGoldWild) {
            // Must come before the loop below, which overwrites most gold wilds in keys;
            // PlayGoldWildEffect has only this copy to tell it where they belong.
            symbolKeys = keys;
            const int count = static_cast<int>(std::ranges::count(keys, GWILD));
            // Chooses by rank among the gold wilds, not by cell. With three of them and kept = 1,
            // the first and third become keys from 1 to 10 and the second stays. A count of zero
            // skips the draw, as there is nothing to choose from.
            const int kept = count > 0 ? Random::Range(0, count) : 0;
            int seen = 0;
            for (uint8_t& key : keys) {
                if (key != GWILD) continue;
                if (seen++ != kept) key = static_cast<uint8_t>(Random::Range(1, WILD()));
            }
        }
        using enum PRE_EFFECT_ANIMATION_TYPE;
        if (preAnimationSpinning == SANTA_RUDOLF || preAnimationSpinning == EMPTY_RUDOLF) {
            const bool isSanta = preAnimationSpinning == SANTA_RUDOLF;
            const auto gui = GUIController::instance();
            gui->CloseWindowAll();
            gui->OpenWindow(WINDOW_KEY::slot_gold_santa);
            Play(isSanta ? "E_Slot_ChristmasGifts_rudolphint" : "E_Slot_ChristmasGifts_rudolphfail");
            const float length = _window_slotChristmasGifts_santa->OpenType(isSanta);
            // The window closes 0.7 seconds short of the length that OpenType returned: for a
            // length of 3, after 2.3 seconds.
            co_yield Seconds(length - kBeforeTeaserEnds);
            gui->CloseWindow(WINDOW_KEY::slot_gold_santa);
        }
        // Started, not awaited, so this routine does not wait for the base to finish. The base
        // gets the thinned keys, and moving them is harmless because the spread reads symbolKeys.
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
    }

    Routine SpinStopAnimation() override {
        // Awaited, so with a gold wild this routine ends only after the spread is over and the
        // flag is down.
        if (isGoldWild) co_yield PlayGoldWildEffect();
    }

private:
    Routine PlayGoldWildEffect() {
        const auto gui = GUIController::instance();
        gui->CloseWindowAll();
        Play("E_Slot_ChristmasGifts_santawild");
        StartSymbolAnimation(GWILD, PAYLINE, kFirstRow);
        co_yield Seconds(DB::Game().slotSymbolAnimationTime.value());

        Play("E_Slot_ChristmasGifts_rudolph");
        gui->OpenWindow(WINDOW_KEY::slot_gold_santa);
        _window_slotChristmasGifts_santa->SantaOpen();
        co_yield Seconds(kSantaArrives);

        for (int reel = 0; reel < std::ssize(reels); ++reel) {
            for (int row = kFirstRow; row <= kRows; ++row) {
                // Rows count from 1 within a reel, cells from 0 within the result: reel 2, row 3
                // is cell 3 * 2 + 3 - 1 = 8. The size test passes over cells that a short or empty
                // result lacks. The gold wild that landed is in symbolKeys too, so its cell is set
                // again with the others.
                const size_t cell = static_cast<size_t>(kRows * reel + row - 1);
                if (cell < symbolKeys.size() && symbolKeys[cell] == GWILD)
                    reels[reel]->ChangeSymbolAtIndex(row, GWILD, "Fx_Pumpkinfarm_freespin");
            }
            // Waits after each reel, even one that received nothing, so the pace across the screen
            // stays even.
            co_yield Seconds(kBetweenReels);
        }
        co_yield Seconds(kAfterSpread);
        gui->CloseWindow(WINDOW_KEY::slot_gold_santa);
        // If this stayed set, the next spin would have its gold wilds thinned out and the spread
        // played again.
        isGoldWild = false;
    }

    SymbolKeys symbolKeys;  // as the server sent them, for the gold wilds' spread
    Handle<Node> _goBackgroundBase;
    Handle<Node> _goBackgroundBonus;
    Handle<Node> _goBonusSelection;
    Handle<WINDOW_SlotChristmasGifts_santa> _window_slotChristmasGifts_santa;
};

REGISTER_MACHINE(SlotChristmasGifts);
