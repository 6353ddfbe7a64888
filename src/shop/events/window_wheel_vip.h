#pragma once

#include "shop/events/vip_wheel_stage.h"
#include "ui/window_base.h"

// A day of the attendance pass that spins the VIP wheel. The service has chosen the segment and credited the
// total; the window spins onto it, and once the player has collected, opens the pass again. Closed by the
// game before that, it still puts the total on the balance that the top bar shows.
class WINDOW_WheelVip final : public WINDOWBase {
public:
    static Handle<WINDOW_WheelVip> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    // The wheel is left only through its collect button.
    void OnEscape() override {}
    void OnFrame() override;

    int index = 0;  // the pass's event row

private:
    void OnClickCollect();

    VipWheelStage stage_;
};
