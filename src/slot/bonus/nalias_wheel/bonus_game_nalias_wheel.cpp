/*
 * Plays two prize wheels one after the other and then shows their values beside the bet.
 * Initialize opens the window; Play runs PlayLeft and PlayRight as routines of their own and waits
 * for each, while PlaySkipped stops the wheels without the moves. OnWheelStopped writes a wheel's
 * value into the score line. Touch is blocked and given back along the way, so PlayRight,
 * OnWheelStopped and BonusGameResult have to stay in step.
 */
#include "framework/utils/money.h"
#include "hud/window_top_bar.h"
#include "model/db/game.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/shared/wheel_bonus_game.h"
#include "slot/room/slot_controller_with_bonus_game.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

constexpr PrizeWheel::Segment kLeftSegments[] = {{0, 252}, {2, 144}, {3, 36}, {4, 0}, {5, 108}, {7, 72}};
constexpr PrizeWheel::Segment kRightSegments[] = {{5, 36}, {10, 108}, {20, 144}, {30, 0}, {50, 72}};

// The states of the score line's animator.
namespace ResultAnimationType {
constexpr std::string_view IDLE = "Bonus_Num_idle";
constexpr std::string_view WHEEL_1_RESULT = "Bonus_Num1";
constexpr std::string_view WHEEL_2_RESULT = "Bonus_Num2";
}  // namespace ResultAnimationType

// A wheel waits in its own place, and comes to the front for its turn.
constexpr Vector2 kLeftPlace{5, -103};
constexpr Vector2 kRightPlace{430, -103};
constexpr Vector2 kFront{222, -260};
constexpr float kWaitingScale = 0.7f;
constexpr float kFrontScale = 1.45f;
// Keeps the right wheel under the left one during the first turn. With the left panel at 20 the
// right one goes to 10, and PlayRight later lifts it to 21.
constexpr int kOrdersBehind = 10;

// In seconds.
constexpr float kMove = 1;
// The gap between a wheel's move and its change of size. Both tweens last 1 second, so they
// overlap for 0.9 of it.
constexpr float kStagger = 0.1f;
constexpr float kRunUp = 0.5f;
constexpr float kValueShown = 2.5f;
constexpr float kBothShown = 2;

bool IsTutorial() {
    return DB::Game().isTutorialEnter.value();
}

}  // namespace

// Two wheels in turn, whose values multiply the bet.
class BonusGameNaliasWheel final : public WheelBonusGame {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::NALIAS_WHEEL;

    BonusGameNaliasWheel()
        : WheelBonusGame({"ui/windows/window_slotnaliaswheel", "WINDOW_BONUSGAME_Naliaswheel", "Nalia"}) {}

    void Reset() override {
        // left_ and right_ come from FindNodes, which needs the window; without one there is
        // nothing to put back.
        if (!window) return;
        left_->Reset(kLeftPlace, kWaitingScale);
        right_->Reset(kRightPlace, kWaitingScale);
    }

private:
    void FindNodes() override {
        left_ = AddWheel("naliasWheel_bonus01", kLeftSegments);
        right_ = AddWheel("naliasWheel_bonus02", kRightSegments);
        prompt = window->Get("Naliaswheel_bonus_text01");
        scoreLine_ = window->Get("Result_num");
        SetText("Result_num/Line_bet/Line_bet", Localize::TITLE_BET);
        SetText("Result_num/Bonus1_num/Txt_label", Localize::TITLE_MULTIPLIER);
        SetText("Result_num/Bonus2_num/Txt_label", Localize::TITLE_MULTIPLIER);
    }

    // Puts the wheel into the list kept by the base class and returns the same object, so that
    // OnWheelStopped can tell left from right by comparing references.
    Ref<PrizeWheel> AddWheel(std::string_view name, std::span<const PrizeWheel::Segment> segments) {
        const auto wheel = New<PrizeWheel>(window->Get(name), segments);
        wheel->touchHint = window->Get(name)->Get("Prize_btn");
        return wheels.emplace_back(wheel);
    }

    Routine Initialize() override {
        // Closing comes first; the other way round it would take the bonus window away again.
        GUIController::instance()->CloseWindowAll();
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bonusgame);
        scoreLine_->Get("Bonus3_Sum")->SetActive(false);
        // The left wheel has the first turn; PlayRight swaps which of the two is dimmed.
        right_->SetDimmed(true);
        co_return;
    }

    Routine Play() override {
        Begin();
        co_yield Run(PlayLeft());
        co_yield Run(PlayRight());

        right_->SetDimmed(true);
        right_->PlayTweenPosition(kFront, kRightPlace, kMove);
        co_yield Seconds(kStagger);
        right_->PlayTweenScale(kFrontScale, kWaitingScale, kMove);
        co_yield Seconds(kBothShown);
        ShowTotals();
        // Given back without asking for the tutorial, although Begin takes it away just there.
        WINDOW_TopBar::Find()->SetTouchEnable(true);
    }

    // Leaves out the moves and the totals, but Begin still fills in the bet and sets the score
    // line to idle.
    Routine PlaySkipped() override {
        Begin();
        co_yield Run(StopAllUnasked());
        WINDOW_TopBar::Find()->SetTouchEnable(true);
    }

    void Begin() {
        if (IsTutorial()) WINDOW_TopBar::Find()->SetTouchEnable(false);
        const auto label = scoreLine_->Get<UxLabel>("Line_bet/Txt_Linebet");
        label->set_text(Utils::GetMoneyStringWithColor(label, bet, INCREASETYPE::CHIP_SHORT));
        scoreLine_->GetComponent<Animator>()->Play(ResultAnimationType::IDLE);
    }

    Routine PlayLeft() {
        const int seconds = DecisionSeconds();
        right_->panel->set_sortingOrder(left_->panel->sortingOrder() - kOrdersBehind);
        for (const Ref<PrizeWheel>& wheel : wheels)
            wheel->animator->Play(PrizeWheel::WheelAnimationType::OFF);
        PlaySound("Wheelactive");
        left_->PlayTweenPosition(kLeftPlace, kFront, kMove);
        co_yield Seconds(kStagger);

        StartTurning(*left_);
        left_->PlayTweenScale(kWaitingScale, kFrontScale, kMove);
        co_yield Seconds(kRunUp);

        // The prompt comes 0.1 + 0.5 = 0.6 seconds into the turn, while the wheel, which needs a
        // full second to reach the front, is still on its way.
        prompt->SetActive(true);
        co_yield Run(WaitForStop(left_, seconds));
        // Keeps the left value on show before PlayRight shrinks its wheel.
        co_yield Seconds(kValueShown);
    }

    Routine PlayRight() {
        right_->SetDimmed(false);
        left_->SetDimmed(true);
        PlaySound("Wheelactive");
        // One above the left panel, so the wheel that comes in passes over the one that leaves.
        right_->panel->set_sortingOrder(left_->panel->sortingOrder() + 1);
        left_->PlayTweenScale(kFrontScale, kWaitingScale, kMove);
        right_->PlayTweenScale(kWaitingScale, kFrontScale, kMove);
        co_yield Seconds(kStagger);

        StartTurning(*right_);
        left_->PlayTweenPosition(kFront, kLeftPlace, kMove);
        right_->PlayTweenPosition(kRightPlace, kFront, kMove);
        co_yield Seconds(kRunUp);

        prompt->SetActive(true);
        // Opens the window to touches for the second wheel; OnWheelStopped blocks it again when
        // that wheel stops. In the tutorial the block is left as it stands.
        if (!IsTutorial()) SystemUIManager::instance()->WindowBlock(false);
        // The full time, also among automatic spins.
        co_yield Run(WaitForStop(right_, COUNT_DOWN_TIME));
        co_yield Seconds(kValueShown);
    }

    // Tests the box of the wheel's own face and nothing else, so a node lying in front does not
    // take the touch away. Gives the point on the face, or none for a miss.
    std::optional<Vector3> Hit(const PrizeWheel& wheel, const Ray& ray) const override {
        const std::optional<float> distance = wheel.spinFace->GetComponent<BoxCollider>()->Intersect(ray);
        if (!distance) return std::nullopt;
        return ray.At(*distance);
    }

    void OnWheelStopped(const Ref<PrizeWheel>& wheel) override {
        using namespace ResultAnimationType;
        const bool isLeft = wheel == left_;
        Write(isLeft ? "Bonus1_num/Txt_Bonus1" : "Bonus2_num/Txt_Bonus2", ToText(wheel->value()));
        scoreLine_->GetComponent<Animator>()->Play(isLeft ? WHEEL_1_RESULT : WHEEL_2_RESULT);
        // Keeps touches out from the second stop until BonusGameResult lifts the block, so the
        // totals play out undisturbed.
        if (!isLeft) SystemUIManager::instance()->WindowBlock(true);
    }

    // The product is spelled out, not worked out: a left 4 and a right 5 are written as "( 4" and
    // "5 )", with the X and the bet in labels of their own.
    void ShowTotals() {
        Write("Bonus3_Sum/Txt_Bonus1", Format("( {0}", left_->value()));
        Write("Bonus3_Sum/Txt_Bonus2", Format("{0} )", right_->value()));
        Write("Bonus3_Sum/Txt_Bet", Utils::GetMoneyCommaString(bet));
        Write("Bonus3_Sum/Txt_Mnemonic1", "X\n");
        scoreLine_->Get("Bonus3_Sum")->SetActive(true);
    }

    void Write(std::string_view path, const std::string& text) {
        scoreLine_->Get<UxLabel>(path)->set_text(text);
    }

    Routine BonusGameResult() override {
        SystemUIManager::instance()->WindowBlock(false);
        co_return Complete();
    }

    Ref<PrizeWheel> left_;
    Ref<PrizeWheel> right_;
    Handle<Node> scoreLine_;
};

REGISTER_BONUS_GAME(BonusGameNaliasWheel);
