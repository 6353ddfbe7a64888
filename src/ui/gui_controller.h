#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/singleton.h"
#include "platform/core/ordered_map.h"
#include "platform/core/vector.h"
#include "ui/window_base.h"

class Camera;

// Knows which windows exist and which are open, stacks the open ones, and gives the dim to the topmost that
// has one. It sits on the UI root. Callbacks that run inside an operation may call it again.
//
//     const auto gui = GUIController::instance();
//     gui->RegistWindow<WINDOW_FreeGift>("ui/windows/window_freegift", "WINDOW_FreeGift",
//     WINDOW_KEY::freegift); gui->OpenWindow(WINDOW_KEY::freegift);
class GUIController : public ComponentSingleton<GUIController> {
public:
    static constexpr int AddDepth = 100;

    // Makes the window, hidden, from a pack that is loaded; a key that is taken gives the window that has it.
    // Empty when that is no T, or when the blueprint is missing.
    //
    // A key has one class: whoever registers it first fixes it. So a window that several places open has a
    // static Regist() of its own for them to call, and a key that is taken by a window that is no T is a
    // fault.
    template <std::derived_from<WINDOWBase> T>
    Handle<T> RegistWindow(std::string_view contentPackName, std::string_view assetName, WINDOW_KEY key,
                           Handle<Node> parent = nullptr) {
        if (const Handle<Node> made = InstantiateUnlessRegistered(contentPackName, assetName, key, parent)) {
            Register(key, made->GetOrAddComponent<T>(), parent, "UI");
        }
        return Registered<T>(key);
    }

    // The same for a node that the caller built.
    template <std::derived_from<WINDOWBase> T>
    Handle<T> RegistWindow2(Handle<Node> go, WINDOW_KEY key, Handle<Node> parent = nullptr) {
        if (!CheckRegistWindow(key)) Register(key, go->AddComponent<T>(), parent, "UI");
        return Registered<T>(key);
    }

    // Makes a machine's node the game window, a T, and opens it.
    template <std::derived_from<WINDOWBase> T>
    Handle<T> RegisterSlotGameWindow(Handle<Node> go, std::string_view sortingLayer,
                                     WINDOW_KEY key = WINDOW_KEY::slot_game) {
        if (!CheckRegistWindow(key)) {
            Register(key, go->AddComponent<T>(), nullptr, sortingLayer);
            OpenWindow(key);
        }
        return Registered<T>(key);
    }

    bool CheckRegistWindow(WINDOW_KEY key) const { return static_cast<bool>(registWindows_.GetOr(key)); }

    // A window that is open already is raised to the top. Empty when the key is not registered.
    Handle<WINDOWBase> OpenWindow(WINDOW_KEY key);
    bool CloseWindow(WINDOW_KEY key);
    // Moves an open window down to just under another that is open below it; those between move up one
    // place. Neither may be one that dims what lies under it.
    void PlaceUnder(Handle<WINDOWBase> window, Handle<WINDOWBase> above);

    // Empty unless the window is open.
    template <std::derived_from<WINDOWBase> T = WINDOWBase>
    Handle<T> GetWindow(WINDOW_KEY key) const {
        return openWindows_.GetOr(key).template As<T>();
    }

    // These four pass over windows whose isClose is clear. The final window is the topmost of the rest.
    Handle<WINDOWBase> GetFinalWindow() const;
    bool CloseFinalWindow();
    Handle<WINDOWBase> CallEscape();
    void CloseWindowAll();

    // At a scene's end: closes everything, and destroys the windows whose isDestroy is set, or all of them.
    void DestroyAll() { CloseAndDestroy(false); }
    void ForceDestroyAll() { CloseAndDestroy(true); }

    int GetFinalDepth() const { return finalDepth; }

    // Raises, in the order they opened, the windows that opened during a scene change without the scene
    // that is being entered and are still open: a reply or a push that came meanwhile. The scene manager
    // calls it once the scene has started, as the scene's own windows opened over them.
    void RaiseArrivals();

    // Not counting those that have hidden their own node.
    int OpenWindowCount() const;

    // Whether a touch at that screen point falls on a window, or where a pop-up that has just gone by itself
    // stood: such a touch is not for the scene behind the windows.
    bool IsOverWindow(Vector2 screenPoint) const;

    // In the order they were opened.
    std::vector<Handle<WINDOWBase>> openWindows() const;

    void OnStarted() override;

    int finalDepth = AddDepth;  // of the next window to open
    Handle<Camera> camera;

private:
    Handle<Node> InstantiateUnlessRegistered(std::string_view contentPackName, std::string_view assetName,
                                             WINDOW_KEY key, Handle<Node> parent);
    void Register(WINDOW_KEY key, Handle<WINDOWBase> window, Handle<Node> parent,
                  std::string_view sortingLayer);
    template <std::derived_from<WINDOWBase> T>
    Handle<T> Registered(WINDOW_KEY key) const {
        const Handle<WINDOWBase> window = registWindows_.GetOr(key);
        const Handle<T> asked = window.template As<T>();
        if (window && !asked) ReportOtherClass(key, *window, typeid(T));
        return asked;
    }
    static void ReportOtherClass(WINDOW_KEY key, const WINDOWBase& window, const std::type_info& asked);
    void Raise(Handle<WINDOWBase> window);
    bool TakesDim(const WINDOWBase& window) const;
    void CloseAndDestroy(bool isForced);

    OrderedMap<WINDOW_KEY, Handle<WINDOWBase>> registWindows_;
    OrderedMap<WINDOW_KEY, Handle<WINDOWBase>> openWindows_;
    Handle<WINDOWBase> currBG_;
    std::vector<WINDOW_KEY> arrivals_;  // since the last scene's end
};
