#pragma once

#include <limits>
#include <vector>

#include "platform/scene/input.h"
#include "platform/widgets/ux_camera.h"

// The gestures under way, which all UxCameras share. Others go through UxCamera.
class TouchRouter {
public:
    static TouchRouter& Get();
    TouchRouter();

    Ref<UxTouch> current() const { return current_; }
    bool hasTouches() const { return !touches_.empty(); }
    void ReleaseAll();
    // Those that pressed the node or something under it. Says whether there was one.
    bool ReleaseUnder(Handle<Node> node);

    double sinceActed() const;
    double sinceHeeded() const;
    // Real time at which the release of the last tap that clicked something was reported; long past before
    // the first.
    double lastClicked() const { return lastClicked_; }

    Handle<Node> selected() const { return selected_; }
    void Select(Handle<Node> node);

private:
    void Step();
    void Begin(const Touch& pointer);
    void Move(const Ref<UxTouch>& touch, Vector2 position);
    // When the release was reported, for a release that clicks.
    void End(const Ref<UxTouch>& touch, double reportedAt);
    void Release(const Ref<UxTouch>& touch);
    void FollowMouse();
    bool IsHeld(const Ref<UxTouch>& touch) const;

    std::vector<Ref<UxTouch>> touches_;
    Ref<UxTouch> current_;
    Handle<Node> selected_;
    Handle<Node> hovered_;
    Vector2 mousePosition_;
    double lastActed_ = 0;   // real time
    double lastHeeded_ = 0;  // real time
    double lastClicked_ = -std::numeric_limits<double>::infinity();
};
