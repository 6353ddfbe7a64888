/*
 * Passes each input callback on to the action list of the same event, with its argument unchanged;
 * onPress and onSelect therefore report both the beginning (true) and the end (false).
 */
#include "platform/widgets/ux_event_listener.h"

REGISTER_COMPONENT(UxEventListener);

void UxEventListener::OnPress(bool isPressed) {
    onPress.Raise(isPressed);
}

void UxEventListener::OnClick() {
    onClick.Raise();
}

void UxEventListener::OnDragStart() {
    onDragStart.Raise();
}

void UxEventListener::OnDrag(Vector2 delta) {
    onDrag.Raise(delta);
}

void UxEventListener::OnDragEnd() {
    onDragEnd.Raise();
}

void UxEventListener::OnScroll(float notches) {
    onScroll.Raise(notches);
}

void UxEventListener::OnSelect(bool isSelected) {
    onSelect.Raise(isSelected);
}
