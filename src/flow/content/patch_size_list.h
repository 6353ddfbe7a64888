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
    bool asksForPrompt() const { return is_popup_; }

private:
    void Read(const std::string& text);

    std::map<std::string, int64_t> file_sizes;
    bool is_popup_ = false;
};
