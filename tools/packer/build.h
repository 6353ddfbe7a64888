#pragma once

#include "packer/content.h"
#include "packer/core/cache.h"
#include "packer/core/zip.h"

namespace packer {

// Compiles the content into every file of the output folder, as docs/content.md lays it out.
FileSet Build(Content& content, const Cache& cache);

}  // namespace packer
