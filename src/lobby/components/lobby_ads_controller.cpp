#include "lobby/components/lobby_ads_controller.h"

#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_widget.h"

REGISTER_COMPONENT(LobbyAdsController);

namespace {

constexpr float kSwipeDistance = 300;
constexpr float kTapDistance = 70;

}  // namespace

void LobbyAdsController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Method("OnSlideAds", this, &LobbyAdsController::OnSlideAds);
}

void LobbyAdsController::SetAds(std::array<Action<>, ADS_COUNT> callbacks) {
    for (int index = 0; index < ADS_COUNT; ++index) {
        banners_[index] = node()->Get<UxWidget>(Format("BannerImage/Banner{0}", index + 1));
        banners_[index]->node()->SetActive(true);
        banners_[index]->set_alpha(index == 0 ? 1 : 0);
        dots_[index] = node()->Get<UxWidget>(Format("Location/Cir{0}", index + 1));
    }
    dotOn_ = dots_[0]->alpha();
    dotOff_ = dots_[1]->alpha();
    links_ = std::move(callbacks);
    shown_ = 0;
    isForward_ = true;
    isDrag_ = false;
    StopAllRoutines();
    StartRoutine(Rotate());
}

Routine LobbyAdsController::Rotate() {
    while (true) {
        // Chosen before the wait, so a swipe's direction counts only from the banner after it.
        const int next = (shown_ + (isForward_ ? 1 : ADS_COUNT - 1)) % ADS_COUNT;
        showNext_ = false;
        const double due = Clock::time() + ADS_SHOW_TIME;
        co_yield WaitUntil([&] { return showNext_ || Clock::time() >= due; });

        StartRoutine(CrossFade(dots_[shown_], dots_[next], dotOn_, dotOff_));
        co_yield CrossFade(banners_[shown_], banners_[next], 1, 0);
        shown_ = next;
    }
}

Routine LobbyAdsController::CrossFade(Handle<UxWidget> leaving, Handle<UxWidget> entering, float on,
                                      float off) {
    const float step = Clock::deltaTime();
    for (; entering->alpha() + step < on; co_yield NextFrame) {
        leaving->set_alpha(leaving->alpha() - step);
        entering->set_alpha(entering->alpha() + step);
    }
    entering->set_alpha(on);
    leaving->set_alpha(off);
}

void LobbyAdsController::OnDrag(Vector2 delta) {
    isDrag_ = true;
    totalDrag_ += delta.x;
}

void LobbyAdsController::OnDragEnd() {
    isDrag_ = false;
    if (std::abs(totalDrag_) < kSwipeDistance) return;
    isForward_ = totalDrag_ < 0;
    showNext_ = true;
}

void LobbyAdsController::OnPress(bool isPressed) {
    if (isPressed) return;
    if (!isDrag_ && std::abs(totalDrag_) <= kTapDistance) links_[shown_]();
    totalDrag_ = 0;
}
