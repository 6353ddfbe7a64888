#pragma once

#include "net/wire/field_visitor.h"
#include "platform/core/bytes.h"

// Fills fields from a body. What does not fit into the rest of the body is passed over without moving on, so
// a later, smaller field may still be read.
class FieldReader final : public FieldVisitor {
public:
    explicit FieldReader(ByteView body) : rest_(body) {}

    void OnScalar(std::string_view name, Scalar value) override;
    void OnText(std::string_view name, const Text& text) override;
    void OnSequence(std::string_view name, Sequence& items) override;

private:
    template <class T>
    bool Read(T& value);

    ByteView rest_;
};
