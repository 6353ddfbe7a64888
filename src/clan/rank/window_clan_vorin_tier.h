#pragma once

#include <array>
#include <vector>

#include "net/web/guild_web.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;

// The clans of the top rank step, from the web lobby, with the time left in the season and the step's
// rewards. During the last hour of a season the list gives way to a notice that it is being worked out.
class WINDOW_Clan_VorinTier final : public WINDOWBase {
public:
    static constexpr int kTopStep = 14;
    static constexpr int kProcessingSeconds = 3600;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void GetRankList();
    void GetRankInfo();
    void OnReciveGuildInfo();

private:
    void OnRankList(std::vector<GuildRankAck> rows);
    void OnRankInfo(GuildRankInfoAck info);

    Handle<UI::Scroll> Ranking_Scroll;
    Handle<Ux2DSprite> RankIcon;
    Handle<UxLabel> RankName;
    Handle<UxLabel> SeasonEndTimer;
    std::array<Handle<Node>, 4> RankRewards;
    Handle<Node> ProcessingObject;
};

// A clan of the top step: its place and how it moved, badge, symbol, name, members and points.
class Scroll_ClanVorinRanking final : public UI::ScrollItem {
public:
    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;

private:
    Handle<UxLabel> guild_ranking;
    Handle<Ux2DSprite> guild_rank_bg;
    Handle<Ux2DSprite> guild_rank;
    Handle<Ux2DSprite> guild_Symbol;
    Handle<UxLabel> guild_name;
    Handle<UxLabel> guild_member_count;
    Handle<UxLabel> guild_rank_point;
    Handle<Node> rank_up;
    Handle<UxLabel> rank_up_label;
    Handle<Node> rank_down;
    Handle<UxLabel> rank_down_label;
    Handle<Node> rank_equal;
};

// What the five league classes mean. Only its texts are shown.
class WINDOW_Clan_ClassInfo final : public WINDOWBase {
public:
    static constexpr int kClasses = 5;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnButtonDown_Close();

private:
    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblDesc;
    std::array<Handle<Node>, kClasses> m_goMyRank;
    std::array<Handle<UxLabel>, kClasses> m_lblTrophyPoint;
};
