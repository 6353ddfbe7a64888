/*
 * Shows the clan's members as scroll rows and keeps the shared member list in step with role
 * changes and expulsions. Each row reads its member from that list by index, and for those allowed
 * to manage it hands the member to the info window. Server outcomes enter through
 * RecieveUpdateJobPacket, which tells awaited replies from other news, changes the shared records
 * and redraws rows and count through RefreshMemberList. OpenWindow must have registered the info
 * window before rows or replies can use it, since both reach it through one static handle.
 */
#include "clan/members/window_clan_member_list.h"

#include <algorithm>

#include "clan/clan_common.h"
#include "clan/guild_module.h"
#include "clan/home/window_clan_main.h"
#include "clan/members/window_clan_member_info.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/widgets/fitted_line.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr int kRows = 8;
// These three values are the roles held in m_byJob. Their order is no ranking to compute with: the
// code below compares for equality only.
constexpr int kClanMemberListMember = 0;
constexpr int kClanMemberListCoMaster = 1;
constexpr int kClanMemberListMaster = 2;
// Arrives only as the job of a reply. It is turned into a removal and is not written to a member
// as a role.
constexpr int kExpelled = 3;

// Returned by reference, so erasing or changing an entry here alters the shared list itself and
// not a copy.
auto& Members() {
    return ClanCommon::m_ConstantClanMemeberInfoList;
}

// Gives null when nobody has this number, so callers must check. The result refers to the record
// in the list, which is how SetRole can change a role through it.
Ref<PGUILD_MEMBER_INFO> FindMember(int64_t usn) {
    const auto found =
        std::ranges::find_if(Members(), [usn](const auto& member) { return member->m_i64USN == usn; });
    return found == Members().end() ? nullptr : *found;
}

Handle<WINDOW_Clan_Main> Home() {
    return GUIController::instance()->GetWindow<WINDOW_Clan_Main>(WINDOW_KEY::clan_main);
}

// While the home shows another clan, nothing here may change it.
bool ShowsOwnClan() {
    // A home window that is missing counts as not showing the own clan, so the actions stay hidden
    // in that case too.
    const auto home = Home();
    return home && home->ShowAnotherClanIndex() == 0;
}

// The amount travels as decimal text and is parsed to a big integer, so its size is not bound by a
// built-in integer type.
std::string Amount(const std::string& decimal) {
    return Utils::GetMoneyString(BigInteger::Parse(decimal));
}

void ShowBox(const std::string& text, Action<> onOk = nullptr) {
    MainScene::instance()->ShowMessageBox(text, std::move(onOk));
}

void CloseMemberInfo() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_member_info);
}

}  // namespace

void WINDOW_Clan_MemberList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_lblTitle = bg->Get<UxLabel>("Title");
    m_lblMemberCount = bg->Get<UxLabel>("Label_Count");
    m_btnClose = UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_MemberList::OnButtonDown_Close},
                                    UI::kCommonButton);
    m_btnLeave = UI::Button::Attach(bg->Get("BtnLeave"), {this, &WINDOW_Clan_MemberList::OnButtonDown_Leave},
                                    UI::kCommonButton);
    m_btnLeave->SetState(UxButtonColor::State::Normal);
    m_btnClose->node()->SetActive(false);
    m_scrollMemberList = UI::Scroll::AttachBase<Scroll_Member>(
        bg->Get("Scroll View"), {.rowCount = kRows, .columnCount = 1, .listParent = this, .itemName = ""});
    m_lblTitle->set_text(Utils::GetTableText(Localize::CLAN_CLAN_MEMBERS));
    bg->Get<UxLabel>("Label_Member")->set_text(Utils::GetTableText(Localize::CLAN_MEMBER));
    bg->Get<UxLabel>("IcoBank/Label_Bank")->set_text(Utils::GetTableText("GUILD_BANK"));
    bg->Get<UxLabel>("IcoRank/Label_Rank")->set_text(Utils::GetTableText("GUILD_RANK"));
    bg->Get<UxLabel>("BtnLeave/Label")->set_text(Utils::GetTableText("CLAN_BUTTON_LEAVE"));
}

void WINDOW_Clan_MemberList::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // The rows' panel sits one above the window, so a window at depth 10 puts it at 11. The check
    // covers a depth set before Init has made the scroll.
    if (m_scrollMemberList) m_scrollMemberList->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_MemberList::OpenWindow() {
    WINDOWBase::OpenWindow();
    m_scrollMemberList->Reset(true, true);
    m_scrollMemberList->IsScrollLock();
    ShowMemberCount();
    // The handle is static because the rows use it as well. The callbacks are set again at each
    // opening, so they point at the list window that is open now.
    m_windowMemberInfo = GUIController::instance()->RegistWindow<WINDOW_Clan_MemberInfo>(
        kPack, "WINDOW_MemberInfo", WINDOW_KEY::clan_member_info);
    if (m_windowMemberInfo) {
        m_windowMemberInfo->RegisterCallBack_Expel = {this, &WINDOW_Clan_MemberList::ExpelMember};
        m_windowMemberInfo->RegisterCallBack_Dismiss = {this, &WINDOW_Clan_MemberList::DismissMember};
        m_windowMemberInfo->RegisterCallBack_Delegate = {this, &WINDOW_Clan_MemberList::DelegateMember};
        m_windowMemberInfo->RegisterCallBack_Promote = {this, &WINDOW_Clan_MemberList::PromoteMember};
    }
    m_btnLeave->node()->SetActive(ShowsOwnClan());
}

void WINDOW_Clan_MemberList::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_MemberList::OnEscape() {
    WINDOWBase::OnEscape();
    // Escape is passed on to the home, as this panel stands beside it and does not close alone.
    if (const auto home = Home()) home->OnEscape();
}

void WINDOW_Clan_MemberList::OnButtonDown_Leave() {
    const Ref<PGUILD_MEMBER_INFO> me = ClanCommon::m_MyMemberInfo;
    if (!me) return;
    // A master may go only as the last member, and is then asked about deleting the clan. With
    // five members the master gets the refusal box, alone the delete question, while anyone else
    // gets the plain leave question. The request is sent only after Yes.
    const bool isMaster = me->m_byJob == kClanMemberListMaster;
    if (isMaster && Members().size() != 1)
        return MainScene::instance()->ShowMessageBox(Utils::GetTableText("CLAN_MEMBER_FAIL_DEL"));
    const std::string question = Utils::GetTableText(isMaster ? "CLAN_MEMBER_DELETE" : "CLAN_MEMBER_LEAVE");
    MainScene::instance()->ShowMessageBox(question, Utils::GetTableText(Localize::BUTTON_NO), nullptr,
                                          Utils::GetTableText(Localize::BUTTON_YES),
                                          {this, [this] { Job::Make(coSendRecieveLeavePacket()); }});
}

// The server answers with the clan's new index, 0, which ends the membership here; the reply itself says
// nothing more.
Routine WINDOW_Clan_MemberList::coSendRecieveLeavePacket() {
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildLeaveReq>(), New<CLLSGuildLeaveAck>());
}

void WINDOW_Clan_MemberList::ShowMemberCount() {
    m_lblMemberCount->set_text(Format("{0}/{1}", Members().size(), ClanCommon::MAX_CLAN_MEMBER_NUM));
}

// The count is written again too, or a member taken in or sent away would leave it apart from the rows.
void WINDOW_Clan_MemberList::RefreshMemberList() {
    if (const auto home = Home()) home->UpdateClanInfo();
    m_scrollMemberList->UpdateAllScrollItemsData(true);
    ShowMemberCount();
}

void WINDOW_Clan_MemberList::ExpelMember(int64_t nUsn) {
    // FindMember returns its own reference, so the value compared stays valid while the list
    // closes the gap. An unknown number removes nobody, but the view is still refreshed.
    if (const auto member = FindMember(nUsn)) std::erase(Members(), member);
    RefreshMemberList();
}

void WINDOW_Clan_MemberList::SetRole(int64_t nUsn, uint8_t job) {
    if (const auto member = FindMember(nUsn)) member->m_byJob = job;
    RefreshMemberList();
}

void WINDOW_Clan_MemberList::DismissMember(int64_t nUsn) {
    SetRole(nUsn, kClanMemberListMember);
}

void WINDOW_Clan_MemberList::PromoteMember(int64_t nUsn) {
    SetRole(nUsn, kClanMemberListCoMaster);
}

// There is one master: whoever led so far becomes a plain member.
void WINDOW_Clan_MemberList::DelegateMember(int64_t nUsn) {
    // Both changes are made in one pass: if A leads and co-master B is chosen, B goes from 1 to 2
    // and A from 2 to 0, not to 1. The list must hold nUsn, or the old master would step down with
    // nobody in their place.
    for (const auto& member : Members()) {
        if (member->m_i64USN == nUsn) {
            member->m_byJob = kClanMemberListMaster;
        } else if (member->m_byJob == kClanMemberListMaster) {
            member->m_byJob = kClanMemberListMember;
        }
    }
    ClanCommon::ActiveClanBonusToolTip();
    RefreshMemberList();
}

void WINDOW_Clan_MemberList::RecieveUpdateJobPacket(int64_t nUsn, int nJob) {
    // Done before any early return, so the loading circle goes away whatever the reply turns out
    // to be.
    MainScene::instance()->SetActiveLoadingCircle(false);
    const Handle<WINDOW_Clan_MemberInfo> info = m_windowMemberInfo;
    if (!info) return;
    const Ref<PGUILD_MEMBER_INFO> member = FindMember(nUsn);
    // What another officer did, or the server tells of its own accord, is applied as it is and asks
    // nothing of the player.
    if (!info->TakePending(nUsn)) {
        // TakePending has already run by now, so an awaited reply ends the wait even if the member
        // has since left the list.
        if (!member) return;
        if (nJob == kExpelled) return ExpelMember(nUsn);
        if (nJob == kClanMemberListMaster) return DelegateMember(nUsn);
        return SetRole(nUsn, static_cast<uint8_t>(nJob));
    }
    if (!member) return;
    // Escaped because the name goes into a message text, where markup typed into a nickname would
    // otherwise take effect.
    const std::string name = UxText::Escape(member->m_wszNickName);
    using Authority = ClanCommon::eClan_Master_Authority_Type;
    // Here the action asked for decides what happens, and nJob is not read. Each box closes the
    // info window once it is confirmed.
    switch (info->GetAuthorityType()) {
        case Authority::Promote:
            ShowBox(Format(Utils::GetTableText(Localize::GUILD_MEMBER_PROMOTE_SUCCESS), name),
                    &CloseMemberInfo);
            return PromoteMember(nUsn);
        case Authority::Dismiss:
            ShowBox(Format(Utils::GetTableText(Localize::GUILD_MEMBER_DISMISS_SUCCESS), name),
                    &CloseMemberInfo);
            return DismissMember(nUsn);
        case Authority::Expel:
            ShowBox(Format(Utils::GetTableText(Localize::CLAN_MEMBER_EXPEL), name), &CloseMemberInfo);
            return ExpelMember(nUsn);
        case Authority::Delegate:
            // Unlike the other cases, no role changes yet. Confirming this box starts
            // coAfterDelegation, so until then the rows still show the former master.
            ShowBox(Format(Utils::GetTableText(Localize::GUILD_MEMBER_DELEGATE_SUCCESS), name),
                    {this, [this, nUsn] { Job::Make(coAfterDelegation(nUsn)); }});
            return;
    }
}

// The second box follows once the first has gone.
Routine WINDOW_Clan_MemberList::coAfterDelegation(int64_t nUsn) {
    co_yield NextFrame;
    // Shown as it stands: it names nobody.
    ShowBox(Utils::GetTableText(Localize::GUILD_MEMBER_DISMISS_SUCCESS), &CloseMemberInfo);
    DelegateMember(nUsn);
}

bool Scroll_Member::IsInData(int index) {
    // With five members, 0 to 4 pass and 5 does not. std::ssize is signed, so the comparison with
    // an int index stays a signed one.
    return index >= 0 && index < std::ssize(Members());
}

void Scroll_Member::Init(int) {
    m_lblOrder = node()->Get<UxLabel>("Label_Order");
    m_lblName = node()->Get<UxLabel>("Label_Name");
    m_lblRole = node()->Get<UxLabel>("Label_Role");
    m_lblBank = node()->Get<UxLabel>("Bank/Label");
    m_lblRank = node()->Get<UxLabel>("Rank/Label");
    m_objTier = node()->Get("Tier");
    m_objMine = node()->Get("BgMine");
    m_objAdmin = node()->Get("BtnMember");
    m_picture.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), "ClanMembers/" + node()->name);
    UI::Button::Attach(m_objAdmin, {this, &Scroll_Member::OnButtonDown_Administration}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("BgIMG"), {this, &Scroll_Member::OnButtonDown_Portrait},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void Scroll_Member::OnUpdateData() {
    // The index must have passed IsInData, since at() throws for one outside the list.
    const PGUILD_MEMBER_INFO& member = *Members().at(indexOfData());
    // Kept for the portrait button, so that a press opens the profile of the player this row last
    // showed.
    m_nUsn = member.m_i64USN;
    m_lblOrder->set_text(std::to_string(indexOfData() + 1));
    m_picture.Show(member.m_CharInfo, member.m_i64USN);
    // A player's name is shown as they wrote it.
    // A name too wide for its row is cut to what fits, as names are in other narrow places.
    UI::ShowFittedLine(*m_lblName, member.m_wszNickName);
    m_lblRole->set_text(ClanCommon::GetMemberRoleText(member.m_byJob));
    m_lblBank->set_text(Amount(member.m_wszContributeChips));
    m_lblRank->set_text(Amount(member.m_wszRankPoint));
    const int tier = member.m_tierLevel;
    // The tier is captured by value, so the callback does not depend on the member record if it
    // runs after this method.
    Utils::SetIcoBlueprint(m_objTier, {this, [tier](Handle<IcoTierInfo> icon) { icon->SetData(tier); }});

    // Hidden first, so that each return below leaves the button off even if the row showed a
    // manageable member before.
    m_objAdmin->SetActive(false);
    const bool isMine = member.m_i64USN == DB::Account().usn.value();
    m_objMine->SetActive(isMine);
    if (isMine || !ShowsOwnClan() || !ClanCommon::m_MyMemberInfo) return;
    const int myRole = ClanCommon::m_MyMemberInfo->m_byJob;
    // The master may manage everyone but themselves, as their own row has already returned. A
    // co-master gets the button on plain members only, so on role 0 but not on 1 or 2.
    m_objAdmin->SetActive(myRole == kClanMemberListMaster ||
                          (myRole == kClanMemberListCoMaster && member.m_byJob == kClanMemberListMember));
}

void Scroll_Member::OnButtonDown_Portrait() {
    // The list may have become shorter since the row was filled.
    if (!IsInData(indexOfData())) return;
    GUILD_MODULE::ShowProfile(node(), m_nUsn);
}

void Scroll_Member::OnButtonDown_Administration() {
    const auto info = WINDOW_Clan_MemberList::m_windowMemberInfo;
    // Read from the list at the moment of the press, so the info window gets the current record
    // for this place.
    const Ref<PGUILD_MEMBER_INFO> member = IsInData(indexOfData()) ? Members().at(indexOfData()) : nullptr;
    if (!info || !member) return;
    // The member is set before the window opens, so that the window has it from the start.
    info->SetSelectMemberData(member);
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_member_info);
}
