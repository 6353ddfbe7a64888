#pragma once

#include "ui/window_base.h"

class Camera;

// The knights' charge over the turning reels, before a win of fifty bets or more lands. The machine opens and
// closes it; the back key and closing all windows pass it by. A camera of its blueprint, if it has one, draws
// above all the rest of the interface.
class WINDOW_SlotBlackKnight_BatingAcquisition final : public WINDOWBase {
public:
    static constexpr std::string_view kSound = "E_Slot_Knights_50knights";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    Handle<Camera> m_eftCamera;
};
