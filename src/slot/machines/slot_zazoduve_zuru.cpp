/*
 * Uses what is known of the result to stage the reels' stops: PreSpinStop notes a win or a bonus,
 * StateSpinStop judges the tension from the server's keys, and OnReelSpinCrash reads these flags
 * as each reel lands. Matches and bonuses then light every reel, and a bonus also sends the
 * multiplying wilds to the last one. The jackpot figures run apart from this, counted from the old
 * bet to the new by four routines whose handles are kept so that a newer bet can stop them.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/reel_stop_info.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr uint8_t KEY_BONUS = 10;
// The order matters: IsMultiplierWild takes the first key for the plain wild.
constexpr std::array<uint8_t, 4> KEYS_WILD = {6, 7, 8, 9};  // the plain wild first; then ×2, ×3 and ×5
constexpr std::array<uint8_t, 3> KEYS_HIGH = {1, 2, 3};
// Multiples of the bet, matched by position with the jackpot labels: a bet of 100 gives 50,000,
// 5,000, 1,000 and 500.
constexpr std::array<int, 4> jackpotScales = {500, 50, 10, 5};
constexpr int kJackpots = static_cast<int>(jackpotScales.size());
constexpr int kSpinSounds = 5;
constexpr int kBonusSymbols = 3;
constexpr int kLastReel = 2;
constexpr float kTensionShare = 0.8f;  // of the table's tension count
constexpr int kOpeningFlashes = 3;

// In seconds.
constexpr float kBonusGameOpening = 3;
constexpr float kWheelOpeningBetweenJumps = 2;
constexpr float kFlash = 0.1f;
constexpr float kLandingLight = 0.35f;
constexpr float kBeforeJump = 0.25f;
constexpr float kJump = 0.8f;
constexpr float kAfterJump = 1;

constexpr float kJumpHeight = 0.4f;  // world units
constexpr float kJumpScale = 0.5f;
constexpr float kSymbolSpacing = 106;

bool IsWild(uint8_t key) {
    return std::ranges::find(KEYS_WILD, key) != KEYS_WILD.end();
}
bool IsHigh(uint8_t key) {
    return std::ranges::find(KEYS_HIGH, key) != KEYS_HIGH.end();
}
bool IsMultiplierWild(uint8_t key) {
    return IsWild(key) && key != KEYS_WILD.front();
}

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

std::string SpinSound(int index) {
    return Format("B_Slot_ZazoduveZuru_spin{0}", index);
}

}  // namespace

// Three reels whose middle line holds what the machine stages: a light over each reel for the wilds and
// wheels that land there, tension on the last reel when the first two can still make a line, and the
// multiplying wilds that leap onto the last reel before the cash wheel opens. Four jackpots beside the reels
// follow the bet, and each spin has the next of five tunes.
class SlotZazoduveZuru final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::ZAZODUVE_ZURU;
    static constexpr std::string_view kWindow = "WINDOW_ZazoduveZuru";

    void Init() override {
        InitInternal(kGame, "ZazoduveZuru");
        _slotBackgroundAssetName = "WINDOW_ZazoduveZuru_Background";
        _slotGameWindowAssetName = kWindow;
        currentBetMoney = 0;
        _bonusGameOpenAniDuration = kBonusGameOpening;
        _symbolSpacing = kSymbolSpacing;
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        jackpotLabels = root->Get("Back_Default/jackpot")->GetComponentsInChildren<UxLabel>(Search::All);
        reelLights = root->Get("ReelLights")->children();
        changeJackpotMoneyRoutines = {};
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // Started as a job, not awaited, so that the opening lights can flash while the base's
        // start is still under way.
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
        openingRoutine = StartRoutine(OpeningReelLight());
    }

    // The room's record serves every machine at that speed, so the shorter tension goes on a copy of it.
    void SetReelSpeedInfo(Ref<ReelSpeedInfo> info) override {
        if (info) {
            info = New<ReelSpeedInfo>(*info);
            // Cut down to a whole number: a count of 12 gives 9.6 and so 9.
            info->tensionCount = static_cast<int>(std::trunc(info->tensionCount * kTensionShare));
        }
        SlotBase::SetReelSpeedInfo(std::move(info));
    }

    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger /*bet*/) override {
        // Cleared before the null check, so that a missing result does not leave the last spin's
        // flags standing.
        preWin = false;
        preBonus = false;
        if (!result) co_return;
        const std::optional<BigInteger> win = BigInteger::TryParse(result->m_iResultSlotWinMoney);
        // Text that cannot be read as a number counts as no win.
        preWin = win && *win > 0;
        preBonus = result->m_byBonusSymbolCount == kBonusSymbols;
    }

    void StartAnimationForAllMatchedSymbols() override {
        SlotBase::StartAnimationForAllMatchedSymbols();
        AllReelLightsOpen();
    }

    void PlayBonusAnimation(int nBonusGameType) override {
        SlotBase::PlayBonusAnimation(nBonusGameType);
        // Two multiplying wilds give 1 + 2 + 1 = 4 s, one gives 3 and none gives 2. When both
        // leap, the second lands about 3.1 s after SymbolsJump starts (0.25 + 1.8 + 0.25 + 0.8),
        // which is within the 4.
        _bonusGameOpenAniDuration =
            CalculateSymbolJumpDuration(0) + kWheelOpeningBetweenJumps + CalculateSymbolJumpDuration(1);
        for (int reel = 0; reel < std::ssize(reels); ++reel) {
            const uint8_t key = CentreKey(reel);
            if (IsWild(key) || key == KEY_BONUS)
                CentreCell(reel)->StartAnimation(SYMBOL_ANIMATION_TYPE::PAYLINE);
        }
        AllReelLightsOpen();
        StartJob(SymbolsJump());
    }

    void OnChangeBettingMoney(BigInteger bet) override {
        // An unchanged bet has to stop here: with nothing to count, the step in WriteMoneyString
        // would be 0 and its loop would not end.
        if (bet == currentBetMoney) return;
        if (changeJackpotMoneyRoutines[0].isRunning()) StopChangeJackpotMoney();
        // A change in the middle of a count starts from the last bet's full amounts, not from the
        // figures then shown. currentBetMoney is overwritten only after the counters have taken
        // their copies of it.
        StartChangeJackpotMoney(currentBetMoney, bet);
        currentBetMoney = std::move(bet);
    }

    void OnTeardown() override {
        jackpotLabels.clear();
        changeJackpotMoneyRoutines = {};
        currentBetMoney = 0;
        reelLights.clear();
        openingRoutine = nullptr;
        SlotBase::OnTeardown();
    }

    // For a look from outside.
    bool isLightOn(int reel) const { return reelLights.at(reel)->activeSelf(); }
    bool hasTension() const { return tension; }
    int spinSound() const { return spinSoundIndex; }

protected:
    void PlaySpinStartSound() override {
        SlotBase::PlaySpinStartSound();
        // Runs from 1 to 5 and back to 1. The starting value 0 names no tune, so the first spin
        // plays tune 1.
        spinSoundIndex = spinSoundIndex + 1 == kSpinSounds + 1 ? 1 : spinSoundIndex + 1;
        PlaySFX(SpinSound(spinSoundIndex));
    }

    Routine StateSpinStart() override {
        // The flashing is stopped before the lights are put out: left running, it would light them
        // again during the spin, and stopped midway it may leave them lit.
        if (openingRoutine) openingRoutine.Stop();
        SetAllLights(false);
        co_yield SlotBase::StateSpinStart();
    }

    Routine StateSpinStop() override {
        // Judged before the base's step, so that the last reel's stop info already carries the
        // tension when that step begins.
        CheckTension();
        if (!reelStopInfos.empty()) reelStopInfos.back()->scatterTensionInfo.isTension = tension;
        co_yield SlotBase::StateSpinStop();
    }

    // The engine's tension for scatters and bonus symbols does not run here.
    void OnReelSpinCrash(uint8_t index) override {
        using namespace SYMBOL_ANIMATION_TYPE;
        // Tension lasts from the stop of reel 1 to the stop of reel 2: the earlier stop starts the
        // sound, the effect on the last reel and the animation of the two centre symbols, and the
        // later one ends all three.
        if (tension && index == kLastReel) {
            SoundController::instance()->StopSFX("E_Slot_Com_Bonustension");
            StopTensionEffect(kLastReel, true);
            for (const int reel : {0, 1}) CentreCell(reel)->StartAnimation(DEFAULT);
        } else if (tension && index == 1) {
            PlaySFX("E_Slot_Com_Bonustension");
            PlayTensionEffect(kLastReel, true, false);
            for (const int reel : {0, 1}) CentreCell(reel)->StartAnimation(PAYLINE);
        }
        // The spin's tune lasts until the last reel has stopped.
        if (index + 1 == std::ssize(reels)) SoundController::instance()->Stop(SpinSound(spinSoundIndex));
        PlaySFX("E_Slot_Com_Reelstop");
        const uint8_t key = CentreKey(index);
        // Only the first two reels get a landing light. A skipped spin with a win or bonus goes
        // without, for OnLight puts its light out after 0.35 s and could darken a reel that
        // AllReelLightsOpen had lit in the meantime.
        if (index < kLastReel && (IsWild(key) || key == KEY_BONUS) && !(shouldSkip && (preWin || preBonus)))
            StartRoutine(OnLight(index));
    }

private:
    Ref<SymbolBase> CentreCell(int reel) const {
        const Ref<ReelBase>& cells = reels.at(reel);
        // The middle by count: of five symbols it is cell 2.
        return cells->GetSymbol(cells->symbolCount() / 2);
    }
    uint8_t CentreKey(int reel) const { return CentreCell(reel)->keyOfCurrentView(); }

    // Of the result as the server sent it: the second key of each reel is on the middle line.
    uint8_t ResultCentreKey(int reel) const {
        const size_t cell = static_cast<size_t>(reel * PaylineSymbolCount + 1);
        // With three keys to a reel, the middle ones are at 1, 4 and 7. A list that is too short
        // gives 0, which is neither wild nor high.
        return cell < _symbolKeysUntouched.size() ? _symbolKeysUntouched[cell] : 0;
    }

    // Reads the result, not the cells, because the reels have yet to stop. Keys 7 and 2, 2 and 2,
    // or 6 and 9 raise tension; 1 and 2 do not, as two different high symbols make no line, and a
    // bonus key on either reel rules it out.
    void CheckTension() {
        const uint8_t a = ResultCentreKey(0);
        const uint8_t b = ResultCentreKey(1);
        tension = (IsWild(a) && IsHigh(b)) || (IsHigh(a) && IsWild(b)) || (IsHigh(a) && a == b) ||
                  (IsWild(a) && IsWild(b));
    }

    void SetAllLights(bool isOn) {
        for (const Handle<Node>& light : reelLights) {
            if (light) light->SetActive(isOn);
        }
    }

    void AllReelLightsOpen() {
        PlaySFX("E_Slot_ZazoduveZuru_light");
        SetAllLights(true);
    }

    // Three flashes of 0.1 s off and 0.1 s on, 0.6 s in all, ending with the lights out.
    Routine OpeningReelLight() {
        PlaySFX("E_Slot_ZazoduveZuru_wheelshow");
        for (int count = kOpeningFlashes; count > 0; --count) {
            co_yield Seconds(kFlash);
            SetAllLights(false);
            co_yield Seconds(kFlash);
            SetAllLights(true);
        }
        SetAllLights(false);
    }

    Routine OnLight(int reel) {
        PlaySFX("E_Slot_ZazoduveZuru_light");
        reelLights.at(reel)->SetActive(true);
        co_yield Seconds(kLandingLight);
        reelLights.at(reel)->SetActive(false);
    }

    float CalculateSymbolJumpDuration(int reel) const {
        // A plain wild does not leap, so it adds no time.
        return IsMultiplierWild(CentreKey(reel)) ? 1.f : 0.f;
    }

    // The first leap is awaited, so the second wild stays put until the first has landed and its
    // pause is over. A reel without a multiplying wild costs only the 0.25 s before it.
    Routine SymbolsJump() {
        co_yield Seconds(kBeforeJump);
        co_yield SymbolJumpByReelIndex(0);
        co_yield Seconds(kBeforeJump);
        co_yield SymbolJumpByReelIndex(1);
    }

    // The multiplying wild on the middle line leaps onto the last reel's cell there, and shrinks as it goes.
    Routine SymbolJumpByReelIndex(int reel) {
        const Ref<SymbolBase> cell = CentreCell(reel);
        if (!IsMultiplierWild(cell->keyOfCurrentView())) co_return;
        const Handle<SymbolView> view = cell->currentView();
        if (!view) co_return;
        // A copy leaps while the original stays in its reel. The copy hangs under another parent,
        // so it is given the original's position before it moves.
        const Handle<Node> copy = view->node()->Clone(animationPanel->node());
        copy->set_position(view->node()->position());
        PlaySFX("E_Slot_ZazoduveZuru_wildmove");

        const Ref<SymbolBase> target = CentreCell(kLastReel);
        // Shared by this routine and the tween's callback: the callback sets it, and the loop
        // below looks at it once a frame.
        const auto finished = New<bool>(false);
        Tweens::Sequence(this)
            .Append(Tweens::Jump(copy, target->root->position(), kJumpHeight, 1, kJump).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(copy, Vector3::All(kJumpScale), kJump))
            .OnComplete({this, [copy, target, finished] {
                             if (copy) copy->SetActive(false);
                             // The last reel's symbol reacts only once the copy has landed and is
                             // hidden.
                             target->StartAnimation(SYMBOL_ANIMATION_TYPE::EFFECT);
                             *finished = true;
                         }});
        while (!*finished) co_yield NextFrame;
        co_yield Seconds(kAfterJump);
    }

    void StartChangeJackpotMoney(const BigInteger& from, const BigInteger& to) {
        for (int i = 0; i < kJackpots; ++i)
            changeJackpotMoneyRoutines[i] = StartRoutine(WriteMoneyString(i, from, to));
    }

    void StopChangeJackpotMoney() {
        for (RoutineHandle& ticker : changeJackpotMoneyRoutines) {
            ticker.Stop();
            ticker = nullptr;
        }
    }

    // About a second from the old amount to the new one, whatever the frame rate.
    Routine WriteMoneyString(int index, BigInteger from, BigInteger to) {
        // Without a label for this index the count still runs, but nothing is written.
        const Handle<UxLabel> label = index < std::ssize(jackpotLabels) ? jackpotLabels[index] : nullptr;
        BigInteger current = from * jackpotScales.at(index);
        const BigInteger target = to * jackpotScales.at(index);
        // The whole difference is the step for one second. When the bet goes from 100 to 200, the
        // first jackpot runs from 50,000 to 100,000, and a frame of 0.02 s adds 1,000.
        const BigInteger step = Utils::RateDivide(target - current, 1);
        const bool rising = target > current;
        while (true) {
            current += Utils::RateMultiplication(step, Clock::deltaTime());
            // The test follows the direction of the count. The step that passes the target is not
            // shown; the exact target is written after the loop instead.
            if ((rising && current > target) || (!rising && current < target)) break;
            if (label) label->set_text(Utils::Get_LongMoneyString(current));
            co_yield NextFrame;
        }
        if (label) label->set_text(Utils::Get_LongMoneyString(target));
        // Gives up its own handle, so that a later change of bet finds no count running here.
        changeJackpotMoneyRoutines.at(index) = nullptr;
    }

    std::vector<Handle<UxLabel>> jackpotLabels;
    std::array<RoutineHandle, kJackpots> changeJackpotMoneyRoutines;
    // The bet that the jackpots show or are counting towards.
    BigInteger currentBetMoney;
    bool tension = false;
    std::vector<Handle<Node>> reelLights;
    int spinSoundIndex = 0;
    RoutineHandle openingRoutine;
    bool preWin = false;
    bool preBonus = false;
};

REGISTER_MACHINE(SlotZazoduveZuru);
