#pragma once

#include <array>

#include "platform/scene/node.h"
#include "platform/widgets/ux_listener.h"

class UxWidget;

// A carousel of three banners, "BannerImage/Banner1" and so on, with their dots, "Location/Cir1" and so on.
// A swipe brings the next one at once and sets the direction from then on; a tap opens the banner's link.
class LobbyAdsController final : public Component, public UxListener {
public:
    static constexpr int ADS_COUNT = 3;
    static constexpr float ADS_SHOW_TIME = 4;

    // Starts it. The first two dots' opacities are taken for on and off.
    void SetAds(std::array<Action<>, ADS_COUNT> callbacks);
    void OnSlideAds() { showNext_ = true; }

    void Describe(Fields& fields) override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

private:
    using Widgets = std::array<Handle<UxWidget>, ADS_COUNT>;

    Routine Rotate();
    static Routine CrossFade(Handle<UxWidget> leaving, Handle<UxWidget> entering, float on, float off);

    Widgets banners_;
    Widgets dots_;
    std::array<Action<>, ADS_COUNT> links_;
    float dotOn_ = 1;
    float dotOff_ = 0;
    int shown_ = 0;
    bool isForward_ = true;
    bool showNext_ = false;
    bool isDrag_ = false;
    float totalDrag_ = 0;
};
