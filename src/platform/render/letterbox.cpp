/*
 * Centres the viewports of the gathered cameras at the ratio x : y. Apply has to run again after
 * the ratio or the list of cameras changes.
 */
#include "platform/render/letterbox.h"

#include <algorithm>

#include "platform/scene/fields.h"

REGISTER_COMPONENT(Letterbox);

Rect FitInside(const Rect& area, float aspect) {
    const float height = std::min(area.height(), area.width() / aspect);
    return Rect::Around(area.center(), {height * aspect, height});
}

void Letterbox::AddCamera(Handle<Camera> camera) {
    if (camera != letterboxCamera) cameras_.push_back(camera);
}

void Letterbox::AddAllCameras() {
    for (const Handle<Camera>& camera : Camera::allView()) AddCamera(camera);
}

void Letterbox::Apply() {
    // Viewports are fractions of the screen, so its aspect is divided out: 4 : 3 on a 16 : 9
    // screen gives 0.75, a rect of full height and 0.75 wide.
    const Rect fitted = FitInside({{0, 0}, {1, 1}}, x / y / Screen::kAspect);
    for (const Handle<Camera>& camera : cameras_) {
        if (camera && !camera->targetTexture) camera->rect = fitted;
    }
}

void Letterbox::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("x", x);
    fields.Add("y", y);
    fields.Add("letterboxCamera", letterboxCamera);
}
