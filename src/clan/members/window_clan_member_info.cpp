/*
 * Shows one clan member and lets a player of higher role expel, dismiss, promote or hand over to
 * them. The member must be set in m_ConstantMemberData before the window opens, and the two roles
 * decide which buttons appear. A button first asks for confirmation, and only then does a request
 * go to the lobby server through Send, which notes the member as pending and starts a wait. The
 * reply is handled elsewhere, through TakePending; if it does not come in time, the wait clears
 * the pending member and the loading circle.
 */
#include "clan/members/window_clan_member_info.h"

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

// These are compared with m_byJob and also sent as the new role in a job update, so they must
// agree with the server's numbering.
constexpr int kMember = 0;
constexpr int kCoMaster = 1;
constexpr int kMaster = 2;

using Authority = ClanCommon::eClan_Master_Authority_Type;

// Gives an empty name when no member is set, so a question can still be built; the Send methods
// check again and then send nothing. Escaping keeps markup in a nickname from being read as
// formatting.
std::string NameOf(const Ref<PGUILD_MEMBER_INFO>& member) {
    return member ? UxText::Escape(member->m_wszNickName) : std::string();
}

}  // namespace

void WINDOW_Clan_MemberInfo::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_lblTitle = bg->Get<UxLabel>("Title");
    m_lblName = bg->Get<UxLabel>("Label_Name");
    m_lblRole = bg->Get<UxLabel>("Label_Role");
    m_lblBalanceTitle = bg->Get<UxLabel>("Balance/Label_Title");
    m_lblBalance = bg->Get<UxLabel>("Balance/Label");
    m_objTier = bg->Get("Tier");
    m_picture.Bind(bg->Get("BgIMG/IMG_Blank"), bg->Get("BgIMG/IMG"), "ClanMemberInfo");
    m_gridButtons = bg->Get<UxGrid>("BgBtn");
    // Sets up one action button: finds it under BgBtn, ties it to its handler, writes its caption
    // and returns the node, which UpdateButtonGroupState later shows or hides.
    const auto attach = [this, bg](std::string_view path, void (WINDOW_Clan_MemberInfo::*handler)(),
                                   Localize caption) {
        const Handle<Node> button = bg->Get(Format("BgBtn/{0}", path));
        UI::Button::Attach(button, {this, handler}, UI::kCommonButton);
        button->Get<UxLabel>("Label")->set_text(Utils::GetTableText(caption));
        return button;
    };
    m_btnExpel = attach("BtnExpel", &WINDOW_Clan_MemberInfo::OnButtonDown_Expel, Localize::CLAN_EXPEL);
    m_btnDismiss =
        attach("BtnDismiss", &WINDOW_Clan_MemberInfo::OnButtonDown_Dismiss, Localize::CLAN_DISMISS);
    m_btnDelegate =
        attach("BtnDelegate", &WINDOW_Clan_MemberInfo::OnButtonDown_Delegate, Localize::CLAN_DELEGATE);
    m_btnPromote =
        attach("BtnPromote", &WINDOW_Clan_MemberInfo::OnButtonDown_Promote, Localize::CLAN_PROMOTE);
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_MemberInfo::OnButtonDown_Close},
                       UI::kCommonButton);
    m_lblTitle->set_text(Utils::GetTableText(Localize::GUILD_TAB_MEMBERS));
    m_lblBalanceTitle->set_text(Utils::GetTableText(Localize::CLAN_BALANCE));
}

void WINDOW_Clan_MemberInfo::OpenWindow() {
    Job::Make(coOpenWindow());
}

Routine WINDOW_Clan_MemberInfo::coOpenWindow() {
    WINDOWBase::OpenWindow();
    const Ref<PGUILD_MEMBER_INFO> member = m_ConstantMemberData;
    // Both are needed: the member for the contents, and the player's own entry for the role that
    // decides the buttons.
    if (!member || !ClanCommon::m_MyMemberInfo) co_return;
    m_picture.Show(member->m_CharInfo, member->m_i64USN);
    UpdateButtonGroupState(ClanCommon::m_MyMemberInfo->m_byJob, member->m_byJob);
    m_lblName->set_text(UxText::Escape(member->m_wszNickName));
    m_lblRole->set_text(ClanCommon::GetMemberRoleText(member->m_byJob));
    // The balance arrives as text and is parsed as a BigInteger, so it is not bound to the range
    // of a built-in integer.
    m_lblBalance->set_text(Utils::GetMoneyString(BigInteger::Parse(member->m_userMoney)));
    // Copied into the callback by value, so setting the icon does not depend on the member record
    // when the callback runs.
    const int tier = member->m_tierLevel;
    Utils::SetIcoBlueprint(m_objTier, {this, [tier](Handle<IcoTierInfo> icon) { icon->SetData(tier); }});
}

void WINDOW_Clan_MemberInfo::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_MemberInfo::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_MemberInfo::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_member_info);
}

void WINDOW_Clan_MemberInfo::UpdateButtonGroupState(int nMyRole, int nTargetRole) {
    // All are hidden first, so nothing remains from the member shown before and a pair of roles
    // not listed below gets no button.
    for (const Handle<Node>& button : {m_btnExpel, m_btnDismiss, m_btnDelegate, m_btnPromote})
        button->SetActive(false);
    // A co-master can act on plain members only. Equal roles match no branch, so a master who
    // opens their own entry, 2 against 2, sees no action.
    if (nMyRole == kCoMaster && nTargetRole == kMember) {
        m_btnExpel->SetActive(true);
    } else if (nMyRole == kMaster && nTargetRole == kMember) {
        m_btnExpel->SetActive(true);
        m_btnPromote->SetActive(true);
    } else if (nMyRole == kMaster && nTargetRole == kCoMaster) {
        // Promotion is absent because the target is already co-master; handing over the clan is
        // offered only for a co-master.
        m_btnExpel->SetActive(true);
        m_btnDismiss->SetActive(true);
        m_btnDelegate->SetActive(true);
    }
    // Needed after the buttons have changed, so that the grid lays out those now active.
    m_gridButtons->Reposition();
}

// Cancel has no callback, so refusing does nothing; OK calls the given method on this window,
// which reads the member again at that moment.
void WINDOW_Clan_MemberInfo::Confirm(const std::string& question, void (WINDOW_Clan_MemberInfo::*send)()) {
    MainScene::instance()->ShowMessageBox(question, Utils::GetTableText(Localize::BUTTON_CANCEL), nullptr,
                                          Utils::GetTableText(Localize::BUTTON_OK), {this, send});
}

void WINDOW_Clan_MemberInfo::OnButtonDown_Expel() {
    Confirm(Format(Utils::GetTableText(Localize::GUILD_MEMBER_EXPELL), NameOf(m_ConstantMemberData)),
            &WINDOW_Clan_MemberInfo::SendExpelPacket);
}

void WINDOW_Clan_MemberInfo::OnButtonDown_Dismiss() {
    Confirm(Format(Utils::GetTableText(Localize::GUILD_MEMBER_DISMISS), NameOf(m_ConstantMemberData)),
            &WINDOW_Clan_MemberInfo::SendDismissPacket);
}

void WINDOW_Clan_MemberInfo::OnButtonDown_Delegate() {
    // It names nobody, so it is shown as it stands.
    Confirm(Utils::GetTableText(Localize::GUILD_MEMBER_DELEGATE),
            &WINDOW_Clan_MemberInfo::SendDelegatePacket);
}

void WINDOW_Clan_MemberInfo::OnButtonDown_Promote() {
    Confirm(Format(Utils::GetTableText(Localize::GUILD_MEMBER_PROMOTE), NameOf(m_ConstantMemberData)),
            &WINDOW_Clan_MemberInfo::SendPromotePacket);
}

void WINDOW_Clan_MemberInfo::SendExpelPacket() {
    if (m_ConstantMemberData) Send(Authority::Expel, New<CLLSGuildExpellReq>(m_ConstantMemberData->m_i64USN));
}

void WINDOW_Clan_MemberInfo::SendDismissPacket() {
    // Dismissal, delegation and promotion use the same request and differ only in the role given
    // to the target: 0, 2 and 1.
    if (m_ConstantMemberData)
        Send(Authority::Dismiss, New<CLLSGuildJobUpdateReq>(m_ConstantMemberData->m_i64USN, kMember));
}

void WINDOW_Clan_MemberInfo::SendDelegatePacket() {
    // Only the target's new role is sent; nothing here asks for a change to the player's own role.
    if (m_ConstantMemberData)
        Send(Authority::Delegate, New<CLLSGuildJobUpdateReq>(m_ConstantMemberData->m_i64USN, kMaster));
}

void WINDOW_Clan_MemberInfo::SendPromotePacket() {
    if (m_ConstantMemberData)
        Send(Authority::Promote, New<CLLSGuildJobUpdateReq>(m_ConstantMemberData->m_i64USN, kCoMaster));
}

// The member must be set, which the callers check. The action is stored for whoever handles the
// reply.
void WINDOW_Clan_MemberInfo::Send(Authority action, Ref<QZPacketBase> request) {
    m_nAuthorityType = action;
    // Set before the request is sent, so that a reply finds its member already pending.
    m_nPendingUsn = m_ConstantMemberData->m_i64USN;
    MainScene::instance()->SetActiveLoadingCircle(true);
    LobbyServer::instance()->Send(std::move(request));
    // The new number ends an older wait. If request 3 is still waiting when request 4 goes out,
    // wait 3 sees 4 and stops, leaving the circle to wait 4.
    Job::Make(coWaitForReply(++m_nRequests));
}

// The reply comes to the lobby's handlers; without one, touch is given back after the usual wait.
Routine WINDOW_Clan_MemberInfo::coWaitForReply(int request) {
    const double deadline = Clock::time() + kReplyWaitSeconds;
    // Ends in one of three ways: a newer request was made, the pending member was taken or the
    // time ran out.
    co_yield WaitUntil([this, request, deadline] {
        return m_nRequests != request || m_nPendingUsn == 0 || Clock::time() >= deadline;
    });
    // Only a timeout may go on. A newer request still needs the circle, and when TakePending took
    // the member, turning the circle off is left to the code handling the reply.
    if (m_nRequests != request || m_nPendingUsn == 0) co_return;
    // Clears the pending member, so a reply that arrives after the deadline is no longer matched
    // by TakePending.
    m_nPendingUsn = 0;
    MainScene::instance()->SetActiveLoadingCircle(false);
}

bool WINDOW_Clan_MemberInfo::TakePending(int64_t usn) {
    // 0 means that nothing is pending, so it is refused even if usn is 0 as well. A reply about
    // another member leaves the pending one in place.
    if (m_nPendingUsn == 0 || m_nPendingUsn != usn) return false;
    // Cleared on the first match, so a repeated reply for the same member gets false; this also
    // lets the wait end.
    m_nPendingUsn = 0;
    return true;
}
