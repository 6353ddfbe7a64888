/*
 * Declares the window in which an officer expels, dismisses, delegates to or promotes one clan
 * member. The member list sets the four callbacks when it opens, and a row hands over its member
 * through SetSelectMemberData just before opening this window. When a role reply comes in, the
 * list asks TakePending whether it was awaited here, then reads GetAuthorityType to choose the
 * message and the change to apply.
 */
#pragma once

#include <cstdint>

#include "avatar/row_picture.h"
#include "clan/clan_common.h"
#include "net/wire/packet_base.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"
#include "ui/window_base.h"

namespace UI {
class Button;
}
class IcoTierInfo;
class UxGrid;
class UxLabel;

// One member, as an officer sees them: balance and tier, and what the officer may do with them.
class WINDOW_Clan_MemberInfo final : public WINDOWBase {
public:
    static constexpr float kReplyWaitSeconds = 30;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void OnButtonDown_Close();
    void OnButtonDown_Expel();
    void OnButtonDown_Dismiss();
    void OnButtonDown_Delegate();
    void OnButtonDown_Promote();
    void SendExpelPacket();
    void SendDismissPacket();
    void SendDelegatePacket();
    void SendPromotePacket();

    void UpdateButtonGroupState(int nMyRole, int nTargetRole);
    // Call this before the window is opened. The record is shared with the member list, so a role
    // the list changes later is seen through this reference too.
    void SetSelectMemberData(Ref<PGUILD_MEMBER_INFO> constantData) {
        m_ConstantMemberData = std::move(constantData);
    }
    // The list goes by this value, not by the job in the reply, when the reply was awaited.
    ClanCommon::eClan_Master_Authority_Type GetAuthorityType() const { return m_nAuthorityType; }

    // Whether this is the reply to what this client asked about that member; it is then no longer awaited.
    bool TakePending(int64_t usn);
    // A refusal ends the wait too.
    void ClearPending() { m_nPendingUsn = 0; }

    Action<int64_t> RegisterCallBack_Expel;
    Action<int64_t> RegisterCallBack_Dismiss;
    Action<int64_t> RegisterCallBack_Delegate;
    Action<int64_t> RegisterCallBack_Promote;

private:
    Routine coOpenWindow();
    void Send(ClanCommon::eClan_Master_Authority_Type action, Ref<QZPacketBase> request);
    Routine coWaitForReply(int request);
    void Confirm(const std::string& question, void (WINDOW_Clan_MemberInfo::*send)());

    Ref<PGUILD_MEMBER_INFO> m_ConstantMemberData;
    ClanCommon::eClan_Master_Authority_Type m_nAuthorityType =
        ClanCommon::eClan_Master_Authority_Type::Promote;
    // Zero means that no reply is awaited, which is the state ClearPending restores.
    int64_t m_nPendingUsn = 0;
    int m_nRequests = 0;

    Handle<UxLabel> m_lblTitle;
    Handle<UxLabel> m_lblName;
    Handle<UxLabel> m_lblRole;
    Handle<UxLabel> m_lblBalance;
    Handle<UxLabel> m_lblBalanceTitle;
    Handle<Node> m_objTier;
    Handle<UxGrid> m_gridButtons;
    Handle<Node> m_btnExpel;
    Handle<Node> m_btnDismiss;
    Handle<Node> m_btnDelegate;
    Handle<Node> m_btnPromote;
    RowPicture m_picture;
};
