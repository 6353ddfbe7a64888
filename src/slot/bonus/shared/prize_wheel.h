#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

class Animator;
class Camera;
class UxPanel;
class UxTweenRotation;

// One of the mascot's wheels. It has two faces that look alike: one turns, and at the stop the other takes
// its place, turned so that the decided value points where the player touched.
//
// Angles are degrees from the right, counter-clockwise.
class PrizeWheel final : public Object {
public:
    // Where a value is drawn on the faces.
    struct Segment {
        int value;
        float angle;
    };

    // The states of its animator.
    struct WheelAnimationType {
        static constexpr std::string_view IDLE = "NW_bonus_wheel";
        static constexpr std::string_view STOP = "NW_bonus_wheel_Stop";
        static constexpr std::string_view END = "NW_bonus_wheel_end";
        static constexpr std::string_view OFF = "NW_bonus_Effect_off";
    };

    PrizeWheel(Handle<Node> root, std::span<const Segment> segments);

    void Prepare(int decidedValue);
    void Reset(Vector2 position, float scale);

    void PlayTweenScale(float from, float to, float seconds);
    void PlayTweenPosition(Vector2 from, Vector2 to, float seconds);
    void StartTurning();
    void SetDimmed(bool isDimmed);
    // Whether it takes a touch.
    void SetArmed(bool isArmed);

    // Of a screen point, seen from the hub. None for a point below that.
    std::optional<float> AngleOf(Vector2 screenPoint, const Camera& camera) const;
    // Some point that has an angle.
    Vector2 RandomPoint(const Camera& camera) const;
    // Of the decided value. None when the wheel does not have it.
    std::optional<float> valueAngle() const;

    void ShowTouch(Vector3 worldPoint);
    // The result face swings about `turn` until it is settled.
    void Stop(float turn);
    void Settle(float turn, float touchAngle);

    int value() const { return value_; }
    bool isArmed() const { return isArmed_; }
    bool isStopped() const { return isStopped_; }

    const Handle<Node> spinFace;
    const Handle<Node> resultFace;
    const Handle<Node> prizeEffect;
    const Handle<UxPanel> panel;
    const Handle<Animator> animator;
    Handle<Node> touchHint;  // shown while it is armed, if it has one

private:
    void ShowResultFace(bool isShown);

    const Handle<Node> root_;
    const Handle<Node> centre_;
    const Handle<Node> touchEffect_;
    const Handle<UxTweenRotation> turning_;
    const Handle<UxTweenRotation> swing_;
    const std::vector<Segment> segments_;
    int value_ = 0;
    bool isArmed_ = false;
    bool isStopped_ = false;
};
