#pragma once

#include <map>
#include <string>

#include "platform/assets/content_pack.h"
#include "support/temp_folder.h"

// A content folder of a test's own, run through the real packer.
//
//     PackedContent content({{"packs/demo/pack.xml", "<pack/>"}, {"packs/demo/Hello.txt", "Hi"}});
//     content.Install();
//     content.Load("demo")->LoadAsset<TextAsset>("Hello");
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

    // Makes this the app's content and the loader's source, with an empty cache. Call it before the first
    // resource is loaded. Throws if the packer failed.
    void Install() const;
    // Throws if the pack does not load. Each of these two takes a frame.
    Ref<ContentPack> Load(const std::string& pack) const;

private:
    TempFolder folder_;
    std::string errors_;
};
