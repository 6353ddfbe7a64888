#pragma once

#include <string_view>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"

class Asset;
class Node;
class Sprite;
class SpriteAtlas;
struct SlotButtonInfo;

// Sprites by name. An atlas is read when it is first asked for, from a pack that has to be loaded by then,
// and is kept for the rest of the run.
namespace UI::SpriteLoadHelper {

NAMED_ENUM(SPRITE_ATLAS, int32_t, NONE = -1, Game_UI, Drink, Emoticon_Animation_2, CLOSET, Game_UI_Slot,
           Lobby_UI, Slot_UI, Inbox_UI, Onetime_UI, Buy_UI, TodoList_UI, TierCard_UI, VIPBenefit_UI,
           BaccaratUI, Ranking_UI, Friends_UI, CoupleSlots_UI, Guild_UI, GuildRank_UI, Quest_UI, TableIcon,
           ClanClass_UI, SlotIcon);

// The pack that holds the atlas of that name. Empty for a key that is not served.
std::string PackOf(SPRITE_ATLAS atlas);

// The name has to match exactly. A sprite that the atlas lacks is null, and is not reported.
Ref<Sprite> Get2DSpriteFromAtlas(SPRITE_ATLAS atlas, std::string_view spriteName);

// The atlas of "atlases/itemicon" that holds an avatar item's icon.
Ref<SpriteAtlas> GetItemAtlas(std::string_view itemIndex);

// What is kept for the rest of the run: the sprites of each atlas asked for, and the item-icon atlases.
std::vector<Ref<Asset>> KeptAssets();

// Shows a machine's picture on the node's sprite, in grey while the machine is closed.
void SlotUpdateImage(const Ref<SlotButtonInfo>& info, Handle<Node> image);

}  // namespace UI::SpriteLoadHelper
