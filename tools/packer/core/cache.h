#pragma once

#include <functional>
#include <string>

#include "packer/core/files.h"
#include "packer/core/hash.h"

namespace packer {

// Results of slow steps, stored under the fingerprint of their inputs and shared by all checkouts.
// A cache that is damaged or cannot be written only costs time.
class Cache {
public:
    // `toolVersion` is part of every key.
    Cache(fs::path folder, std::string toolVersion);

    std::string Get(Fingerprint inputs, const std::function<std::string()>& make) const;

    // Deletes what has not been used for some days. Does the work at most once a day.
    void Prune() const;

private:
    fs::path folder_;
    std::string toolVersion_;
};

}  // namespace packer
