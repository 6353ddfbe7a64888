#pragma once

#include "platform/render/camera.h"
#include "platform/scene/component.h"

// Fits the table's camera to the letterbox when the scene starts.
class BlackJackMain final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStarted() override;

    Handle<Camera> m_Camera;
};
