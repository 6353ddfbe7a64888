/*
 * Runs a slot machine whose all-wild reels become single tall wilds in free spins. SpinningEffect
 * finds such reels in the result, keeps them in _wildReelIndices and plays the ship window and the
 * shots before handing over to the base class; SpinStopAnimation later reads the same list, and
 * StateSpinStart clears it. What stands on screen is tracked apart from that list, by the active
 * state of the nodes in _wildExpansionEffects, which the pay animations ask through IsShot.
 * InitSlotGameWindow and InitAsync must have filled the window handles first, since the free spin
 * steps use them without a check.
 */
#include <algorithm>
#include <optional>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/sorting.h"
#include "framework/utils/wait_call.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "slot/bonus/effects/window_shoot_the_cannon_freespin.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr float kExpansionOffset = -140;
constexpr int kKeysOfReel = 3;
constexpr int kEffectsAboveMachine = 50;

// In seconds.
constexpr float kShipSails = 3.5f;
constexpr float kBetweenShots = 0.1f;
constexpr float kSmokeStays = 2.5f;
// This delay and the next both count from the shot at their own reel, not from each other: the
// reel part shows after 0.5 seconds and the pay box after 2.
constexpr float kBeforeReel = 0.5f;
constexpr float kBeforeFrame = 2;
// Pause after each match, on top of the time for which its symbols are shown.
constexpr float kGapSeconds = 0.3f;
constexpr float kFreeSpinLayers = 1.5f;
constexpr float kShipAnnounces = 2.5f;
constexpr float kBeforeMusic = 1;
constexpr float kAfterMusic = 1;
constexpr float kOnReturn = 1;

// How far in front of its sprite each mask of an expansion reaches, and how far behind.
struct MaskReach {
    std::string_view mask;
    std::string_view sprite;
    int front;
    int back;
};
// With the ship's sprite at sorting order 20, its mask reaches from 18 to 28.
constexpr MaskReach kMasks[] = {{"ewild_back_mask", "ewild_ship", 8, 2},
                                {"ewild_back_mask_02", "ewild_fishs", 8, 2},
                                {"ewild_text_mask", "ewild_text_fx01", 5, 1},
                                {"ewild_line_mask", "ewild_line_fx01", 10, 1}};

}  // namespace

// A pirate machine on all ways. In free spins, each reel that the server fills with wilds is hit by the
// ship's cannon before the reels stop, and stands as one tall wild until the next spin.
class SlotShootTheCannon final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::SHOOT_THE_CANNON;
    static constexpr std::string_view kWindow = "WINDOW_SlotShootTheCannon";

    void Init() override {
        InitInternal(kGame, "SlotShootTheCannon");
        _slotBackgroundAssetName = "WINDOW_ShootTheCannon_Background";
        _slotGameWindowAssetName = kWindow;
        _expansionOffset = kExpansionOffset;
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        _guidePanel_Free = window->node()->Get<UxPanel>("Anchor/Root/GuidePanel_Free");
        _guidePanel_Free->set_alpha(0);
        _reel_freeObj = _guidePanel_Free->node()->Get("reel_free");
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        _window_slot_selectFreeSpin =
            GUIController::instance()->RegistWindow<WIMDOW_SlotShootTheCannon_Freespin>(
                ContentPackNames::Blueprint(GAME_ID), "WINDOW_ShootTheCannon_Ship",
                WINDOW_KEY::slot_selectFreespin);
    }

    // When the room opens during free spins, reels that already show a wild get their expansion at
    // once, with no ship and no delays. _wildReelIndices stays without a value here, so just the
    // active effect nodes mark these reels as shot.
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        if (isFreeSpin) {
            for (const Ref<ReelBase>& reel : reels) {
                if (reel->GetPayLineSymbolCount(kFirstRow, WILD()) > 0)
                    StartExpansionAnimationOnlyShootTheCannon(reel->index, kExpansionOffset, true);
            }
        }
        ShowFreeGuide(false);
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    bool isSpinningEffectSlot() const override { return true; }

    // Waits for the whole cannon scene before the base effect runs. An empty list is turned into
    // no list, so the other methods can take a set _wildReelIndices to mean at least one shot
    // reel.
    Routine SpinningEffect(SymbolKeys keys) override {
        if (isFreeSpin()) {
            _wildReelIndices = WildReelsOf(keys);
            if (_wildReelIndices->empty())
                _wildReelIndices.reset();
            else
                co_yield FireCannons(*_wildReelIndices);
        }
        co_yield SlotBase::SpinningEffect(std::move(keys));
    }

    // Without isSkip the scene takes 1.5 + 2.5 + 1 + 1 = 6 seconds before the base class starts
    // the free spins; with it, 1 second. The base start runs as a job, so this routine ends
    // without waiting for it.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        // The base class is handed this converted number below, not the one that came in.
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        const Handle<SystemUIManager> block = SystemUIManager::instance();
        if (!isSkip) {
            _selectFreeSpinCount = 0;
            ShowFreeGuide(true);
            TweenFreeSpinBackgroundAlpha(false);
            SoundController::instance()->PlaySFX("E_Slot_STCannon_Freespinstart");
            co_yield Seconds(kFreeSpinLayers);

            const Handle<GUIController> gui = GUIController::instance();
            gui->CloseWindowAll();
            gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
            // 0 plays the announcement. FireCannons passes the number of shot reels instead, which
            // is at least 1.
            _window_slot_selectFreeSpin->PlayAin(0);
            co_yield Seconds(kShipAnnounces);

            PlayBGM(false);
            SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
            co_yield Seconds(kBeforeMusic);

            gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
            // The block is set on this path alone, while the release after the branches runs on
            // both.
            block->WindowBlock(true);
            SetAnimationsForBonusSymbols(DEFAULT);
            co_yield Seconds(kAfterMusic);
        } else {
            Debug::Log("___FreeSpinStartAsync __ isSkip true");
            co_yield Seconds(kOnReturn);
        }
        block->WindowBlock(false);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
    }

    // Looks at the panel's depth each frame but sorts the expansions again only when it has
    // changed. oldDepth starts at 0, so a panel that stays at 0 causes no sorting.
    void OnLateFrame() override {
        SlotBase::OnLateFrame();
        if (!panel || panel->depth() == oldDepth) return;
        WildExpansionEffects_SpriteMaskSortingOrderUpdate2();
        oldDepth = panel->depth();
    }

    // The ship window and its node are destroyed while the handle is still set; the handle is
    // empty if InitAsync did not get that far. The base class goes last.
    void OnTeardown() override {
        _guidePanel_Free = nullptr;
        _reel_freeObj = nullptr;
        if (_window_slot_selectFreeSpin) {
            _window_slot_selectFreeSpin->DestroyWindow();
            _window_slot_selectFreeSpin->node()->Destroy();
        }
        _window_slot_selectFreeSpin = nullptr;
        _wildReelIndices.reset();
        SlotBase::OnTeardown();
    }

    // The masks of each expansion cut its ship, fish, text and line out, just in front of and behind them,
    // above the machine's own panel.
    void WildExpansionEffects_SpriteMaskSortingOrderUpdate2() {
        const int depth = panel->depth();
        for (const Handle<Node>& effect : _wildExpansionEffects) {
            if (!effect) continue;
            // A panel at depth 10 puts the effects at 60. The sprites' orders are read after this
            // call, so the masks are set around the values that hold from now on.
            Utils::SetDepth(effect, depth + kEffectsAboveMachine, "UI");
            const Handle<Node> wild = effect->Find("expansion_paybox/sc_wildex");
            if (!wild) continue;
            // Once sc_wildex is found, each mask and sprite named in kMasks has to exist below it.
            for (const MaskReach& reach : kMasks) {
                const auto mask = wild->Get<SpriteMask>(reach.mask);
                const auto sprite = wild->Get<SpriteRenderer>(reach.sprite);
                mask->frontSortingOrder = sprite->sortingOrder + reach.front;
                mask->backSortingOrder = sprite->sortingOrder - reach.back;
            }
        }
    }

    // Reels shot in the current spin, counted from 0. It has no value when no reel of the spin is
    // all wild.
    std::optional<std::vector<uint8_t>> _wildReelIndices;
    int oldDepth = 0;

protected:
    // SpinningEffect leaves the list alone outside free spins, so without this reset the first
    // normal spin after a series would still turn the old reels into wilds when it stops.
    Routine StateSpinStart() override {
        EndExpansionAnimationOnlyShootTheCannon();
        _wildReelIndices.reset();
        ShowFreeGuide(false);
        co_yield SlotBase::StateSpinStart();
    }

    // With a shot reel in the spin, the tension effect is left out for all reels; the stop sound
    // plays either way.
    void OnReelSpinCrash(uint8_t index) override {
        if (!_wildReelIndices) {
            HandleTensionEffect(index, true);
            HandleTensionEffect(index, false);
        }
        SoundController::instance()->PlaySFX("E_Slot_STCannon_Reelstop");
    }

    // Sets the shot reels to the tall wild once more now that they have stopped; the first time
    // was at the shot, while they were still turning.
    Routine SpinStopAnimation() override {
        if (!_wildReelIndices) co_return;
        for (const uint8_t reel : *_wildReelIndices) reels.at(reel)->SetReelByKey(EXWILD());
    }

    // Overrides the base step with nothing, so that step does not run for this machine.
    void SpinStopPayLineAnimation() override {}

    // Lifts the matched symbols together once, then puts them back. The lifted cells are
    // remembered so that exactly those are restored after the wait, even if IsShot would answer
    // differently by then.
    Routine StartAnimationForAllMatchedSymbols_PayBox() override {
        if (_matchBoxInfos.empty()) co_return;
        std::vector<IntPosition> lifted;
        for (const IntPosition cell : matchedSymbolPositions) {
            if (IsShot(cell.x)) continue;
            Highlight(cell);
            lifted.push_back(cell);
        }
        co_yield Seconds(DB::Game().slotSymbolAnimationTime.value());
        for (const IntPosition cell : lifted) Restore(cell);
    }

    // Goes round the matches without end, so it runs until its caller stops it. The hit sounds
    // belong to the first pass; the rectangle colours start again from 0 in each pass.
    Routine AnimateSymbolsMatchByMatchAsync_PayBox() override {
        const float duration = DB::Game().slotSymbolAnimationTime.value();
        co_yield DimForMatches();
        for (bool isFirstPass = true;; isFirstPass = false) {
            if (!scatterBucksPositions.empty()) {
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                co_yield PlayScatterBucksPayAnimation(duration, kGapSeconds);
            }
            int color = 0;
            for (const PayBoxMatch& boxes : _matchBoxInfos) {
                if (isFirstPass) SoundController::instance()->PlaySFX(_slotOnePayLineHitSound);
                for (const MatchBoxInfo& box : boxes) {
                    ShowRect({box.x, box.y}, color);
                    // The rectangle is drawn on a shot reel too, but its cells are not
                    // highlighted, because the expansion stands over them.
                    if (IsShot(box.x))
                        Restore({box.x, box.y});
                    else
                        Highlight({box.x, box.y});
                }
                ++color;
                StartJob(PlayBaseExpansionPayLineAnimation());
                co_yield Seconds(duration);
                co_yield Seconds(kGapSeconds);
                for (const MatchBoxInfo& box : boxes) {
                    HideRect({box.x, box.y});
                    Restore({box.x, box.y});
                }
            }
            // With nothing to show, none of the waits above is reached; this one keeps the endless
            // loop from hanging the game.
            if (_matchBoxInfos.empty() && scatterBucksPositions.empty()) co_yield NextFrame;
        }
    }

private:
    // Reels whose three keys are all the wild. Keys beyond the last reel, as a damaged result may bring, are
    // no reel's.
    std::vector<uint8_t> WildReelsOf(const SymbolKeys& keys) const {
        std::vector<uint8_t> wild;
        if (keys.size() <= 2) return wild;
        // Keys come reel by reel, three for each: keys 6, 7 and 8 belong to reel 2. An incomplete
        // last group is left out by the loop condition, so 14 keys give four groups, not five.
        const size_t cells = std::min(keys.size(), reels.size() * kKeysOfReel);
        for (size_t top = 0; top + kKeysOfReel <= cells; top += kKeysOfReel) {
            const auto reel = keys.begin() + static_cast<std::ptrdiff_t>(top);
            if (std::all_of(reel, reel + kKeysOfReel, [this](uint8_t key) { return key == WILD(); }))
                wild.push_back(static_cast<uint8_t>(top / kKeysOfReel));
        }
        return wild;
    }

    // Takes the list by value, so the coroutine keeps its own copy over its waits even if the
    // member is reset meanwhile. For two reels it lasts 3.5 + 2 × 0.1 + 2.5 = 6.2 seconds.
    Routine FireCannons(std::vector<uint8_t> wildReels) {
        SoundController::instance()->PlaySFX("E_Slot_DuviruRevor_Fire");
        const Handle<GUIController> gui = GUIController::instance();
        gui->CloseWindowAll();
        gui->OpenWindow(WINDOW_KEY::slot_selectFreespin);
        _window_slot_selectFreeSpin->PlayAin(static_cast<int>(wildReels.size()));
        co_yield Seconds(kShipSails);

        gui->CloseWindow(WINDOW_KEY::slot_selectFreespin);
        SoundController::instance()->PlaySFX("E_Slot_STCannon_Expanding");
        for (const uint8_t reel : wildReels) {
            StartExpansionAnimationOnlyShootTheCannon(reel, kExpansionOffset, false);
            co_yield Seconds(kBetweenShots);
        }
        _reel_freeObj->SetActive(true);
        // This wait is longer than kBeforeFrame, so the last shot's pay box is due before
        // SpinningEffect goes on to the base class.
        co_yield Seconds(kSmokeStays);
        _reel_freeObj->SetActive(false);
    }

    // Turns one reel into the tall wild and starts its effect. The reel's key changes at once, and
    // immediately sets the delays of the two later parts to 0. With no effect nodes at all it logs
    // an error and leaves the reel as it was.
    void StartExpansionAnimationOnlyShootTheCannon(uint8_t reel, float offsetY, bool immediately) {
        if (_wildExpansionEffects.empty()) {
            Debug::LogError("______ !!!!!! Err ShootTheCannon _wildExpansionEffects Count = 0");
            return;
        }
        reels.at(reel)->SetReelByKey(EXWILD());
        isExpansion = true;
        ++expansionCount;
        const Handle<Node> effect = _wildExpansionEffects.at(reel);
        effect->set_localPosition({effect->localPosition().x, offsetY, 0});
        // The same nodes serve spin after spin, and the end of an expansion leaves its "expansion"
        // part switched on, so the parts are switched off before the effect shows again.
        for (const std::string_view part :
             {"expansion", "reel", "expansion_paybox", "bomb", "effect", "appear"})
            effect->Get(part)->SetActive(false);
        effect->SetActive(true);
        const Handle<Node> bomb = effect->Get("bomb");
        bomb->SetActive(true);
        bomb->GetComponent<Animator>()->Play(Format("sc_scatterex_ball0{0}", Random::Range(1, 3)));
        // The lambda holds its own copy of the handle, as the local one may be gone when the
        // delayed call comes.
        StartJob(Utils::CoWaitCall(immediately ? 0 : kBeforeReel,
                                   {this, [effect] { effect->Get("reel")->SetActive(true); }}));
        StartJob(Utils::CoWaitCall(immediately ? 0 : kBeforeFrame,
                                   {this, [effect] { effect->Get("expansion_paybox")->SetActive(true); }}));
    }

    // Swaps the pay box for the "expansion" part on the effects that are on show; empty handles
    // and inactive effects are passed over, so it can be called when no reel was shot.
    void EndExpansionAnimationOnlyShootTheCannon() {
        for (const Handle<Node>& effect : _wildExpansionEffects) {
            if (!effect || !effect->activeSelf()) continue;
            effect->Get("expansion")->SetActive(true);
            effect->Get("expansion_paybox")->SetActive(false);
        }
    }

    // Whether the reel has been shot and stands as one wild.
    bool IsShot(int reel) const {
        const bool exists =
            reel >= 0 && reel < std::ssize(_wildExpansionEffects) && _wildExpansionEffects[reel];
        return exists && _wildExpansionEffects[reel]->activeSelf();
    }

    // Swaps the two guide panels by alpha alone, so neither is deactivated. guidePanel may be
    // missing, but _guidePanel_Free must have been set by InitSlotGameWindow.
    void ShowFreeGuide(bool isFree) {
        _guidePanel_Free->set_alpha(isFree ? 1 : 0);
        if (guidePanel) guidePanel->set_alpha(isFree ? 0 : 1);
    }

    Handle<UxPanel> _guidePanel_Free;
    Handle<Node> _reel_freeObj;
    Handle<WIMDOW_SlotShootTheCannon_Freespin> _window_slot_selectFreeSpin;
};

REGISTER_MACHINE(SlotShootTheCannon);
