/*
 * Gives arbitrary manifests to ContentPackManifest and checks those it accepts. The input is
 * wrapped in a ZIP archive, or taken as one, and the reader may refuse it with a Fault. An
 * accepted manifest must list unique, safe names with valid hashes, and must read the same after
 * being written as JSON and packed again.
 */
#include <set>

#include "fuzz/fuzz_check.h"
#include "platform/assets/content_pack_manifest.h"
#include "platform/core/json.h"

namespace {

constexpr std::string_view kEntry = "manifest.json";

ZipArchive Packed(std::string_view manifest) {
    return ZipArchive::FromBytes(ZipWriter().Add(std::string(kEntry), manifest).Finish(), "manifest pack");
}

// In the form in which the packer writes it.
std::string Written(const ContentPackManifest& manifest) {
    Json list = Json::Array();
    for (const std::string& name : manifest.GetAllContentPacks()) {
        Json dependencies = Json::Array();
        // The list is written as GetAllDependencies returns it, so reading it again must add
        // nothing and drop nothing.
        for (const std::string& dependency : manifest.GetAllDependencies(name)) dependencies.Add(dependency);
        list.Add(Json::Object({{"name", name},
                               {"hash", manifest.GetContentPackHash(name).ToString()},
                               {"dependencies", dependencies},
                               {"size", manifest.GetContentPackSize(name)}}));
    }
    return list.Dump();
}

bool SameAs(const ContentPackManifest& a, const ContentPackManifest& b) {
    // The names are compared first, so that the loop asks both manifests for packs they both list.
    if (a.GetAllContentPacks() != b.GetAllContentPacks()) return false;
    for (const std::string& name : a.GetAllContentPacks()) {
        if (a.GetContentPackHash(name) != b.GetContentPackHash(name)) return false;
        if (a.GetAllDependencies(name) != b.GetAllDependencies(name)) return false;
        if (a.GetContentPackSize(name) != b.GetContentPackSize(name)) return false;
    }
    return true;
}

}  // namespace

// The input is the text of the manifest; one that starts as a ZIP file does is the whole manifest pack.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // Optional because it is filled inside the try block and used after it.
    std::optional<ContentPackManifest> manifest;
    try {
        // JSON cannot start with these letters, so no readable manifest text is mistaken for an
        // archive. A real archive also exercises the ZIP reader.
        const ZipArchive pack =
            input.starts_with("PK") ? ZipArchive::FromBytes(ToBytes(input), "manifest pack") : Packed(input);
        manifest.emplace(pack);
    } catch (const Fault&) {
        return 0;
    }

    const std::vector<std::string> names = manifest->GetAllContentPacks();
    Check(std::set(names.begin(), names.end()).size() == names.size(), "no pack is listed twice");
    for (const std::string& name : names) {
        Check(Files::IsSafeName(name), "a pack's name stays in the cache folder");
        Check(manifest->GetContentPackHash(name).isValid(), "every listed pack has a hash");
    }
    // Listed packs were just shown to have valid hashes, so this also proves that no pack is
    // listed under an empty name.
    Check(!manifest->GetContentPackHash("").isValid(), "a pack that is not listed has no hash");

    // This stands outside the try block: a Fault from reading our own output is a failure and ends
    // the run.
    const ContentPackManifest again(Packed(Written(*manifest)));
    Check(SameAs(*manifest, again), "what was read and written again reads the same");
    return 0;
}
