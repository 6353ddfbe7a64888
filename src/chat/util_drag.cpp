/*
 * Sorts drags by the number of fingers, one for Follow and two for Pinch; another count does
 * nothing. OnFrame turns the wheel into the same zoom callback that Pinch uses.
 */
#include "chat/util_drag.h"

REGISTER_COMPONENT(UtilDrag);

namespace {

constexpr float kDragGain = 1.5f;

}  // namespace

void UtilDrag::AddClickCAllBack(int index, Action<int> callback) {
    this->index = index;
    ClickCallBack = std::move(callback);
}

void UtilDrag::OnFrame() {
    if (Input::wheel() != 0) ZoomCallBack(Input::wheel() < 0);
}

void UtilDrag::OnDrag(Vector2) {
    if (Input::touchCount() == 1) Follow(Input::GetTouch(0));
    if (Input::touchCount() == 2) Pinch(Input::GetTouch(0), Input::GetTouch(1));
}

void UtilDrag::Follow(const Touch& finger) {
    if (finger.phase == TouchPhase::Began) Begin_Pos = finger.position;
    // A finger that has not moved reports a zero vector, and a move of 10 is passed on as 15.
    DragCallBack(finger.phase == TouchPhase::Moved ? finger.deltaPosition * kDragGain : Vector2());
}

void UtilDrag::Pinch(const Touch& first, const Touch& second) {
    if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
    const float distance = (first.position - second.position).length();
    const float before = std::exchange(Begin_ZoomIn, distance);
    if (distance != before) ZoomCallBack(before < distance);
}
