/*
 * Lays out the mission window and the row of its leaders list. The window keeps handles to its
 * widgets, found when it is set up, and the one mission whose details are open; the row keeps its
 * widgets and the member it last showed. Replies and clicks arrive at the public methods, while
 * the two routines that run over time stay private.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "net/records/clan_records.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class ClanMissionItem;
class Ux2DSprite;
class UxLabel;
class UxScrollView;
class UxTexture;
struct ClanMissionTable;

// The clan's missions, with the time until they change; and one mission's prizes, with the way there, and its
// leaders among the members.
class WINDOW_Clan_Mission final : public WINDOWBase {
public:
    // The values index InfoTab, so they have to run from 0 and stay below its size.
    NAMED_MEMBER_ENUM(INFO_TAB, int32_t, Prizes = 0, Leaders = 1);

    // A tab: its chosen and unchosen looks, the latter its button, and the page it shows.
    struct Tab_Object {
        void Bind(Handle<Node> tab, Handle<Node> panel);
        void OnActive(bool isactive);

        Handle<Node> On;
        Handle<Node> Off;
        Handle<Node> Panel;
        Handle<UxLabel> TabName;
    };

    static constexpr int kLeaderRows = 7;
    // Share of the whole graph filled in a second.
    static constexpr float kGraphSpeed = 0.5f;
    // Fixed height of the arrow; only its horizontal place follows the progress.
    static constexpr float kArrowY = -19;

    // Makes the window once and opens it.
    static void Show();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnTeardown() override;

    void Mission_Init();
    void MissionInfo_Init();
    void Localize();
    void OpenWindow_Mission();
    void OnCLLSGuildMissionInfoAck();
    void OnClickMissionInfo(int index, std::string prevAchievement, Ref<PGUILD_MISSION_INFO> missioninfo);
    void OpenWindow_Mission_Info(int index, std::string prevAchievement,
                                 Ref<PGUILD_MISSION_INFO> missioninfo);
    void SetPrizes();
    void OpenStar(bool isopen, int index);
    void SetLeaders();
    void OnCLLSGuildMissionContributionInfoAck();
    void OnClickTab(INFO_TAB tab);

    // A reference to the window's own rows, empty until Init has run.
    const std::vector<Handle<ClanMissionItem>>& rows() const { return MissionItems; }

private:
    Routine PrizesGraph(Ref<ClanMissionTable> obj);
    Routine StartUpdateMission();
    void ForgetCallbacks();
    bool IsInfoShown() const;

    Handle<Node> Mission_Object;
    Handle<Node> Mission_Info_Object;
    std::vector<Handle<ClanMissionItem>> MissionItems;
    Handle<UxLabel> Mission_UpdateTimer;
    // Shows the chosen mission in the info panel and repeats the stars opened on the graph.
    Handle<ClanMissionItem> slot;
    std::array<Tab_Object, 2> InfoTab;
    Handle<UxScrollView> scroll;
    Handle<Ux2DSprite> Prizes_Progress;
    Handle<UxLabel> Prizes_Progress_Label;
    // Index 0 is the star at 15 percent, 1 at 45 and 2 at 100.
    std::array<Handle<Node>, 3> Star_Progress;
    Handle<UI::Scroll> Mission_Leaders_Scroll;
    int Index = 0;
    // Earlier progress as id/star/value; the graph ignores it when the id is not that of
    // Info_MissionData.
    std::string prevAchievement;
    // Set by OpenWindow_Mission_Info; SetPrizes, SetLeaders and PrizesGraph count on it being
    // there.
    Ref<PGUILD_MISSION_INFO> Info_MissionData;
};

// A member among the leaders of a mission, with their contribution.
class Scroll_Clan_Mission_Leader final : public UI::ScrollItem {
public:
    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;
    void OnClickProfile();

private:
    Handle<Node> BG;
    Handle<UxLabel> Index;
    Handle<Ux2DSprite> Medal;
    Handle<UxTexture> Thumbnail;
    Handle<Node> Thumbnail_Blank;
    Handle<UxLabel> Guildname;
    Handle<UxLabel> Chips;
    // Taken from the entry in OnUpdateData; 0 until the first one.
    int64_t m_usn = 0;
};
