#pragma once

#include "platform/render/camera.h"

// The largest rectangle of that shape in the middle of `area`.
Rect FitInside(const Rect& area, float aspect);

// Fits the cameras that it has been given to the ratio x : y, leaving bars at the screen's sides.
class Letterbox : public Component {
public:
    float x = 16;
    float y = 9;

    // Clears the bars. It is never fitted itself.
    Handle<Camera> letterboxCamera;

    void ClearCameras() { cameras_.clear(); }
    void AddCamera(Handle<Camera> camera);
    void AddAllCameras();

    // Cameras that draw into a texture are left alone.
    void Apply();

    void Describe(Fields& fields) override;

private:
    std::vector<Handle<Camera>> cameras_;
};
