/*
 * Reads the patch settings from a JSON asset and answers which packs belong to a tag, or to all
 * the ignored tags. Groups refer to packs by name and the ignore list refers to groups by tag, so
 * ignored packs are worked out on each call.
 */
#include "flow/content/patch_system_settings.h"

#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/json_record.h"
#include "platform/core/text.h"

std::optional<PatchSystemSettings> PatchSystemSettings::Load() {
    const auto asset = Resources::TryLoad<TextAsset>("PatchSystemSettings");
    if (!asset) return std::nullopt;
    const Json json = Json::Parse(asset->text, "PatchSystemSettings");

    PatchSystemSettings settings;
    settings.patchServerURL = FromJson<std::string>(json["patchServerURL"]);
    settings.ignoreContents = FromJson<std::vector<std::string>>(json["ignoreContents"]);
    for (const Json& group : FromJson<std::vector<Json>>(json["contents"])) {
        auto packs = FromJson<std::vector<std::string>>(group["contentPacks"]);
        // Only pack names are trimmed. Tags are kept as written, and must match exactly in the
        // lookups below.
        for (std::string& pack : packs) pack = std::string(Trim(pack));
        settings.contents.push_back({FromJson<std::string>(group["tag"]), std::move(packs)});
    }
    return settings;
}

// Gives a copy of the first group with the tag.
std::optional<PatchSystemSettings::Content> PatchSystemSettings::GetContent(std::string_view tag) const {
    const auto found = std::ranges::find(contents, tag, &Content::tag);
    return found == contents.end() ? std::nullopt : std::optional(*found);
}

std::vector<std::string> PatchSystemSettings::ignoreContentPacks() const {
    std::vector<std::string> packs;
    for (const std::string& tag : ignoreContents) {
        for (const Content& group : contents) {
            // The search goes on after a match, so groups that share a tag all count. The order is
            // that of the ignored tags: ignoring B, A with A = [x] and B = [y, z] gives y, z, x.
            // Duplicates stay.
            if (group.tag == tag)
                packs.insert(packs.end(), group.contentPacks.begin(), group.contentPacks.end());
        }
    }
    return packs;
}
