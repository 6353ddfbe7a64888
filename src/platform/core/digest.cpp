/*
 * Computes SHA-256 hashes and HMACs with OpenSSL. Hash128::Of takes content whole and Hashing
 * takes it in pieces; both keep the first 16 digest bytes, so they agree however the content is
 * split.
 */
#include "platform/core/digest.h"

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "platform/core/encoding.h"
#include "platform/core/fault.h"

Hash128 Hash128::Of(ByteView content) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    SHA256(content.data(), content.size(), digest.data());
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

// Keeps OpenSSL's types out of the header and frees the context with its owner.
struct Hashing::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

Hashing::Hashing() : state_(std::make_unique<State>()) {
    if (!state_->context || !EVP_DigestInit_ex(state_->context.get(), EVP_sha256(), nullptr))
        throw Fault("Cannot start a hash");
}

// Defined here because unique_ptr needs the complete State to delete it.
Hashing::~Hashing() = default;

void Hashing::Add(ByteView piece) {
    EVP_DigestUpdate(state_->context.get(), piece.data(), piece.size());
}

Hash128 Hashing::Finish() {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    // Ends the context, which is not started again: call Finish once, with no Add after it.
    EVP_DigestFinal_ex(state_->context.get(), digest.data(), nullptr);
    Hash128 hash;
    std::copy_n(digest.begin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

std::optional<Hash128> Hash128::TryParse(std::string_view text) {
    Hash128 hash;
    const auto bytes = FromHex(text);
    // Exactly 16 bytes, so 32 digits, are accepted.
    if (!bytes || bytes->size() != hash.bytes.size()) return std::nullopt;
    std::ranges::copy(*bytes, hash.bytes.begin());
    return hash;
}

std::string Hash128::ToString() const {
    return ToHex(bytes);
}

std::string HmacSha256(std::string_view key, std::string_view text) {
    std::array<uint8_t, SHA256_DIGEST_LENGTH> digest;
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest.data(), &length);
    return ToHex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp takes one length for both texts, so the sizes must match first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
