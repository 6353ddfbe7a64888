#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/scene/fields.h"

// Something of a node, found by name, that animators and tweens drive without knowing the component's class.
//
// The node's own: position, x, y, z, scale, rotation, angle (about z) and active. Any other name is a listed
// field of the first component that has it, or of one class as in "UxLabel.color". Where there is no such
// field, alpha is that channel of "color", and width and height are those of "size".
//
// A component hears of a write through OnFieldsChanged, except to "alpha" and "color", which it must read
// when it draws: a fading label is not laid out again in every frame.
class NodeProperty {
public:
    // A number, a vector or a colour; channels that the property lacks are 0.
    using Numbers = std::array<float, 4>;

    NodeProperty() = default;

    // Tests false when the node has no such property, and once its owner has been destroyed.
    static NodeProperty Find(Handle<Node> node, std::string_view name);
    explicit operator bool() const { return field_ ? bool(component_) : bool(node_); }

    // Truth values count as numbers. Anything else is written as text.
    bool isNumeric() const { return access_ != nullptr; }
    Numbers Get() const;
    void Set(const Numbers& value) const;
    void SetText(std::string_view text, const FieldContext& context) const;

    float number() const { return Get()[0]; }
    void set_number(float value) const { Set({value}); }
    Color color() const;
    void set_color(Color value) const { Set({value.r, value.g, value.b, value.a}); }

    // For components that keep one: finds it anew when it tests false. Its absence throws a Fault.
    const NodeProperty& Require(Handle<Node> node, std::string_view name);

    struct Access;

private:
    static NodeProperty FindField(const Node& node, std::string_view name);
    Numbers GetWhole() const;
    void NotifyComponent() const;

    Handle<Node> node_;
    Handle<Component> component_;
    std::optional<Field> field_;
    const Access* access_ = nullptr;
    std::optional<size_t> channel_;
};
