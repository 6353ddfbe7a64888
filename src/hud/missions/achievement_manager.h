#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "framework/singleton.h"
#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"

struct AchievementInfo;
struct USER_ACHIEVEMENTS_INFO;

// What a mission is about. Its other three types are in net/records/mission_codes.h.
NAMED_ENUM(MISSION_TYPE_1, int32_t, SLOT = 1, FRIENDS, DRINK, EMOTICON, ITEM, LEVEL, CHIP, BLACKJACK,
           BACCARAT, HOLEDEM, VIP_GRADE);
NAMED_ENUM(MISSION_STATES, int32_t, PROCESSING, ENABLE_REWARD, COMPLETE);
NAMED_ENUM(COMPLETE_STATES, int32_t, BE_ONE_STAR = 1, BE_TWO_STARS, BE_COMPLETE);

// The mission book. The lobby server owns the progress; this counts along, so that notices and claim buttons
// react at once. A line of the book is a group of three missions, a star each.
//
//     AchievementManager::instance()->AddCount(MISSION_TYPE_1::LEVEL, 0, 0, 0, level, true);
class AchievementManager : public ComponentSingleton<AchievementManager> {
public:
    // One of a mission's four types, as a number or by its name in any of their enumerations.
    struct Type {
        Type(int value) : value(value) {}
        template <class Code>
            requires std::is_enum_v<Code>
        Type(Code code) : value(static_cast<int>(code)) {}

        int value;
    };

    struct MissionInfo {
        // With `bactive`, reaching the target queues a notice on the top bar.
        void AddAchieveCount(const BigInteger& addCount, bool bKeepValue, bool bactive);
        void SetCompleteMission(MISSION_STATES state);
        COMPLETE_STATES GetCompleteType() const { return completeStar; }
        // The group's third star has been claimed.
        bool isGroupComplete() const;

        MISSION_STATES missionState = MISSION_STATES::PROCESSING;
        int infoindex = 0;
        int group_index = 0;
        int missionType_1 = 0;
        int missionType_2 = 0;
        int missionType_3 = 0;
        int missionType_4 = 0;
        BigInteger targetCnt;
        BigInteger achieveCurCnt;
        COMPLETE_STATES completeStar{};
        std::string title;
        std::string explaintxt;  // "{0}" takes the target
        BigInteger rewardChips;
        BigInteger rewardGems;
        bool bRewardAni = false;  // the stamp of a complete group has been played
    };
    using Missions = std::vector<Ref<MissionInfo>>;

    // Starts again from the server's list, and counts the level, the tier and the friends.
    void Seed(const std::vector<USER_ACHIEVEMENTS_INFO>& progress);
    // Builds both lists from the table and the account's progress.
    void Init();

    // `bKeepValue` sets the count, for what is a state rather than an event. A mission's type 0 matches any.
    void AddCount(Type target_1, Type target_2, Type target_3, Type target_4, const BigInteger& count,
                  bool bKeepValue);

    // A drink served in a room counts for the drink missions of the player, as its giver or its receiver.
    void CountDrink(int64_t senderUsn, int64_t receiverUsn);

    // Records a claim that the server has granted. Gives the line that takes the mission's place.
    Ref<MissionInfo> GetRewardAchievementPacket(const Ref<MissionInfo>& mission);

    bool IsThereRewardOne() const;
    // Complete groups go to the end.
    void SortCompleteList();

    Ref<MissionInfo> GetNextMission(const Ref<MissionInfo>& mission) const;
    Ref<MissionInfo> GetIncludeMission(int group) const;
    Missions FindMission(Type target_1, Type target_2, Type target_3, Type target_4) const;
    static Ref<USER_ACHIEVEMENTS_INFO> GetProgressedMission(int index);
    static bool CheckCompletedMissionIndex(int index);

    // Each rebuilds one list from every row, also those not in use, in whatever order they stand.
    void SetWholeMissionInfo();
    void SetActiveMissionInfo();

    // Every mission in use, and the book's lines. The same mission is a separate entry in each.
    Missions wholeAchievementList;
    Missions activeAchievementList;
    // Spares the lobby the request for the list. It stays clear: only the server counts the slot missions.
    bool bInitialize = false;

private:
    static Ref<MissionInfo> MakeMissionInfo(const Ref<AchievementInfo>& row);

    bool hasBook_ = false;
};
