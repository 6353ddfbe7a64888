#pragma once

#include <cstdint>
#include <string>

#include "avatar/row_picture.h"
#include "clan/clan_common.h"
#include "framework/jobs/job.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Button;
class Scroll;
}  // namespace UI
class Ux2DSprite;
class UxLabel;
class WINDOW_Clan_Symbol;

// The officers' window: the join requests waiting for an answer, and the clan's options (symbol, who may
// join, the lowest level, days away before a member leaves by themselves). It shows itself only once the
// requests have been asked for.
class WINDOW_Clan_Admin final : public WINDOWBase {
public:
    // Set once a request has been accepted while the window was open: closing it reloads the home.
    static inline bool m_isRefreshMemberList = false;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override {}
    void CloseWindow() override;
    void OnEscape() override;
    void SetDepth(int depth) override;

    // Opens the window on the requests, or on the options.
    void SetTab(bool bInviteTab);
    void ToggleTab(bool bReqeustTab);
    void UpdateSelectedSymbol(int nSymbolIndex);
    void UpdateApplyButtonState();

    void OnButtonDown_Close();
    void OnButtonDown_ToggleRequest() { ToggleTab(true); }
    void OnButtonDown_ToggleOption() { ToggleTab(false); }
    void OnButtonDown_ChangeSymbol();
    void OnButtonDown_TypeLeft();
    void OnButtonDown_TypeRight();
    void OnButtonDown_LevelLeft();
    void OnButtonDown_LevelRight();
    void OnButtonDown_BanishLeft();
    void OnButtonDown_BanishRight();
    void OnButtonDown_TypeHelp() { ToggleHelp(m_lblConditionTypeHelp); }
    void OnButtonDown_MinLevelHelp() { ToggleHelp(m_lblConditionLevelHelp); }
    void OnButtonDown_BanishHelp() { ToggleHelp(m_lblConditionBanishDaysHelp); }
    void OnButtonDown_CloseHelp();
    void OnButtonDown_ParticipationOn() { ToggleParticipationButton(true); }
    void OnButtonDown_ParticipationOff() { ToggleParticipationButton(false); }
    void OnButtonDown_Apply();

    void UpdateConditionTypeText(int nType);
    void UpdateConditionLevelText(int nLevelIndex);
    void UpdateConditionBanishDaysText(int nBanishIndex);

    int conditionJoinType() const { return m_nConditionJoinType; }
    int conditionLevelRestrict() const { return m_nConditionLevelRestrict; }
    int autoBanishDays() const { return m_nAutoBanishDays; }
    int symbol() const { return m_nSymbol; }

private:
    Routine coOpenWindow(bool bInviteTab);
    Routine coCloseWindow();
    Routine coSendChangeClanOption();
    void ToggleHelp(Handle<Node> help);
    void ToggleParticipationButton(bool isOn);

    int m_nConditionJoinType = 1;
    int m_nConditionLevelRestrict = 0;
    int m_nAutoBanishDays = 0;
    int m_nSymbol = 0;

    Handle<UI::Button> m_btnApply;
    Handle<Node> m_goRequestOn;
    Handle<Node> m_goOptionOn;
    Handle<Node> m_sprRequestNew;
    Handle<Node> m_goContentReqeust;
    Handle<Node> m_goContentOption;
    Handle<Ux2DSprite> m_sprSymbol;
    Handle<UxLabel> m_lblClanName;
    Handle<UxLabel> m_lblConditionType;
    Handle<UxLabel> m_lblConditionLevel;
    Handle<UxLabel> m_lblConditionBanishDays;
    Handle<Node> m_lblConditionTypeHelp;
    Handle<Node> m_lblConditionLevelHelp;
    Handle<Node> m_lblConditionBanishDaysHelp;
    Handle<Node> m_goParticipationOnGroup;
    Handle<Node> m_goParticipationOffGroup;
    Handle<UI::Scroll> m_scrollRequest;
    Handle<WINDOW_Clan_Symbol> m_windowSymbol;
};

// One join request: the applicant's picture, which opens their profile, the time it has left, and the
// answers.
class Scroll_Request final : public UI::ScrollItem {
public:
    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;
    void OnTeardown() override;

    void OnButtonDown_Profile();
    void OnButtonDown_Accept() { Job::Make(coSendAcceptInvite(true)); }
    void OnButtonDown_Reject() { Job::Make(coSendAcceptInvite(false)); }

private:
    Routine coUpateRemainTime();
    Routine coSendAcceptInvite(bool bAccept);

    Handle<UxLabel> m_lblRemainTime;
    RowPicture m_picture;
    int64_t m_nUsn = 0;
    Ref<Job> m_Job;
};
