/*
 * Runs ordinary spins through the base and adds a timed respin of the last reel.
 * ResultPreWorkBeforeSpinStop notes in isMoveBack whether the first reel must slide, and
 * OnReelSpinCrash gives the reels their stop sounds and ends the tune. ResultRespin later reads
 * that flag, turns the middles wild, lights the badge chosen by respinMultipleIndex and turns reel
 * 2 at a speed of its own. The badge and its backgrounds stay lit until the next StateSpinStart
 * puts them out.
 */
#include <array>

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr uint8_t kWild = 5;
constexpr uint8_t kDiamond = 6;
constexpr uint8_t kSeven = 7;      // at most one on a reel's first screen
constexpr uint8_t kMovesBack = 8;  // in the middle of the first reel, which slides a cell back for a respin
constexpr uint8_t kTopAfterMove = 4;  // above the first reel, on entering a room where it has moved back

constexpr int kCells = 5;  // rows 0 to 4; row 2 is the middle
constexpr int kMiddle = 2;
// The last reel's index, and so also the number of reels before it: loops that run below it cover
// reels 0 and 1, which stand still during the respin's spin.
constexpr int kRespinReel = 2;
constexpr int kFirstMultiple = 2;
constexpr int kTunes = 5;

constexpr float kMoveBack = 87.5f;
constexpr float kRespinSpeed = -2900;

// In seconds.
constexpr float kIntro = 1.7f;
constexpr float kBeforeFade = 0.1f;
constexpr float kFade = 1.2f;
constexpr float kRespinTurns = 2;
constexpr float kAfterStop = 0.1f;
constexpr float kAfterRespin = 1;

using namespace SYMBOL_ANIMATION_TYPE;

void Play(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Three reels that play a tune of their own on each spin, and no music. A diamond in the middle of the second
// reel brings a respin: the middles of the first two turn wild, a multiplier lights, and the last reel spins
// again alone.
class SlotDiamondSpin final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::DIMOND_SPIN;
    static constexpr std::string_view kWindow = "WINDOW_SlotDimondSpin";

    void Init() override {
        InitInternal(kGame, "SlotDiamondSpin");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotDiamondSpin_Background";
        set_WILD(kWild);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        for (int reel = 0; reel < std::ssize(reelLeds); ++reel)
            reelLeds[reel] = root->Get(Format("ReelOrangeLed/Reel_{0}", reel));
        respinIntro = root->Get("RespinIntro");
        respinIntroAlpha = respinIntro->Get<UxTweenAlpha>("Intro");
        // Slot 0 holds the badge x2 and slot 3 the badge x5, so a multiplier's slot is the
        // multiplier less 2.
        for (int badge = 0; badge < std::ssize(respinMultiple); ++badge)
            respinMultiple[badge] = root->Get(Format("RespinMultiple/x{0}", badge + kFirstMultiple));
        respinEffects = {root->Get("RespinFx/RespinLedBlue"), root->Get("RespinFx/RightReelAfterReelThunder"),
                         root->Get("RespinFx/RespinThunder")};
        respinBg = root->Get("GuidePanel/RightReelAfterBg");
        respinEffectBg1 = root->Get("GuidePanel/RightReelAfter");
        for (const Handle<Node>& node : reelLeds) node->SetActive(false);
        ShowRespinEffects(false);
        // Has to follow the base's InitAsync, since it reads and replaces symbols on reels that
        // must already exist.
        CleanFirstScreen();
    }

    bool InitSymbolKeys(SymbolKeys keys) override {
        // Read before the keys are moved into the base call below. The size test covers an empty
        // or one-cell result, which counts as not moved back.
        isMoveBack = keys.size() > 1 && keys[1] == kMovesBack;
        const bool isShown = SlotBase::InitSymbolKeys(std::move(keys));
        if (isMoveBack) reels.at(0)->CoercionSetSymbolKey(reels[0]->GetSymbol(0), kTopAfterMove, DEFAULT);
        return isShown;
    }

    // Left empty so that calls to start or stop the music do nothing on this machine; the tunes go
    // through PlaySFX instead.
    void PlayBGM(bool /*isOn*/) override {}

    void OnTeardown() override {
        reelLeds.fill(nullptr);
        respinIntro = nullptr;
        respinIntroAlpha = nullptr;
        respinMultiple.fill(nullptr);
        respinEffects.fill(nullptr);
        respinBg = nullptr;
        respinEffectBg1 = nullptr;
        SlotBase::OnTeardown();
    }

    // The badge of the present respin, or none where the multiplier has no badge.
    Handle<Node> ShownBadge() const {
        // A multiplier of 3 gives index 1 and the badge x3; one of 7 gives index 5, past the four
        // badges, and so null. Callers must test for null.
        const bool hasBadge = respinMultipleIndex >= 0 && respinMultipleIndex < std::ssize(respinMultiple);
        return hasBadge ? respinMultiple[respinMultipleIndex] : nullptr;
    }

    int spinSoundIndex = 0;  // of the tune now playing, from 1
    bool isMoveBack = false;

protected:
    void SetupReels() override { InitReels(nullptr, kDiamond); }

    void PlaySpinStartSound() override {
        SlotBase::PlaySpinStartSound();
        const auto sound = SoundController::instance();
        // Tune() builds its name from spinSoundIndex, so the old tune must be stopped before a new
        // index is drawn. Zero means that no tune has been played yet.
        if (spinSoundIndex != 0) sound->StopSFX(Tune());
        spinSoundIndex = Random::Range(1, kTunes + 1);
        sound->PlaySFX(Tune());
    }

    Routine StateSpinStart() override {
        // respinMultipleIndex keeps its value after a respin, which is how the badge lit then is
        // found again here. Before the first respin it is 0, and hiding the unlit x2 badge changes
        // nothing.
        if (const Handle<Node> badge = ShownBadge()) badge->SetActive(false);
        respinEffectBg1->SetActive(false);
        respinBg->SetActive(false);
        co_yield SlotBase::StateSpinStart();
    }

    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override {
        // Refreshed on each ordinary spin, so a respin finds the value belonging to the spin that
        // brought it.
        isMoveBack = keys.size() > 1 && keys[1] == kMovesBack;
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(std::move(keys)));
        // Makes this a coroutine although it waits for nothing; the base work runs on as a job of
        // its own.
        co_return;
    }

    void OnReelSpinCrash(uint8_t index) override {
        if (index == 0) {
            Play("E_Slot_Dia_1,2Reelstop");
        } else if (index == 1) {
            // Only a diamond in the middle row counts here; one in another row gets the ordinary
            // stop sound and no sparkle.
            const Ref<SymbolBase> middle = reels[1]->GetSymbol(kMiddle);
            if (middle->keyOfCurrentView() == kDiamond) {
                SetSparkle(middle, true);
                Play("E_Slot_Dia_Diamond");
            } else {
                Play("E_Slot_Dia_1,2Reelstop");
            }
        } else if (index == kRespinReel) {
            Play("E_Slot_Dia_3Reelstop");
            SoundController::instance()->StopSFX(Tune());
        }
        if (index < reelLeds.size()) reelLeds[index]->SetActive(false);
    }

    // The multiplier is the room's `randomMultipleCount`.
    Routine ResultRespin(SymbolKeys keys) override {
        // The waits below add up to 1.7 + 0.1 + 1.2 + 2 + 0.1 + 1 = 6.1 seconds, and the base's
        // ResultRespin is started only after them.
        SetSymbolKeysUntouched(keys);
        for (int row = 0; row < kCells; ++row) {
            const Ref<SymbolBase> cell = reels[1]->GetSymbol(row);
            if (cell->keyOfCurrentView() == kDiamond) SetSparkle(cell, false);
        }
        // Names the base's version on purpose: the override in this class would recompute
        // isMoveBack from the respin's keys just before it is tested. The keys are copied, not
        // moved, because the base needs them again at the end.
        StartJob(SlotBase::ResultPreWorkBeforeSpinStop(keys));
        if (isMoveBack) {
            const Ref<ReelBase> first = reels[0];
            const Ref<ReelSpeedInfo> usual = first->reelSpeedInfo;
            // A copy is changed because the speed info is held by reference, and an edit in place
            // would reach every holder of it. The usual one returns as soon as StartJob does, so
            // the longer start time is seen only by what MoveBack reads while being started.
            first->reelSpeedInfo = New<ReelSpeedInfo>(*usual);
            first->reelSpeedInfo->reelStartTime = kIntro;
            StartJob(first->MoveBack(kMoveBack));
            first->reelSpeedInfo = usual;
        }
        respinIntro->SetActive(true);
        respinMultipleIndex = randomMultipleCount - kFirstMultiple;
        Play("E_Slot_Diamondspin_SymbolHit");
        co_yield Seconds(kIntro);

        if (const Handle<Node> badge = ShownBadge()) badge->SetActive(true);
        respinBg->SetActive(true);
        respinEffectBg1->SetActive(true);
        for (int reel = 0; reel < kRespinReel; ++reel) {
            for (int row = 0; row < kCells; ++row) {
                const Ref<SymbolBase> cell = reels[reel]->GetSymbol(row);
                const uint8_t key = cell->keyOfCurrentView();
                // Wilds and diamonds are left out of the effect. The middle is tested by its old
                // key, since it turns wild only after this loop over the rows.
                if (key != kWild && key != kDiamond) cell->StartAnimation(EFFECT);
            }
            reels[reel]->CoercionSetSymbolKey(reels[reel]->GetSymbol(kMiddle), kWild, DEFAULT);
        }
        co_yield Seconds(kBeforeFade);

        respinIntroAlpha->ResetToBeginning();
        respinIntroAlpha->PlayForward();
        co_yield Seconds(kFade);

        PlayOnMiddles(EFFECT);
        ShowRespinEffects(true);
        const Ref<ReelBase> last = reels[kRespinReel];
        const Ref<ReelSpeedInfo> usual = last->reelSpeedInfo;
        // Unlike the first reel's copy, this one stays in place through the whole spin and stop,
        // and the usual info comes back only after the last wait.
        last->reelSpeedInfo = New<ReelSpeedInfo>(*usual);
        last->reelSpeedInfo->reelSpeed = kRespinSpeed;
        // Only this reel is started, so reels 0 and 1 keep the wilds just placed in their middles.
        ReelSpinStart(kRespinReel);
        co_yield Seconds(kRespinTurns);

        ReelStop(kRespinReel, 0);
        co_yield Seconds(kAfterStop);

        PlayOnMiddles(DEFAULT);
        ShowRespinEffects(false);
        co_yield Seconds(kAfterRespin);

        last->reelSpeedInfo = usual;
        respinIntro->SetActive(false);
        // The next respin shows the intro 1.8 seconds before it calls PlayForward, so the tween is
        // left at its beginning and disabled rather than at the end of its fade.
        respinIntroAlpha->ResetToBeginning();
        respinIntroAlpha->set_enabled(false);
        // Started as a job, so the stop infos below are cleared without waiting for the base to
        // finish.
        StartJob(SlotBase::ResultRespin(keys));
        reelStopInfos.clear();
    }

private:
    std::string Tune() const { return Format("B_Slot_Diamondspin_spin{0}", spinSoundIndex); }

    // Reels 0 and 1 open with neither a wild nor a diamond, and no reel with two sevens.
    void CleanFirstScreen() {
        // One flag for each reel. std::exchange returns the old flag while setting it, and runs
        // only for a seven: with sevens in rows 1 and 3 of a reel, row 1 gets false and stays, row
        // 3 gets true and is replaced.
        std::array<bool, 3> hasSeven{};
        for (int row = 0; row < kCells; ++row) {
            for (int reel = 0; reel < std::ssize(reels); ++reel) {
                const Ref<ReelBase>& on = reels[reel];
                const Ref<SymbolBase> cell = on->GetSymbol(row);
                const uint8_t key = cell->keyOfCurrentView();
                // The last reel is exempt and may open with wilds and diamonds. Replacements are
                // drawn from 1 to 4, below kWild, kDiamond and kSeven, so none of them needs a
                // second check.
                const bool isCovered = reel < kRespinReel && (key == kWild || key == kDiamond);
                const bool isSecondSeven = key == kSeven && std::exchange(hasSeven.at(reel), true);
                if (isCovered || isSecondSeven)
                    on->CoercionSetSymbolKey(cell, static_cast<uint8_t>(Random::Range(1, 5)), DEFAULT);
            }
        }
    }

    void PlayOnMiddles(std::string_view animation) {
        for (int reel = 0; reel < kRespinReel; ++reel)
            reels[reel]->GetSymbol(kMiddle)->StartAnimation(animation);
    }

    void ShowRespinEffects(bool isShown) {
        for (const Handle<Node>& node : respinEffects) node->SetActive(isShown);
    }

    static void SetSparkle(const Ref<SymbolBase>& cell, bool isShown) {
        const Handle<SymbolView> view = cell->currentView();
        // A symbol without a view or without an animation object has no sparkle to switch, so the
        // call does nothing.
        if (!view || view->aniObject.empty() || !view->aniObject[0]) return;
        if (const Handle<Node> sparkle = view->aniObject[0]->Find("Fx_Effect")) sparkle->SetActive(isShown);
    }

    std::array<Handle<Node>, 3> reelLeds;
    Handle<Node> respinIntro;
    Handle<UxTweenAlpha> respinIntroAlpha;
    std::array<Handle<Node>, 4> respinMultiple;
    std::array<Handle<Node>, 3> respinEffects;
    Handle<Node> respinBg;
    Handle<Node> respinEffectBg1;
    int respinMultipleIndex = 0;
};

REGISTER_MACHINE(SlotDiamondSpin);
