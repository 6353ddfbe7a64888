#pragma once

#include <cstdint>
#include <string>

#include "avatar/row_picture.h"
#include "platform/core/routine.h"
#include "ui/lists/scroll_item.h"
#include "ui/window_base.h"

namespace UI {
class Button;
class Scroll;
}  // namespace UI
class IcoTierInfo;
class UxLabel;
class WINDOW_Clan_MemberInfo;

// The member panel beside the clan home: every member of the clan shown, the way out of the clan, and for
// the officers the way to manage a member. Replies to what the officers send arrive at the lobby's handlers,
// which call the entry points below.
class WINDOW_Clan_MemberList final : public WINDOWBase {
public:
    // Shared by the rows and by the entry points.
    static inline Handle<WINDOW_Clan_MemberInfo> m_windowMemberInfo;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void SetDepth(int depth) override;

    void OnButtonDown_Close() {}
    void OnButtonDown_Leave();
    Routine coSendRecieveLeavePacket();

    void RefreshMemberList();
    void ExpelMember(int64_t nUsn);
    void DismissMember(int64_t nUsn);
    void PromoteMember(int64_t nUsn);
    void DelegateMember(int64_t nUsn);
    // The outcome of an expulsion (job 3) or of a role change.
    void RecieveUpdateJobPacket(int64_t nUsn, int nJob);

private:
    void SetRole(int64_t nUsn, uint8_t job);
    void ShowMemberCount();
    Routine coAfterDelegation(int64_t nUsn);

    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblMemberCount;
    Handle<UI::Button> m_btnClose;
    Handle<UI::Button> m_btnLeave;
    Handle<UI::Scroll> m_scrollMemberList;
};

// One member: place, picture, tier, name, role, bank and ranking points.
class Scroll_Member final : public UI::ScrollItem {
public:
    bool IsInData(int index) override;
    void Init(int index) override;
    void OnUpdateData() override;

    void OnButtonDown_Portrait();
    void OnButtonDown_Administration();

private:
    Handle<UxLabel> m_lblOrder;
    Handle<UxLabel> m_lblName;
    Handle<UxLabel> m_lblRole;
    Handle<UxLabel> m_lblBank;
    Handle<UxLabel> m_lblRank;
    Handle<Node> m_objTier;
    Handle<Node> m_objMine;
    Handle<Node> m_objAdmin;
    Handle<IcoTierInfo> m_tier;
    RowPicture m_picture;
    int64_t m_nUsn = 0;
};
