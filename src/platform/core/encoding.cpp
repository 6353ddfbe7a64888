/*
 * Turns bytes into Base64, hex and percent-escaped text and back. Hex and percent decoding share
 * one reader of two-digit bytes; where it finds no byte, hex decoding gives up and percent
 * decoding keeps the text.
 */
#include "platform/core/encoding.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/core/text.h"

namespace {

bool IsLetterOrDigit(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9');
}

// The pair counts only if from_chars consumes both characters, so "4g", a sign or a pair cut off
// by the end gives nothing.
std::optional<uint8_t> HexByteAt(std::string_view text, size_t offset) {
    if (offset + 2 > text.size()) return std::nullopt;
    const char* first = text.data() + offset;
    uint8_t byte = 0;
    if (std::from_chars(first, first + 2, byte, 16).ptr != first + 2) return std::nullopt;
    return byte;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    // Four characters for each started group of three bytes, plus one for the zero that
    // EVP_EncodeBlock appends: 5 bytes need 2 * 4 + 1 = 9. The resize to the returned length drops
    // that zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char character) { return Contains(" \t\r\n", {&character, 1}); });
    // For empty text or nothing but "=", npos + 1 wraps to 0. An "=" before the last digit stays
    // within `length` and fails the digit check.
    const size_t length = packed.find_last_not_of('=') + 1;
    const size_t padding = packed.size() - length;
    const auto isDigit = [](char character) {
        return IsLetterOrDigit(character) || character == '+' || character == '/';
    };
    if (packed.size() % 4 != 0 || padding > 2 ||
        !std::all_of(packed.data(), packed.data() + length, isDigit)) {
        return std::nullopt;
    }
    Bytes bytes(packed.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), static_cast<int>(packed.size()));
    // EVP_DecodeBlock writes three bytes per group even for padding: "QQ==" fills 3, and 3 - 2
    // leaves the one real byte.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes;
    for (size_t offset = 0; offset < text.size(); offset += 2) {
        const auto byte = HexByteAt(text, offset);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        if (IsLetterOrDigit(character) || Contains("-._~", {&character, 1})) {
            encoded += character;
        } else {
            // Without the cast, a char above 127 could be negative and print a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<uint8_t>(character));
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto escaped = text[i] == '%' ? HexByteAt(text, i + 1) : std::nullopt;
        decoded += escaped ? static_cast<char>(*escaped) : text[i];
        // With the loop's own step this passes the whole escape. Decoded text is not read again,
        // so "%2541" gives "%41".
        if (escaped) i += 2;
    }
    return decoded;
}

std::string FormDecode(std::string_view text) {
    // Plus signs go first, so that an escaped one, "%2B", still comes out as a plus.
    return PercentDecode(Replace(text, "+", " "));
}
