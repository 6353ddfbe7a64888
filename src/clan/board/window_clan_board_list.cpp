/*
 * Shows the posts of ClanCommon::m_ClanBoardList as rows and asks the lobby server for older ones.
 * Rows keep no post of their own: each update looks it up by index in that shared list. Reaching
 * the end of the scroll, or a timer while the list is short, leads to coEndScroll, which loads
 * notices, then members' posts, and sorts the list. A tap on a row hands the post's id to the
 * reader, which has the rows redrawn when it closes.
 */
#include "clan/board/window_clan_board_list.h"

#include <algorithm>

#include "clan/board/window_clan_board_read.h"
#include "clan/board/window_clan_board_write.h"
#include "clan/clan_common.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utc_timer.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "framework/utils/time_text.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/clan_talk.h"
#include "platform/scene/node.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"
#include "ui/widgets/fitted_line.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
// The two kinds of post, compared with writeType and also sent in the request, so the values must
// agree with the server's.
constexpr uint8_t kNotice = 1;
constexpr uint8_t kNormal = 2;

// A row's line too narrow for what a member wrote shows what fits at the line's own size and ends in "..", as
// names are cut in other narrow places; the reader shows it whole.
void ShowBoardRowLine(Handle<Node> group, std::string_view path, const std::string& text) {
    UI::ShowFittedLine(*group->Get<UxLabel>(path), text);
}

auto& Board() {
    return ClanCommon::m_ClanBoardList;
}

}  // namespace

void WINDOW_Clan_BoardList::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::CLAN_CLAN_BOARD));
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_BoardList::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(bg->Get("BtnWrite"), {this, &WINDOW_Clan_BoardList::OnButtonDown_Write},
                       UI::kCommonButton);
    Utils::SetChildText(bg, "BtnWrite/Label", Utils::GetTableText(Localize::CLAN_WRITE));
    m_scrollBoardList = UI::Scroll::AttachBase<Scroll_Board>(
        bg->Get("Scroll View"), {.rowCount = kRows,
                                 .columnCount = 1,
                                 .listParent = this,
                                 .itemName = "",
                                 .scrollEnd = {this, &WINDOW_Clan_BoardList::OnEndScroll}});
}

void WINDOW_Clan_BoardList::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // One above the window's own depth keeps the list in front of it. The check covers a call
    // before Init has attached the list.
    if (m_scrollBoardList) m_scrollBoardList->panel()->set_depth(depth + 1);
}

void WINDOW_Clan_BoardList::OpenWindow() {
    WINDOWBase::OpenWindow();
    m_scrollBoardList->Reset(true, true);
    GUIController::instance()->RegistWindow<WINDOW_Clan_BoardWrite>(kPack, "WINDOW_ClanBoardWrite",
                                                                    WINDOW_KEY::clan_board_write);
    WINDOW_Clan_BoardRead::Regist();
    WINDOW_Clan_BoardModify::Regist();
    StartRoutine(coUpdateScroll(), "coUpdateScroll");
}

void WINDOW_Clan_BoardList::CloseWindow() {
    // Ends the endless loop of coUpdateScroll; the name must match the one given to StartRoutine
    // in OpenWindow.
    StopRoutines("coUpdateScroll");
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_BoardList::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Clan_BoardList::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::clan_board_list);
}

void WINDOW_Clan_BoardList::OnButtonDown_Write() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_board_write);
}

void WINDOW_Clan_BoardList::RefreshScrollView() {
    m_scrollBoardList->UpdateAllScrollItemsData(true);
}

void WINDOW_Clan_BoardList::OnEndScroll() {
    Job::Make(coEndScroll());
}

// The wait comes first, so the first check falls ten seconds after opening. With 5 items a tick
// asks for more posts; with 6 it does not, and further loads come from OnEndScroll.
Routine WINDOW_Clan_BoardList::coUpdateScroll() {
    while (true) {
        co_yield Seconds(kPollSeconds);
        if (m_scrollBoardList->itemCount < kRows) co_yield coEndScroll();
    }
}

// One page at a time: a second call while one loads does nothing.
Routine WINDOW_Clan_BoardList::coEndScroll() {
    // The flag is tested and set with no suspension between, so a timer tick and a scroll to the
    // end cannot both get past it.
    if (m_isLoading) co_return;
    m_isLoading = true;
    const Handle<MainScene> shell = MainScene::instance();
    shell->SetActiveLoadingCircle(true);
    co_yield coLoadOlder(kNotice);
    co_yield coLoadOlder(kNormal);
    // coLoadOlder appends at the back, and rows find their posts by index, so the list is put in
    // order again after both loads.
    ClanCommon::SortBoardList();
    shell->SetActiveLoadingCircle(false);
    m_isLoading = false;
}

Routine WINDOW_Clan_BoardList::coLoadOlder(uint8_t writeType) {
    // Each kind pages by its own lowest id. With notices 52, 40 and 37 loaded, the request carries
    // 37; with none it carries kNoneLoaded, the largest int64_t, which no id can exceed.
    int64_t oldest = kNoneLoaded;
    for (const auto& post : Board())
        if (post->writeType == writeType) oldest = std::min(oldest, post->boardIdx);
    const auto reply = New<CLLSGuildBoardSelectAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGuildBoardSelectReq>(writeType, oldest), reply);
    // A missing or failed reply adds nothing, and coEndScroll carries on. The lowest id has not
    // moved, so the next load asks from the same place.
    if (!reply->answered() || reply->m_Result != CLLSGuildBoardSelectAck::ResultType::SUCCESS) co_return;
    for (const auto& post : reply->m_dataArray) Board().push_back(New<GUILD_BOARD_DATA>(post));
}

bool Scroll_Board::IsInData(int index) {
    return index >= 0 && index < std::ssize(Board());
}

void Scroll_Board::Init(int) {
    m_goNoticeGroup = node()->Get("Notice");
    m_goGroup = node()->Get("List");
    UI::Button::Attach(node(), {this, &Scroll_Board::OnButtonDown_Read}, UI::kCommonButton);
}

void Scroll_Board::OnUpdateData() {
    const GUILD_BOARD_DATA& post = *Board().at(indexOfData());
    const bool isNotice = post.writeType == kNotice;
    m_goNoticeGroup->SetActive(isNotice);
    m_goGroup->SetActive(!isNotice);
    const Handle<Node> shown = isNotice ? m_goNoticeGroup : m_goGroup;
    const std::string age = Utils::ToStringBiggestTime(UTCTimer::instance().serverTime() - post.writeTime);
    // What members write is shown as they wrote it.
    if (isNotice) {
        ShowBoardRowLine(shown, "Label_Title", post.title);
    } else {
        Utils::SetChildText(shown, "Label_Name", UxText::Escape(post.writerName));
    }
    ShowBoardRowLine(shown, "Label_Contents", post.contents);
    Utils::SetChildText(shown, "Label_Date", age);
    const auto reader =
        GUIController::instance()->GetWindow<WINDOW_Clan_BoardRead>(WINDOW_KEY::clan_board_read);
    // The reader keeps its id after closing, so the mark can stay on the post read last.
    shown->Get("On")->SetActive(reader && reader->GetData() == post.boardIdx);
}

void Scroll_Board::OnButtonDown_Read() {
    if (!IsInData(indexOfData())) return;
    const int64_t id = Board().at(indexOfData())->boardIdx;
    if (const auto reader =
            GUIController::instance()->OpenWindow(WINDOW_KEY::clan_board_read).As<WINDOW_Clan_BoardRead>())
        reader->SetData(id);
    ClanCommon::UpdateBoardListState(id, true);
    // Comes after SetData because the "On" mark compares the reader's id with this post's. Other
    // rows, such as the one marked before, are redrawn when the reader closes.
    UpdateData(false);
}
