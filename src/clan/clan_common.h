#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/ordered_map.h"
#include "platform/core/ref.h"

class Node;
class Sprite;
struct ClanBattleRankingRewardInfoTable;

// One member row, for lists that need more than the message's record.
struct Guild_Data {
    Guild_Data() = default;
    // `index` is 1-based: the position in the list that it was built for.
    Guild_Data(int position, const PGUILD_MEMBER_INFO& info);
    // A copy, with no place in a list.
    Guild_Data(const Guild_Data& other, std::nullptr_t);

    int64_t m_i64USN = 0;
    std::string m_wszNickName;
    std::string m_wszContributeChips;
    std::string m_nRankPoint;  // decimal text
    uint8_t m_byJob = 0;
    int32_t m_tDonationInitTime = 0;
    int32_t m_tGuildSpecialOfferInitTime = 0;
    int32_t m_nGMFlag = 0;
    int32_t m_nLoginTime = 0;
    CHARACTER_INFO m_CharInfo;
    bool isOpenButton = false;
    bool isbutton = false;
    int32_t index = 0;
};

// A member and what they have done for one clan mission.
struct Guild_Mission_Achivement {
    explicit Guild_Mission_Achivement(Guild_Data member);
    Guild_Mission_Achivement(Guild_Data member, PGUILD_MISSION_CONTRIBUTION contribution);

    void SetAchivement(PGUILD_MISSION_CONTRIBUTION contribution) {
        GuildAchivement = std::move(contribution);
    }

    Guild_Data GuildMember;
    PGUILD_MISSION_CONTRIBUTION GuildAchivement;
};

// Notices first, then the newest.
struct sortBoardList {
    int Compare(const GUILD_BOARD_DATA& a, const GUILD_BOARD_DATA& b) const;
};

// Masters first, then by rank points, then by rank points and contributed chips together.
struct sortMemberdList {
    int Compare(const PGUILD_MEMBER_INFO& a, const PGUILD_MEMBER_INFO& b) const;
};

// The clan on screen, shared by every clan window, and the sums that several of them make.
class ClanCommon {
public:
    static constexpr int MAX_CLAN_MEMBER_NUM = 100;
    static constexpr int MAX_CLAN_MAIN_MESSAGE_NUM = 3;
    static constexpr int MAX_CLAN_BATTLE_RANKING_SHOW_NUM = 5;
    static constexpr int CLAN_CREATION_COST_GEMS = 100;
    static constexpr int MAX_CLAN_BATTLE_PLAY_NUM = 2;
    static constexpr int MAX_CLAN_BOARD_LIST_NUM = 100;
    static constexpr std::string_view PLAYERPREFS_BOARD_STRING = "clanboard";
    static constexpr std::string_view PLAYERPREFS_INVITE_STRING = "claninvite";
    static inline int32_t CLAN_DONATE_GEMS_MULTIPLY = 100000;

    NAMED_MEMBER_ENUM(CLAN_CONDITION_LEVEL_RESTRICT, int32_t, LEVEL_0 = 0, LEVEL_30 = 1, LEVEL_60 = 2,
                      LEVEL_100 = 3, LEVEL_300 = 4, MAX = 5);
    NAMED_MEMBER_ENUM(CLAN_CONDITION_AUTO_BAN_DAYS, int32_t, BANISH_NONE = 0, BANISH_3_DAYS = 1,
                      BANISH_5_DAYS = 2, BANISH_7_DAYS = 3, BANISH_14_DAYS = 4, BANISH_30_DAYS = 5, MAX = 6);
    NAMED_MEMBER_ENUM(eGUILD_JOIN_TYPE, uint8_t, eGUILD_JOIN_TYPE_NONE = 0, eGUILD_JOIN_TYPE_ANYONE = 1,
                      eGUILD_JOIN_TYPE_INVITE_ONLY = 2);
    NAMED_MEMBER_ENUM(eGUILD_INVITE_SELECT_STATE, uint8_t, eGUILD_INVITE_SELECT_STATE_ACCEPT = 0,
                      eGUILD_INVITE_SELECT_STATE_REJECT = 1);
    NAMED_MEMBER_ENUM(eGUILD_CLASS_TYPE, uint8_t, eGUILD_CLASS_D = 0, eGUILD_CLASS_C = 1, eGUILD_CLASS_B = 2,
                      eGUILD_CLASS_A = 3, eGUILD_CLASS_S = 4);
    NAMED_MEMBER_ENUM(eClan_Rank_Type, int32_t, CLASSIC = 0, JADE = 1, CRYSTAL = 2, CHALLENGER = 3,
                      MASTER = 4, VORIN = 5, Max = 6);
    NAMED_MEMBER_ENUM(eClan_Rank_Index, int32_t, CLASSIC_1 = 1, JADE_3 = 2, JADE_2 = 3, JADE_1 = 4,
                      CRYSTAL_3 = 5, CRYSTAL_2 = 6, CRYSTAL_1 = 7, CHALLENGER_3 = 8, CHALLENGER_2 = 9,
                      CHALLENGER_1 = 10, MASTER_3 = 11, MASTER_2 = 12, MASTER_1 = 13, VORIN_1 = 14, Max = 15);
    NAMED_MEMBER_ENUM(eClan_Master_Authority_Type, int32_t, Promote = 0, Delegate = 1, Dismiss = 2,
                      Expel = 3);
    NAMED_MEMBER_ENUM(DONATE_POSSIBLE, int32_t, INFO_IS_NULL = 0, MAX_CLAN_LAVEL = 1, ERROR_NOT_EXIST = 2);

    // What the lobby's clan button points at.
    static constexpr int kButtonNoClan = 0;
    static constexpr int kButtonBonus = 1;
    static constexpr int kButtonMission = 2;
    static constexpr int kButtonDonation = 3;
    static constexpr int kButtonNothing = 10;
    static constexpr int kBottomStep = 1;
    static constexpr int kTopStep = 14;

    // None until the home first loads a clan.
    static inline Ref<PGUILD_INFO> m_MyClanInfo;
    // The player's own entry of m_ConstantClanMemeberInfoList: the same object.
    static inline Ref<PGUILD_MEMBER_INFO> m_MyMemberInfo;
    static inline std::vector<Ref<PGUILD_MEMBER_INFO>> m_ConstantClanMemeberInfoList;
    static inline std::vector<Ref<PGUILD_BONUS_INFO>> m_ClanBonusInfoList;
    static inline std::vector<Ref<GUILD_BOARD_DATA>> m_ClanBoardList;
    static inline std::vector<Ref<GUILD_BOARD_DATA>> m_ClanMainBoardList;
    static inline std::vector<Ref<PGUILD_INVITE_INFO>> m_ClanInviteReqeustList;
    static inline sortBoardList m_sortBoardList;
    static inline sortMemberdList m_sortMemberList;

    static DONATE_POSSIBLE GetDonatePossible();
    // Seconds until the next donation; 0 or less when one may be made now.
    static int GetDelayTime();
    static bool IsFirstDonate();
    static int GetStateClanButton(bool is_lobby);
    // Both are decimal texts, counted in whole thousands.
    static float GetMissionProgressRatio(std::string_view strMax, std::string_view strMin);

    static int GetConditionLevelRestrict(CLAN_CONDITION_LEVEL_RESTRICT index);
    static CLAN_CONDITION_LEVEL_RESTRICT GetConditionLevelRestrictIndex(int level);
    static int GetConditionAutoBanishDay(CLAN_CONDITION_AUTO_BAN_DAYS index);
    static CLAN_CONDITION_AUTO_BAN_DAYS GetConditionAutoBanishDayIndex(int days);

    static std::string GetMemberRoleText(int role);
    static std::string GetChangeRankText(int change, bool bDrawShape = false);
    static Ref<Sprite> GetClanSymbolSprite(int symbol);
    static Ref<Sprite> GetClanRankSprite(int rank, bool isBigSize = false);
    static std::string GetRankText(int rank);
    static int GetSymbolIndexBySpriteName(std::string_view name);
    static std::string GetSymbolSpriteNameByIndex(int index);
    static std::string GetClanRankName(int rank);
    // The four reward rows of a rank step, from the highest place down, with the steps above and below.
    static void SetRankReward(const std::vector<Handle<Node>>& nodes, int rank);

    static float GetClanLevelExpRatio(std::string_view bank, int level);
    static float GetClanLevelExpRatio(std::string_view bank);
    // 0 when the bank is at or above every threshold.
    static int GetClanLevel(std::string_view bank);
    // The battle reward of a class's place; 0 or none when the table has no such row.
    static int GetClanBattleRewardPoint(int classType, int rank);
    static Ref<ClanBattleRankingRewardInfoTable> GetClanBattleRewardData(int classType, int rank);

    static void LoadClanBoardListState();
    static void SaveBoardListState();
    static void UpdateBoardListState(int64_t boardIdx, bool isRead = true);
    static bool GetBoardListState(int64_t boardIdx);
    static void SortBoardList();

    static bool IsNewClanInviteList();
    static void SaveClanInviteList();

    static void ActiveClanBonusToolTip();

private:
    static inline OrderedMap<int64_t, bool> m_dicBoardState;
};
