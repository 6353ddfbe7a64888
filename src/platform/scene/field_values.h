#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/core/enum_names.h"
#include "platform/core/parse.h"
#include "platform/core/rect.h"
#include "platform/scene/node.h"

// The kinds of value that a component's field can hold. To add one, overload ParseField, and RemapField if it
// refers to nodes. Parsing throws a Fault that quotes the text.

// What a field's text is read against.
struct FieldContext {
    Handle<Node> node;  // paths start here...
    Handle<Node> root;  // ...or, with a leading "/", at the blueprint's root
    Handle<AssetSource> assets;
};

// Leads from the nodes and components of a cloned subtree to their copies.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies_.emplace(&original, &copy); }

    template <class T>
    void Remap(Handle<T>& handle) const {
        const auto found = copies_.find(handle.get());
        if (found != copies_.end()) handle = static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// A call bound in a blueprint: "Method", "Method(argument)" or "path:Method". It goes to the nearest node,
// from the component's own (or the one at the path) upward, that lists such a method at the time of the call.
struct Handler {
    Handle<Node> sender;
    Handle<Node> from;
    std::string method;
    std::string argument;

    void operator()() const;

    // Owned by the sender.
    Action<> ToAction() const { return {sender.get(), *this}; }
};

[[noreturn]] void ThrowNotA(std::string_view kind, std::string_view text);
[[noreturn]] void ThrowNotA(const std::type_info& type, std::string_view text);
std::vector<std::string> SplitFieldList(std::string_view text);

void ParseField(bool& value, std::string_view text, const FieldContext&);
void ParseField(float& value, std::string_view text, const FieldContext&);
void ParseField(std::string& value, std::string_view text, const FieldContext&);  // "\n" is a line break
void ParseField(Vector2& value, std::string_view text, const FieldContext&);      // "x y", or one for both
void ParseField(Vector3& value, std::string_view text,
                const FieldContext&);  // "x y z"; "x y" keeps z; one for all
void ParseField(Vector4& value, std::string_view text, const FieldContext&);
void ParseField(Rect& value, std::string_view text,
                const FieldContext&);  // "x y width height" from bottom left
void ParseField(Color& value, std::string_view text, const FieldContext&);  // "#rrggbb" or "#rrggbbaa"
void ParseField(Curve& value, std::string_view text, const FieldContext&);
void ParseField(Handler& value, std::string_view text, const FieldContext& context);
void ParseField(Handle<Node>& value, std::string_view text, const FieldContext& context);

template <std::integral T>
void ParseField(T& value, std::string_view text, const FieldContext&) {
    const int64_t number = ParseInt64(text);
    if (!std::in_range<T>(number)) ThrowNotA(typeid(T), text);
    value = static_cast<T>(number);
}

template <NamedEnum T>
void ParseField(T& value, std::string_view text, const FieldContext&) {
    const std::optional<T> named = ParseEnum<T>(text, true);
    if (!named) ThrowNotA(typeid(T), text);
    value = *named;
}

template <std::derived_from<Component> T>
void ParseField(Handle<T>& value, std::string_view text, const FieldContext& context) {
    Handle<Node> node;
    ParseField(node, text, context);
    value = node ? node->GetComponent<T>() : nullptr;
    if (node && !value) ThrowNotA(typeid(T), text);
}

template <std::derived_from<Asset> T>
void ParseField(Ref<T>& value, std::string_view text, const FieldContext& context) {
    value = text.empty() ? nullptr : context.assets->Find<T>(text);
    if (!text.empty() && !value) ThrowNotA(typeid(T), text);
}

template <class T>
void ParseField(std::optional<T>& value, std::string_view text, const FieldContext& context) {
    ParseField(value.emplace(), text, context);
}

// Items are separated by commas.
template <class T>
void ParseField(std::vector<T>& values, std::string_view text, const FieldContext& context) {
    values.clear();
    for (const std::string& item : SplitFieldList(text)) ParseField(values.emplace_back(), item, context);
}

template <class T>
void RemapField(T&, const CloneMap&) {}

template <class T>
void RemapField(Handle<T>& value, const CloneMap& map) {
    map.Remap(value);
}

inline void RemapField(Handler& value, const CloneMap& map) {
    map.Remap(value.sender);
    map.Remap(value.from);
}

template <class T>
void RemapField(std::vector<T>& values, const CloneMap& map) {
    for (T& value : values) RemapField(value, map);
}
