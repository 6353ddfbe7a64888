#pragma once

#include <vector>

#include "packer/core/source.h"

namespace packer::machines {

// Sources as if they had been written by hand, in the folders of these names.
struct Folders {
    std::vector<SourceFile>& app;
    std::vector<SourceFile>& packs;
    std::vector<SourceFile>& tables;
    std::vector<SourceFile>& texts;
};

// Adds everything that the game loads for the machines that `files`, the folder "machines", describes.
void Generate(const std::vector<SourceFile>& files, Folders folders);

}  // namespace packer::machines
