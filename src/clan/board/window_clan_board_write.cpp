/*
 * Takes a title and a text, checks them and sends them to the lobby server, as a new post or as a
 * change to an existing one. WINDOW_Clan_BoardModify reuses the layout, tabs and checks, but is
 * opened and filled through SetData and sends the post's id. The chosen tab, kept in m_bNoticsTab,
 * decides the kind of a new post. Showing a tab empties both inputs, so text has to be filled in
 * afterwards.
 */
#include "clan/board/window_clan_board_write.h"

#include <algorithm>

#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "framework/utils/word_filter.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_talk.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kMember = 0;
constexpr uint8_t kClanBoardWriteNotice = 1;
constexpr uint8_t kClanBoardWriteNormal = 2;

void ShowBox(const std::string& text) {
    MainScene::instance()->ShowMessageBox(text);
}

}  // namespace

void WINDOW_Clan_BoardWrite::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::CLAN_WRITE));
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_BoardWrite::OnButtonDown_Close},
                       UI::kCommonButton);
    // The call inside the lambda is virtual, so in WINDOW_Clan_BoardModify this same button sends
    // a change, and the tab buttons below do nothing.
    UI::Button::Attach(bg->Get("BtnWrite"), {this, [this] { OnButtonDown_Write(); }}, UI::kCommonButton);
    bg->Get<UxLabel>("BtnWrite/Label")->set_text(Utils::GetTableText("CLAN_BOARD_POST"));
    const Handle<Node> group = bg->Get("Notice");
    // Only the "Off" faces get a button: ShowTab shows that face on the tab not chosen, so a press
    // there means switching.
    UI::Button::Attach(group->Get("Tab/Board/Off"), {this, [this] { OnButtonDown_BoardTab(); }},
                       UI::kCommonButton);
    UI::Button::Attach(group->Get("Tab/Notice/Off"), {this, [this] { OnButtonDown_NoticeTab(); }},
                       UI::kCommonButton);
    m_goMasterTabBoardOn = group->Get("Tab/Board/On");
    m_goMasterTabBoardOff = group->Get("Tab/Board/Off");
    m_goMasterTabNoticeBoardOn = group->Get("Tab/Notice/On");
    m_goMasterTabNoticeBoardOff = group->Get("Tab/Notice/Off");
    for (const std::string_view tab : {"Board", "Notice"}) {
        const Localize caption = tab == "Board" ? Localize::CLAN_BOARD : Localize::CLAN_NOTICE;
        group->Get<UxLabel>(std::string("Tab/") + std::string(tab) + "/On/Label")
            ->set_text(Utils::GetTableText(caption));
        group->Get<UxLabel>(std::string("Tab/") + std::string(tab) + "/Off/Label")
            ->set_text(Utils::GetTableText(caption));
    }
    // The inputs take no more than a post can carry.
    m_inputMasterTitle = group->Get<UxInput>("To");
    // CheckInput tests only the least lengths, so the upper bounds rest on these limits.
    m_inputMasterTitle->set_characterLimit(kTitleLimit);
    m_inputMasterTitle->set_defaultText(Utils::GetTableText(Localize::CLAN_INPUT_TITLE_FIELD));
    group->Get<UxLabel>("To/Title")->set_text(Utils::GetTableText("CLAN_TITLE"));
    m_inputMasterContent = group->Get<UxInput>("Contents");
    m_inputMasterContent->set_characterLimit(kContentLimit);
    m_inputMasterContent->set_defaultText(Utils::GetTableText(Localize::INBOX_WRITE_DEFAULT_INPUT_TEXT));
    // The layout's other group is for another use, and stays hidden.
    bg->Get("Board")->SetActive(false);
}

void WINDOW_Clan_BoardWrite::OpenWindow() {
    WINDOWBase::OpenWindow();
    SetInput("", "");
    SetTab(false);
}

void WINDOW_Clan_BoardWrite::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_BoardWrite::OnButtonDown_Close() {
    // Uses key() because the editor inherits this method and is registered under a key of its own.
    GUIController::instance()->CloseWindow(key());
}

// Notices need a job other than plain member. With job 0, or no member record yet, a request for
// the notice tab changes nothing and keeps the typed text; with job 1 it goes through. Asking for
// the board tab is never refused.
void WINDOW_Clan_BoardWrite::SetTab(bool bNotice) {
    const Ref<PGUILD_MEMBER_INFO> me = ClanCommon::m_MyMemberInfo;
    if (bNotice && (!me || me->m_byJob == kMember)) return;
    ShowTab(bNotice);
}

// Switches the tabs without a check of the member's job, which lets the editor show a post's kind
// as it is. Both inputs are emptied.
void WINDOW_Clan_BoardWrite::ShowTab(bool bNotice) {
    m_bNoticsTab = bNotice;
    m_goMasterTabBoardOn->SetActive(!bNotice);
    m_goMasterTabBoardOff->SetActive(bNotice);
    m_goMasterTabNoticeBoardOn->SetActive(bNotice);
    m_goMasterTabNoticeBoardOff->SetActive(!bNotice);
    SetInput("", "");
}

void WINDOW_Clan_BoardWrite::OnButtonDown_BoardTab() {
    // Pressing the tab already chosen must not reach ShowTab, which would wipe the text.
    if (m_bNoticsTab) SetTab(false);
}

void WINDOW_Clan_BoardWrite::OnButtonDown_NoticeTab() {
    if (!m_bNoticsTab) SetTab(true);
}

std::string WINDOW_Clan_BoardWrite::title() const {
    return m_inputMasterTitle->value();
}

std::string WINDOW_Clan_BoardWrite::content() const {
    return m_inputMasterContent->value();
}

void WINDOW_Clan_BoardWrite::SetInput(const std::string& title, const std::string& content) {
    m_inputMasterTitle->set_value(title);
    m_inputMasterContent->set_value(content);
}

// Stops at the first failure, so one message shows at a time. Lengths count UTF-16 units: an emoji
// that takes two units plus one letter makes 3, which is enough for a title.
bool WINDOW_Clan_BoardWrite::CheckInput() {
    if (Utf16Length(title()) < kTitleLeast) {
        ShowBox(Utils::GetTableText("CLAN_MSG_BOARD_TITLE_TOO_SHORT"));
        return false;
    }
    if (Utf16Length(content()) < kContentLeast) {
        ShowBox(Utils::GetTableText("CLAN_MSG_BOARD_CONTENT_TOO_SHORT"));
        return false;
    }
    if (Utils::IsIncludeSlang(title()) || Utils::IsIncludeSlang(content())) {
        ShowBox(Utils::GetTableText(Localize::CHATTING_FAIL));
        return false;
    }
    return true;
}

void WINDOW_Clan_BoardWrite::OnButtonDown_Write() {
    // On a refusal the window stays open with its text, so the writer can correct it.
    if (!CheckInput()) return;
    LobbyServer::instance()->Send(New<CLLSGuildBoardWriteReq>(
        m_bNoticsTab ? kClanBoardWriteNotice : kClanBoardWriteNormal, title(), content()));
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_board_write);
}

// The same layout as the writer's under another key, so the two are separate windows.
Handle<WINDOW_Clan_BoardModify> WINDOW_Clan_BoardModify::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Clan_BoardModify>(
        "ui/windows/window_clan", "WINDOW_ClanBoardWrite", WINDOW_KEY::clan_board_modify);
}

void WINDOW_Clan_BoardModify::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOW_Clan_BoardWrite::Init(key, parent, sortingLayerName);
    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText("CLAN_BOARD_MODIFY"));
}

void WINDOW_Clan_BoardModify::SetData(int64_t nBoardIdx) {
    // Calls the base directly, since this class's own OpenWindow is empty and the writer's would
    // clear the inputs and go to the board tab.
    WINDOWBase::OpenWindow();
    m_nBoardIndex = nBoardIdx;
    const auto& board = ClanCommon::m_ClanBoardList;
    const auto found =
        std::ranges::find_if(board, [nBoardIdx](const auto& post) { return post->boardIdx == nBoardIdx; });
    if (found == board.end()) return;
    // Must come before SetInput: the other way round, ShowTab would empty the inputs just filled.
    ShowTab((*found)->writeType == kClanBoardWriteNotice);
    SetInput((*found)->title, (*found)->contents);
}

void WINDOW_Clan_BoardModify::OnButtonDown_Write() {
    if (!CheckInput()) return;
    // Carries the id, title and text but no kind; in the editor m_bNoticsTab affects only how the
    // tabs look.
    LobbyServer::instance()->Send(New<CLLSGuildBoardModifyReq>(m_nBoardIndex, title(), content()));
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_board_modify);
}
