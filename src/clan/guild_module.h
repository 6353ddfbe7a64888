#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/ref.h"
#include "ui/sprite_load_helper.h"

class Node;
class Sprite;
class UxLabel;
struct USER_PROFILE_INFO;

// Member and rank helpers that the clan windows share.
class GUILD_MODULE {
public:
    // Both are decimal texts, counted in whole thousands.
    static float GetProgress(std::string_view max, std::string_view min);
    // "MEMBER", "CO_MASTER" or "MASTER", each in its colour.
    static void SetJobName(Handle<UxLabel> label, uint8_t job);
    static Ref<Sprite> GetSymbol(int symbol, UI::SpriteLoadHelper::SPRITE_ATLAS atlas =
                                                 UI::SpriteLoadHelper::SPRITE_ATLAS::GuildRank_UI);
    // The badge of a rank step's family; none for what is no step.
    static Ref<Sprite> GetGuildRank(int rank);
    // Asks for the member's profile and opens it: the player's own, or another's.
    static void ShowProfile(Handle<Node> node, int64_t usn);
    static void OpenProfile(Ref<USER_PROFILE_INFO> info);
};
