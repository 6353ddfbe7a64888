#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "model/tables/clan_records.h"
#include "net/records/clan_records.h"
#include "platform/core/action.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/scene/component.h"

class UxLabel;

// One clan mission: the game it asks for, its text, its stars, the time left or its completion mark, the
// way to its game and, in the list, to its details. The star grade last shown is kept on the device under
// the row's place, so that a star newly earned comes in with its animation, once.
class ClanMissionItem final : public Component {
public:
    NAMED_MEMBER_ENUM(GAMETYPE, int32_t, BLACKJACK = 2, SLOT = 3, BACCARAT = 4);

    static constexpr int kStars = 3;

    // Below 15 percent none, then 0 from 15, 1 from 45 and 2 at 100: the stars up to the grade are earned.
    static int GradeOf(float ratio);
    static std::string StoreKey(int index);

    void Init(bool isbutton);
    void SetGuildMission(int index, Ref<PGUILD_MISSION_INFO> missioninfo,
                         Action<int, std::string, Ref<PGUILD_MISSION_INFO>> callback);
    void GetAchievement();
    void OnClickInfo();
    void OnClickGameIcon();
    void SlotIcon();
    void BlackJackIcon();
    void BaccaratIcon();
    // Shows the star: at once, or played in, which takes the seconds it returns.
    float OnStarEffect(bool isopen, int index);

    int Index = 0;
    Ref<PGUILD_MISSION_INFO> MissionInfo;
    Ref<ClanMissionTable> MissionTableInfo;
    std::string PrevAchievement;
    bool isbutton = false;
    Action<int, std::string, Ref<PGUILD_MISSION_INFO>> OnClickInfo_Callback;

private:
    Routine StartEffect(int startindex, int index);
    Routine StartTimer();
    void ShowText();

    std::map<int, void (ClanMissionItem::*)()> SetIconEvents;
    Handle<Node> mission_img;
    Handle<Node> mission_img2;
    Handle<UxLabel> mission_label;
    Handle<Node> Timer_Object;
    Handle<UxLabel> mission_end_timer;
    Handle<Node> Complete_Object;
    std::array<Handle<Node>, kStars> mission_result;
};
