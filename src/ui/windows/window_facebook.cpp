/*
 * Registers the share strip, wires its two buttons and counts the time it has been shown, closing
 * it once that reaches `viewTime_`.
 */
#include "ui/windows/window_facebook.h"

#include "framework/log/debug.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr Vector3 kWorldPosition{500, 0, 0};

}  // namespace

Handle<WINDOW_Facebook> WINDOW_Facebook::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Facebook>(
        "ui/windows/window_facebook", "WINDOW_Facebook", WINDOW_KEY::facebook_share);
}

void WINDOW_Facebook::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    node()->set_position(kWorldPosition);
    for (const char* path : {"BtnOK", "Facebook/Toggle"})
        UI::Button::Attach_Object(node()->Get(path), {this, &WINDOW_Facebook::OnClick});
}

void WINDOW_Facebook::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Reset at each opening, or a strip opened again would close at once.
    shownTime_ = 0;
}

void WINDOW_Facebook::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // Puts the strip's own panel one above the depth that the base gave it.
    node()->GetComponent<UxPanel>()->set_depth(depth + 1);
}

void WINDOW_Facebook::OnFrame() {
    // Tested before the frame's time is added, so the strip closes on the frame after the one that
    // fills its time.
    if (shownTime_ >= viewTime_) return CloseSelf();
    shownTime_ += Clock::deltaTime();
}

void WINDOW_Facebook::OnClick(Handle<Node> button) {
    if (button->name == "BtnOK") Debug::LogError("WINDOW_Facebook Button Click : BtnOK");
}
