/*
 * Rotates the lobby's banners, with a row of dots that follows them, and handles taps and swipes.
 * SetNextAds picks the pair to fade between, WaitNextAds holds the current banner, and ShowNextAds
 * starts the fades; the end of the banner fade calls SetNextAds again, which closes the loop.
 * _bPlay is true from the choice to the end of the fade, and _showNext cuts the wait short. Until
 * SetAds has run, input is ignored.
 */
#include "lobby/components/lobby_ads_controller.h"

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_widget.h"

REGISTER_COMPONENT(LobbyAdsController);

namespace {

constexpr float kSwipeDistance = 300;
// A drag of 150 lies between the two limits and is neither a tap nor a swipe.
constexpr float kTapDistance = 70;
constexpr std::string_view kWait = "WaitNextAds";
constexpr std::string_view kFade = "TurnOnAds";
constexpr std::string_view kLightFade = "TurnOnAdsLight";

}  // namespace

void LobbyAdsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Method("OnSlideAds", this, &LobbyAdsController::OnSlideAds);
}

void LobbyAdsController::SetAds(std::array<Action<>, ADS_COUNT> callbacks) {
    const Handle<Node> banners = node()->Get("BannerImage");
    const Handle<Node> dots = node()->Get("Location");
    for (int index = 0; index < ADS_COUNT; ++index) {
        _adsObjects[index] = banners->Get<UxWidget>(Format("Banner{0}", index + 1));
        _adsObjects[index]->node()->SetActive(true);
        _adsLightObjects[index] = dots->Get<UxWidget>(Format("Cir{0}", index + 1));
    }
    // The lit and unlit strengths are read from the dots themselves, so the first must start lit
    // and the second unlit.
    _adsLight_On_alphaValue = _adsLightObjects[0]->alpha();
    _adsLight_Off_alphaValue = _adsLightObjects[1]->alpha();
    for (int index = 0; index < ADS_COUNT; ++index)
        _adsObjects[index]->set_alpha(index == 0 ? _ads_On_alphaValue : _ads_Off_alphaValue);

    // A fade still running from an earlier call would otherwise go on with the new state.
    StopAllRoutines();
    _curAdsIndex = 0;
    _isDrag = false;
    _bIncrease = true;
    // Has to be false here, or SetNextAds at the end would return at once.
    _bPlay = false;
    _callback = std::move(callbacks);
    isSet_ = true;
    SetNextAds();
}

void LobbyAdsController::SetNextAds() {
    if (_bPlay) return;
    _showNext = false;
    _bPlay = true;
    _beforeAds = _adsObjects.at(_curAdsIndex);
    _beforeAdsLight = _adsLightObjects.at(_curAdsIndex);
    // Taken before the index moves on, so a tap opens the link of the outgoing banner, also during
    // the fade.
    _linkCallback = _callback.at(_curAdsIndex);

    // Going back adds ADS_COUNT - 1 to avoid a negative remainder: with three banners, index 0
    // would give (0 + 2) % 3 = 2.
    _curAdsIndex = (_curAdsIndex + (_bIncrease ? 1 : ADS_COUNT - 1)) % ADS_COUNT;
    _nextAds = _adsObjects.at(_curAdsIndex);
    _nextAdsLight = _adsLightObjects.at(_curAdsIndex);

    StopRoutines(kWait);
    StartRoutine(WaitNextAds(), kWait);
}

Routine LobbyAdsController::WaitNextAds() {
    float elapsed = 0;
    while (!_showNext && elapsed < ADS_SHOW_TIME) {
        co_yield NextFrame;
        elapsed += Clock::deltaTime();
    }
    ShowNextAds();
}

void LobbyAdsController::ShowNextAds() {
    _showNext = true;
    StopRoutines(kFade);
    StopRoutines(kLightFade);
    StartRoutine(TurnOnAds(), kFade);
    StartRoutine(TurnOnAdsLight(), kLightFade);
}

Routine LobbyAdsController::TurnOnAds() {
    const float step = Clock::deltaTime();
    while (true) {
        _beforeAds->set_alpha(_beforeAds->alpha() - step);
        _nextAds->set_alpha(_nextAds->alpha() + step);
        if (_nextAds->alpha() >= _ads_On_alphaValue) break;
        co_yield NextFrame;
    }
    // The last step can overshoot, so both banners are set to their exact end values.
    _nextAds->set_alpha(_ads_On_alphaValue);
    _beforeAds->set_alpha(_ads_Off_alphaValue);
    // Cleared before the call, which does nothing while it is true.
    _bPlay = false;
    SetNextAds();
}

Routine LobbyAdsController::TurnOnAdsLight() {
    const float step = Clock::deltaTime();
    while (true) {
        _beforeAdsLight->set_alpha(_beforeAdsLight->alpha() - step);
        _nextAdsLight->set_alpha(_nextAdsLight->alpha() + step);
        if (_nextAdsLight->alpha() >= _adsLight_On_alphaValue) break;
        co_yield NextFrame;
    }
    _nextAdsLight->set_alpha(_adsLight_On_alphaValue);
    _beforeAdsLight->set_alpha(_adsLight_Off_alphaValue);
}

void LobbyAdsController::OnSlideAds() {
    if (!isSet_) return;
    // During a wait this flag is what takes effect: the routine sees it on its next check, while
    // SetNextAds returns early.
    _showNext = true;
    SetNextAds();
}

void LobbyAdsController::OnDrag(Vector2 delta) {
    if (!isSet_) return;
    _isDrag = true;
    _totalDrag += delta.x;
}

// As a banner is always chosen, the swipe brings that one, and its direction counts from the next choice.
void LobbyAdsController::OnDragEnd() {
    if (!isSet_) return;
    if (std::abs(_totalDrag) >= kSwipeDistance) {
        // A drag to the left, with a negative sum, moves forward.
        _bIncrease = _totalDrag < 0;
        _showNext = true;
        SetNextAds();
    }
    _isDrag = false;
}

void LobbyAdsController::OnPress(bool isPressed) {
    if (isPressed || !isSet_) return;
    // The distance is tested as well because OnDragEnd may already have cleared _isDrag. The sum
    // is reset below, so a swipe is recognised only if OnDragEnd comes before the release.
    if (!_isDrag && std::abs(_totalDrag) <= kTapDistance) _linkCallback();
    _totalDrag = 0;
}
