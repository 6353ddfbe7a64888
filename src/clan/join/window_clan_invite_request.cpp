/*
 * Lists the player's requests to join clans and settles them from the rows. The join window
 * fetches the requests into a shared static list and then opens this window, whose rows draw the
 * entry at their data index. A row's button starts a routine that sends the choice to the lobby
 * server and waits for the reply. On success the entry is erased from the shared list, and
 * RefreshInviteScroll redraws the rows and clears the clan's invite state in the join window's own
 * list, so that the two windows agree.
 */
#include "clan/join/window_clan_invite_request.h"

#include "clan/clan_common.h"
#include "clan/join/window_clan_join.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_members.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr int kRows = 6;
// The state of a request that the clan has not answered; OnUpdateData shows any other value as a
// refusal.
constexpr uint8_t kWaiting = 0;

}  // namespace

std::vector<PGUILD_INVITE_REQUEST>& WINDOW_Clan_InviteRequest::m_lstInviteInfo() {
    static std::vector<PGUILD_INVITE_REQUEST> requests;
    return requests;
}

// Static like the request list, so that the static RefreshInviteScroll can reach the scroll
// without a window instance.
Handle<UI::Scroll>& WINDOW_Clan_InviteRequest::m_scrollMessage() {
    static Handle<UI::Scroll> scroll;
    return scroll;
}

void WINDOW_Clan_InviteRequest::RefreshInviteScroll(int nIndex) {
    // The settled entry must be erased before this call, because the rows are drawn again from the
    // shared list.
    if (const auto scroll = m_scrollMessage()) scroll->Reset(true, true);
    auto& clans = WINDOW_Clan_Join::m_lstClanInfo();
    const auto found = std::ranges::find(clans, nIndex, &PGUILD_SMALL_INFO::m_nGuildIndex);
    // The last search need not have found this clan, and then the join window has no entry to
    // update.
    if (found == clans.end()) return;
    found->m_byInviteState = 0;
    if (const auto join = GUIController::instance()->GetWindow(WINDOW_KEY::clan_join).As<WINDOW_Clan_Join>())
        join->RefreshClanListInfo();
}

void WINDOW_Clan_InviteRequest::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    m_lblTitle = node()->Get<UxLabel>("Bg/Title");
    m_lblTitle->set_text(Utils::GetTableText(Localize::GUILD_TAB_INVITE));
    m_lblNoMessage = node()->Get<UxLabel>("Bg/Label_none");
    m_lblNoMessage->set_text(Utils::GetTableText(Localize::CLAN_INVITE_REQUEST_NO_MESSAGE));
    m_lblNoMessage->node()->SetActive(true);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Clan_InviteRequest::OnEscape});
    m_scrollMessage() = UI::Scroll::AttachBase<Scroll_Message>(
        node()->Get("Bg/Scroll View"),
        {.rowCount = kRows, .columnCount = 1, .listParent = this, .itemName = ""});
}

void WINDOW_Clan_InviteRequest::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // One above the window, so that the list lies over it. The check covers a call made before
    // Init has attached the scroll.
    if (const auto scroll = m_scrollMessage()) scroll->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_InviteRequest::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The join window fills the list before it opens this one, so the notice can be decided here;
    // the state set in Init is only a starting value.
    m_lblNoMessage->node()->SetActive(m_lstInviteInfo().empty());
    m_scrollMessage()->UpdateAllScrollItemsData(true);
    m_scrollMessage()->IsScrollLock();
}

void WINDOW_Clan_InviteRequest::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Clan_InviteRequest::Scroll_Message::Init(int) {
    m_lblMessage = node()->Get<UxLabel>("Label");
    m_btnConfirm = node()->Get("BtnConfirm");
    m_lblConfirm = node()->Get<UxLabel>("BtnConfirm/Label");
    m_btnCancel = node()->Get("BtnCancel");
    m_lblCancel = node()->Get<UxLabel>("BtnCancel/Label");
    m_lblConfirm->set_text(Utils::GetTableText(Localize::BUTTON_CONFIRM));
    m_lblCancel->set_text(Utils::GetTableText(Localize::BUTTON_CANCEL));
    UI::Button::Attach(m_btnConfirm, {this, [this] { Job::Make(coSendRecieveInvitePacket(true)); }},
                       UI::kCommonButton);
    UI::Button::Attach(m_btnCancel, {this, [this] { Job::Make(coSendRecieveInvitePacket(false)); }},
                       UI::kCommonButton);

    // The badge is made once for the row and kept; OnUpdateData only swaps the sprites of its root
    // and its symbol.
    const auto badge = ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_clan", "ClanClass")
                           ->Instantiate(node()->Get("ClanClass"));
    badge->set_localScale({1, 1, 1});
    badge->set_localPosition({0, 0, 0});
    m_sprClanClass = badge->GetComponent<Ux2DSprite>();
    m_sprClanSymbol = badge->Get<Ux2DSprite>("Symbol");
    OnCallBackRefreshScroll = &WINDOW_Clan_InviteRequest::RefreshInviteScroll;
}

// Checked against the list's present size, which shrinks as requests are settled: with 3 entries
// the indices 0 to 2 pass, and after one is erased only 0 and 1 do.
bool WINDOW_Clan_InviteRequest::Scroll_Message::IsInData(int index) {
    return index >= 0 && index < std::ssize(m_lstInviteInfo());
}

void WINDOW_Clan_InviteRequest::Scroll_Message::OnUpdateData() {
    if (!IsInData(indexOfData())) return;
    const PGUILD_INVITE_REQUEST& entry = m_lstInviteInfo()[indexOfData()];
    const bool isWaiting = entry.m_byInviteState == kWaiting;
    // The clan name is player text, so it is escaped to keep markup characters in it from being
    // read as formatting.
    m_lblMessage->set_text(Format(
        Utils::GetTableText(isWaiting ? Localize::CLAN_MSG_INVITE_REQUEST : Localize::CLAN_MSG_INVITE_REJECT),
        UxText::Escape(entry.m_wszGuildName)));
    // One button shows at a time: a waiting request can only be withdrawn, a refused one only
    // acknowledged.
    m_btnConfirm->SetActive(!isWaiting);
    m_btnCancel->SetActive(isWaiting);
    m_sprClanClass->set_sprite2D(ClanCommon::GetClanRankSprite(entry.m_sRank, true));
    m_sprClanSymbol->set_sprite2D(ClanCommon::GetClanSymbolSprite(entry.m_sSimbol));
}

// Confirming a refusal acknowledges it; cancelling withdraws a waiting request.
Routine WINDOW_Clan_InviteRequest::Scroll_Message::coSendRecieveInvitePacket(bool bOk) {
    if (!IsInData(indexOfData())) co_return;
    // Read before the wait, while the index is known to be in range; the list may be different
    // when the routine resumes.
    const int clan = m_lstInviteInfo()[indexOfData()].m_nGuildIndex;
    const auto select = bOk ? ClanCommon::eGUILD_INVITE_SELECT_STATE::eGUILD_INVITE_SELECT_STATE_ACCEPT
                            : ClanCommon::eGUILD_INVITE_SELECT_STATE::eGUILD_INVITE_SELECT_STATE_REJECT;
    MainScene::instance()->SetActiveLoadingCircle(true);
    const auto reply = New<CLLSGuildUserInviteSelectAck>();
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGuildUserInviteSelectReq>(clan, static_cast<uint8_t>(select)), reply);
    // Comes before the result is checked, so that a failed or missing reply does not leave the
    // circle on.
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Without a reply nothing is known to have changed.
    if (!reply->answered() || reply->m_Result != CLLSGuildUserInviteSelectAck::ResultType::SUCCESS) co_return;

    auto& requests = m_lstInviteInfo();
    // Looked up by the clan in the reply and not by the row's position, since the list may have
    // been refilled or shortened during the wait.
    const auto found =
        std::ranges::find(requests, reply->m_nGuildIndex, &PGUILD_INVITE_REQUEST::m_nGuildIndex);
    if (found == requests.end()) co_return;
    requests.erase(found);
    OnCallBackRefreshScroll(reply->m_nGuildIndex);
}
