/*
 * Plays a single wheel that fades in far off, comes to the front while it turns, and stops on a
 * touch or when the time is up. Initialize writes the prizes and starts the fade, Play does the
 * approach and waits for the stop, and PlaySkipped puts the wheel straight in front. Fades run in
 * a job group beside the run, because Reset starts a fade-out that goes on after it has returned;
 * DestroyWindow ends them.
 */
#include <array>

#include "framework/utils/money.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/physics.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/wheel_bonus_game.h"
#include "slot/engine/content_pack_names.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

// By the number of their labels.
constexpr std::array scoreList{500, 30, 100, 250, 20,  50, 75,  150, 10,
                               50,  75, 150, 10,  500, 30, 100, 250, 20};
// Each value is there twice. These are the ones in the upper half.
constexpr PrizeWheel::Segment kSegments[] = {{20, 0},   {250, 20},  {100, 39}, {30, 59}, {500, 80},
                                             {10, 100}, {150, 120}, {75, 140}, {50, 160}};

constexpr Vector2 kFar{200, 15};
constexpr Vector2 kBonusGameNaliasWheelOneFront{20, -330};
constexpr float kFarScale = 0.65f;
constexpr float kBonusGameNaliasWheelOneFrontScale = 2;

// Of alpha, in a frame.
constexpr float kFadeIn = 0.01f;
// From 1 this takes 66 steps, 0.985 down to 0.01, which is about 1.1 seconds at 60 frames a second
// and so fits into kUntilClosed.
constexpr float kFadeOut = 0.015f;

// In seconds.
constexpr float kFadeInLead = 0.5f;
constexpr float kApproach = 2;
constexpr float kJump = 0.1f;
constexpr float kBonusGameNaliasWheelOneRunUp = 0.5f;
constexpr float kPrizeShown = 2;
constexpr float kPauseBeforeEnd = 1.5f;
constexpr float kUntilClosed = 1.2f;
constexpr int kLeftWhenSpeechEnds = 55;

}  // namespace

// One great wheel, with its prizes written on it in chips.
class BonusGameNaliasWheelOne final : public WheelBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::NALIAS_WHEEL_ONE;

    BonusGameNaliasWheelOne()
        : WheelBonusGame(
              {ContentPackNames::Blueprint(kGame), "WINDOW_BONUSGAME_Naliaswheel_one", "NaliaSingle"}) {}

    void Reset() override {
        // Hiding takes longer than this call, so it is left to the job group, and the window
        // closes near its end.
        if (window) fades_.Make(HideWheel());
    }

    void DestroyWindow() override {
        // The fades write to the wheel's panel, so they end before the base class takes the window
        // down.
        fades_.Close();
        WheelBonusGame::DestroyWindow();
    }

private:
    void FindNodes() override {
        wheel_ = wheels.emplace_back(New<PrizeWheel>(window->Get("naliasWheel_bonus01"), kSegments));
        prompt = window->Get("nalia_talk");
        SetText("nalia_talk/Text", Localize::NALIASWHEELSINGLE_BONUSGAME_NALIA_TALK);
    }

    Routine Initialize() override {
        // Made transparent before the window opens, so that the wheel does not flash up; ShowWheel
        // or PlaySkipped brings it into view.
        wheel_->panel->set_alpha(0);
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bonusgame);
        GUIController::instance()->OpenWindow(WINDOW_KEY::topbar);
        // Both faces carry their own set of prize labels and need the same amounts.
        SetSpinPanelScoreLabel(wheel_->spinFace->Get("Prize_Black12"));
        SetSpinPanelScoreLabel(wheel_->resultFace->Get("Prize_Black"));
        // A skipped run starts no fade: PlaySkipped sets alpha to 1 itself, and a fade beside it
        // would write over that.
        if (isSkip) co_return;
        ShowWheel();
        // Half a second is about 30 frames at 60 a second, so Play begins with alpha near 0.3 and
        // the fade goes on during the approach.
        co_yield Seconds(kFadeInLead);
    }

    // Label i lies at the path i/Label, so the nodes must be numbered like scoreList, from 0 to
    // 17. With a bet of 100, node 0 shows 500 * 100 = 50000.
    void SetSpinPanelScoreLabel(Handle<Node> prizes) const {
        for (size_t i = 0; i < scoreList.size(); ++i) {
            const auto label = prizes->Get<UxLabel>(Format("{0}/Label", i));
            label->set_text(
                Utils::GetMoneyStringWithColor(label, bet * scoreList[i], INCREASETYPE::CHIP_LONG));
        }
    }

    Routine Play() override {
        const int seconds = DecisionSeconds();
        UxExtensions::ResetUxTweenAll(prompt);
        prompt->SetActive(true);
        wheel_->animator->Play(PrizeWheel::WheelAnimationType::OFF);
        PlaySound("Wheelactive");
        wheel_->PlayTweenPosition(kFar, kBonusGameNaliasWheelOneFront, kApproach);
        wheel_->PlayTweenScale(kFarScale, kBonusGameNaliasWheelOneFrontScale, kApproach);
        StartTurning(*wheel_);
        co_yield Seconds(kBonusGameNaliasWheelOneRunUp);

        // The waiting begins half a second into an approach of two, while the wheel is still
        // growing.
        co_yield Run(WaitForStop(wheel_, seconds));
        co_yield Seconds(kPrizeShown);
    }

    Routine PlaySkipped() override {
        // Start and end are the same, which fixes the size at once; the place alone changes,
        // within 0.1 seconds.
        wheel_->PlayTweenScale(kBonusGameNaliasWheelOneFrontScale, kBonusGameNaliasWheelOneFrontScale, kJump);
        wheel_->PlayTweenPosition(kFar, kBonusGameNaliasWheelOneFront, kJump);
        wheel_->panel->set_alpha(1);
        co_yield Run(StopAllUnasked());
    }

    // Whatever lies in front of the face, as the hub does, takes the touch away.
    std::optional<Vector3> Hit(const PrizeWheel& wheel, const Ray& ray) const override {
        const std::optional<RaycastHit> hit = Physics::Raycast(ray);
        if (!hit || hit->node != wheel.spinFace) return std::nullopt;
        return hit->point;
    }

    void OnSecondsLeft(int seconds) override {
        if (seconds == kLeftWhenSpeechEnds) prompt->SetActive(false);
    }

    void OnTimeUp(const Ref<PrizeWheel>& wheel) override {
        StopAtRandom(wheel);
        wheel->SetDimmed(true);
    }

    Routine BonusGameResult() override {
        SystemUIManager::instance()->WindowBlock(false);
        co_yield Seconds(kPauseBeforeEnd);
        Complete();
    }

    void ShowWheel() {
        wheel_->prizeEffect->SetActive(false);
        fades_.Make(Fade(0, kFadeIn));
    }

    // The fade is a job beside this routine, and the wait here covers it. Once the window is
    // closed the wheel turns opaque again and goes back to its far place, where nobody sees it
    // jump.
    Routine HideWheel() {
        fades_.Make(Fade(1, -kFadeOut));
        co_yield Seconds(kUntilClosed);
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_bonusgame);
        wheel_->panel->set_alpha(1);
        wheel_->Reset(kFar, kFarScale);
    }

    Routine Fade(float from, float step) {
        // Runs strictly between 0 and 1; the line after the loop sets the exact end, 1 for a fade
        // from 0 and 0 for a fade from 1, so rounding in the sum leaves no trace.
        for (float alpha = from + step; alpha > 0 && alpha < 1; alpha += step) {
            wheel_->panel->set_alpha(alpha);
            co_yield NextFrame;
        }
        wheel_->panel->set_alpha(1 - from);
    }

    Ref<PrizeWheel> wheel_;
    JobGroup fades_;  // they outlast the run, but not the room
};

REGISTER_BONUS_GAME(BonusGameNaliasWheelOne);
