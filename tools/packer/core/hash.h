#pragma once

#include <string>
#include <string_view>

namespace packer {

// The first 16 bytes of the SHA-256, as 32 hexadecimal digits.
std::string Hash(std::string_view bytes);

// The hash of several pieces, in which their boundaries count.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view piece) {
        hashes_ += Hash(piece);
        return *this;
    }
    std::string ToString() const { return Hash(hashes_); }

private:
    std::string hashes_;
};

}  // namespace packer
