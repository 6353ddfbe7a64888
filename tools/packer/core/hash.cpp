/*
 * Computes a shortened SHA-256; a byte of 5 is written as "05", so the length never varies.
 */
#include "packer/core/hash.h"

#include <fmt/format.h>
#include <openssl/sha.h>

namespace packer {

std::string Hash(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return fmt::format("{:02x}", fmt::join(digest, digest + 16, ""));
}

}  // namespace packer
