#pragma once

#include <array>

#include "lobby/ranking/ranking_lists.h"
#include "ui/window_base_gem.h"

struct CLLSGetRankInfoAck;
struct CLLSGetUserRankInfoAck;

namespace UI {
class Scroll;
}

// The best players of the own tier, the world and the friends by chips, and of the world by level, above the
// player's own place. The server's lists come page by page, and are dropped when the window closes.
class WINDOW_Ranking final : public WINDOWBase_Gem {
public:
    static inline RankingTab _tab_type = RankingTab::Tier;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void SetDepth(int depth) override;
    void CheckDailyGem() override;
    void OnFrame() override;

private:
    Handle<Node> Tab(RankingTab tab) const;
    void OnClickTab(RankingTab tab);
    void SelectTab(RankingTab tab);
    void TabMove() { _isTabMove = true; }

    // With `isInit` the tab has just been selected; without, its next page is due.
    void CLLSGetRankingInfoReq(bool isInit);
    void OnCLLSGetUserRankInfoAck(Ref<CLLSGetUserRankInfoAck> reply);
    void OnCLLSGetRankInfoAck(Ref<CLLSGetRankInfoAck> reply);
    void UpdateFriendRankingList();
    void OnUpdateFriendList();

    void MyRankUpdate();
    void ShowFromTop();
    bool IsAtTop() const;
    void OnClickTopButton();
    void OnClickRankerPicture(int index);

    // The start of the page last asked for, by rank type less one.
    static inline std::array<int, 3> _lastUpdateCount{-1, -1, -1};

    Handle<UI::Scroll> _scroll_Ranking;
    int _followRankMoney = 0;  // the player's place among the friends; 0 until they have been ranked
    bool _isTopUpdate = false;
    bool _isTabMove = true;
};
