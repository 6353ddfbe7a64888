#pragma once

#include <string>
#include <vector>

#include "packer/core/source.h"
#include "packer/core/zip.h"

namespace packer {

// The data tables and the localization table, as JSON.
struct Tables {
    struct Asset {
        Origin origin;
        std::string name;
        std::string json;
    };

    FileSet archive;
    std::vector<Asset> packAssets;  // for the pack "tables"
    std::vector<Asset> artValues;   // a shapes file each, which every art sheet sees
};

Tables CompileTables(const std::vector<SourceFile>& tableFiles, const std::vector<SourceFile>& textFiles);

}  // namespace packer
