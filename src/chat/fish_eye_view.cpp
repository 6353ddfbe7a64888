#include "chat/fish_eye_view.h"

#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(FishEyeView);

namespace {

// Also the distance, in cell widths, from which a cell shrinks no further.
constexpr float kMiddleScale = 1.2f;
constexpr float kDownScalePerWidth = 0.2f;

}  // namespace

void FishEyeView::OnStarted() {
    _myPanel = node()->Get<UxPanel>("../..");
    _cellOriginWidth = node()->Get<Ux2DSprite>(".")->width();
}

void FishEyeView::OnFixedStep() {
    if (_cellOriginWidth <= 0) return;
    const float widths = std::abs(node()->localPosition().x - _myPanel->clipOffset().x) / _cellOriginWidth;
    node()->set_localScale(Vector3::All(kMiddleScale - std::min(widths, kMiddleScale) * kDownScalePerWidth));
}
