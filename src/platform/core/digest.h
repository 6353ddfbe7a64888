#pragma once

#include <array>
#include <compare>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

// Identifies content: the first 16 bytes of its SHA-256. All zeros stands for no hash.
struct Hash128 {
    std::array<uint8_t, 16> bytes{};

    static Hash128 Of(ByteView content);
    static Hash128 Of(std::string_view content) { return Of(AsBytes(content)); }
    static std::optional<Hash128> TryParse(std::string_view text);

    bool isValid() const { return *this != Hash128(); }
    // 32 lower-case hexadecimal digits.
    std::string ToString() const;

    auto operator<=>(const Hash128&) const = default;
};

// The HMAC of a text with SHA-256, as 64 lower-case hexadecimal digits.
std::string HmacSha256(std::string_view key, std::string_view text);
// Compares in a time that does not depend on where two texts differ.
bool SameSecret(std::string_view a, std::string_view b);

// The same hash of content that comes a piece at a time, which need not all be in memory at once.
class Hashing {
public:
    Hashing();
    Hashing(const Hashing&) = delete;
    Hashing& operator=(const Hashing&) = delete;
    ~Hashing();

    void Add(ByteView piece);
    Hash128 Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};
