#pragma once

#include <array>
#include <string>

#include "net/records/player_records.h"
#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class Ux2DSprite;
class UxLabel;
class UxPanel;
class UxTexture;
class WINDOW_TopBar;
class WINDOW_Clan_BattleResult;
class WINDOW_Clan_BattleRule;
class WINDOW_Clan_BattleReward;

// The clan battle: its round, time left, prize pot and battle cards, right above the top bar, with the
// battle's rules and rewards. No battle data reaches it: it shows its fixed texts.
class WINDOW_Clan_BattleMain final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void OnButtonDown_Rule();
    void OnButtonDown_RewardDetails();

private:
    Handle<UxPanel> m_Panel;
    Handle<UI::Scroll> m_scrollClanBattleList;
    Handle<WINDOW_TopBar> m_windowTopbar;
    Handle<WINDOW_Clan_BattleResult> m_windowBattleResult;
    Handle<WINDOW_Clan_BattleRule> m_windowBattleRule;
    Handle<WINDOW_Clan_BattleReward> m_windowBattleReward;
};

// A battle card: its win condition, highest bet, machine, join button and the five clans ahead.
class Scroll_ClanBattle final : public UI::ScrollItem {
public:
    static constexpr int kRanks = 5;

    bool IsInData(int) override { return false; }
    void Init(int index) override;
    void OnUpdateData() override {}
    void OnButtonDown_BattleJoin() {}
    void OnButtonDown_ShowResult() {}
    static std::string GetClanName(int) { return ""; }

private:
    std::array<Handle<UxLabel>, kRanks> m_lblClanName;
    std::array<Handle<UxLabel>, kRanks> m_lblObtainPoint;
    std::array<Handle<UxLabel>, kRanks> m_lblClanMemberName;
    std::array<Handle<UxLabel>, kRanks> m_lblWinMoney;
};

// The battle's overall ranking: the first three clans with their best players, and the rest below.
class WINDOW_Clan_BattleResult final : public WINDOWBase {
public:
    static constexpr int kTop = 3;
    static constexpr std::array<std::string_view, kTop> arrPortraitName{"Clan_Rank_1", "Clan_Rank_2",
                                                                        "Clan_Rank_3"};

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnButtonDown_Close();

    // Into the portrait of place nRank, from 1.
    void LoadPortraitImage(int nRank, const CHARACTER_INFO& info, int64_t usn);

private:
    std::array<Handle<UxTexture>, kTop> m_textureTopRankPortrait;
    std::array<Handle<UxLabel>, kTop> m_lblTopRankClanName;
    std::array<Handle<UxLabel>, kTop> m_lblTopRankUserName;
    std::array<Handle<UxLabel>, kTop> m_lblTopRankWinMoney;
    std::array<Handle<UxLabel>, kTop> m_lblTopRankWinMoneyTitle;
    std::array<Handle<Node>, kTop> m_goTopRankMine;
    Handle<UI::Scroll> m_scrollResult;
};

// A clan of the overall ranking.
class Scroll_Result final : public UI::ScrollItem {
public:
    bool IsInData(int) override { return false; }
    void Init(int index) override;
    void OnUpdateData() override {}

private:
    Handle<Node> m_goRank;
    Handle<UxLabel> m_lblRank;
    Handle<UxLabel> m_lblClanMember;
    Handle<UxLabel> m_lblWin;
    Handle<Node> m_goMine;
    Handle<UxLabel> m_lblMyRank;
};

// How a clan battle is played.
class WINDOW_Clan_BattleRule final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnEscape() override;
};

// What the places of a battle win: five rows of rank, trophies, chips and gems.
class WINDOW_Clan_BattleReward final : public WINDOWBase {
public:
    static constexpr int kRows = 5;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnEscape() override;

    // False, with nothing written, for a row that is not there.
    bool UpdateRankInfo(int nIndex, int nRank, int nTrophy, const BigInteger& chips, int64_t gems);

private:
    std::array<Handle<UxLabel>, kRows> m_lblRank;
    std::array<Handle<UxLabel>, kRows> m_lblTrophy;
    std::array<Handle<UxLabel>, kRows> m_lblChip;
    std::array<Handle<UxLabel>, kRows> m_lblGem;
    std::array<Handle<Ux2DSprite>, kRows> m_sprGem;
};

// The rounds a clan has fought, a row each.
class WINDOW_Clan_BattleRecordList final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnEscape() override;
};

// One round: the five clans ahead, and how the own clan did.
class Scroll_BattleRecord final : public UI::ScrollItem {
public:
    static constexpr int kLines = 5;

    bool IsInData(int) override { return true; }
    void Init(int index) override;
    void OnUpdateData() override {}
};

// The end of a battle, played once.
class WINDOW_Clan_BattleEnd_Effect final : public WINDOWBase {
public:
    // Opens the window, plays the end and then calls `onComplete`; the window stays open.
    Routine Play_EndBattle(Action<> onComplete);
};
