/*
 * Loads the sound clips that the card tables share from one content pack and returns them as a
 * set, with the number of chip tap sounds chosen by the caller.
 */
#include "tables/common/table_clips.h"

#include "flow/content/content_pack_manager.h"
#include "platform/core/format.h"

namespace {

constexpr std::string_view kTablesCommonSoundPack = "resources/sound/table/common";

Ref<AudioClip> LoadTablesCommonClip(std::string_view name) {
    return ContentPackManager::LoadAsset<AudioClip>(kTablesCommonSoundPack, name);
}

}  // namespace

CommonTableClips LoadCommonTableClips(int tapChipCount) {
    CommonTableClips clips;
    // File names count from 1 and the list from 0: a count of 4 loads Tapchip1 to Tapchip4, and
    // tapChips[0] is Tapchip1. A count of zero leaves the list empty.
    for (int i = 0; i < tapChipCount; ++i)
        clips.tapChips.push_back(LoadTablesCommonClip(Format("E_Table_Bj_Tapchip{0}", i + 1)));
    clips.cardsFold = LoadTablesCommonClip("E_Table_Bj_Dealercardopen");
    clips.chipsBetLarge = LoadTablesCommonClip("E_Table_Bj_Largebet");
    clips.chipsBetSmall = LoadTablesCommonClip("E_Table_Bj_Smallbet");
    clips.chipsWinSmall = LoadTablesCommonClip("E_Table_Bj_Playerwinsmallchip");
    clips.chipsWinLarge = LoadTablesCommonClip("E_Table_Bj_Playerwinsbigchip");
    clips.chipsRake = LoadTablesCommonClip("E_Table_Bj_Dealerwinchip");
    return clips;
}
