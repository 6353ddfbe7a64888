#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/physics.h"

class Camera;
class UxCamera;

// A finger or mouse button, from its press to its release.
struct UxTouch {
    int id = 0;
    Vector2 position;
    Vector2 delta;
    // Since the press. A handler may zero it.
    Vector2 totalDelta;
    Handle<Node> pressed;
    // Its activation count at the press: a node hidden meanwhile, though shown again, as a page that turns
    // by itself into the next one, is no longer what the player pressed.
    uint32_t pressedActivation = 0;
    Handle<UxCamera> camera;
    bool isDragging = false;
    // A handler may clear it to keep the release from being a click.
    bool canClick = true;
};

struct UxHit : RaycastHit {
    Handle<UxCamera> camera;
    // The collider lies under a raised UxTouchShield, or where a node that went by itself lingers: the touch
    // stops there, and presses nothing.
    bool isShielded = false;
};

// Turns touches into UxListener events for the colliders that the Camera on its node sees. The cameras are
// asked from the highest depth down, and of one camera's colliders the one that is drawn on top wins. A
// collider is not met where a panel clips it, nor while its widget or panel is fully transparent. One under a
// raised UxTouchShield is met, but answers nothing.
class UxCamera : public Component {
public:
    // Enabled or not, in the order of their creation.
    static std::vector<Handle<UxCamera>> All();

    // The first of them whose camera draws that node layer, if any.
    static Handle<UxCamera> ForLayer(int layer = Layers::kUI);

    // What a touch at that screen position would meet.
    static std::optional<UxHit> Raycast(Vector2 screenPosition);

    // The touch whose event is being delivered; null at other times.
    static Ref<UxTouch> currentTouch();
    // Its Touch::id, or kNoTouch.
    static int currentTouchID();
    static constexpr int kNoTouch = -100;
    static bool isTouchInProgress();
    // Seconds of real time since the player last touched, let go or pressed the back or Return key; 0 while a
    // touch is held.
    static double sincePlayerActed();
    // The same, counting only the taps that something listened to, and the back and Return keys: a tap that
    // went where nothing listens, such as a window's dim, did nothing.
    static double sincePlayerWasHeeded();

    // Whether, where the touch is, something is now drawn over the node that it pressed, such as a window
    // that has opened over it since.
    static bool IsCovered(const UxTouch& touch);

    // Ends every touch as if it had been lifted, without a click. They are ignored until they really are.
    static void ReleaseTouches();

    // The node with the input focus. Return presses a selected button.
    static Handle<Node> selectedObject();
    static void set_selectedObject(Handle<Node> node);

    Handle<Camera> camera() const;

    // The point under a screen position in the plane of `node`, in that node's space.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPosition, const Node& node) const;

    // Where the touch being delivered is, in the plane and the space of `node`.
    static std::optional<Vector2> TouchPointIn(const Node& node);

    // Whether a touch through this camera could reach the collider, were nothing in the way.
    bool Reaches(const BoxCollider& collider) const;

    void Describe(Fields& fields) override;

    // The node layers that get events; 0 locks this camera and leaves the others alone.
    uint32_t eventMask = Layers::kAll;

    void OnCreated() override;

private:
    bool isListening() const;
    std::optional<UxHit> Pick(Vector2 screenPosition);
};
