/*
 * Builds a content pack from one blueprint's text and the project's shared look files, then reads
 * the packed blueprint back as an asset. The variant for a file only loads the text and takes the
 * same path.
 */
#include "support/blueprints.h"

#include "platform/assets/resources.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"
#include "support/packed_content.h"

namespace {

std::filesystem::path ProjectFolder() {
    return AppPaths::appFolder() / "../../..";
}

}  // namespace

Ref<Blueprint> FixtureBlueprint(const std::string& xml) {
    PackedContent::Sources sources{{"app/fixture.blueprint.xml", xml}};
    for (const auto& file : std::filesystem::directory_iterator(ProjectFolder() / "content/app/look")) {
        const std::string name = file.path().filename();
        // The key is the file's path below content/, the same form as the fixture's own key above.
        if (name.ends_with(".look.xml")) sources["app/look/" + name] = Files::ReadText(file);
    }
    const PackedContent content(sources);
    if (!content.errors().empty()) throw std::runtime_error(content.errors());

    const auto pack = ZipArchive::Open(content.outputFolder() / "app.pack");
    for (const std::string& entry : pack.entryNames()) {
        // The first match ends the search, so a second blueprint in the pack would not be looked
        // at.
        if (entry.ends_with(".blueprint"))
            return New<Blueprint>(AssetFile{
                .name = entry, .path = entry, .bytes = pack.ReadBytes(entry), .source = Resources::pack()});
    }
    throw std::runtime_error("The fixture holds no blueprint");
}

Ref<Blueprint> FixtureBlueprintFile(const std::filesystem::path& path) {
    return FixtureBlueprint(Files::ReadText(ProjectFolder() / "tests" / path));
}
