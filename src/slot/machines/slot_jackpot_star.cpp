#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "net/records/slot_records.h"
#include "platform/core/curve.h"
#include "platform/scene/fields.h"
#include "slot/bonus/jackpot_star/jackpot_star_stage.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/reel_stop_info.h"
#include "slot/engine/slot_base.h"
#include "slot/room/machine_registry.h"

namespace {

constexpr uint8_t kBonusSymbol = 8;
constexpr int kSpinSounds = 5;
constexpr int kTopJackpots = 3;
constexpr int kBonusesForTheLastHit = 3;

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

// Three reels under three jackpot banners. Bonus symbols along a pay line put the next reel under tension
// and ring as they land; three open the star boxes, whose jackpot lights its banner until the next spin.
// Each spin has the next of five tunes.
class SlotJackpotStar final : public SlotBase, public JackpotStarStage {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::JACKPOT_STAR;
    static constexpr std::string_view kWindow = "WINDOW_JackpotStar";

    void Describe(Fields& fields) override {
        SlotBase::Describe(fields);
        fields.Add("curve", curve);
    }

    void Init() override {
        InitInternal(kGame, "JackpotStar");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_JackpotStar_Background";
        for (int i = 0; i < kTopJackpots; ++i)
            objTopJackpotEffects[i] = node()->Get(Format("Anchor/Root/GuidePanel/line_fx_0{0}", i + 1));
        _bonusGameAniSfx = "E_Slot_Jackpotstar_Bonusalram";
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        SetSymbolSortingLayerName("GAME");
        HideTopJackpotEffect();
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        Debug::Log(Format("IEnumerator StartAsync : {0}", static_cast<int>(slotState)));
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    bool SpinStart() override {
        if (isReadyForSpin()) HideTopJackpotEffect();
        return SlotBase::SpinStart();
    }

    // The box of the bonus game's jackpot, from 0; stays lit until the next spin.
    void ShowTopJackpotEffect(int index) override {
        if (index < 0 || index >= kTopJackpots) return;
        objTopJackpotEffects[index]->SetActive(true);
    }

    void HideTopJackpotEffect() {
        for (const Handle<Node>& effect : objTopJackpotEffects) {
            if (effect) effect->SetActive(false);
        }
    }

    float StepCurve(float share) const override { return curve.Evaluate(share); }

    bool IsTopJackpotShown(int index) const { return objTopJackpotEffects.at(index)->activeSelf(); }
    int spinSound() const { return spinSoundIndex; }

    Curve curve;

protected:
    void PlaySpinStartSound() override {
        SlotBase::PlaySpinStartSound();
        spinSoundIndex = spinSoundIndex % kSpinSounds + 1;
        PlaySFX(SpinSound());
    }

    // Tension comes from the pay lines: a line with bonus symbols from the first reel on puts the next reel
    // under it. The engine's rule does not run, and scatters cause none.
    void SetTensionInfo(bool /*isScatter*/, bool /*bExtend*/) override {
        const Ref<SpinReelAck> reply = DB::Packet().spin_reel_ack.value();
        if (!reply) return;
        const SymbolKeys& keys = reply->m_ResultSlotReel.m_SymbolList;
        const int count = static_cast<int>(reels.size());
        const int last = count - 1;
        for (const Ref<PayLineInfo>& line : payLineInfos) {
            for (int reel = 0; reel < count && reel < std::ssize(line->indice); ++reel) {
                if (reel == last) {
                    reelStopInfos.at(last)->bonusTensionInfo.isTension = true;
                    break;
                }
                if (reel == 1) reelStopInfos.at(1)->bonusTensionInfo.isTension = true;
                const int place = reel * count + line->indice[reel] - 1;
                if (place < 0 || place >= std::ssize(keys) || keys[place] != kBonusSymbol) break;
            }
        }
    }

    // The reels never wait for tension.
    bool IsStopTensed(int /*index*/) const override { return false; }

    Routine StateSpinStop() override {
        ReReelStop();
        co_yield WaitForReelsStopped(false);
        preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::NONE;
        fsm->SetNextState(STATE::READY_FOR_SPIN);
    }

    void OnReelSpinCrash(uint8_t index) override {
        if (index + 1 == std::ssize(reels)) {
            SoundController::instance()->StopSFX(SpinSound());
            PlaySFX("E_Slot_Jackpotstar_3Reelstop");
        } else {
            PlaySFX("E_Slot_Jackpotstar_1,2Reelstop");
        }
        CheckMatchedSpecialSymbol(index);
    }

    void OnTeardown() override {
        objTopJackpotEffects = {};
        SlotBase::OnTeardown();
    }

private:
    std::string SpinSound() const { return Format("B_Slot_Jackpotstar_spin{0}", spinSoundIndex); }

    bool HasBonusTension(int reel) const {
        return reel < std::ssize(reelStopInfos) && reelStopInfos[reel]->bonusTensionInfo.isTension;
    }

    // The bonus symbols ring one note higher with each reel that keeps them on a line.
    void CheckMatchedSpecialSymbol(int reelIndex) {
        const Ref<SpinReelAck> reply = DB::Packet().spin_reel_ack.value();
        if (reelIndex == 0 && HasBonusTension(1)) {
            PlaySFX("E_Slot_Jackpotstar_Bonushit1");
        } else if (reelIndex == 1 && HasBonusTension(2)) {
            PlaySFX("E_Slot_Jackpotstar_Bonushit2");
        } else if (reelIndex == 2 && HasBonusTension(2) && reply &&
                   reply->m_ResultSlotReel.m_byBonusSymbolCount >= kBonusesForTheLastHit) {
            PlaySFX("E_Slot_Jackpotstar_Bonushit3");
        }
    }

    std::array<Handle<Node>, kTopJackpots> objTopJackpotEffects;
    int spinSoundIndex = 0;
};

REGISTER_MACHINE(SlotJackpotStar);
