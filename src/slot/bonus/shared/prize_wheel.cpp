/*
 * Drives one wheel that turns freely until it is stopped on a value chosen beforehand. Prepare
 * stores the value, StartTurning runs the turning face, and AngleOf and valueAngle give the two
 * angles from which the caller works out the turn. Stop swaps in the result face and lets it
 * swing, and Settle then fixes it at the exact angle and shows the prize effect. isStopped_
 * records which face is up, and the dimming follows it.
 */
#include "slot/bonus/shared/prize_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"

namespace {

// Unturned, the prize effect points at the opposite of this.
constexpr float prizeBigDegree = -162;
// Around a turn of 40 degrees the swing runs from 50 to 25.
constexpr float kSwingAhead = 10;
constexpr float kSwingBehind = 15;
constexpr float kSwingSeconds = 0.25f;
constexpr float kResetSeconds = 0.1f;
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

// The screen coordinates, on both axes, of an automatic stop.
constexpr int kRandomFrom = 300;
constexpr int kRandomTo = 900;

template <class Tween>
void PlayTween(Handle<Tween> tween, Vector3 from, Vector3 to, float seconds) {
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->Replay();
}

}  // namespace

PrizeWheel::PrizeWheel(Handle<Node> root, std::span<const Segment> segments)
    : spinFace(root->Get("Base_spin")),
      resultFace(root->Get("Base_result")),
      prizeEffect(root->Get("PRIZE_Big")),
      panel(root->GetComponent<UxPanel>()),
      animator(root->GetComponent<Animator>()),
      root_(root),
      centre_(root->Get("img_center")),
      touchEffect_(root->Get("Par_touch")),
      turning_(spinFace->GetComponent<UxTweenRotation>()),
      swing_(resultFace->GetComponent<UxTweenRotation>()),
      segments_(segments.begin(), segments.end()) {
    ShowResultFace(false);
}

void PrizeWheel::Prepare(int decidedValue) {
    value_ = decidedValue;
    SetArmed(false);
    touchEffect_->SetActive(false);
}

void PrizeWheel::Reset(Vector2 position, float scale) {
    Prepare(0);
    ShowResultFace(false);
    // Equal ends hold the wheel at the given scale and place, and Replay takes over from a tween
    // set earlier on the same component.
    PlayTweenScale(scale, scale, kResetSeconds);
    PlayTweenPosition(position, position, kResetSeconds);
}

void PrizeWheel::PlayTweenScale(float from, float to, float seconds) {
    PlayTween(root_->GetComponent<UxTweenScale>(), Vector3::All(from), Vector3::All(to), seconds);
}

void PrizeWheel::PlayTweenPosition(Vector2 from, Vector2 to, float seconds) {
    PlayTween(root_->GetComponent<UxTweenPosition>(), {from.x, from.y, 0}, {to.x, to.y, 0}, seconds);
}

void PrizeWheel::StartTurning() {
    turning_->set_enabled(true);
    animator->Play(WheelAnimationType::IDLE);
}

void PrizeWheel::SetDimmed(bool isDimmed) {
    for (const Handle<Node>& part : {isStopped_ ? resultFace : spinFace, centre_})
        part->GetComponent<UxWidget>()->set_color(isDimmed ? kDimmed : Color::White());
}

void PrizeWheel::SetArmed(bool isArmed) {
    isArmed_ = isArmed;
    if (touchHint) touchHint->SetActive(isArmed);
}

std::optional<float> PrizeWheel::AngleOf(Vector2 screenPoint, const Camera& camera) const {
    const Vector3 hub = camera.WorldToScreenPoint(spinFace->position());
    const Vector3 direction = (Vector3{screenPoint.x, screenPoint.y, 0} - hub).normalized();
    if (direction.y < 0) return std::nullopt;
    // Rounding can push x just past 1 or -1, where acos has no result, hence the clamp.
    return std::acos(std::clamp(direction.x, -1.f, 1.f)) * 180 / std::numbers::pi_v<float>;
}

Vector2 PrizeWheel::RandomPoint(const Camera& camera) const {
    const float x = static_cast<float>(Random::Range(kRandomFrom, kRandomTo));
    const float y = static_cast<float>(Random::Range(kRandomFrom, kRandomTo));
    const float hubY = camera.WorldToScreenPoint(spinFace->position()).y;
    // Heights below the hub are mirrored above it, since AngleOf gives none there: with the hub at
    // 500, a y of 320 becomes 680.
    return {x, hubY + std::abs(y - hubY)};
}

std::optional<float> PrizeWheel::valueAngle() const {
    // Should a value be listed twice, the first segment wins.
    const auto segment = std::ranges::find(segments_, value_, &Segment::value);
    return segment == segments_.end() ? std::nullopt : std::optional(segment->angle);
}

void PrizeWheel::ShowTouch(Vector3 worldPoint) {
    touchEffect_->set_position(worldPoint);
    touchEffect_->SetActive(true);
}

void PrizeWheel::Stop(float turn) {
    SetArmed(false);
    ShowResultFace(true);
    PlayTween(swing_, {0, 0, turn + kSwingAhead}, {0, 0, turn - kSwingBehind}, kSwingSeconds);
}

void PrizeWheel::Settle(float turn, float touchAngle) {
    // The tween has to be off first, or it could turn the face away from the final angle set next.
    swing_->set_enabled(false);
    resultFace->set_localEulerAngles({0, 0, turn});
    // For a touch at 90 the effect is rotated by -72, which brings its own 162 round to 90.
    prizeEffect->set_localEulerAngles({0, 0, prizeBigDegree + touchAngle});
    prizeEffect->SetActive(true);
}

// Either face comes up undimmed, and standing still.
void PrizeWheel::ShowResultFace(bool isShown) {
    // Set before SetDimmed, which picks the face to colour by this flag. A wheel that should look
    // dim after a stop has to be dimmed again.
    isStopped_ = isShown;
    turning_->set_enabled(false);
    spinFace->SetActive(!isShown);
    resultFace->SetActive(isShown);
    centre_->GetComponent<BoxCollider>()->set_enabled(!isShown);
    SetDimmed(false);
}
