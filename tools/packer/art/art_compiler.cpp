/*
 * Compiles a pack's SVG files and art sheets into atlases. Shared shapes are gathered first,
 * because every picture may refer to them; then the sources are read in parallel, the pictures are
 * declared and grouped by atlas on one thread, and the atlases are built in parallel.
 */
#include <list>

#include "packer/art/atlas.h"
#include "packer/art/sheet.h"
#include "packer/compiler.h"
#include "packer/core/parallel.h"
#include "packer/core/strings.h"

namespace packer {
namespace {

constexpr std::string_view kSvg = ".svg";
constexpr std::string_view kSheet = ".art.xml";
constexpr std::string_view kShapes = ".shapes.xml";

void CompileArt(const Sources& sources, Pack& pack, const Cache& cache) {
    // A list never moves its elements, so the file pointers handed to the library stay valid as
    // more files are added. It must live as long as the library is used.
    std::list<XmlFile> shapeFiles;
    Library library;
    for (const SourceFile* source : pack.VisibleSources(kShapes)) {
        const XmlFile& file = shapeFiles.emplace_back(*source, "shapes");
        for (pugi::xml_node child : file.root().children())
            if (!library.Add({&file, child}))
                file.Fail(child, "this file holds <shape>, <defs> and <values>");
    }

    std::string defaultAtlas(pack.name.empty() ? "app" : FileName(pack.name));
    // One slot for each source lets the threads write without a lock and keeps the pictures in
    // source order, whichever thread finishes first. Shape files leave their slot empty.
    std::vector<std::vector<Picture>> pictures(sources.size());
    ParallelFor(sources.size(), [&](size_t i) {
        const SourceFile& source = *sources[i];
        if (source.name.ends_with(kSheet)) {
            pictures[i] = ReadSheet(XmlFile(source, "art"), library, defaultAtlas);
        } else if (source.name.ends_with(kSvg)) {
            std::string name(FileName(AssetPath(source, kSvg)));
            pictures[i] = {ReadSvg(XmlFile(source, "svg"), library, name, defaultAtlas)};
        }
    });

    std::map<std::string, std::vector<Picture>> atlases;
    for (std::vector<Picture>& ofOneFile : pictures) {
        for (Picture& picture : ofOneFile) {
            // Declared before the move below, which empties the picture's name.
            pack.Declare(picture.origin, picture.name, ".sprite");
            // Atlas names differing only in case share one atlas, and the map's sorted keys keep
            // the order the same from run to run.
            atlases[Lower(picture.atlas)].push_back(std::move(picture));
        }
    }
    ParallelFor(atlases.size(),
                [&](size_t i) { AddAtlas(std::next(atlases.begin(), i)->second, pack, cache); });
}

const Compiler kArt({kSvg, kSheet, kShapes}, Stage::Assets, CompileArt);

}  // namespace
}  // namespace packer
