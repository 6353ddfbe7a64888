#include "platform/core/digest.h"

#include <algorithm>

#include <openssl/sha.h>

#include "platform/core/encoding.h"

Hash128 Hash128::Of(ByteView content) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(content.data(), content.size(), digest.data());
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::TryParse(std::string_view text) {
    Hash128 hash;
    const auto bytes = FromHex(text);
    if (!bytes || bytes->size() != hash.bytes.size()) return std::nullopt;
    std::ranges::copy(*bytes, hash.bytes.begin());
    return hash;
}

std::string Hash128::ToString() const {
    return ToHex(bytes);
}
