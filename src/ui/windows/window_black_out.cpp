/*
 * Moves the alpha of the "BG" sprite a step each frame towards half dark or clear, then runs the
 * caller's callback. The direction and the callback are members that the running fade reads.
 */
#include "ui/windows/window_black_out.h"

#include "platform/core/clock.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"

namespace {

constexpr float kDarkAlpha = 0.5f;
constexpr float kAlphaPerSecond = 2;

}  // namespace

REGISTER_COMPONENT(WINDOW_BlackOut);

void WINDOW_BlackOut::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    bg_ = node()->Get<Ux2DSprite>("BG");
    bg_->set_alpha(0);
}

void WINDOW_BlackOut::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Add("layer", layer);
}

void WINDOW_BlackOut::SetActive_BlackOut(bool active, Action<> callback) {
    active_ = active;
    callback_ = std::move(callback);
    StartRoutine(CoSetActive_BlackOut());
}

void WINDOW_BlackOut::TurnOff() {
    if (layer) node()->SetParent(layer, Keep::World);
}

Routine WINDOW_BlackOut::CoSetActive_BlackOut() {
    while (true) {
        // At 2 a second the whole way to 0.5 takes a quarter of a second.
        const float step = kAlphaPerSecond * Clock::deltaTime();
        // The clamp lands exactly on the end value, which the equality test below needs.
        bg_->set_alpha(std::clamp(bg_->alpha() + (active_ ? step : -step), 0.f, kDarkAlpha));
        if (bg_->alpha() == (active_ ? kDarkAlpha : 0)) break;
        co_yield NextFrame;
    }
    if (!active_) TurnOff();
    callback_();
}
