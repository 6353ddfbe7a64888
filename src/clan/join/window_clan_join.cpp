/*
 * Runs the clan search screen: it asks the lobby server for clans, keeps the answer in a shared
 * static list and has the scroll rows draw from it. The default search on opening, the name search
 * and the condition window's callback all pass through RecieveClanList, which starts the routine
 * that sends the request and stores the reply. Init also registers the condition, request and
 * creation windows, so they exist before the buttons open them by key. While the window is open it
 * listens to the top bar's lobby button, and closing it ends that.
 */
#include "clan/join/window_clan_join.h"

#include "clan/create/window_clan_create.h"
#include "clan/join/scroll_clan.h"
#include "clan/join/window_clan_invite_request.h"
#include "clan/join/window_clan_search.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "platform/core/incidents.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

// Leaves room for the list, which sits 1 above the window: at window depth 50 the list is at 51
// and the bar at 60.
constexpr int kTopBarAbove = 10;

constexpr std::string_view kClanJoinPack = "ui/windows/window_clan";
constexpr int kClanJoinRows = 7;
// These go out as the request's search type. The value between them, 1, is the condition search,
// which the condition window passes in itself.
constexpr uint8_t kDefaultSearch = 0;
constexpr uint8_t kNameSearch = 2;
// What a clan name can hold, in UTF-16 units.
constexpr int kNameLimit = 20;

}  // namespace

// Shared beyond this window: the invite request window finds a clan here by its index and clears
// its invite state, then calls RefreshClanListInfo.
std::vector<PGUILD_SMALL_INFO>& WINDOW_Clan_Join::m_lstClanInfo() {
    static std::vector<PGUILD_SMALL_INFO> clans;
    return clans;
}

Handle<WINDOW_Clan_Join> WINDOW_Clan_Join::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_Join>(
        "ui/windows/window_clan", "WINDOW_JoinClan", WINDOW_KEY::clan_join);
}

void WINDOW_Clan_Join::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> top = node()->Get("Top");
    m_inputSearchClan = top->Get<UxInput>("Search");
    // The limit is set on the input itself, so OnClickSearch sends the text without checking its
    // length.
    m_inputSearchClan->set_characterLimit(kNameLimit);
    m_inputSearchClan->set_defaultText(Utils::GetTableText(Localize::GUILD_INPUT_NAME));
    m_btnSearch = UI::Button::Attach(top->Get("Search/BtnSearch"), {this, &WINDOW_Clan_Join::OnClickSearch},
                                     UI::kCommonButton);
    m_lblSearchCaption = top->Get<UxLabel>("Search/BtnSearch/Label");
    m_btnSearchCondition = UI::Button::Attach(
        top->Get("BtnSearchCondition"), {this, &WINDOW_Clan_Join::OnClickSearchCondition}, UI::kCommonButton);
    m_btnSearchConditionCaption = top->Get<UxLabel>("BtnSearchCondition/Label");
    m_btnInviteRequest = UI::Button::Attach(
        top->Get("BtnInviteRequest"), {this, &WINDOW_Clan_Join::OnClickInviteRequest}, UI::kCommonButton);
    m_lblInviteRequestCaption = top->Get<UxLabel>("BtnInviteRequest/Label");
    m_btnCreateClan = UI::Button::Attach(top->Get("BtnCreateNew"),
                                         {this, &WINDOW_Clan_Join::OnClickCreateClan}, UI::kCommonButton);
    m_lblCreateClanCaption = top->Get<UxLabel>("BtnCreateNew/Label");
    m_btnRanking = top->Get("Trophy");
    // Hidden from the start, and no handler is attached to it here.
    m_btnRanking->SetActive(false);

    m_lblSearchCaption->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_BUTTON));
    m_btnSearchConditionCaption->set_text(Utils::GetTableText("GUILD_SEARCH_CONDITION"));
    m_lblInviteRequestCaption->set_text(Utils::GetTableText(Localize::CLAN_INVITE_REQUEST));
    m_lblCreateClanCaption->set_text(Utils::GetTableText(Localize::CLAN_CREATE_NEW_CLAN));

    m_scrollClanInfo = UI::Scroll::AttachBase<Scroll_Clan>(
        node()->Get("Scroll View"),
        {.rowCount = kClanJoinRows, .columnCount = 1, .listParent = this, .itemName = ""});

    const auto gui = GUIController::instance();
    // The callback is handed over as soon as the window is registered, because that window calls
    // it without checking when its search button is pressed. It keeps the first callback it is
    // given, so a second registration would change nothing.
    if (const auto search = gui->RegistWindow<WINDOW_Clan_Search>(kClanJoinPack, "WINDOW_SearchCondition",
                                                                  WINDOW_KEY::clan_search))
        search->RegisterChangeSearchCondition({this, &WINDOW_Clan_Join::RecieveClanList});
    gui->RegistWindow<WINDOW_Clan_InviteRequest>(kClanJoinPack, "WINDOW_InviteRequest",
                                                 WINDOW_KEY::clan_invite_request);
    gui->RegistWindow<WINDOW_Clan_Create>(kClanJoinPack, "WINDOW_CreateClan", WINDOW_KEY::clan_create);
}

void WINDOW_Clan_Join::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    if (m_scrollClanInfo) m_scrollClanInfo->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_Join::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Just above the window and its list, wholly, and below whatever opens over it.
    if (const auto bar = WINDOW_TopBar::Open()) {
        bar->SetDepth(currDepth() + kTopBarAbove);
        bar->LobbyButton_Enable(true);
    }
    // Paired with the Remove in CloseWindow; both must name the same object and method for the
    // handler to be taken off again.
    WINDOW_TopBar::onClickLobby().Add(this, &WINDOW_Clan_Join::OnClickLobby);
    // Each opening starts a new default search. The clans of the previous search stay in the list
    // until the reply arrives.
    RecieveClanList(kDefaultSearch, 1, 1, true, "");
    m_inputSearchClan->set_value("");
}

void WINDOW_Clan_Join::CloseWindow() {
    WINDOW_TopBar::onClickLobby().Remove(this, &WINDOW_Clan_Join::OnClickLobby);
    // Find is used here where OpenWindow uses Open: the bar is only adjusted if there is one.
    if (const auto bar = WINDOW_TopBar::Find()) bar->LobbyButton_Enable(false);
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_Join::OnEscape() {
    WINDOWBase::OnEscape();
    OnClickLobby();
}

// The lobby button and the back key: the top bar comes back on top of what is left.
void WINDOW_Clan_Join::OnClickLobby() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_join);
    GUIController::instance()->OpenWindow(WINDOW_KEY::topbar);
}

// Returns at once; the list changes later, when the routine has its reply. The routine takes its
// arguments by value, so the name lives in its own frame and remains valid across the wait, after
// this call has ended.
void WINDOW_Clan_Join::RecieveClanList(uint8_t bySearchType, uint8_t byClass, uint8_t byJoinType,
                                       bool bShowMaxMemberClan, std::string strSearchName) {
    Job::Make(coRecieveClanListPacket(bySearchType, byClass, byJoinType, bShowMaxMemberClan,
                                      std::move(strSearchName)));
}

// Draws the rows again from the shared list without asking the server, for a change made to an
// entry in place. Init must have attached the scroll.
void WINDOW_Clan_Join::RefreshClanListInfo() {
    m_scrollClanInfo->Reset(true, true);
}

void WINDOW_Clan_Join::OnClickSearch() {
    const std::string name = m_inputSearchClan->value();
    // An empty name would make a pointless name search, so it repeats the search made on opening.
    // Clearing the field and searching thus brings back the default list.
    if (name.empty()) return RecieveClanList(kDefaultSearch, 1, 1, true, "");
    // Class and join type are 0 here, where the default search sends 1 for both.
    RecieveClanList(kNameSearch, 0, 0, true, name);
}

void WINDOW_Clan_Join::OnClickSearchCondition() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_search);
}

void WINDOW_Clan_Join::OnClickInviteRequest() {
    Job::Make(coRecieveInviteReqeustPacket());
}

Routine WINDOW_Clan_Join::coRecieveInviteReqeustPacket() {
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildUserInviteRequestAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildUserInviteRequestReq>(), reply);
    // Turned off before the reply is checked, so that a missing reply does not leave the circle
    // on.
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (!reply->answered()) co_return;
    // Must come before the window opens, because its OpenWindow reads this list to fill the rows
    // and to decide whether to show the empty notice.
    WINDOW_Clan_InviteRequest::m_lstInviteInfo() = reply->m_listGuildInviteRequest;
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_invite_request);
}

void WINDOW_Clan_Join::OnClickCreateClan() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_create);
}

Routine WINDOW_Clan_Join::coRecieveClanListPacket(uint8_t bySearchType, uint8_t byClass, uint8_t byJoinType,
                                                  bool bShowMaxMemberClan, std::string strSearchName) {
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto request = New<CLLSGuildSearchReq>();
    request->m_bySearchType = bySearchType;
    // The level is fixed at 0; none of the searches started here or in the condition window
    // chooses one.
    request->m_nGuildLevel = 0;
    request->m_nGuildRank = byClass;
    request->m_byIsInvite = byJoinType;
    request->m_wszSearchName = strSearchName;
    request->m_isMaxMember = bShowMaxMemberClan;
    const auto reply = New<CLLSGuildSearchAck>();
    co_yield LobbyServerUtil::Send_Routine(request, reply);
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Without a reply the list shown stays.
    if (!reply->answered()) co_return;

    // Only a name search keeps the old clans when nothing is found. If 12 clans are listed and a
    // name matches none, the message appears and the 12 stay; a default or condition search with
    // no result empties the list.
    if (bySearchType == kNameSearch && reply->m_GuildInfoList.empty()) {
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::CLAN_MSG_SEARCH_NOT_RESULT));
    } else {
        m_lstClanInfo() = reply->m_GuildInfoList;
    }
    // Done in both cases, so the rows return to the start even when the clans are unchanged.
    m_scrollClanInfo->Reset(true, true);
    m_scrollClanInfo->IsScrollLock();
}
