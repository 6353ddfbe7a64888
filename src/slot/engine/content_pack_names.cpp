/*
 * Finds the resource packs of each machine by number. Init fills one shared table from the machine
 * buttons, and Of reads it, so a name asked for before Init comes back empty.
 */
#include "slot/engine/content_pack_names.h"

#include <algorithm>
#include <array>

#include "model/tables/slot_records.h"
#include "platform/core/immortal.h"

namespace {

using Packs = std::array<std::string, 4>;  // by ContentPackType

struct PacksByMachine : OrderedMap<int, Packs> {};

Packs PacksOf(const SlotButtonInfo& button) {
    // The first match in the button's own order wins; no match gives an empty name.
    const auto first = [&](auto matches) {
        const auto found = std::ranges::find_if(button.contentPackNames, matches);
        return found == button.contentPackNames.end() ? std::string() : *found;
    };
    const std::string blueprints =
        first([](const std::string& name) { return name.ends_with("/blueprints"); });
    // The order must follow ContentPackType, which Of uses as the index. Blueprints and windows
    // share one pack here.
    return {first([](const std::string& name) { return name.starts_with("resources/sound"); }),
            first([](const std::string& name) { return name.ends_with("/atlas"); }), blueprints, blueprints};
}

}  // namespace

void ContentPackNames::Init(std::span<const Ref<SlotButtonInfo>> slotButtonInfos) {
    PacksByMachine& table = Immortal<PacksByMachine>();
    if (!table.empty()) return;
    for (const Ref<SlotButtonInfo>& button : slotButtonInfos) table[button->slotNumber] = PacksOf(*button);
    // Added last, so it replaces an entry that a button gave for this number.
    table[static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL)] = {
        "resources/sound/slot/naliaswheel", "slot/naliaswheel/atlases", "slot/naliaswheel/blueprints",
        "ui/windows/window_slotnaliaswheel"};
}

std::string ContentPackNames::Of(int gameId, ContentPackType type) {
    return Immortal<PacksByMachine>().GetOr(gameId).at(static_cast<size_t>(type));
}
