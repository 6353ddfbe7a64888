/*
 * Turns spaced hex digits into bytes and messages into frames; bad digits throw, and a refused
 * write fails the test.
 */
#pragma once

#include <gtest/gtest.h>

#include "net/wire/packet_base.h"
#include "platform/core/encoding.h"
#include "platform/core/text.h"

// Spaces are for the reader.
inline Bytes Hex(std::string_view digits) {
    return FromHex(Replace(digits, " ", "")).value();
}

inline Bytes FrameOf(const QZPacketBase& message, int32_t sendCount = 0) {
    Bytes frame;
    EXPECT_TRUE(message.WritePacket(frame, sendCount));
    return frame;
}
