#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_listener.h"

namespace UI {

inline constexpr std::string_view kButtonSound = "E_Casino_Com_Uibutton";

struct ButtonOptions {
    bool addScaleAni = true;
    Vector3 colliderSize;    // zero leaves the collider as it was fitted
    Vector3 colliderCenter;  // likewise
    std::string_view buttonsound;
};

// What most buttons want: they shrink when pressed, and click.
inline constexpr ButtonOptions kCommonButton{.buttonsound = kButtonSound};

// The game's button, attached by code to any widget node in place of the toolkit's. A second click within a
// quarter of a second is ignored.
//
//     UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Example::CloseSelf}, UI::kCommonButton);
class Button : public Component, public UxListener {
public:
    using RoutineFactory = Callback<Routine()>;

    // Different callbacks add up; one that the node's button already has changes nothing.
    static Handle<Button> Attach(Handle<Node> obj, Action<> callback, const ButtonOptions& options = {});
    static Handle<Button> Attach_Object(Handle<Node> obj, Action<Handle<Node>> callback,
                                        const ButtonOptions& options = {});
    static Handle<Button> Attach(Handle<Node> obj, Action<Handle<Node>> objectCallback, Action<> callback,
                                 const ButtonOptions& options);

    // These two are silent, leave a node that has a button alone, and set the gauge mode of every button.
    static Handle<Button> Attach(Handle<Node> obj, Action<> onClick, Action<bool> onPress,
                                 Action<> onLongPress, bool isGaugeType = false,
                                 const ButtonOptions& options = {.addScaleAni = false});
    static Handle<Button> CoAttach(Handle<Node> obj, RoutineFactory click, RoutineFactory press,
                                   bool addScaleAni, bool isGaugeType = true, float pressTime = 1);

    // Takes the whole button off the node, whatever other callbacks it has.
    static void DeleteCallback(Handle<Node> obj, const Action<>& callback);

    void AddCallback(Action<> callback) { onClick->Add(std::move(callback)); }
    void EventClear();

    // A disabled button takes no touches, and shows its child "DS" or else turns grey.
    void SetState(UxButtonColor::State state, bool bHasChild = false);

    // Recolours the labels and sprites of a subtree, each keeping its own alpha.
    static void SetChildAlpha(Handle<Node> trans, Color color);

    void SetAnimation(bool enabled);
    Routine DiableTimer(float timer);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnFrame() override;
    void Describe(Fields& fields) override;

    Ref<ActionList<>> onClick = New<ActionList<>>();  // two buttons may share one
    Ref<ActionList<Handle<Node>>> ObjectOnClick = New<ActionList<Handle<Node>>>();
    ActionList<bool> onPress;
    ActionList<> onLongPress;  // once a press; the release is still a click
    std::vector<RoutineFactory> coOnClick;
    std::vector<RoutineFactory> coOnPress;  // on press and release, in gauge mode
    std::string ButtonSound;
    bool isPressed = false;

private:
    void ButtonStateChange() { isGuarded_ = false; }
    void StartAll(std::vector<RoutineFactory> factories);

    float pressDuration_ = 0;
    bool isGuarded_ = false;
};

}  // namespace UI
