#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"

// The download sizes that the content host publishes, for the prompt before a large download.
class PatchSizeList : public Object {
public:
    // Stays empty when the list cannot be had or read.
    Routine Fetch(std::string patchServerURL);

    // In bytes; 0 for a pack that is not listed.
    int64_t SizeOf(const std::string& pack) const;
    bool asksForPrompt() const { return listing_.is_popup; }

    // What the host's list says: each file's size under its name in the platform's folder, and whether a
    // download asks first.
    struct Listing {
        std::map<std::string, int64_t> file_sizes;
        bool is_popup = false;
    };
    // Throws a Fault unless the text is such a list, with a size for every name.
    static Listing Read(std::string_view text);

private:
    Listing listing_;
};
