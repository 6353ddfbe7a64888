#pragma once

#include <array>
#include <string_view>

#include "ui/window_base.h"

class Animator;
class Camera;

// The ship that sails over Shoot the Cannon's reels: once as free spins begin, and again in them for each
// count of reels that turn wild, firing a cannon for each. A camera of its blueprint, if it has one, draws
// above all the rest of the interface. The back key and closing all windows pass it by.
class WIMDOW_SlotShootTheCannon_Freespin final : public WINDOWBase {
public:
    static constexpr std::array<std::string_view, 4> _cannonSoundNames{
        "E_Slot_STCannon_Cannon1", "E_Slot_STCannon_Cannon2", "E_Slot_STCannon_Cannon3",
        "E_Slot_STCannon_Cannon4"};
    // Before the cannon of each count, from 1.
    static constexpr std::array<float, 4> kBeforeCannon{1.3f, 1.28f, 0.95f, 0.77f};

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    // 0 or less leaves the ship in its default state. More than four full reels sail as four.
    void PlayAin(int type);

    Handle<Animator> _ani_Ship;
    Handle<Camera> _uiCamera;
};
