/*
 * Runs the derived window's hook first and then lets Enter apply the new state to the node, so a
 * window is prepared before it appears and OnRemove still finds its node.
 */
#include "framework/scenes/base_window.h"

#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_widget.h"

BaseWindow::BaseWindow(std::string name, Handle<Node> node)
    : BaseLog(name), name(std::move(name)), node(node), baseWidget(node->GetComponent<UxWidget>()) {
    if (!baseWidget) LogFormat(LogTypeEx::Error, "baseWidget is null : {0}", node->name);
    Log(LogTypeEx::Log, "constructed");
}

BaseWindow::~BaseWindow() {
    Log(LogTypeEx::Log, "destoyed");
}

void BaseWindow::Cashing() {
    OnCashing();
    Enter(IWindowState::Cashed, "cached");
}

void BaseWindow::Show() {
    OnShow();
    Enter(IWindowState::Showing, "showed");
}

void BaseWindow::CashingAndShow() {
    OnCashing();
    OnShow();
    Enter(IWindowState::Showing, "cashed and showed");
}

void BaseWindow::Remove() {
    OnRemove();
    Enter(IWindowState::None, "removed");
}

// Acts on all cameras, not on one window, and is not counted: a single Unlock ends any number of
// locks.
void BaseWindow::Lock() {
    for (const Handle<UxCamera>& camera : UxCamera::All()) camera->set_enabled(false);
}

void BaseWindow::Unlock() {
    for (const Handle<UxCamera>& camera : UxCamera::All()) camera->set_enabled(true);
}

void BaseWindow::set_index(int index) {
    index_ = index;
    if (!node) return;
    const Vector3 position = node->localPosition();
    // Only the depth changes: index 3 puts the node at z -3, in front of index 2 at z -2.
    node->set_localPosition({position.x, position.y, static_cast<float>(-index)});
}

void BaseWindow::Enter(IWindowState state, std::string_view logLine) {
    // None destroys the node, and the other states only switch it on or off. When the node is
    // already gone, the state is still recorded.
    if (node && state == IWindowState::None) {
        node->Destroy();
    } else if (node) {
        node->SetActive(state == IWindowState::Showing);
    }
    state_ = state;
    Log(LogTypeEx::Log, logLine);
}
