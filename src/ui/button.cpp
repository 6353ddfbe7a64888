/*
 * Turns a node into something to click, press and hold: the toolkit's button is removed, and a
 * collider, an optional shrink and a component with lists of callbacks are added. A click passes a
 * guard that a timer lifts, then runs the callbacks and starts the click routines. OnPress notes
 * whether the button is down, and OnFrame measures the hold from that and raises the long press.
 * The gauge mode and its time are shared, so attaching one button can change how long all the
 * others must be held.
 */
#include "ui/button.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/scene_tree.h"
#include "platform/core/clock.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_basic_sprite.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_button_scale.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/widget_collider.h"

namespace UI {
namespace {

constexpr float kRepeatGuardSeconds = 0.25f;
constexpr float kPressTime = 1;
constexpr Color kDisabledGrey = Color::Bytes(84, 84, 84);

// Shared by every button: the latest attach that names them decides.
bool isGaugeMode = true;
// CoAttach alone sets this. The attach that takes a long press may switch gauge mode on, but then
// uses the time that was last set here.
float pressGaugeTime = 1;

template <class T>
void Remove(Handle<Node> node) {
    if (const auto component = node->GetComponent<T>()) component->Destroy();
}

template <class T>
void SetEnabled(Handle<Node> node, bool enabled) {
    if (const auto component = node->GetComponent<T>()) component->set_enabled(enabled);
}

void BringForward(Handle<Node> node) {
    // Only a node still at z 0 is moved, so attaching again does not push it further forward.
    if (node->localPosition().z == 0) node->set_localPosition(node->localPosition().WithZ(-1));
}

void Equip(Handle<Node> node, const ButtonOptions& options) {
    const auto collider = UxTools::AddWidgetCollider(node);
    if (options.colliderSize != Vector3()) collider->set_size(options.colliderSize);
    if (options.colliderCenter != Vector3()) collider->set_center(options.colliderCenter);
    // Without the option nothing is removed: a shrink from an earlier attach stays.
    if (!options.addScaleAni) return;
    const auto scale = node->GetOrAddComponent<UxButtonScale>();
    scale->hover = Vector3::All(1);
    scale->pressed = Vector3::All(0.93f);
    scale->duration = 0.1f;
}

// A UxTexture does not count as a sprite, so SetState and SetChildAlpha leave its colour alone.
bool IsSprite(Handle<UxWidget> widget) {
    return widget.As<UxBasicSprite>() && !widget.As<UxTexture>();
}

// Unlike Raise, this reaches the entries that are added meanwhile.
template <class... Args>
void RaiseGrowing(Ref<ActionList<Args...>> list, const Args&... args) {
    // Goes by index and reads the size anew at each step, since a callback may add to the list and
    // an iterator would not survive that. The Ref is taken by value, which keeps the list alive
    // even if a callback destroys the button.
    for (int i = 0; i < list->size(); ++i) list->entries()[i](args...);
}

}  // namespace

Handle<Button> Button::Attach(Handle<Node> obj, Action<> callback, const ButtonOptions& options) {
    return Attach(obj, nullptr, std::move(callback), options);
}

Handle<Button> Button::Attach_Object(Handle<Node> obj, Action<Handle<Node>> callback,
                                     const ButtonOptions& options) {
    return Attach(obj, std::move(callback), nullptr, options);
}

Handle<Button> Button::Attach(Handle<Node> obj, Action<Handle<Node>> objectCallback, Action<> callback,
                              const ButtonOptions& options) {
    Remove<UxButton>(obj);
    const auto button = obj->GetOrAddComponent<Button>();
    // A callback that is already listed ends the attach here, so the collider, shrink and sound
    // options of a repeated attach are ignored.
    if (button->onClick->Contains(callback) || button->ObjectOnClick->Contains(objectCallback)) return button;

    BringForward(obj);
    Equip(obj, options);
    button->ButtonSound = options.buttonsound;
    button->onClick->Add(std::move(callback));
    button->ObjectOnClick->Add(std::move(objectCallback));
    return button;
}

Handle<Button> Button::Attach(Handle<Node> obj, Action<> onClick, Action<bool> onPress, Action<> onLongPress,
                              bool isGaugeType, const ButtonOptions& options) {
    Remove<UxButton>(obj);
    // Leaves the gauge mode as it was too; only a newly made button sets it.
    if (const auto existing = obj->GetComponent<Button>()) return existing;

    BringForward(obj);
    const auto button = obj->AddComponent<Button>();
    Equip(obj, options);
    button->onClick->Add(std::move(onClick));
    button->onPress.Add(std::move(onPress));
    button->onLongPress.Add(std::move(onLongPress));
    isGaugeMode = isGaugeType;
    return button;
}

// The node keeps its z here, whereas the other attaches bring it forward.
Handle<Button> Button::CoAttach(Handle<Node> obj, RoutineFactory click, RoutineFactory press,
                                bool addScaleAni, bool isGaugeType, float pressTime) {
    Remove<UxButton>(obj);
    if (const auto existing = obj->GetComponent<Button>()) return existing;

    const auto button = obj->AddComponent<Button>();
    Equip(obj, {.addScaleAni = addScaleAni});
    // An empty factory is left out, because StartAll calls every entry it is given.
    if (click) button->coOnClick.push_back(std::move(click));
    if (press) button->coOnPress.push_back(std::move(press));
    isGaugeMode = isGaugeType;
    pressGaugeTime = pressTime;
    return button;
}

void Button::DeleteCallback(Handle<Node> obj, const Action<>& callback) {
    // Does nothing without a node or a callback. Whether the callback was ever on the list is not
    // checked: the collider, shrink and button go either way.
    const auto button = obj && callback ? obj->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The list may be shared with another button and outlive this one, so the callback has to be
    // taken off it separately.
    button->onClick->Remove(callback);
    Remove<BoxCollider>(obj);
    Remove<UxButtonScale>(obj);
    button->Destroy();
}

// Empties the click lists only; press, long-press and routine callbacks stay. Another button that
// shares onClick loses its callbacks as well.
void Button::EventClear() {
    onClick->Clear();
    ObjectOnClick->Clear();
}

void Button::OnClick() {
    // Tests and sets the guard in one step: the first click finds false and goes on, later ones
    // find true and stop. An ignored click starts no timer, so it does not lengthen the wait.
    if (std::exchange(isGuarded_, true)) {
        Debug::Log("버튼 연타하지마시오");
        return;
    }
    CallAfter(kRepeatGuardSeconds, {this, &Button::ButtonStateChange});
    SoundController::instance()->PlaySFX(ButtonSound);
    RaiseGrowing(onClick);
    RaiseGrowing(ObjectOnClick, node());
    StartAll(coOnClick);
}

void Button::OnPress(bool pressed) {
    // Both press and release arrive here; OnFrame turns this flag into a duration.
    isPressed = pressed;
    onPress.Raise(pressed);
    if (isGaugeMode) StartAll(coOnPress);
}

// The factories are taken by value, so a routine that changes the button's own list as it starts
// does not disturb the loop.
void Button::StartAll(std::vector<RoutineFactory> factories) {
    for (const RoutineFactory& make : factories) StartRoutine(make());
}

void Button::OnFrame() {
    pressDuration_ = isPressed ? pressDuration_ + Clock::deltaTime() : 0;
    // The hold must exceed the limit, not just reach it: with a limit of 1 and frames of 0.25 s,
    // the fourth frame gives exactly 1 and returns, and the fifth raises the long press.
    if (!isPressed || pressDuration_ <= (isGaugeMode ? pressGaugeTime : kPressTime) || onLongPress.empty())
        return;
    pressDuration_ = 0;
    // Cleared while the button may still be held down, so that counting cannot begin again before
    // the next press.
    isPressed = false;
    onLongPress.Raise();
}

void Button::SetState(UxButtonColor::State state, bool bHasChild) {
    using enum UxButtonColor::State;
    // With a "DS" child the disabled look is that child's alone: nothing is tinted, and bHasChild
    // has no effect.
    if (const auto disabledImage = Utils::FindOptionalChild(node(), {"DS"})) {
        SetEnabled<UxButton>(disabledImage, false);
        SetEnabled<UxButtonScale>(disabledImage, false);
        if (state == Normal || state == Disabled) disabledImage->SetActive(state == Disabled);
        // Only Normal takes touches here, whereas without the child every state but Disabled does.
        SetEnabled<BoxCollider>(node(), state == Normal);
        return;
    }

    const Color tint = state == Disabled ? kDisabledGrey : Color::White();
    if (const auto sprite = node()->GetComponent<UxBasicSprite>(); IsSprite(sprite)) {
        // Normal and Disabled keep the sprite's present alpha; the other states make it opaque.
        sprite->set_color(tint.WithAlpha(state == Normal || state == Disabled ? sprite->alpha() : 1));
    }
    SetEnabled<BoxCollider>(node(), state != Disabled);
    if (bHasChild) SetChildAlpha(node(), tint);
}

void Button::SetChildAlpha(Handle<Node> trans, Color color) {
    for (const Handle<UxWidget>& widget : trans->GetComponentsInChildren<UxWidget>(Search::All)) {
        if (widget.As<UxLabel>() || IsSprite(widget)) widget->set_color(color.WithAlpha(widget->alpha()));
    }
}

void Button::SetAnimation(bool enabled) {
    SetEnabled<UxButtonScale>(node(), enabled);
}

// Hides the node after `timer` seconds. The button stays attached, and its state is not changed.
Routine Button::DiableTimer(float timer) {
    co_yield Seconds(timer);
    node()->SetActive(false);
}

void Button::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sound", ButtonSound);
}

}  // namespace UI
