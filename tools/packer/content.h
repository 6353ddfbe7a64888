#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/core/files.h"
#include "packer/pack.h"

namespace packer {

// The source folder, read into memory, with the packs' dependencies resolved.
class Content {
public:
    explicit Content(const fs::path& folder);

    // Changes whenever a source does.
    const Fingerprint& fingerprint() const { return fingerprint_; }

    Pack app;
    Pack web;  // pictures that the content host serves as files
    std::map<std::string, Pack> packs;
    std::vector<SourceFile> tables;
    std::vector<SourceFile> texts;

private:
    std::vector<SourceFile> ReadFolder(const fs::path& folder);
    void SortIntoPacks(std::vector<SourceFile> files);
    void ReadDeclaration(Pack& pack, std::vector<const Pack*> dependents);

    Fingerprint fingerprint_;
};

}  // namespace packer
