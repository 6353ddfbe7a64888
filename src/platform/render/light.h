#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// A directional light. All art is painted with its light in, so this changes no picture.
class Light : public Component {
public:
    Color color;
    float intensity = 1;
    uint32_t cullingMask = Layers::kAll;

    void Describe(Fields& fields) override;
};
