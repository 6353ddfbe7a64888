/*
 * One lookup by component type gathers the cameras that need the screen ratio, another by node
 * name finds the single camera to raise.
 */
#include "slot/bonus/shared/window_own_camera.h"

#include "framework/scenes/scene_management_system.h"
#include "platform/render/camera.h"
#include "ui/gui_controller.h"

Handle<Camera> RaiseOwnCamera(Handle<Node> window) {
    std::vector<Handle<Camera>> cameras = window->GetComponentsInChildren<Camera>(Search::All);
    Handle<Camera> own;
    if (const Handle<Node> camera = window->FindDescendant("Camera")) own = camera->GetComponent<Camera>();
    // An interface camera at depth 5 puts this one at 6.
    if (own) own->depth = GUIController::instance()->camera->depth + 1;
    SceneManagementSystem::instance()->UpdateResolutionRatio(cameras);
    return own;
}
