#pragma once

#include <string_view>
#include <vector>

#include "packer/pack.h"

namespace packer {

// Every pack finishes one stage before any begins the next.
enum class Stage {
    Assets,      // stands alone: art, sounds, texts, animators
    Blueprints,  // may check the names it uses with Pack::Sees
};

using Sources = std::vector<const SourceFile*>;

// Turns one kind of source file into assets. `compile` is called once for each pack that has such files, for
// several packs at a time; it reports a mistake with Origin::Fail and puts slow work behind the cache.
//
//     const Compiler kSounds({".sounds.xml"}, Stage::Assets, CompileSounds);
struct Compiler {
    using Function = void (*)(const Sources& sources, Pack& pack, const Cache& cache);

    // Registers the compiler, which must be a static object.
    Compiler(std::vector<std::string_view> suffixes, Stage stage, Function compile);

    // The compiler with the longest suffix that fits, or null.
    static const Compiler* For(std::string_view fileName);

    std::vector<std::string_view> suffixes;
    Stage stage;
    Function compile;
};

}  // namespace packer
