/*
 * Keeps one map of the registered windows and one of the open ones, and stacks the open ones in
 * steps of AddDepth, with finalDepth as the next free place. OpenWindow adds at the top,
 * CloseWindow closes the gap that a window leaves, and Raise and PlaceUnder reorder the stack
 * without changing finalDepth. currBG_ follows along as the window that has the dim. As callbacks
 * may come back in here, loops run over a copy of the open windows, and the map is asked again
 * after a window's own code has run.
 */
#include "ui/gui_controller.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/scenes/scene_management_system.h"
#include "platform/core/fault.h"
#include "platform/core/format.h"
#include "platform/core/names.h"
#include "platform/render/camera.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/physics.h"
#include "platform/widgets/ux_touch_shield.h"

REGISTER_COMPONENT(GUIController);

void GUIController::OnStarted() {
    camera = node()->Get<Camera>("Camera");
}

Handle<Node> GUIController::InstantiateUnlessRegistered(std::string_view contentPackName,
                                                        std::string_view assetName, WINDOW_KEY key,
                                                        Handle<Node> parent) {
    Debug::LogFormat("RegistWindow - {0} from {1}", assetName, contentPackName);
    // Empty sends RegistWindow on to the window that has the key. A missing blueprint gives the
    // same, but leaves the key free.
    if (CheckRegistWindow(key)) return nullptr;
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(contentPackName, assetName);
    // Under a hidden parent the window's components would not be created before Init.
    const Handle<Node> home = parent && parent->activeInHierarchy() ? parent : node();
    return blueprint ? blueprint->Instantiate(home) : nullptr;
}

void GUIController::Register(WINDOW_KEY key, Handle<WINDOWBase> window, Handle<Node> parent,
                             std::string_view sortingLayer) {
    registWindows_[key] = window;
    window->Init(key, parent ? parent : node(), sortingLayer);
    window->node()->SetActive(false);
}

void GUIController::ReportOtherClass(WINDOW_KEY key, const WINDOWBase& window, const std::type_info& asked) {
    ReportFault(Fault(Format("The window {0} is a {1}, and was asked for as a {2}", key,
                             TypeName(typeid(window)), TypeName(asked))),
                "GUIController::RegistWindow");
}

std::vector<Handle<WINDOWBase>> GUIController::openWindows() const {
    auto windows = openWindows_.Values();
    // A window destroyed while open leaves an empty handle in the map.
    std::erase(windows, nullptr);
    return windows;
}

bool GUIController::TakesDim(const WINDOWBase& window) const {
    // A package window goes without the dim as long as the buy window is open.
    return window.IsBackground() && !(window.IsPackage() && GetWindow(WINDOW_KEY::buy));
}

Handle<WINDOWBase> GUIController::OpenWindow(WINDOW_KEY key) {
    const Handle<WINDOWBase> window = registWindows_.GetOr(key);
    if (!window) return nullptr;
    if (GetWindow(key)) {
        Raise(window);
        return window;
    }

    const Handle<SceneManagementSystem> scenes = SceneManagementSystem::instance();
    if (scenes->state() == SceneManagementSystem::State::InProcess && !scenes->IsSceneAtWork())
        arrivals_.push_back(key);
    // With finalDepth at 300 the window takes 300 and leaves 400 to the next. Depth and map entry
    // come before its own OpenWindow, which may open another window above it or close it again.
    window->SetDepth(finalDepth);
    finalDepth += AddDepth;
    openWindows_[key] = window;
    window->OpenWindow();
    // A window may close again as it opens, when it has nothing to show.
    if (!GetWindow(key)) return nullptr;
    if (TakesDim(*window)) {
        if (currBG_) currBG_->SetActiveBG(false, true);
        window->SetActiveBG(true, false);
        currBG_ = window;
    }
    return window;
}

void GUIController::Raise(Handle<WINDOWBase> window) {
    const int depth = window->currDepth();
    // With windows at 100, 200 and 300, raising the first moves the others down to 100 and 200 and
    // puts it at 300.
    for (const Handle<WINDOWBase>& other : openWindows()) {
        if (other->currDepth() <= depth) continue;
        other->SetDepth(other->currDepth() - AddDepth);
        if (window->IsBackground()) other->SetActiveBG(false, false);
    }
    window->SetDepth(finalDepth - AddDepth);
    if (window->IsBackground()) {
        window->SetActiveBG(true, false);
        currBG_ = window;
    }
}

void GUIController::RaiseArrivals() {
    for (const WINDOW_KEY key : std::exchange(arrivals_, {})) {
        // Those still open are merely raised by OpenWindow, so the last to arrive ends on top.
        if (GetWindow(key)) OpenWindow(key);
    }
}

void GUIController::PlaceUnder(Handle<WINDOWBase> window, Handle<WINDOWBase> above) {
    const int from = window->currDepth();
    const int to = above->currDepth();
    if (to >= from) return;
    // To put the window at 300 under the one at 100, those at 100 and 200 move up to 200 and 300,
    // and it then drops by 200.
    for (const Handle<WINDOWBase>& other : openWindows()) {
        if (other->currDepth() >= to && other->currDepth() < from) other->AddDepth(AddDepth);
    }
    window->AddDepth(to - from);
}

bool GUIController::CloseWindow(WINDOW_KEY key) {
    const Handle<WINDOWBase> window = GetWindow(key);
    if (!window) return false;
    window->CloseWindow();
    // One of its close callbacks may have been here already.
    if (!openWindows_.erase(key)) return true;

    currBG_ = nullptr;
    finalDepth -= AddDepth;
    const int depth = window->currDepth();
    // The key must be gone by now: with the buy window closed, a package window may take the dim
    // again.
    for (const Handle<WINDOWBase>& other : openWindows()) {
        if (other->currDepth() > depth) other->SetDepth(other->currDepth() - AddDepth);
        // Depths are compared after the step down. The start value lies below the first place, so
        // the lowest window can win too.
        if (TakesDim(*other) && other->currDepth() > (currBG_ ? currBG_->currDepth() : -AddDepth))
            currBG_ = other;
    }
    if (currBG_) currBG_->SetActiveBG(true, true);
    return true;
}

Handle<WINDOWBase> GUIController::GetFinalWindow() const {
    Handle<WINDOWBase> topmost;
    for (const Handle<WINDOWBase>& window : openWindows()) {
        if (window->isClose && window->currDepth() >= (topmost ? topmost->currDepth() : AddDepth))
            topmost = window;
    }
    return topmost;
}

bool GUIController::CloseFinalWindow() {
    const Handle<WINDOWBase> window = GetFinalWindow();
    return window && CloseWindow(window->key());
}

Handle<WINDOWBase> GUIController::CallEscape() {
    const Handle<WINDOWBase> window = GetFinalWindow();
    if (window) window->OnEscape();
    return window;
}

void GUIController::CloseWindowAll() {
    while (true) {
        // Read afresh each turn, because closing one window may close or open others.
        const auto windows = openWindows();
        const auto closable =
            std::ranges::find_if(windows, [](const auto& window) { return window->isClose; });
        if (closable == windows.end()) return;
        Debug::LogWarningFormat("CloseWindowAll - {0}", (*closable)->key());
        CloseWindow((*closable)->key());
    }
}

void GUIController::CloseAndDestroy(bool isForced) {
    currBG_ = nullptr;
    arrivals_.clear();
    auto keys = openWindows_.Keys();
    // By descending key, not by depth. The windows are closed directly, without restacking, as the
    // map is cleared and finalDepth reset below.
    std::ranges::sort(keys, std::greater());
    for (const WINDOW_KEY key : keys) {
        if (const Handle<WINDOWBase> window = GetWindow(key)) window->CloseWindow();
    }
    openWindows_.clear();

    registWindows_.EraseIf([isForced](WINDOW_KEY, Handle<WINDOWBase> window) {
        if (!window) return true;
        // A window that stays registered can be opened again without its blueprint being loaded
        // anew.
        if (!isForced && !window->isDestroy) return false;
        window->DestroyWindow();
        window->node()->Destroy();
        return true;
    });
    finalDepth = AddDepth;
}

int GUIController::OpenWindowCount() const {
    return static_cast<int>(std::ranges::count_if(
        openWindows(), [](const auto& window) { return window->node()->activeSelf(); }));
}

bool GUIController::IsOverWindow(Vector2 screenPoint) const {
    if (!camera) return false;
    if (UxTouchShield::Hushes(screenPoint)) return true;
    // All layers but the default one are tested, so a collider on any of them counts as a window.
    return !Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), ~Layers::MaskOf(Layers::kDefault))
                .empty();
}
