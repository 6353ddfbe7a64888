#pragma once

#include "platform/core/rect.h"
#include "platform/render/screen.h"
#include "platform/scene/component.h"

// The top of an interface. It scales its node so that whatever lies below is measured in design pixels, and
// the screen is 2 world units high.
class UxRoot : public Component {
public:
    static constexpr int manualWidth = Screen::kWidth;
    static constexpr int manualHeight = Screen::kHeight;
    static constexpr float kUnitsPerPixel = 2.f / manualHeight;
    static constexpr Rect kScreen = Rect::Around({}, Screen::kSize);

    void OnFieldsChanged() override { Scale(); }
    void OnCreated() override { Scale(); }

private:
    void Scale();
};
