#pragma once

#include <array>
#include <span>

#include "platform/core/big_integer.h"
#include "platform/core/vector.h"
#include "platform/scene/node.h"

class WINDOW_Closet;
class WINDOW_TopBar;

// The stage of the closet and of the VIP mall. It opens their windows, and moves the avatar's camera and the
// room behind the windows together: by gestures, and towards an item that is tried on.
//
// Fields: BGC and BGR, the two halves of the room. The scene's camera is on the child "CharacterCamera".
class CharacterClosetController final : public Component {
public:
    void Init();
    // One of these two follows Init. `name` is that of the player whose avatar it is.
    void InitCloset(bool isMine);
    void InitShop(bool isMine, std::string_view name);
    void InventroyInfos();
    void OnSceneStart();

    void OnGainComp(const BigInteger& addComp);
    // Hair, category 1, is shown close up and allows no zooming.
    void OnOpenCategory(int category);

    void Describe(Fields& fields) override;
    void OnFrame() override;

    bool isMine = false;

private:
    static constexpr int kNoCategory = -1;

    enum class Gesture { None, Moving, OnWidget };

    void OnOpenShop();
    void OnCloseShop();
    void Slide(float targetX);
    Routine BGAnimation(float targetX);

    void PartFocuse(int partIndex);
    void StepPartFocus();

    void FollowFingers();
    void FollowMouse();
    // Says whether the gesture has been running over the stage since an earlier frame.
    bool Continues(std::span<const Vector2> points);
    void Drag(Vector2 point, float pixelsPerUnit);
    void ZoomBy(float change);
    void PanTo(float y);

    float percentage() const;
    float shopOffset() const;
    void Place();
    void PlaceRoom(float x);

    Handle<Node> BGC, BGR;
    Handle<WINDOW_Closet> wCloset;
    Handle<WINDOW_TopBar> topBar;

    bool isOpenShop = false;
    int openCategory = kNoCategory;
    float characterCameraZ = 0;
    float characterCameraY = 0.15f;
    float sceneX = 0;
    float sceneY = 0;

    Gesture gesture_ = Gesture::None;
    bool isMultiTouch = false;
    std::array<Vector2, 2> oldTouchPositions;

    bool isPartFocus = false;
    // Still to travel.
    float partFocusCharacterZ = 0;
    float partFocusY = 0;
};
