#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/field_values.h"

// One listed field of one component, valid while the component is. Whoever writes through it calls the
// component's OnFieldsChanged afterwards.
class Field {
public:
    template <class T>
    Field(std::string_view name, T& value) : name_(name), value_(&value), kind_(&kKindOf<T>) {}

    std::string_view name() const { return name_; }
    void Parse(std::string_view text, const FieldContext& context) const {
        kind_->parse(value_, text, context);
    }
    void CopyFrom(const Field& original, const CloneMap& map) const {
        kind_->copy(value_, original.value_, map);
    }

    // Null unless the field is a T.
    template <class T>
    T* As() const {
        return kind_ == &kKindOf<T> ? static_cast<T*>(value_) : nullptr;
    }

private:
    struct Kind {
        void (*parse)(void* value, std::string_view text, const FieldContext& context);
        void (*copy)(void* value, const void* original, const CloneMap& map);
    };

    template <class T>
    static constexpr Kind kKindOf{[](void* value, std::string_view text, const FieldContext& context) {
                                      ParseField(*static_cast<T*>(value), text, context);
                                  },
                                  [](void* value, const void* original, const CloneMap& map) {
                                      RemapField(*static_cast<T*>(value) = *static_cast<const T*>(original),
                                                 map);
                                  }};

    std::string_view name_;
    void* value_;
    const Kind* kind_;
};

// What a component offers to blueprints, clones, animators and handlers. The list never depends on its state.
//
//     void Lamp::Describe(Fields& fields) {
//         Component::Describe(fields);
//         fields.Add("speed", speed_);
//         fields.Method("Toggle", this, &Lamp::Toggle);
//     }
class Fields {
public:
    struct Message {
        std::string argument;
        Handle<Node> sender;
    };

    // Also looks out for the method of that name.
    static Fields Of(Component& component, std::string_view methodName = {});

    template <class T>
    void Add(std::string_view name, T& value) {
        fields_.emplace_back(name, value);
    }

    template <class Self, class Class, class Result>
    void Method(std::string_view name, Self* self, Result (Class::*method)()) {
        if (name == methodName_) method_ = [=](const Message&) { (self->*method)(); };
    }

    // The parameter is the message's argument, read like a field; a Handle<Node> without one is the sender.
    template <class Self, class Class, class Result, class Parameter>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Parameter)) {
        if (name != methodName_) return;
        method_ = [=](const Message& message) {
            std::remove_cvref_t<Parameter> value{};
            if constexpr (std::same_as<decltype(value), Handle<Node>>) value = message.sender;
            if (!message.argument.empty()) ParseField(value, message.argument, {.node = message.sender});
            (self->*method)(value);
        };
    }

    // Names match without case. Null when there is no such field.
    const Field* Find(std::string_view name) const;
    const std::vector<Field>& all() const { return fields_; }
    const std::function<void(const Message&)>& method() const { return method_; }

    // `original` lists a component of the same class.
    void CopyFrom(const Fields& original, const CloneMap& map) const;

private:
    std::vector<Field> fields_;
    std::string_view methodName_;
    std::function<void(const Message&)> method_;
};
