/*
 * Finds a value on a node by name and reads or writes it as a row of floats, whatever its type.
 * The value is either one of the node's own properties or a field of one of its components, and
 * Find picks the pair of access functions that fits. A name for a single channel becomes the whole
 * property and an index; writing it reads the whole, changes one number and writes all of it back.
 * Components are told after their fields change, with exceptions made in Set.
 */
#include "platform/scene/animation/node_property.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/names.h"

// The instances are static constants, one for each type or pair of node functions, so a property
// can keep a bare pointer to one and never frees it.
struct NodeProperty::Access {
    Numbers (*get)(const NodeProperty& property);
    void (*set)(const NodeProperty& property, const Numbers& value);

    template <class T, T (Node::*getter)() const, void (Node::*setter)(T)>
    static const Access* OfNode();

    // For the first of the types that the field has; null for any other.
    template <class T, class... Others>
    static const Access* OfField(const Field& field);
};

namespace {

using Numbers = NodeProperty::Numbers;

template <class T>
Numbers ToNumbers(const T& v) {
    if constexpr (std::same_as<T, Vector2>)
        return {v.x, v.y};
    else if constexpr (std::same_as<T, Vector3>)
        return {v.x, v.y, v.z};
    else if constexpr (std::same_as<T, Vector4>)
        return {v.x, v.y, v.z, v.w};
    else if constexpr (std::same_as<T, Color>)
        return {v.r, v.g, v.b, v.a};
    else
        return {static_cast<float>(v)};
}

template <class T>
T FromNumbers(const Numbers& n) {
    if constexpr (std::same_as<T, Vector2>)
        return {n[0], n[1]};
    else if constexpr (std::same_as<T, Vector3>)
        return {n[0], n[1], n[2]};
    else if constexpr (std::is_class_v<T>)
        return {n[0], n[1], n[2], n[3]};
    else if constexpr (std::integral<T>)
        return static_cast<T>(std::lround(n[0]));
    else
        return n[0];
}

bool IsTint(std::string_view field) {
    return field == "alpha" || field == "color";
}

struct Channel {
    std::string_view name;
    std::string_view whole;
    size_t index;
};

// A channel is found only where no whole property has its name. "angle" is the third number of the
// rotation and "alpha" the fourth of the colour.
constexpr Channel kChannels[] = {{"x", "position", 0},     {"y", "position", 1},  {"z", "position", 2},
                                 {"angle", "rotation", 2}, {"alpha", "color", 3}, {"width", "size", 0},
                                 {"height", "size", 1}};

}  // namespace

template <class T, T (Node::*getter)() const, void (Node::*setter)(T)>
const NodeProperty::Access* NodeProperty::Access::OfNode() {
    static constexpr Access access{
        [](const NodeProperty& p) { return ToNumbers(((*p.node_).*getter)()); },
        [](const NodeProperty& p, const Numbers& value) { ((*p.node_).*setter)(FromNumbers<T>(value)); }};
    return &access;
}

template <class T, class... Others>
const NodeProperty::Access* NodeProperty::Access::OfField(const Field& field) {
    static constexpr Access access{
        [](const NodeProperty& p) { return ToNumbers(*p.field_->As<T>()); },
        [](const NodeProperty& p, const Numbers& value) { *p.field_->As<T>() = FromNumbers<T>(value); }};
    if (field.As<T>()) return &access;
    // Tries the remaining types in turn; a field of none of them ends with null.
    if constexpr (sizeof...(Others) > 0) return OfField<Others...>(field);
    return nullptr;
}

NodeProperty NodeProperty::Find(Handle<Node> node, std::string_view name) {
    if (!node) return {};
    NodeProperty property;
    property.node_ = node;
    if (SameName(name, "position")) {
        property.access_ = Access::OfNode<Vector3, &Node::localPosition, &Node::set_localPosition>();
    } else if (SameName(name, "scale")) {
        property.access_ = Access::OfNode<Vector3, &Node::localScale, &Node::set_localScale>();
    } else if (SameName(name, "rotation")) {
        property.access_ = Access::OfNode<Vector3, &Node::localEulerAngles, &Node::set_localEulerAngles>();
    } else if (SameName(name, "active")) {
        property.access_ = Access::OfNode<bool, &Node::activeSelf, &Node::SetActive>();
    } else {
        property = FindField(*node, name);
    }
    // A component field that is itself called "width" has been found by now, and so wins over the
    // channel of "size".
    if (property) return property;

    // "Label.alpha" gives "Label." and leads on to "Label.color". Without a dot, npos + 1 wraps to
    // 0 and the prefix is empty.
    const std::string_view classPrefix = name.substr(0, name.find('.') + 1);
    for (const Channel& channel : kChannels) {
        if (!SameName(name.substr(classPrefix.size()), channel.name)) continue;
        // The recursion goes one level deep, as no name in the `whole` column is itself a
        // channel's.
        property = Find(node, std::string(classPrefix).append(channel.whole));
        property.channel_ = channel.index;
    }
    return property;
}

NodeProperty NodeProperty::FindField(const Node& node, std::string_view name) {
    const size_t dot = name.find('.');
    const bool namesClass = dot != std::string_view::npos;
    for (const Ref<Component>& component : node.componentView()) {
        // With a class given, the component must be of exactly that type. Without one, the first
        // component that has the field is taken.
        if (namesClass && &component->type() != ComponentType::Find(name.substr(0, dot))) continue;
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(namesClass ? name.substr(dot + 1) : name);
        if (!field) continue;
        NodeProperty property;
        property.component_ = component;
        property.field_ = *field;
        // Null for a field of another type: Set then does nothing, but SetText can still write it.
        property.access_ = Access::OfField<float, int, bool, Vector2, Vector3, Vector4, Color>(*field);
        return property;
    }
    return {};
}

const NodeProperty& NodeProperty::Require(Handle<Node> node, std::string_view name) {
    // Searches only while nothing is held, so repeated calls reuse what was found. The name is not
    // compared with the earlier one.
    if (!*this) *this = Find(node, name);
    if (!*this || !isNumeric()) throw Fault(fmt::format("{} has no {} to animate", node->path(), name));
    return *this;
}

Numbers NodeProperty::GetWhole() const {
    return *this && access_ ? access_->get(*this) : Numbers{};
}

Numbers NodeProperty::Get() const {
    // A single channel is handed out in the first place, which is also where Set expects it.
    return channel_ ? Numbers{GetWhole()[*channel_]} : GetWhole();
}

Color NodeProperty::color() const {
    return FromNumbers<Color>(Get());
}

void NodeProperty::Set(const Numbers& value) const {
    if (!*this || !access_) return;
    const Numbers before = GetWhole();
    // Setting the channel "y" of (1, 2, 3) to 5 writes (1, 5, 3).
    Numbers whole = channel_ ? before : value;
    if (channel_) whole[*channel_] = value[0];
    access_->set(*this, whole);
    // Compares what can be read back, not what was asked for: an int field going from 2.1 to 2.4
    // stays 2 and notifies nobody. Tint fields are written without notice even when they change.
    if (field_ && GetWhole() != before && !IsTint(field_->name())) NotifyComponent();
}

void NodeProperty::SetText(std::string_view text, const FieldContext& context) const {
    // The node's own properties have no component and cannot be set from text.
    if (!component_) return;
    field_->Parse(text, context);
    NotifyComponent();
}

void NodeProperty::NotifyComponent() const {
    const Handle<Component> component = component_;
    component->OnFieldsChanged();
    // Writing the "enabled" field alone neither starts nor stops the component.
    component->set_enabled(component->enabled());
}
