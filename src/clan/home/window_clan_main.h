#pragma once

#include <cstdint>
#include <string>

#include "net/lobby/fwd.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
class Button;
}  // namespace UI
class Ux2DSprite;
class UxLabel;
class WINDOW_TopBar;
class WINDOW_Clan_Ranking;

// The clan home: the player's own clan, or another one read-only, with the way to every other clan window.
// It loads the clan while still hidden and shows itself only once everything it needs has come; a load
// that fails closes it unseen.
class WINDOW_Clan_Main final : public WINDOWBase {
public:
    static constexpr float kWaitSeconds = 30;

    // Makes the window once, with the windows it leads to.
    static Handle<WINDOW_Clan_Main> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    // 0 for the own clan; set before opening to look at another.
    int ShowAnotherClanIndex() const { return m_nAnotherClanIndex; }
    void set_ShowAnotherClanIndex(int index) { m_nAnotherClanIndex = index; }
    int NewChattingCount() const { return m_nNewChattingCnt; }
    void set_NewChattingCount(int count);

    void UpdateClanInfo();
    bool UpdateAdminButtonState();
    void ApplyClanButton();

    // Flies a donation into the bank, takes it from the player, then fills the bank with it.
    void ExcuteDonate(Handle<Node> start, int64_t money, int64_t gems, std::string donation);
    Routine coAddClanExp(std::string amount);
    Routine coRefreshClanInfomation();
    Routine coSendClanBonusPacket();

    void OnButtonDown_Close();
    void OnButtonDown_BattleRecord();
    void OnButtonDown_Member();
    void OnButtonDown_Ranking();
    void OnButtonDown_Admin();
    void OnButtonDown_ClanBoardViewAll();
    void OnButtonDown_BankPointHelp();
    void OnButtonDown_CloseBankPointHelp();
    void OnButtonDown_RankingPointHelp();
    void OnButtonDown_CloseRankPointHelp();
    void OnButtonDown_Chat();
    void OnButtonDown_ClanBonus();
    void OnEvent_GetNewChatMsgCount(int count);

    // The board is kept up to date while the home exists, open or not.
    void OnCLLSGuildBoardWriteNt(Ref<CLLSGuildBoardWriteNt> nt);
    void OnCLLSGuildBoardModifyNt(Ref<CLLSGuildBoardModifyNt> nt);
    void OnCLLSGuildBoardDeleteNt(Ref<CLLSGuildBoardDeleteNt> nt);

private:
    Routine coOpenWindow();
    bool IsLeft(int opening) const;
    void RefreshBoardPreview();
    void AfterBoardChange();
    void FillBankHelp();
    bool IsOwnClan() const { return m_nAnotherClanIndex == 0; }

    int m_nAnotherClanIndex = 0;
    int m_nNewChattingCnt = 0;
    int m_nOpenings = 0;
    Handle<WINDOW_TopBar> m_windowTopbar;
    Handle<WINDOW_Clan_Ranking> m_windowRanking;

    Handle<UxLabel> m_lblName;
    Handle<UxLabel> m_lblLevel;
    Handle<Ux2DSprite> m_sprGraph;
    Handle<Ux2DSprite> m_sprClass;
    Handle<Ux2DSprite> m_sprSymbol;
    float m_symbolShare = 1;  // the symbol's width over the badge's, as the badge's blueprint draws them
    Handle<UxLabel> m_lblMembers;
    Handle<UxLabel> m_lblRanking;
    Handle<UxLabel> m_lblBank;
    Handle<UxLabel> m_lblRankPoint;
    Handle<UI::Button> m_btnMember;
    Handle<UI::Button> m_btnRanking;
    Handle<UI::Button> m_btnAdmin;
    Handle<UI::Button> m_btnViewAll;
    Handle<UI::Button> m_btnChat;
    Handle<UI::Button> m_btnBonus;
    Handle<Node> m_objAdminNew;
    Handle<Node> m_objBankHelp;
    Handle<Node> m_objRankHelp;
    Handle<Node> m_objChatBadge;
    Handle<UI::Scroll> m_scrollBoard;
};

// A post at the head of the board, on the home.
class Scroll_Board_Main final : public UI::ScrollItem {
public:
    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;
    void OnButtonDown_Read();

private:
    Handle<Node> m_objList;
    Handle<Node> m_objNotice;
};
