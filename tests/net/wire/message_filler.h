#pragma once

#include <string>
#include <variant>

#include "net/wire/field_visitor.h"
#include "platform/core/text.h"

// Gives every field of a message a value of its own, and every list two items.
//
//     const Ref<QZPacketBase> message = messageClass->Create();
//     MessageFiller filler;
//     message->Serialize(filler);
class MessageFiller final : public FieldVisitor {
public:
    void OnScalar(std::string_view, Scalar value) override {
        next_ += 0x0102030405060709;
        std::visit([this]<class T>(T* field) { *field = static_cast<T>(next_); }, value);
    }
    void OnText(std::string_view name, const Text& text) override {
        text.value = Utf16Cut("é" + std::string(name), text.limit - 1);
    }
    void OnSequence(std::string_view, Sequence& items) override {
        items.Reset(2);
        items.VisitItems(*this);
    }

private:
    uint64_t next_ = 0;
};
