#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/ref.h"
#include "ui/sprite_load_helper.h"

class Node;
class Sprite;
class UxLabel;
struct Guild_Data;
struct PGUILD_MEMBER_INFO;
struct USER_PROFILE_INFO;

// Member and rank helpers that the clan windows share.
class GUILD_MODULE {
public:
    // Stored-setting keys; leaving the clan deletes the first two.
    static constexpr std::string_view SAVE_JOB_KEY = "CURRENT_JOB";
    static constexpr std::string_view SAVE_GUILD_LEVEL = "GUILD_LEVEL";
    static constexpr std::string_view SAVE_GUILD_RANK = "GUILD_RANK";

    NAMED_MEMBER_ENUM(GUILD_MASTER_MENU, int32_t, PROMOTE = 0, DELEGATE = 1, DISMISS = 2, EXPEL = 3,
                      TAKEOVER = 4, END = 5);
    NAMED_MEMBER_ENUM(POPUP_TYPE, int32_t, FIRST_JOIN = 0);
    NAMED_MEMBER_ENUM(GUILD_RANK_TYPE, int32_t, CLASSIC = 0, JADE = 1, CRYSTAL = 2, CHALLENGER = 3,
                      MASTER = 4, VORIN = 5, END = 6);
    NAMED_MEMBER_ENUM(GUILD_RANK_INDEX, int32_t, CLASSIC_1 = 1, JADE_3 = 2, JADE_2 = 3, JADE_1 = 4,
                      CRYSTAL_3 = 5, CRYSTAL_2 = 6, CRYSTAL_1 = 7, CHALLENGER_3 = 8, CHALLENGER_2 = 9,
                      CHALLENGER_1 = 10, MASTER_3 = 11, MASTER_2 = 12, MASTER_1 = 13, VORIN_1 = 14, END = 15);

    // Both are decimal texts, counted in whole thousands.
    static float GetProgress(std::string_view max, std::string_view min);
    // "MEMBER", "CO_MASTER" or "MASTER", each in its colour.
    static void SetJobName(Handle<UxLabel> label, uint8_t job);
    static Ref<Sprite> GetSymbol(int symbol, UI::SpriteLoadHelper::SPRITE_ATLAS atlas =
                                                 UI::SpriteLoadHelper::SPRITE_ATLAS::GuildRank_UI);
    // A rank step's family and its number in Roman ones, such as "JADE III"; "" for what is no step.
    static std::string GetRankingName(int rank);
    // Role, rank points padded to four digits, and nickname: "2/0150/Lola". A row adds 1 when it is no
    // button.
    static std::string GetMemberSortValue(const PGUILD_MEMBER_INFO& info);
    static std::string GetMemberSortValue(const Guild_Data& data);
    // The badge of a rank step's family; none for what is no step.
    static Ref<Sprite> GetGuildRank(int rank);
    // Asks for the member's profile and opens it: the player's own, or another's.
    static void ShowProfile(Handle<Node> node, int64_t usn);
    static void OpenProfile(Ref<USER_PROFILE_INFO> info);
};
