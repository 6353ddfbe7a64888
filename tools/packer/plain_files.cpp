/*
 * Takes JSON, text and XML files into a pack unchanged once their text has been checked.
 * CheckAndCopy handles the sources in parallel, which works because Pack locks its own state.
 */
#include <nlohmann/json.hpp>

#include "packer/compiler.h"
#include "packer/core/parallel.h"
#include "packer/core/strings.h"
#include "packer/core/xml_file.h"

namespace packer {
namespace {

void RequireJson(const SourceFile& source) try {
    std::ignore = nlohmann::json::parse(source.text);
} catch (const nlohmann::json::parse_error& error) {
    std::string_view message = error.what();
    // The parser counts bytes from 1, offsets from 0. The message is kept from its first ": " on,
    // which drops the library's prefix.
    OriginOfOffset(source, error.byte - 1).Fail("bad JSON" + std::string(message.substr(message.find(": "))));
} catch (const nlohmann::json::exception& error) {
    Origin{&source}.Fail(std::string("bad JSON: ") + error.what());
}

// An XML file's suffix includes its kind: ".anim.xml".
std::string_view SuffixOf(std::string_view name) {
    size_t dot = name.rfind('.');
    // "a.anim.xml" gives ".anim.xml". In "a.xml" the second search finds nothing and returns the
    // largest size_t, so min keeps the first dot. The test for 0 keeps dot - 1 from wrapping.
    if (name.ends_with(".xml") && dot > 0) dot = std::min(dot, name.rfind('.', dot - 1));
    return name.substr(dot);
}

void CheckAndCopy(const Sources& sources, Pack& pack, const Cache&) {
    ParallelFor(sources.size(), [&](size_t i) {
        const SourceFile& source = *sources[i];
        RequireUtf8(source);
        if (source.name.ends_with(".json")) RequireJson(source);
        // Parsed only for its errors; the pack gets the original text.
        if (source.name.ends_with(".xml")) std::ignore = XmlFile(source);
        std::string_view suffix = SuffixOf(FileName(source.name));
        // The game loads both as a TextAsset, so their names must differ too.
        if (suffix == ".json") pack.Declare({&source}, FileName(AssetPath(source, suffix)), ".txt");
        pack.Add({&source}, AssetPath(source, suffix), suffix, source.text);
    });
}

const Compiler kPlainFiles({".json", ".txt", ".xml"}, Stage::Assets, CheckAndCopy);

}  // namespace
}  // namespace packer
