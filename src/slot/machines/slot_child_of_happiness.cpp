/*
 * Stages a multiplier box round the middle reel during free spins. InitSlotGameWindow finds the
 * parts of the box and InitAsync hides them, so the window must be set up first.
 * StageFreeSpinStart fades the box in, each spin start clears the last multiplier, and
 * PlayExpandingWildEffect fills the reel and shows the new one. The alpha of the paybox carries
 * state between spins: anything but zero means a multiplier is still up and has to be faded out.
 * FreeSpinEndAsync takes the whole box away.
 */
#include "framework/sound/sound_controller.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/reel_stop_info.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/child_machine.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"

namespace {

// Counted from zero, so this is the third reel.
constexpr int kMiddleReel = 2;
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

// Steps of the alpha a frame, in thousandths.
constexpr float kBoxFadesIn = 20;
// 1000 / 30 is about 34 frames, or 0.57 seconds at 60 frames a second, which fits within
// kAfterPaybox. A smaller step may need a longer wait there.
constexpr float kPayboxFadesOut = 30;
// About 56 frames for the paybox and 40 for the box, both under kBoxLeaves at 60 frames a second.
constexpr float kPayboxFadesOutAtEnd = 18;
constexpr float kBoxFadesOutAtEnd = 25;

// In seconds.
constexpr float kBeforeBox = 0.5f;
constexpr float kAfterPaybox = 0.8f;
constexpr float kBeforeExpansion = 0.5f;
constexpr float kExpanding = 1.5f;
constexpr float kAfterMultiplier = 0.5f;
constexpr float kWithoutExpansion = 0.5f;
constexpr float kBoxLeaves = 2;

}  // namespace

// In free spins a golden wild on the middle reel fills it, and the box round that reel shows the multiplier
// of the win.
class SlotChildOfHappiness final : public ChildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::CHILD_OF_HAPPINESS;
    static constexpr std::string_view kWindow = "WINDOW_SlotChildOfHappiness";

    void Init() override {
        InitInternal(kGame, "SlotChildOfHappiness");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotChildOfHappiness_Background";
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        _expansion_effect = window->node()->Get("Anchor/Root/PaylinePanel/ChildOfHappiness_expansion");
        const Handle<Node> box = _expansion_effect->Get("default");
        m_panel_Expansion_Effect_Default = box->GetComponent<UxPanel>();
        m_sprite__Expansion_Effect_Paybox = box->Get<Ux2DSprite>("paybox");
        m_panel_Expansion_Effect_Door = box->Get<UxPanel>("door");
        m_label_Expansion_Effect_Text = box->Get<UxLabel>("text");
    }

    Routine InitAsync(Handle<Node> go) override {
        // The base has to finish first; only then are the parts put in their hidden state.
        co_yield SlotBase::InitAsync(go);
        _expansion_effect->SetActive(false);
        m_panel_Expansion_Effect_Default->set_alpha(0);
        m_sprite__Expansion_Effect_Paybox->set_alpha(0);
        PutDoorBelowBox();
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        if (isFreeSpin) {
            PlayBox(kOff);
            // Free spins can start with the middle reel already filled by three wilds. The
            // multiplier is then set to x2, and the paybox made opaque so that the next
            // StateSpinStart clears it.
            if (reels.at(kMiddleReel)->GetPayLineSymbolCount(kFirstRow, WILD()) == 3) {
                m_sprite__Expansion_Effect_Paybox->set_alpha(1);
                ShowMultiplier(2);
            }
        }
        co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    }

    void OnTeardown() override {
        _expansion_effect = nullptr;
        m_panel_Expansion_Effect_Default = nullptr;
        m_sprite__Expansion_Effect_Paybox = nullptr;
        m_panel_Expansion_Effect_Door = nullptr;
        m_label_Expansion_Effect_Text = nullptr;
        SlotBase::OnTeardown();
    }

    Routine FreeSpinEndAsync() override {
        // Runs as a job beside the fades instead of being awaited, so this routine ends after
        // kBoxLeaves, however long the base takes.
        StartJob(SlotBase::FreeSpinEndAsync());
        if (m_sprite__Expansion_Effect_Paybox->alpha() != 0)
            StartJob(BackgroundAlphaDown(m_sprite__Expansion_Effect_Paybox, nullptr, kPayboxFadesOutAtEnd));
        StartJob(BackgroundAlphaDown(m_panel_Expansion_Effect_Default, nullptr, kBoxFadesOutAtEnd));
        PlayBox(kOff);
        m_label_Expansion_Effect_Text->node()->SetActive(false);
        co_yield Seconds(kBoxLeaves);
        // Comes after the wait because switching the node off sooner would cut the fades short.
        _expansion_effect->SetActive(false);
    }

protected:
    Routine StageFreeSpinStart() override {
        // The parent node must be active before its box can be seen to fade in.
        _expansion_effect->SetActive(true);
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(kBeforeBox);
        PlayBox(kOn);
        StartJob(BackgroundAlphaUp(m_panel_Expansion_Effect_Default, nullptr, kBoxFadesIn));
        // Clears what an earlier free game may have left, so the first spin does not wait for a
        // paybox to fade.
        m_sprite__Expansion_Effect_Paybox->set_alpha(0);
        m_sprite__Expansion_Effect_Paybox->node()->SetActive(false);
    }

    Routine StateSpinStart() override {
        // Waits only if a multiplier is still up; other spins start without delay.
        if (isFreeSpin() && m_sprite__Expansion_Effect_Paybox->alpha() != 0) {
            StartJob(BackgroundAlphaDown(m_sprite__Expansion_Effect_Paybox, nullptr, kPayboxFadesOut));
            m_label_Expansion_Effect_Text->node()->SetActive(false);
            co_yield Seconds(kAfterPaybox);
        }
        PlayBox(kOn);
        // Reset before the base starts the spin, so an expansion from the last one does not carry
        // over.
        isExpansion = false;
        co_yield SlotBase::StateSpinStart();
    }

    void OnReelSpinCrash(uint8_t index) override {
        SlotBase::OnReelSpinCrash(index);
        // The stop infos may hold fewer reels than the index needs, so their size is checked
        // before the lookup.
        if (index != kMiddleReel || std::ssize(reelStopInfos) <= kMiddleReel) return;
        // One such symbol in the stop result is enough to turn the whole reel into it. This
        // happens outside free spins too.
        if (reelStopInfos[kMiddleReel]->accumulateSymbolCount.GetOr(EXWILD()) >= 1)
            reels.at(kMiddleReel)->SetReelByKey(EXWILD());
    }

    void OnReelSpinStopped(uint8_t index) override {
        // Acts on the last reel only: with five reels, index 4.
        if (index + 1 != std::ssize(reels)) return;
        PutDoorBelowBox();
        PlayBox(kOff);
    }

    // Plays in order: the symbol animation, the box switching on, the expansion, the filled reel
    // and the multiplier. Besides the symbol animation time, the waits add up to 0.5 + 1.5 + 0.5 =
    // 2.5 seconds.
    Routine PlayExpandingWildEffect() override {
        if (!isFreeSpin()) co_return;
        const Ref<ReelBase> middle = reels.at(kMiddleReel);
        // Without the wild on the reel, or without a win to multiply, the box just goes off and a
        // short pause follows.
        if (middle->GetPayLineSymbolCount(kFirstRow, EXWILD()) == 0 || !isWin) {
            PlayBox(kOff);
            co_yield Seconds(kWithoutExpansion);
            co_return;
        }
        PlayBox(kOff);
        StartSymbolAnimation(EXWILD(), SYMBOL_ANIMATION_TYPE::PAYLINE, kFirstRow);
        SoundController::instance()->PlaySFX("E_Slot_Com_Bonushit3");
        co_yield Seconds(DB::Game().slotSymbolAnimationTime.value());

        PlayBox(kOn);
        co_yield Seconds(kBeforeExpansion);
        SoundController::instance()->PlaySFX("E_Slot_ChildOfHappiness_Symbolchange");
        isExpansion = true;
        _expansion_effect->SetActive(true);
        m_sprite__Expansion_Effect_Paybox->set_alpha(1);
        // Switched off and on so that the node is activated afresh even if it was already active.
        m_sprite__Expansion_Effect_Paybox->node()->SetActive(false);
        m_sprite__Expansion_Effect_Paybox->node()->SetActive(true);
        co_yield Seconds(kExpanding);

        middle->SetReelByKey(EXWILD());
        PlayBox(kOff);
        // Must come before randomMultipleCount is cleared below; a count of 3 reads x3.
        ShowMultiplier(randomMultipleCount);
        co_yield Seconds(kAfterMultiplier);
        randomMultipleCount = 0;
    }

private:
    void PlayBox(std::string_view state) {
        m_panel_Expansion_Effect_Default->node()->GetComponent<Animator>()->Play(state);
    }

    // Takes both values from the box, so it can be repeated whenever needed: a box at depth 10 and
    // order 4 puts the door at 9 and 3.
    void PutDoorBelowBox() {
        m_panel_Expansion_Effect_Door->set_depth(m_panel_Expansion_Effect_Default->depth() - 1);
        m_panel_Expansion_Effect_Door->set_sortingOrder(m_panel_Expansion_Effect_Default->sortingOrder() - 1);
    }

    // Leaves the alpha of the paybox alone, so the caller has to set it to 1 first, as both
    // callers do.
    void ShowMultiplier(int times) {
        m_sprite__Expansion_Effect_Paybox->node()->SetActive(true);
        m_label_Expansion_Effect_Text->set_text(Format("x{0}", times));
        const Handle<UxTweenScale> pop = m_label_Expansion_Effect_Text->node()->GetComponent<UxTweenScale>();
        // Without the reset, a tween that has already run would stay at its end and the text would
        // not pop again.
        pop->ResetToBeginning();
        pop->PlayForward();
        m_label_Expansion_Effect_Text->node()->SetActive(true);
    }

    Handle<Node> _expansion_effect;
    Handle<UxPanel> m_panel_Expansion_Effect_Default;
    Handle<Ux2DSprite> m_sprite__Expansion_Effect_Paybox;
    Handle<UxPanel> m_panel_Expansion_Effect_Door;
    Handle<UxLabel> m_label_Expansion_Effect_Text;
};

REGISTER_MACHINE(SlotChildOfHappiness);
