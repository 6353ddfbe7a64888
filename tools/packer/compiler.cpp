/*
 * Keeps a registry that Compiler objects enter as they are constructed, and picks from it the one
 * for a file name.
 */
#include "packer/compiler.h"

namespace packer {
namespace {

// A static inside the function exists by the first call, whichever file's static objects are
// constructed first.
std::vector<const Compiler*>& Compilers() {
    static std::vector<const Compiler*> compilers;
    return compilers;
}

}  // namespace

Compiler::Compiler(std::vector<std::string_view> suffixes, Stage stage, Function compile)
    : suffixes(std::move(suffixes)), stage(stage), compile(compile) {
    Compilers().push_back(this);
}

const Compiler* Compiler::For(std::string_view fileName) {
    const Compiler* best = nullptr;
    size_t longest = 0;
    for (const Compiler* compiler : Compilers()) {
        for (std::string_view suffix : compiler->suffixes) {
            // With ".xml" and ".sounds.xml" registered, "a.sounds.xml" goes to the latter. Between
            // equal lengths the first registered wins.
            if (suffix.size() <= longest || !fileName.ends_with(suffix)) continue;
            best = compiler;
            longest = suffix.size();
        }
    }
    return best;
}

}  // namespace packer
