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
    // Brings the banner that is due at once.
    void OnSlideAds();

    void Describe(Fields& fields) override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;

private:
    using Widgets = std::array<Handle<UxWidget>, ADS_COUNT>;

    // Chooses the banner after the one shown, unless one is chosen already, and waits to bring it.
    void SetNextAds();
    void ShowNextAds();
    Routine WaitNextAds();
    Routine TurnOnAds();
    Routine TurnOnAdsLight();

    Widgets _adsObjects;
    Widgets _adsLightObjects;
    float _ads_On_alphaValue = 1;
    float _ads_Off_alphaValue = 0;
    float _adsLight_On_alphaValue = 1;
    float _adsLight_Off_alphaValue = 0;
    int _curAdsIndex = 0;
    bool _bIncrease = true;
    Handle<UxWidget> _beforeAds;
    Handle<UxWidget> _nextAds;
    Handle<UxWidget> _beforeAdsLight;
    Handle<UxWidget> _nextAdsLight;
    bool _showNext = false;
    // From the choice of a banner until its fade has ended: the choice after it waits.
    bool _bPlay = false;
    bool _isDrag = false;
    float _totalDrag = 0;
    bool isSet_ = false;
    std::array<Action<>, ADS_COUNT> _callback;
    Action<> _linkCallback;
};
