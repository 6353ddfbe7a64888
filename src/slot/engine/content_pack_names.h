#pragma once

#include <span>
#include <string>

#include "model/define/slot_enums.h"
#include "platform/core/ref.h"

struct SlotButtonInfo;

enum class ContentPackType { Sound, Atlas, Blueprint, Window };

// The packs of each machine. A pack that a machine lacks, like any of an unknown machine, has an empty name.
namespace ContentPackNames {

// Only the first call counts.
void Init(std::span<const Ref<SlotButtonInfo>> slotButtonInfos);

std::string Of(int gameId, ContentPackType type);

// Each takes a SLOT_GAME_ID or its number.
std::string Sound(auto gameId) {
    return Of(static_cast<int>(gameId), ContentPackType::Sound);
}
std::string Atlas(auto gameId) {
    return Of(static_cast<int>(gameId), ContentPackType::Atlas);
}
std::string Blueprint(auto gameId) {
    return Of(static_cast<int>(gameId), ContentPackType::Blueprint);
}
std::string Window(auto gameId) {
    return Of(static_cast<int>(gameId), ContentPackType::Window);
}

}  // namespace ContentPackNames
