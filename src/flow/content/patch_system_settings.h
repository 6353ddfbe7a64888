#pragma once

#include <optional>
#include <string>
#include <vector>

// content/app/PatchSystemSettings.json: which packs are downloaded only when the player asks for them.
struct PatchSystemSettings {
    struct Content {
        std::string tag;
        std::vector<std::string> contentPacks;
    };

    // None when the app lacks the file.
    static std::optional<PatchSystemSettings> Load();

    std::optional<Content> GetContent(std::string_view tag) const;
    // The packs of all ignored groups.
    std::vector<std::string> ignoreContentPacks() const;

    std::string patchServerURL;
    std::vector<Content> contents;
    std::vector<std::string> ignoreContents;  // tags
};
