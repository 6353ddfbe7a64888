#pragma once

#include "ui/window_base.h"

class Camera;

// The big buffalo that charges over the reels, still turning, before a win of fifty bets or more. A camera of
// its blueprint, if it has one, draws above all the rest of the interface.
class WINDOW_SlotBuffaloRush_Freespin final : public WINDOWBase {
public:
    static constexpr std::string_view kSound = "E_Slot_Buffalo_50buffalo";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;
    // Adds the depth to the orders as they stand, at every open.
    void SetDepth(int depth) override;

    Handle<Camera> m_eftCamera;
};
