/*
 * Builds the clan home, loads its data from the lobby server and leads from its buttons to the
 * other clan windows. Init comes first: it finds the nodes, attaches the handlers and registers
 * windows that are later opened by key. OpenWindow only starts coOpenWindow, which waits for one
 * request after another and shows the window at the end. Most of what arrives goes into
 * ClanCommon, where the refresh methods read it. m_nOpenings tells a routine that has waited
 * whether its opening still counts, and CloseWindow takes back the handlers the opening added.
 */
#include "clan/home/window_clan_main.h"

#include "chat/window_chat_window.h"
#include "clan/admin/window_clan_admin.h"
#include "clan/board/window_clan_board_list.h"
#include "clan/bonus/window_clan_bonus.h"
#include "clan/clan_common.h"
#include "clan/donate/window_clan_donate.h"
#include "clan/guild_network_control.h"
#include "clan/members/window_clan_member_list.h"
#include "clan/mission/window_clan_mission.h"
#include "clan/rank/window_clan_ranking.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/clan_rewards.h"
#include "net/lobby/clan_talk.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/share_each.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/widgets/button_caption.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr int kPreviewRows = 4;
constexpr int kMasterRole = 2;
constexpr int kCoMasterRole = 1;
constexpr int kWelcomeSeenFlag = 1;
constexpr int kWelcomeFontSize = 36;
// Added to the depth of the member list, which opens over the home, so that the top bar stays
// above both.
constexpr int kTopBarOverMembers = 10;
constexpr int kCatcherSize = 2560;

bool IsOpen(WINDOW_KEY key) {
    return static_cast<bool>(GUIController::instance()->GetWindow(key));
}

void PlayClick() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

// An empty list counts as finished, so a mission reply that never came does not bring up the
// mission window.
bool HasUnfinishedMission() {
    const auto& table = *DB::Table().ClanMissionTable.value();
    for (const auto& mission : DB::Account().guildMissionList.items()) {
        const auto row = table.at(mission->m_nGuildMissionID);
        // The cast below cuts off the fraction, so a mission is done only at a full 100: a ratio
        // of 0.996 gives 99.6, becomes 99 and still counts as unfinished.
        const float percent =
            ClanCommon::GetMissionProgressRatio(row->value.ToString(), mission->m_wszCompleteValue) * 100.f;
        if (static_cast<int>(percent) < 100) return true;
    }
    return false;
}

}  // namespace

Handle<WINDOW_Clan_Main> WINDOW_Clan_Main::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_Main>(kPack, "WINDOW_Clan",
                                                                     WINDOW_KEY::clan_main);
}

void WINDOW_Clan_Main::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> root = node();
    m_lblName = root->Get<UxLabel>("Label_Clan");
    m_lblLevel = root->Get<UxLabel>("Label_Lv");
    m_sprGraph = root->Get<Ux2DSprite>("Label_Lv/BgGraph/Graph");
    // The badge is a blueprint of its own, placed under the ClanClass node. Its scale and position
    // are reset so that it sits exactly on that node.
    const auto badge =
        ContentPackManager::LoadAsset<Blueprint>(kPack, "ClanClass")->Instantiate(root->Get("ClanClass"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClass = badge->GetComponent<Ux2DSprite>();
    m_sprSymbol = badge->Get<Ux2DSprite>("Symbol");
    // Measured now, while both sprites still have the sizes of the blueprint; UpdateClanInfo later
    // changes the pictures and resizes the symbol by this share. A symbol 60 wide on a badge 120
    // wide gives 0.5.
    m_symbolShare = m_sprSymbol->size().x / m_sprClass->size().x;
    m_lblMembers = root->Get<UxLabel>("BtnMember/Label");
    m_lblRanking = root->Get<UxLabel>("BtnRanking/Label_Ranking");
    m_lblBank = root->Get<UxLabel>("BankPoints/Label");
    m_lblRankPoint = root->Get<UxLabel>("RankPoints/Label");
    m_objAdminNew = root->Get("BtnSetting/New");
    m_objBankHelp = root->Get("BankPoints/BtnRule/Contents");
    m_objRankHelp = root->Get("RankPoints/BtnRule/Contents");
    m_objChatBadge = root->Get("BgBtn/BtnChat/BgChatNum");

    // Gives back the button so that the caller may keep it. The ones kept in members are those
    // UpdateClanInfo enables for the own clan and disables for another.
    const auto attach = [this, root](std::string_view path, void (WINDOW_Clan_Main::*handler)(),
                                     const UI::ButtonOptions& options = {}) {
        return UI::Button::Attach(root->Get(path), {this, handler}, options);
    };
    // The handlers click themselves, so that a catcher can stay silent.
    const UI::ButtonOptions noScale{.addScaleAni = false};
    // A collider far larger than the message, so that a tap beside an open help text lands on its
    // Contents node and closes it.
    const UI::ButtonOptions catcher{.addScaleAni = false, .colliderSize = {kCatcherSize, kCatcherSize, 0}};
    attach("BattleRecord", &WINDOW_Clan_Main::OnButtonDown_BattleRecord);
    m_btnMember = attach("BtnMember", &WINDOW_Clan_Main::OnButtonDown_Member);
    m_btnRanking = attach("BtnRanking", &WINDOW_Clan_Main::OnButtonDown_Ranking);
    m_btnAdmin = attach("BtnSetting", &WINDOW_Clan_Main::OnButtonDown_Admin);
    m_btnViewAll = attach("ClanBoard/BtnViewAll", &WINDOW_Clan_Main::OnButtonDown_ClanBoardViewAll);
    attach("BankPoints/BtnRule", &WINDOW_Clan_Main::OnButtonDown_BankPointHelp);
    // The message shares the handler of its rule button, and that handler toggles: a tap on the
    // open text closes it.
    attach("BankPoints/BtnRule/Contents/BgMessage", &WINDOW_Clan_Main::OnButtonDown_BankPointHelp, noScale);
    attach("BankPoints/BtnRule/Contents", &WINDOW_Clan_Main::OnButtonDown_CloseBankPointHelp, catcher);
    attach("RankPoints/BtnRule", &WINDOW_Clan_Main::OnButtonDown_RankingPointHelp, noScale);
    attach("RankPoints/BtnRule/Contents/BgMessage", &WINDOW_Clan_Main::OnButtonDown_RankingPointHelp,
           noScale);
    attach("RankPoints/BtnRule/Contents", &WINDOW_Clan_Main::OnButtonDown_CloseRankPointHelp, catcher);
    m_btnChat = attach("BgBtn/BtnChat", &WINDOW_Clan_Main::OnButtonDown_Chat);
    m_btnBonus = attach("BgBtn/BtnClanBonus", &WINDOW_Clan_Main::OnButtonDown_ClanBonus);

    Utils::SetChildText(root, "BattleRecord/Label", Utils::GetTableText("CLAN_BATTLE_RECORD"));
    Utils::SetChildText(root, "ClanBoard/Label_Title", Utils::GetTableText("CLAN_CLAN_BOARD"));
    UI::SetButtonCaption(root->Get("ClanBoard/BtnViewAll"),
                         Utils::GetTableText("CLAN_BUTTON_BOARD_VIEW_ALL"));
    Utils::SetChildText(root, "BankPoints/Label_Title", Utils::GetTableText("GUILD_BANK"));
    Utils::SetChildText(root, "RankPoints/Label_Title", Utils::GetTableText("GUILD_RANK"));
    UI::SetButtonCaption(root->Get("BgBtn/BtnChat"), Utils::GetTableText("CLAN_BUTTON_CHAT"));
    UI::SetButtonCaption(root->Get("BgBtn/BtnClanBonus"), Utils::GetTableText("CLAN_BUTTON_BONUS"));
    Utils::SetChildText(m_objBankHelp, "Label", Utils::GetTableText("CLAN_BANK_POINT_HELP"));
    Utils::SetChildText(m_objBankHelp, "Label_Left",
                        Utils::GetTableText("CLAN_BANK_POINT_HELP_LEVEL_CHIP_TITLE"));
    Utils::SetChildText(m_objBankHelp, "Label_Prize",
                        Utils::GetTableText("CLAN_BANK_POINT_HELP_LEVEL_BONUS_TITLE"));
    Utils::SetChildText(m_objRankHelp, "Label", Utils::GetTableText("CLAN_RANKING_POINT_HELP"));
    UI::SetButtonCaption(root->Get("BtnRanking"), Utils::GetTableText("GUILD_RANKING"));
    // Both helps start hidden because their buttons flip the current state; one left active here
    // would be closed by the first tap.
    m_objBankHelp->SetActive(false);
    m_objRankHelp->SetActive(false);

    // The list draws from ClanCommon::m_ClanMainBoardList, which RefreshBoardPreview fills before
    // it resets the scroll.
    m_scrollBoard = UI::Scroll::AttachBase<Scroll_Board_Main>(
        root->Get("ClanBoard/Scroll View"),
        {.rowCount = kPreviewRows, .columnCount = 1, .listParent = this, .itemName = ""});

    // Registered here so that the button handlers and coOpenWindow can open these windows by key
    // alone.
    GUIController::instance()->RegistWindow<WINDOW_Clan_Admin>(kPack, "WINDOW_ClanAdmin",
                                                               WINDOW_KEY::clan_admin);
    GUIController::instance()->RegistWindow<WINDOW_Clan_MemberList>(kPack, "WINDOW_ClanMembers",
                                                                    WINDOW_KEY::clan_member_list);
    GUIController::instance()->RegistWindow<WINDOW_Clan_Bonus>(kPack, "WINDOW_ClanBonus",
                                                               WINDOW_KEY::clan_bonus);
    GUIController::instance()->RegistWindow<WINDOW_Clan_Ranking>("ui/windows/window_guild",
                                                                 "WINDOW_GuildRank", WINDOW_KEY::guild_rank);
    GUIController::instance()->RegistWindow<WINDOW_Clan_BoardList>(kPack, "WINDOW_ClanBoardList",
                                                                   WINDOW_KEY::clan_board_list);
    WINDOW_Clan_Donate::Regist();
    WINDOW_ChatWindow::Regist();

    const Handle<LobbyServer> lobby = LobbyServer::instance();
    // Subscribed in Init and not in coOpenWindow, so that opening the home again does not add the
    // handlers a second time.
    lobby->AddPacketEvent<CLLSGuildBoardWriteNt>(this, &WINDOW_Clan_Main::OnCLLSGuildBoardWriteNt);
    lobby->AddPacketEvent<CLLSGuildBoardModifyNt>(this, &WINDOW_Clan_Main::OnCLLSGuildBoardModifyNt);
    lobby->AddPacketEvent<CLLSGuildBoardDeleteNt>(this, &WINDOW_Clan_Main::OnCLLSGuildBoardDeleteNt);
}

void WINDOW_Clan_Main::OpenWindow() {
    // Shown only once the clan has come: see coOpenWindow.
    Job::Make(coOpenWindow());
}

// Closed while it loaded, or opened once more since: then this opening shows nothing, as nothing could close
// what it showed.
bool WINDOW_Clan_Main::IsLeft(int opening) const {
    // An opening numbered 1 that resumes after the player closed and reopened the home finds
    // m_nOpenings at 2 and knows it is stale, though the window may be there again.
    return opening != m_nOpenings || !GUIController::instance()->GetWindow(key());
}

// Every co_yield here may outlast the window, so IsLeft is asked again after the load and once
// more before anything is shown. The requests run one after another, each waiting for the one
// before it.
Routine WINDOW_Clan_Main::coOpenWindow() {
    // Taken before the first wait, so that any later opening gets a higher number and makes this
    // one stale.
    const int opening = ++m_nOpenings;
    const Handle<MainScene> shell = MainScene::instance();
    // The own clan's index comes from the login reply, as 0 in m_nAnotherClanIndex only marks the
    // own clan and is no index to load.
    const int guildIndex =
        IsOwnClan() ? DB::Packet().cllsLoginAck.value()->m_nGuildIndex : m_nAnotherClanIndex;
    // Shared with LoadClan, which reports through it: isLoaded has a meaning only after the wait
    // below.
    const auto load = New<GuildNetworkControl::ClanLoad>();
    co_yield GuildNetworkControl::instance()->LoadClan(eGUILD_LOAD_TYPE::eGUILD_LOAD_TYPE_NORMAL, guildIndex,
                                                       false, WINDOW_KEY::clan_main, load);
    GuildNetworkControl::instance()->m_ClanMemeberInfoAck = nullptr;
    // A clan that did not come, or came without its members, is not shown at all.
    if (!load->isLoaded) {
        // A stale opening must not close the window, since by now it may belong to a newer one
        // that is still loading.
        if (!IsLeft(opening)) GUIController::instance()->CloseWindow(key());
        co_return;
    }
    if (IsLeft(opening)) co_return;
    // No path returns between here and the line that lowers the circle, so a home closed during
    // the requests still has it taken down when no newer opening has begun.
    shell->SetActiveLoadingCircle(true);

    if (IsOwnClan()) {
        const auto bonuses = New<CLLSGuildBonusListAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildBonusListReq>(), bonuses);
        // Without an answer the earlier bonus list stays, and the tooltip is still brought up to
        // date from it.
        if (bonuses->answered()) ClanCommon::m_ClanBonusInfoList = *ShareEach(bonuses->m_GuildBonusList);
        ClanCommon::ActiveClanBonusToolTip();

        // Any reply ends the wait, a refusal too.
        const Handle<GuildNetworkControl> control = GuildNetworkControl::instance();
        // Emptied before asking, so that missions of an earlier opening cannot count in
        // HasUnfinishedMission when no reply comes.
        DB::Account().guildMissionList.Clear();
        control->OnCLLSGuildMissionInfoAck_CallBack = nullptr;
        // Read before the request goes out, so that its reply is sure to change the number: with 4
        // replies before, the wait ends as soon as the count is no longer 4.
        const int repliesBefore = control->missionReplies();
        control->Request_CLLSGuildMissionInfoReq();
        // Bounds the wait, so that a lost reply cannot hold the home back for good: asked at clock
        // 100, it goes on at 130 at the latest. The wait also ends when the control itself is
        // gone.
        const double deadline = Clock::time() + kWaitSeconds;
        co_yield WaitUntil([control, repliesBefore, deadline] {
            return !control || control->missionReplies() != repliesBefore || Clock::time() >= deadline;
        });

        const auto board = New<CLLSGuildBoardSelectAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildBoardSelectReq>(0, 0), board);
        // A refusal or a missing answer leaves the board list as it was, and the preview is then
        // drawn from that.
        if (board->answered() && board->m_Result == CLLSGuildBoardSelectAck::ResultType::SUCCESS) {
            ClanCommon::m_ClanBoardList = *ShareEach(board->m_dataArray);
            // Sorted before RefreshBoardPreview, which copies only the head of the list and does
            // not sort.
            ClanCommon::SortBoardList();
            ClanCommon::LoadClanBoardListState();
        }
        RefreshBoardPreview();

        // Only the master's home asks for applicants. This has to come before UpdateClanInfo,
        // whose UpdateAdminButtonState decides from ClanCommon whether to show the mark for new
        // ones.
        if (ClanCommon::m_MyMemberInfo && ClanCommon::m_MyMemberInfo->m_byJob == kMasterRole) {
            const auto applicants = New<CLLSGuildInviteInfoAck>();
            co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildInviteInfoReq>(), applicants);
            if (applicants->answered() && applicants->m_Result == 0)
                ClanCommon::m_ClanInviteReqeustList = *ShareEach(applicants->m_GuildInviteInfoList);
        }
    } else {
        // For another clan this empties the preview, so that posts of the own clan from an earlier
        // opening do not stay on screen.
        RefreshBoardPreview();
    }

    // A newer opening keeps the circle up for itself.
    if (opening == m_nOpenings) shell->SetActiveLoadingCircle(false);
    if (IsLeft(opening)) co_return;
    WINDOWBase::OpenWindow();
    UpdateClanInfo();
    const auto members = GUIController::instance()->OpenWindow(WINDOW_KEY::clan_member_list);
    m_windowTopbar = GUIController::instance()->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar);
    if (m_windowTopbar) {
        // Measured from the member list when it opened, otherwise from the home itself: a list at
        // depth 50 puts the bar at 60.
        m_windowTopbar->SetDepth((members ? members->currDepth() : currDepth()) + kTopBarOverMembers);
        m_windowTopbar->LobbyButton_Enable(true);
    }
    GUIController::instance()->OpenWindow(WINDOW_KEY::chatwindow);
    // Paired with the Remove in CloseWindow; a handler left behind would run the whole closing
    // again from the lobby button of another screen.
    WINDOW_TopBar::onClickLobby().Add(this, &WINDOW_Clan_Main::OnButtonDown_Close);

    const Ref<PGUILD_MEMBER_INFO> me = ClanCommon::m_MyMemberInfo;
    // Tests one bit and leaves the others alone: a flag of 4 has not seen the welcome, a flag of 5
    // has. The welcome goes first, and the mission window is then left for a later opening.
    if (IsOwnClan() && me && (me->m_nGMFlag & kWelcomeSeenFlag) == 0) {
        shell->ShowMessageBox(
            Format(Utils::GetTableText("GUILD_JOIN_SUCCESS_JOIN"), ClanCommon::m_MyClanInfo->m_wszGuildName),
            nullptr, kWelcomeFontSize);
        const auto flag = New<CLLSGuildMemberFlagUpdateAck>();
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildMemberFlagUpdateReq>(kWelcomeSeenFlag), flag);
        // Unless the server took it, the welcome shows again next time.
        if (flag->answered() && flag->m_Result == 0) me->m_nGMFlag |= flag->m_nGMFlag;
    } else if (IsOwnClan() && HasUnfinishedMission()) {
        WINDOW_Clan_Mission::Show();
    }

    auto& unread = DB::Window().chat_NewMasgCount;
    unread.onNotify.Add(this, &WINDOW_Clan_Main::OnEvent_GetNewChatMsgCount);
    // Set only after the handler is added, so that the notice of the reset reaches
    // set_NewChattingCount, where 0 hides the badge.
    unread.set_value(0);
}

void WINDOW_Clan_Main::CloseWindow() {
    WINDOWBase::CloseWindow();
    // Back to the own clan, so that the next opening shows another one only if its caller sets the
    // index again.
    m_nAnotherClanIndex = 0;
    WINDOW_TopBar::onClickLobby().Remove(this, &WINDOW_Clan_Main::OnButtonDown_Close);
    // Opened from the search, it leaves the search its way back to the lobby: that has no button of its own.
    const bool isSearchOpen = static_cast<bool>(GUIController::instance()->GetWindow(WINDOW_KEY::clan_join));
    if (m_windowTopbar) m_windowTopbar->LobbyButton_Enable(isSearchOpen);
    DB::Window().chat_NewMasgCount.onNotify.Remove(this, &WINDOW_Clan_Main::OnEvent_GetNewChatMsgCount);
    // A lobby that is hidden or missing is left alone; one on screen is redrawn, as the clan may
    // have changed while the home covered it.
    const auto lobby = WINDOW_LOBBY::Register();
    if (lobby && lobby->isActive()) lobby->RefreshUI();
}

void WINDOW_Clan_Main::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

// The one way out for the lobby button and for escape. It takes the windows opened over the home
// along with it, and the home goes last.
void WINDOW_Clan_Main::OnButtonDown_Close() {
    PlayClick();
    if (const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow))
        chat->OnEscape();
    for (const WINDOW_KEY window :
         {WINDOW_KEY::clan_board_list, WINDOW_KEY::clan_board_write, WINDOW_KEY::clan_board_modify,
          WINDOW_KEY::clan_board_read, WINDOW_KEY::clan_bonus, WINDOW_KEY::clan_member_list,
          WINDOW_KEY::clan_main})
        GUIController::instance()->CloseWindow(window);
    // Opened again after the others have closed, so that the screen underneath has its top bar.
    GUIController::instance()->OpenWindow(WINDOW_KEY::topbar);
    // Hidden for the next opening, which would otherwise start with an old help text still up.
    m_objBankHelp->SetActive(false);
    m_objRankHelp->SetActive(false);
}

// A count of 3 shows the badge with "3"; 0 hides it, and the text written then is not seen.
void WINDOW_Clan_Main::set_NewChattingCount(int count) {
    m_nNewChattingCnt = count;
    m_objChatBadge->SetActive(count > 0);
    Utils::SetChildText(m_objChatBadge, "Label", std::to_string(count));
}

void WINDOW_Clan_Main::OnEvent_GetNewChatMsgCount(int count) {
    set_NewChattingCount(count);
}

// Shows the settings button to the master and co-master of the own clan only, and returns whether
// its mark for new applicants is lit. Everyone else gets false before the invite list is looked at
// or saved.
bool WINDOW_Clan_Main::UpdateAdminButtonState() {
    const Ref<PGUILD_MEMBER_INFO> me = ClanCommon::m_MyMemberInfo;
    const bool isOfficer = IsOwnClan() && me && (me->m_byJob == kCoMasterRole || me->m_byJob == kMasterRole);
    m_btnAdmin->node()->SetActive(isOfficer);
    if (!isOfficer) return false;
    // Asked before SaveClanInviteList below, so that the save cannot change this answer.
    const bool isNew = ClanCommon::IsNewClanInviteList();
    m_objAdminNew->SetActive(isNew);
    ClanCommon::SaveClanInviteList();
    return isNew;
}

// One state picks the icon of the bonus button; a state that matches none of the four leaves the
// button without one.
void WINDOW_Clan_Main::ApplyClanButton() {
    const int state = ClanCommon::GetStateClanButton(false);
    const Handle<Node> icons = node()->Get("BgBtn/BtnClanBonus/Group_Ico");
    icons->Get("IcoBenefit")->SetActive(state == ClanCommon::kButtonNoClan);
    icons->Get("IcoBonus")->SetActive(state == ClanCommon::kButtonBonus);
    icons->Get("IcoMission")->SetActive(state == ClanCommon::kButtonMission);
    icons->Get("IcoDonate")->SetActive(state == ClanCommon::kButtonDonation);
}

Routine WINDOW_Clan_Main::coSendClanBonusPacket() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    const auto bonuses = New<CLLSGuildBonusListAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildBonusListReq>(), bonuses);
    // Lowered before the answer is checked, so that a request without a reply does not leave the
    // circle turning.
    shell->SetActiveLoadingCircle(false);
    if (!bonuses->answered()) co_return;
    // Stored before the window opens, so that it has the new list from the start. One that is
    // already open is not opened again.
    ClanCommon::m_ClanBonusInfoList = *ShareEach(bonuses->m_GuildBonusList);
    if (!IsOpen(WINDOW_KEY::clan_bonus)) GUIController::instance()->OpenWindow(WINDOW_KEY::clan_bonus);
    ClanCommon::ActiveClanBonusToolTip();
}

void WINDOW_Clan_Main::OnButtonDown_BattleRecord() {
    PlayClick();
}

void WINDOW_Clan_Main::OnButtonDown_Member() {
    PlayClick();
    if (!IsOpen(WINDOW_KEY::clan_member_list))
        GUIController::instance()->OpenWindow(WINDOW_KEY::clan_member_list);
}

void WINDOW_Clan_Main::OnButtonDown_Ranking() {
    PlayClick();
    // The bonus window is closed first, so that it does not stay open together with the ranking.
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_bonus);
    m_windowRanking = GUIController::instance()->OpenWindow(WINDOW_KEY::guild_rank).As<WINDOW_Clan_Ranking>();
}

// The mark is read for SetTab before UpdateAdminButtonState sets it anew; the other way round, the
// admin window could be told there is nothing new just after the player tapped a lit button.
void WINDOW_Clan_Main::OnButtonDown_Admin() {
    PlayClick();
    if (const auto admin =
            GUIController::instance()->OpenWindow(WINDOW_KEY::clan_admin).As<WINDOW_Clan_Admin>())
        admin->SetTab(m_objAdminNew->activeSelf());
    UpdateAdminButtonState();
}

void WINDOW_Clan_Main::OnButtonDown_ClanBoardViewAll() {
    PlayClick();
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_board_list);
}

void WINDOW_Clan_Main::OnButtonDown_BankPointHelp() {
    PlayClick();
    if (const auto panel = m_objBankHelp->GetComponent<UxPanel>()) {
        // Raised at every tap and not once in Init, because windows opened since then may have
        // taken higher depths.
        panel->set_depth(GUIController::instance()->GetFinalDepth());
        panel->set_sortingOrder(GUIController::instance()->GetFinalDepth());
    }
    m_objBankHelp->SetActive(!m_objBankHelp->activeSelf());
    // Filled anew at each tap, as donations move the bank while the home is open.
    FillBankHelp();
}

// Sets the state instead of flipping it, so that this handler can only ever close the help.
void WINDOW_Clan_Main::OnButtonDown_CloseBankPointHelp() {
    m_objBankHelp->SetActive(false);
}

// Works like the bank help, but its text is fixed in Init and needs no filling.
void WINDOW_Clan_Main::OnButtonDown_RankingPointHelp() {
    PlayClick();
    if (const auto panel = m_objRankHelp->GetComponent<UxPanel>()) {
        panel->set_depth(GUIController::instance()->GetFinalDepth());
        panel->set_sortingOrder(GUIController::instance()->GetFinalDepth());
    }
    m_objRankHelp->SetActive(!m_objRankHelp->activeSelf());
}

void WINDOW_Clan_Main::OnButtonDown_CloseRankPointHelp() {
    m_objRankHelp->SetActive(false);
}

// The chat window was already opened along with the home, so this only has it unfold; without one
// the tap does nothing more than click.
void WINDOW_Clan_Main::OnButtonDown_Chat() {
    PlayClick();
    if (const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow))
        chat->EftChatOpen();
}

// The bonus window does not open here but in coSendClanBonusPacket, once the server has answered.
void WINDOW_Clan_Main::OnButtonDown_ClanBonus() {
    PlayClick();
    Job::Make(coSendClanBonusPacket());
}
