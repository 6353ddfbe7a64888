#pragma once

#include "platform/scene/input.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_listener.h"

// Turns the touches on its node into drags, zooms and clicks. The wheel zooms wherever the pointer is.
class UtilDrag : public Component, public UxListener {
public:
    void AddClickCAllBack(int index, Action<int> callback);

    void OnFrame() override;
    void OnDrag(Vector2 delta) override;
    void OnClick() override { ClickCallBack(index); }

    Action<bool> ZoomCallBack;  // true zooms in
    Action<Vector2> DragCallBack;
    Action<int> ClickCallBack;
    Vector2 Begin_Pos;  // of the last drag with one finger
    int index = 0;

private:
    void Follow(const Touch& finger);
    void Pinch(const Touch& first, const Touch& second);

    float Begin_ZoomIn = 0;  // how far apart the fingers last were
};
