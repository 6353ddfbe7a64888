/*
 * Turns loaded content into a map from output path to file bytes. Tables come first, because they
 * can add sources to the app that the Assets stage then compiles. The web pictures follow, then
 * the packs and the app go through both stages side by side. Only finished packs are zipped and
 * hashed; the index made from those hashes is added to the app, so the app is zipped last.
 */
#include "packer/build.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/compiler.h"
#include "packer/core/parallel.h"
#include "packer/tables/tables.h"

namespace packer {
namespace {

using Json = nlohmann::json;

const std::string kPlatform = "Linux";
// Built from kPlatform, so it must stay below it: such constants are initialized from top to
// bottom.
const std::string kHostedPacks = "host/packs/" + kPlatform + "/";
const std::string kBuiltInPacks = "streaming/ContentPacks/" + kPlatform + "/";

// Groups the sources of a pack by compiler, so that one call sees all files of its kind. Two
// compilers may work on the same pack at once, so whatever they do to it must bear concurrent
// calls.
void Compile(const std::vector<Pack*>& packs, Stage stage, const Cache& cache) {
    struct Task {
        Pack* pack;
        const Compiler* compiler;
        Sources sources;
    };
    std::vector<Task> tasks;
    for (Pack* pack : packs) {
        std::map<const Compiler*, Sources> byKind;
        for (const SourceFile& source : pack->sources) {
            const Compiler* compiler = Compiler::For(source.name);
            // Checked before the stage is compared, so an unknown kind of file is refused
            // whichever stage runs first.
            if (!compiler) Origin{&source}.Fail("a pack cannot hold this kind of file (see docs/content.md)");
            if (compiler->stage == stage) byKind[compiler].push_back(&source);
        }
        for (auto& [compiler, sources] : byKind) tasks.push_back({pack, compiler, std::move(sources)});
    }
    ParallelFor(tasks.size(),
                [&](size_t i) { tasks[i].compiler->compile(tasks[i].sources, *tasks[i].pack, cache); });
}

void AddTables(Content& content, FileSet& output) {
    Tables tables = CompileTables(content.tables, content.texts);
    auto pack = content.packs.find("tables");
    for (Tables::Asset& asset : tables.packAssets) {
        // Without a pack "tables", an asset that comes from a source file is a mistake, while one
        // without an origin file is passed over.
        if (pack != content.packs.end())
            pack->second.Add(asset.origin, asset.name, ".json", std::move(asset.json));
        else if (asset.origin.file)
            asset.origin.Fail("there is no pack \"tables\" for this table");
    }

    // These become sources of the app, so this must run before the app's Assets stage. Values
    // named "x" turn into "tables/x.shapes.xml", and that suffix decides which compiler takes
    // them. Their origin must have a file.
    for (Tables::Asset& values : tables.artValues) {
        content.app.sources.push_back({.path = values.origin.file->path + " (as art values)",
                                       .name = "tables/" + values.name + ".shapes.xml",
                                       .text = std::move(values.json)});
    }

    std::string archive = Zip(tables.archive);
    // The name follows from the bytes, so changed tables get a new name, which version.json
    // announces. The hash has to be taken before the archive is moved away.
    std::string archiveName = Hash(archive) + ".zip";
    output["host/tables/table/" + archiveName] = std::move(archive);
    output["host/tables/version.json"] = Json::array({archiveName}).dump();
}

void AddWebPictures(Pack& web, const Cache& cache, FileSet& output) {
    // Only the Assets stage is run for this pack, and only its ".png" results reach the output.
    Compile({&web}, Stage::Assets, cache);
    for (const auto& [name, bytes] : web.files()) {
        if (name.ends_with(".png")) output["host/web/" + name] = bytes;
    }
}

// Returns the index of the built-in packs.
Json AddPacks(const std::vector<Pack*>& packs, FileSet& output) {
    std::vector<std::string> archives(packs.size()), hashes(packs.size());
    // Each call writes only the elements of its own index, so no lock is needed, and the manifest
    // below keeps the order of `packs`.
    ParallelFor(packs.size(), [&](size_t i) {
        archives[i] = Zip(packs[i]->files());
        hashes[i] = Hash(archives[i]);
    });

    Json manifest = Json::array(), builtIn = Json::object();
    Json sizeList = {{"is_popup", false}, {"names", Json::array()}, {"sizes", Json::array()}};
    for (size_t i = 0; i < packs.size(); ++i) {
        const Pack& pack = *packs[i];
        Json dependencies = Json::array();
        for (const Pack* dependency : pack.dependencies) dependencies.push_back(dependency->name);
        manifest.push_back({{"name", pack.name},
                            {"hash", hashes[i]},
                            {"dependencies", dependencies},
                            {"size", archives[i].size()}});
        sizeList["names"].push_back(kPlatform + "/" + pack.name);
        sizeList["sizes"].push_back(archives[i].size());
        if (pack.builtIn) {
            builtIn[pack.name] = hashes[i];
            output[kBuiltInPacks + pack.name] = archives[i];
            output[kBuiltInPacks + pack.name + ".manifest"] = fmt::format("Hash: {}\n", hashes[i]);
        }
        // The move comes last because the size and the built-in copy are taken from the same
        // archive above.
        output[kHostedPacks + pack.name] = std::move(archives[i]);
    }
    // The manifest is itself a zip, named after the platform: "host/packs/Linux/Linux".
    output[kHostedPacks + kPlatform] = Zip({{"manifest.json", manifest.dump()}});
    output[kHostedPacks + "file_size.json"] = sizeList.dump();
    return builtIn;
}

}  // namespace

// Changes `content` as it goes: a second call on the same object would add the sources made from
// tables again.
FileSet Build(Content& content, const Cache& cache) {
    std::vector<Pack*> packs;
    for (auto& [name, pack] : content.packs) packs.push_back(&pack);
    std::vector<Pack*> packsAndApp = packs;
    packsAndApp.push_back(&content.app);

    FileSet output;
    AddTables(content, output);
    AddWebPictures(content.web, cache, output);
    Compile(packsAndApp, Stage::Assets, cache);
    // Needs the results of the Assets stage, and stops the build before any blueprint is compiled.
    for (const Pack* pack : packs)
        if (pack->ownNames) pack->RefuseHiding(".sprite");
    Compile(packsAndApp, Stage::Blueprints, cache);
    content.app.Add({}, "ContentPacks/contentPacks", ".json", AddPacks(packs, output).dump());
    output["app.pack"] = Zip(content.app.files());
    return output;
}

}  // namespace packer
