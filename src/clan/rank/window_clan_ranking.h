#pragma once

#include <array>
#include <vector>

#include "net/web/guild_web.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;
class WINDOW_Clan_RankInfo;

// Where the own clan stands in its ranking group, from the web lobby, a page at a time as the list is
// scrolled to its end; with the time left in the season and the rewards of the clan's rank step. A clan of
// the list opens in the clan information window.
class WINDOW_Clan_Ranking final : public WINDOWBase {
public:
    static constexpr int kProcessingSeconds = 3600;
    // How long a page that has not come holds back the next one.
    static constexpr double kPageWaitSeconds = 30;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void GetRankList();
    void GetRankInfo();
    void OnEndScroll();
    void OnClickRank(int guildindex);
    void OnClickRankInfo();
    void OnClickRankRewardTip();
    void OnClickTopButton();
    void OnReciveGuildInfo();

private:
    void OnFirstPage(int opening, std::vector<GuildRankAck> rows);
    void OnNextPage(int opening, std::vector<GuildRankAck> rows);
    void OnRankInfo(int opening, GuildRankInfoAck info);
    bool IsPageLoading() const;
    Routine ActiveRankRewardTip(float delaytime);

    Handle<WINDOW_Clan_RankInfo> _window_rankinfo;
    Handle<UI::Scroll> Ranking_Scroll;
    Handle<Ux2DSprite> MyRankIcon;
    Handle<UxLabel> MyRankName;
    Handle<UxLabel> SeasonEndTimer;
    Handle<Node> RankRewardTip;
    std::array<Handle<Node>, 4> RankRewards;
    std::array<Handle<Node>, 4> BubbleRankRewards;
    Handle<Node> TopButton;
    Handle<Node> ProcessingObject;

    // Replies that were asked for before the last opening, or while the window is closed, are dropped.
    int m_opening = 0;
    double m_pageAskedAt = -1;
};

// A clan of the ranking group: its place and how it moved, badge, symbol, name, members and points. A tap
// opens it.
class Scroll_GuildRanking final : public UI::ScrollItem {
public:
    static Action<int> OnClickRank;

    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;
    void OnButtonDown_Rank();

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
    Handle<Ux2DSprite> BG;
    GuildRankAck RankData;
};
