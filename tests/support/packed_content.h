#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

// A content folder of a test's own, run through the real packer.
//
//     PackedContent content({{"packs/demo/pack.xml", "<pack/>"}, {"packs/demo/Hello.txt", "Hi"}});
//     content.Install();
class PackedContent {
public:
    // Text by path below the content folder.
    using Sources = std::map<std::string, std::string>;

    explicit PackedContent(const Sources& sources) { Update(sources); }

    // Adds or replaces source files, and packs again.
    void Update(const Sources& sources);

    // What the packer said, if it failed.
    const std::string& errors() const { return errors_; }

    std::filesystem::path sourceFolder() const { return folder_ / "source"; }
    std::filesystem::path outputFolder() const { return folder_ / "output"; }
    std::filesystem::path HostedPack(const std::string& name) const;
    // For ContentPackLoader::SetSourceContentPackURL.
    std::string packsLocation() const;

    // Makes this the app's content in place of the build's, with an empty pack cache. Call it before the first
    // resource is loaded. Throws if the packer failed.
    void Install() const;

private:
    TempFolder folder_;
    std::string errors_;
};
