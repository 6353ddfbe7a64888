/*
 * Declares the writer that serializes a message into a frame. It keeps only a reference, so the
 * frame belongs to the caller and must outlive it.
 */
#pragma once

#include "net/wire/field_visitor.h"
#include "net/wire/little_endian.h"

// Appends fields to a frame.
class FieldWriter final : public FieldInspector {
public:
    // The packet type is not written here; it only names the message in errors.
    FieldWriter(Bytes& frame, int16_t packetType) : frame_(frame), packetType_(packetType) {}

    void OnScalar(std::string_view name, Scalar value) override;
    void OnText(std::string_view name, const Text& text) override;
    void OnSequence(std::string_view name, Sequence& items) override;

    // The type of the argument sets the number of bytes, so a count must be cast to int16_t first.
    template <class T>
    void Append(T value) {
        RequireRoom(sizeof value);
        AppendLittleEndian(frame_, value);
    }

    void LogError(std::string_view error) const;

private:
    // Throws before anything is appended if that many more bytes would be too much.
    void RequireRoom(size_t bytes) const;

    Bytes& frame_;
    int16_t packetType_;
};
