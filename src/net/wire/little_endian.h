/*
 * Copies numbers between byte buffers and variables with memcpy, so a value may sit at any offset,
 * aligned or not.
 */
#pragma once

#include <bit>
#include <cstring>

#include "platform/core/bytes.h"

static_assert(std::endian::native == std::endian::little,
              "values are copied to and from the wire as they are");

// The value must lie inside the bytes.
template <class T>
T LoadLittleEndian(ByteView bytes, size_t offset = 0) {
    T value;
    std::memcpy(&value, bytes.subspan(offset, sizeof value).data(), sizeof value);
    return value;
}

template <class T>
void AppendLittleEndian(Bytes& bytes, T value) {
    // Growing may move the buffer, so the address is taken after the resize.
    bytes.resize(bytes.size() + sizeof value);
    std::memcpy(bytes.data() + bytes.size() - sizeof value, &value, sizeof value);
}
