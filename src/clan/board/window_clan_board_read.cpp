/*
 * Shows one post of the shared board list in full and offers to edit or delete it. The caller
 * opens the window and then passes an id to SetData, which looks the post up, fills the labels and
 * decides which buttons appear. That id is kept: it goes to the editor, into the delete request,
 * and to the list, which marks the matching row. The board list itself is only read here.
 */
#include "clan/board/window_clan_board_read.h"

#include <algorithm>

#include "clan/board/window_clan_board_list.h"
#include "clan/board/window_clan_board_write.h"
#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_talk.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kClanBoardReadPack = "ui/windows/window_clan";
constexpr uint8_t kClanBoardReadNotice = 1;
// Values of m_byJob that may delete posts; a plain member has neither.
constexpr int kCoMaster = 1;
constexpr int kMaster = 2;
constexpr float kFitSlack = 2;
// Between the title's last line and the post.
constexpr float kClanBoardReadTitleGap = 18;

}  // namespace

Handle<WINDOW_Clan_BoardRead> WINDOW_Clan_BoardRead::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_BoardRead>(
        kClanBoardReadPack, "WINDOW_ClanBoardRead", WINDOW_KEY::clan_board_read);
}

void WINDOW_Clan_BoardRead::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    m_goNoticeTitleGroup = bg->Get("Notice");
    m_lblTitle = bg->Get<UxLabel>("Member/Label");
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_BoardRead::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(bg->Get("BtnOK"), {this, &WINDOW_Clan_BoardRead::OnButtonDown_Close},
                       UI::kCommonButton);
    m_btnModify = UI::Button::Attach(bg->Get("BtnModify"),
                                     {this, &WINDOW_Clan_BoardRead::OnButtonDown_Modify}, UI::kCommonButton);
    m_btnDelete = UI::Button::Attach(bg->Get("BtnDelete"),
                                     {this, &WINDOW_Clan_BoardRead::OnButtonDown_Delete}, UI::kCommonButton);
    bg->Get<UxLabel>("BtnOK/Label")->set_text(Utils::GetTableText(Localize::BUTTON_OK));
    bg->Get<UxLabel>("BtnModify/Label")->set_text(Utils::GetTableText("CLAN_BOARD_EDIT"));
    bg->Get<UxLabel>("BtnDelete/Label")->set_text(Utils::GetTableText("CLAN_BOARD_DELETE"));
    bg->Get<UxLabel>("Notice/Label")->set_text(Utils::GetTableText(Localize::CLAN_NOTICE));
    m_scrollView = bg->Get<UxScrollView>("Scroll View");
    m_lblContentTitle = bg->Get<UxLabel>("Scroll View/Label_Title");
    m_lblContent = bg->Get<UxLabel>("Scroll View/Label_Title/Label_Contents");
}

void WINDOW_Clan_BoardRead::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_BoardRead::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_BoardRead::SetData(int64_t nBoardIndex) {
    m_nBoardIndex = nBoardIndex;
    const Ref<PGUILD_MEMBER_INFO> me = ClanCommon::m_MyMemberInfo;
    // False while the own member record is missing. The two rights are separate: a writer who is
    // no officer sees Modify without Delete, and an officer reading another member's post sees
    // Delete without Modify.
    const bool mayDelete = me && (me->m_byJob == kMaster || me->m_byJob == kCoMaster);
    const auto& board = ClanCommon::m_ClanBoardList;
    const auto found = std::ranges::find_if(
        board, [nBoardIndex](const auto& post) { return post->boardIdx == nBoardIndex; });
    if (found == board.end()) return;
    const GUILD_BOARD_DATA& post = **found;
    const bool isNotice = post.writeType == kClanBoardReadNotice;
    m_goNoticeTitleGroup->SetActive(isNotice);
    // What members write is shown as they wrote it.
    m_lblTitle->set_text(isNotice ? "" : UxText::Escape(post.writerName));
    m_lblContentTitle->set_text(UxText::Escape(post.title));
    m_lblContent->set_text(UxText::Escape(post.contents));
    // A title may take two lines; the post starts below it.
    const float contentTop = m_lblContentTitle->height() + kClanBoardReadTitleGap;
    // The post's label is a child of the title's, so this offset counts from the title, and
    // negative y is down: a title 40 high gives 40 + 18 = 58 and a y of -58. The height is read
    // after the title's text is set, since it depends on that text.
    m_lblContent->node()->set_localPosition({0, -contentTop});
    m_btnModify->node()->SetActive(post.writerUsn == DB::Account().usn.value());
    m_btnDelete->node()->SetActive(mayDelete);
    if (const auto panel = m_scrollView->panel()) {
        // The previous post may have left the view scrolled down.
        m_scrollView->ResetPosition();
        const float needed = contentTop + m_lblContent->printedSize().y + kFitSlack;
        // Scrolling is on only when the post does not fit. In a panel 400 high with contentTop 58,
        // a text 340 high needs 58 + 340 + 2 = 400 and stays fixed; one 341 high needs 401 and
        // scrolls.
        m_scrollView->set_enabled(panel->height() < needed);
    }
}

void WINDOW_Clan_BoardRead::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_board_read);
    // The rows are redrawn because their "On" marks depend on the id this window holds.
    if (const auto list =
            GUIController::instance()->GetWindow<WINDOW_Clan_BoardList>(WINDOW_KEY::clan_board_list))
        list->RefreshScrollView();
}

void WINDOW_Clan_BoardRead::OnButtonDown_Modify() {
    const auto editor = WINDOW_Clan_BoardModify::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_board_modify);
    // This call is what shows the editor: its OpenWindow override is empty, and SetData opens the
    // base window itself before filling in the post.
    if (editor) editor->SetData(m_nBoardIndex);
}

void WINDOW_Clan_BoardRead::OnButtonDown_Delete() {
    MainScene::instance()->ShowMessageBox(
        Utils::GetTableText(Localize::INBOX_DELETE_TEXT), Utils::GetTableText(Localize::BUTTON_CANCEL),
        nullptr, Utils::GetTableText(Localize::BUTTON_OK), {this, &WINDOW_Clan_BoardRead::Delete});
}

// The post goes from the board when the server says so.
void WINDOW_Clan_BoardRead::Delete() {
    // Sent without waiting for an answer, and the window closes at once, so the refresh that
    // closing triggers can still draw the post.
    LobbyServer::instance()->Send(New<CLLSGuildBoardDeleteReq>(m_nBoardIndex));
    OnButtonDown_Close();
}
