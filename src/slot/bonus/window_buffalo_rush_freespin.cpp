/*
 * Gives the free-spin window an effect camera one depth above the interface's, fits all cameras
 * under it to the screen ratio, and plays its sound half a second after opening.
 */
#include "slot/bonus/window_buffalo_rush_freespin.h"

#include "framework/scenes/scene_management_system.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/wait_call.h"
#include "platform/render/camera.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kBeforeSound = 0.5f;

}  // namespace

void WINDOW_SlotBuffaloRush_Freespin::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    std::vector<Handle<Camera>> cameras;
    node()->Visit(Search::All, [&](Node& child) {
        if (const auto camera = child.GetComponent<Camera>()) cameras.push_back(camera);
    });
    // Without a node of that name, or without a camera on it, m_eftCamera stays null and no depth
    // is changed; the ratio is still updated for the cameras collected above.
    if (const Handle<Node> camera = node()->FindDescendant("Camera"))
        m_eftCamera = camera->GetComponent<Camera>();
    if (m_eftCamera) m_eftCamera->depth = GUIController::instance()->camera->depth + 1;
    SceneManagementSystem::instance()->UpdateResolutionRatio(cameras);
}

void WINDOW_SlotBuffaloRush_Freespin::OpenWindow() {
    WINDOWBase::OpenWindow();
    Utils::WaitCall(kBeforeSound, Action<>(this, [] { SoundController::instance()->PlaySFX(kSound); }));
}

void WINDOW_SlotBuffaloRush_Freespin::DestroyWindow() {
    m_eftCamera = nullptr;
    WINDOWBase::DestroyWindow();
}

// The window's depth goes through SetDepthOrderFree, and the effect camera keeps the depth set in
// Init.
void WINDOW_SlotBuffaloRush_Freespin::SetDepth(int depth) {
    SetDepthOrderFree(depth);
}
