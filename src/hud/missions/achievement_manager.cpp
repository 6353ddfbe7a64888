/*
 * Keeps the achievement book in two lists built from the table and the server's progress records.
 * wholeAchievementList counts every star it holds, while activeAchievementList holds the line
 * shown for a group. AddCount feeds both, and a claim through GetRewardAchievementPacket puts the
 * group's next star in the claimed one's place. The lists must be built before counting, which
 * hasBook_ guards.
 */
#include "hud/missions/achievement_manager.h"

#include <algorithm>

#include "flow/info/game_info_control.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "hud/missions/quest_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/notice_enums.h"
#include "net/records/account_records.h"
#include "net/records/mission_codes.h"
#include "platform/core/share_each.h"

using MissionInfo = AchievementManager::MissionInfo;
using enum MISSION_STATES;

namespace {

// A missing table yields an empty vector, so the loops that build the lists simply do nothing.
std::vector<Ref<AchievementInfo>> TableRows() {
    const auto table = DB::Table().dic_achieve.value();
    return table ? table->Values() : std::vector<Ref<AchievementInfo>>();
}

// The field is passed as a pointer to member, so one search serves both infoindex and group_index.
// The first match wins, and null means none.
Ref<MissionInfo> FindBy(const AchievementManager::Missions& missions, int MissionInfo::* field, int value) {
    const auto found =
        std::ranges::find_if(missions, [&](const auto& mission) { return *mission.*field == value; });
    return found == missions.end() ? nullptr : *found;
}

// The order of the tests matters: a claimed record is also a completed one, so the reward flag is
// read first. With a target of 10, a count of 10 and neither flag set, the mismatch is logged and
// the mission is still shown as claimable. The caller must have filled achieveCurCnt before this.
MISSION_STATES StateOf(const USER_ACHIEVEMENTS_INFO& record, const MissionInfo& mission) {
    if (record.m_byRewarded == 1) return COMPLETE;
    if (record.m_byCompleted == 1) return ENABLE_REWARD;
    if (mission.achieveCurCnt < mission.targetCnt) return PROCESSING;
    Debug::LogFormat("Mission {0} has reached its target, but the server has not completed it",
                     mission.infoindex);
    return ENABLE_REWARD;
}

// A claimed star that gives way to the group's next.
bool IsPassed(const MissionInfo& mission) {
    return mission.missionState == COMPLETE && !mission.isGroupComplete();
}

// Tells the mutators below to stop, so that a claimed mission never changes its count or state
// again.
bool WarnIfComplete(const MissionInfo& mission) {
    if (mission.missionState != COMPLETE) return false;
    Debug::LogWarningFormat("{0} is already Completed", mission.title);
    return true;
}

void Announce(const MissionInfo& mission) {
    // The offset by infoindex gives each mission its own key. The key is queued once at most, and
    // it stays queued when no top bar is there to show it.
    const int key = static_cast<int>(TOPMENUKEY::ACHIEVE) + mission.infoindex;
    if (!DB::Game().topbarPopMessage.Contains(key)) DB::Game().topbarPopMessage.Add(key);
    if (const auto bar = WINDOW_TopBar::Find()) bar->ShowAchievementsReward(key);
}

}  // namespace

void MissionInfo::AddAchieveCount(const BigInteger& addCount, bool bKeepValue, bool bactive) {
    if (WarnIfComplete(*this)) return;
    // With bKeepValue the number is a new total, otherwise an increment: at 3 of 5, a 2 gives 2
    // with it and 5 without it.
    achieveCurCnt = bKeepValue ? addCount : achieveCurCnt + addCount;
    // A mission that is already claimable leaves here, so it is announced once although its count
    // may go on past the target. A lower total later does not take the claimable state back.
    if (achieveCurCnt < targetCnt || missionState == ENABLE_REWARD) return;
    missionState = ENABLE_REWARD;
    if (bactive) Announce(*this);
}

void MissionInfo::SetCompleteMission(MISSION_STATES state) {
    if (WarnIfComplete(*this)) return;
    achieveCurCnt = targetCnt;
    missionState = state;
}

// Claiming alone is not enough: the star must also be the one marked BE_COMPLETE, which closes its
// group.
bool MissionInfo::isGroupComplete() const {
    return missionState == COMPLETE && completeStar == COMPLETE_STATES::BE_COMPLETE;
}

Ref<MissionInfo> AchievementManager::MakeMissionInfo(const Ref<AchievementInfo>& row) {
    const auto mission =
        New<MissionInfo>(MissionInfo{.infoindex = row->index,
                                     .group_index = row->group_index,
                                     .missionType_1 = row->missiontype_1,
                                     .missionType_2 = row->missiontype_2,
                                     .missionType_3 = row->missiontype_3,
                                     .missionType_4 = row->missiontype_4,
                                     .targetCnt = row->targets,
                                     .completeStar = COMPLETE_STATES{row->completetype},
                                     .title = Utils::GetAchievementTableText(row, true),
                                     .explaintxt = Utils::GetAchievementTableText(row, false),
                                     .rewardChips = row->reward_Chips,
                                     .rewardGems = row->reward_Gems});
    if (const auto record = GetProgressedMission(row->index)) {
        // The server sends the count as text, and text that is no number counts as 0. This must
        // come before StateOf, which compares the count with the target. Without a record both
        // fields keep their defaults.
        mission->achieveCurCnt = BigInteger::TryParse(record->m_iCurrentValue).value_or(0);
        mission->missionState = StateOf(*record, *mission);
    }
    return mission;
}

// The order is fixed: the records are stored first because Init reads them, and Init runs before
// AddCount because counting needs the book. Level and tier are passed as totals, so level 12 sets
// the count to 12 rather than adding 12.
void AchievementManager::Seed(const std::vector<USER_ACHIEVEMENTS_INFO>& progress) {
    DB::Account().progressedAchievementList.set_list(ShareEach(progress));
    Init();
    AddCount(MISSION_TYPE_1::LEVEL, 0, 0, 0, DB::Account().level.value(), true);
    AddCount(MISSION_TYPE_1::VIP_GRADE, 0, 0, 0, DB::Account().tierlevel.value(), true);
    GameInfoControl::UpdateFriendAchievement();
}

void AchievementManager::Init() {
    wholeAchievementList.clear();
    activeAchievementList.clear();
    hasBook_ = true;

    // Relies on a group's rows being adjacent and in star order. If a group has its first star
    // claimed and two open, the first is passed over, the second becomes the line and sets
    // lastGroup, and the third is skipped. Starting at 0 also keeps leading rows of group 0 out of
    // the lines.
    int lastGroup = 0;
    for (const auto& row : TableRows()) {
        if (row->use_onoff == 0) continue;
        const auto mission = MakeMissionInfo(row);
        // A separate copy, because AddCount raises the entry in each list. One shared object would
        // be raised twice, so adding 1 would count 2.
        wholeAchievementList.push_back(New<MissionInfo>(*mission));
        if (row->group_index == lastGroup || IsPassed(*mission)) continue;
        mission->bRewardAni = mission->isGroupComplete();
        activeAchievementList.push_back(mission);
        lastGroup = row->group_index;
    }
    SortCompleteList();
}

void AchievementManager::SetWholeMissionInfo() {
    wholeAchievementList.clear();
    hasBook_ = true;
    for (const auto& row : TableRows()) wholeAchievementList.push_back(MakeMissionInfo(row));
}

void AchievementManager::SetActiveMissionInfo() {
    activeAchievementList.clear();
    for (const auto& row : TableRows()) {
        const auto mission = MakeMissionInfo(row);
        mission->bRewardAni = mission->isGroupComplete();
        // A claimed star gives way to a higher one, while an open star holds its line against
        // higher ones. With stars in rising order, the first claimed and the second open, the
        // second replaces the first and the third changes nothing.
        const auto line = GetIncludeMission(mission->group_index);
        if (!line) {
            activeAchievementList.push_back(mission);
        } else if (IsPassed(*line) ? mission->completeStar > line->completeStar
                                   : mission->completeStar < line->completeStar) {
            std::ranges::replace(activeAchievementList, line, mission);
        }
    }
    Debug::LogFormat("activeAchievementList : {0}", activeAchievementList.size());
    SortCompleteList();
}

// Moves finished groups to the end. The partition is stable, so the lines keep their order within
// both halves.
void AchievementManager::SortCompleteList() {
    std::ranges::stable_partition(activeAchievementList,
                                  [](const auto& line) { return !line->isGroupComplete(); });
}

void AchievementManager::CountDrink(int64_t senderUsn, int64_t receiverUsn) {
    using enum MISSION_DRINK_FOURTH_TYPE;
    const int64_t me = DB::Account().usn.value();
    // The two tests are independent: a player who sends a drink to themselves counts as sender and
    // as receiver, and drinks between other players count for nothing.
    if (senderUsn == me) AddCount(MISSION_TYPE_1::DRINK, 0, 0, MISSION_DRINK_FOURTH_TYPE_SEND, 1, false);
    if (receiverUsn == me) AddCount(MISSION_TYPE_1::DRINK, 0, 0, MISSION_DRINK_FOURTH_TYPE_RECV, 1, false);
}

void AchievementManager::AddCount(Type target_1, Type target_2, Type target_3, Type target_4,
                                  const BigInteger& count, bool bKeepValue) {
    const bool isEmoticon = MISSION_TYPE_1{target_1.value} == MISSION_TYPE_1::EMOTICON &&
                            target_2.value == 0 && target_3.value == 0 && target_4.value == 0;
    // Done before the test for the book, so the emoticon quest advances even while no achievements
    // are loaded.
    if (isEmoticon) QuestManager::instance()->AddQuestCount(QuestManager::QUESTSORT::EMOTICON, 1);
    if (!hasBook_) return Debug::Log("Your Mission isn't Include");

    for (const auto& mission : FindMission(target_1, target_2, target_3, target_4)) {
        // The whole list counts silently and only the shown line may announce, so one event does
        // not pop up twice. Later stars of the group are counted here too, and GetNextMission
        // picks that count up.
        mission->AddAchieveCount(count, bKeepValue, false);
        if (const auto line = FindBy(activeAchievementList, &MissionInfo::infoindex, mission->infoindex))
            line->AddAchieveCount(count, bKeepValue, true);
    }
}

AchievementManager::Missions AchievementManager::FindMission(Type target_1, Type target_2, Type target_3,
                                                             Type target_4) const {
    // A 0 in the mission accepts whatever is given, but a given 0 matches only a mission's 0. A
    // drink mission whose fourth type is SEND takes sent drinks alone, while one with 0 there
    // takes sent and received ones.
    const auto takes = [](int own, Type given) { return own == 0 || own == given.value; };
    Missions found;
    for (const auto& mission : wholeAchievementList) {
        if (mission->missionType_1 == target_1.value && takes(mission->missionType_2, target_2) &&
            takes(mission->missionType_3, target_3) && takes(mission->missionType_4, target_4))
            found.push_back(mission);
    }
    return found;
}

Ref<MissionInfo> AchievementManager::GetRewardAchievementPacket(const Ref<MissionInfo>& mission) {
    SubjectList<Ref<USER_ACHIEVEMENTS_INFO>>& progress = DB::Account().progressedAchievementList;
    // Writes the claim into the local progress list, so that CheckCompletedMissionIndex knows of
    // it without a new list from the server.
    const auto record = New<USER_ACHIEVEMENTS_INFO>();
    record->m_nAchievementsIdx = mission->infoindex;
    record->m_iCurrentValue = mission->targetCnt.ToString();
    record->m_byCompleted = record->m_byRewarded = 1;
    progress.Insert(progress.count(), record, false);

    const auto line = std::ranges::find(activeAchievementList, mission);
    if (line == activeAchievementList.end()) {
        Debug::LogErrorFormat("Mission {0} was claimed, but is no line of the book", mission->infoindex);
        return GetNextMission(mission);
    }
    // Must come before GetNextMission, which asks isGroupComplete. If the closing star were not
    // yet marked as claimed, the following row, which may belong to another group, would take its
    // place.
    mission->SetCompleteMission(COMPLETE);
    // The next star takes the same position in the list, and the caller gets it back to show. A
    // group that has just been finished keeps its closing star there.
    return *line = GetNextMission(mission);
}

Ref<MissionInfo> AchievementManager::GetNextMission(const Ref<MissionInfo>& mission) const {
    // The next star is looked up as infoindex + 1, so a group's stars need consecutive indexes in
    // the table. When there is no such row, or it has group 0, the mission itself is returned
    // instead of null.
    const auto row = DB::Table().dic_achieve.Find(mission->infoindex + 1);
    if (mission->isGroupComplete() || !row || row->group_index == 0) return mission;

    const auto next = MakeMissionInfo(row);
    // Local counting may be ahead of the server's record, so the count is carried over as a total.
    // With 12 counted against a target of 10, the new star appears claimable at once, without an
    // announcement.
    if (const auto counted = FindBy(wholeAchievementList, &MissionInfo::infoindex, next->infoindex))
        next->AddAchieveCount(counted->achieveCurCnt, true, false);
    return next;
}

// Looks at the shown lines only, so a star that is full but still waits behind an unclaimed one
// does not count.
bool AchievementManager::IsThereRewardOne() const {
    return std::ranges::any_of(activeAchievementList,
                               [](const auto& line) { return line->missionState == ENABLE_REWARD; });
}

Ref<MissionInfo> AchievementManager::GetIncludeMission(int group) const {
    return FindBy(activeAchievementList, &MissionInfo::group_index, group);
}

Ref<USER_ACHIEVEMENTS_INFO> AchievementManager::GetProgressedMission(int index) {
    for (const auto& record : DB::Account().progressedAchievementList.items()) {
        if (record->m_nAchievementsIdx == index) return record;
    }
    return nullptr;
}

// One record with both flags is enough, so a claim appended by GetRewardAchievementPacket is found
// even behind an older record of the same mission.
bool AchievementManager::CheckCompletedMissionIndex(int index) {
    return std::ranges::any_of(DB::Account().progressedAchievementList.items(), [&](const auto& record) {
        return record->m_nAchievementsIdx == index && record->m_byCompleted == 1 && record->m_byRewarded == 1;
    });
}
