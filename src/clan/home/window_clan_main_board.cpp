#include <algorithm>

#include "clan/board/window_clan_board_list.h"
#include "clan/board/window_clan_board_read.h"
#include "clan/board/window_clan_board_write.h"
#include "clan/clan_common.h"
#include "clan/home/window_clan_main.h"
#include "framework/utils/scene_tree.h"
#include "net/lobby/clan_talk.h"
#include "platform/core/text.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

// The head of the clan board on the home, kept up to date by the board's notices.

namespace {

constexpr uint8_t kNoticePost = 1;

std::string PrintedLettersOfPreview(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\n'; });
    return letters;
}

// A preview line holds what fits of a post's title or words; one that does not hold them all ends in "..",
// so that it does not read as a whole.
void ShowPreviewLine(Handle<Node> row, std::string_view path, const std::string& text) {
    const auto label = row->Get<UxLabel>(path);
    const auto holds = [&](const std::string& shown) {
        label->set_text(UxText::Escape(shown));
        return PrintedLettersOfPreview(label->processedText()) == PrintedLettersOfPreview(shown);
    };
    if (holds(text)) return;
    const auto cut = [&](int units) { return TrimEnd(Utf16Cut(text, units)) + ".."; };
    // A post may be a thousand letters long, each try a layout: the longest start that holds is sought by
    // halves, as a shorter start holds whenever a longer one does.
    int longest = 1;
    for (int shortest = 2, last = Utf16Length(text) - 1; shortest <= last;) {
        const int middle = (shortest + last) / 2;
        if (holds(cut(middle))) {
            longest = middle;
            shortest = middle + 1;
        } else {
            last = middle - 1;
        }
    }
    label->set_text(UxText::Escape(cut(longest)));
}

}  // namespace

void WINDOW_Clan_Main::RefreshBoardPreview() {
    // The board is the own clan's: another clan's home shows none of it, nor that clan's own, which only its
    // members are given.
    const bool isOwn = IsOwnClan();
    const auto& board = ClanCommon::m_ClanBoardList;
    const ptrdiff_t shown =
        isOwn ? std::min<ptrdiff_t>(std::ssize(board), ClanCommon::MAX_CLAN_MAIN_MESSAGE_NUM) : 0;
    ClanCommon::m_ClanMainBoardList.assign(board.begin(), board.begin() + shown);
    m_scrollBoard->Reset(true, true);
    m_scrollBoard->IsScrollLock();
    // An empty board says so, and how to fill it.
    node()->Get("ClanBoard/Label_Empty")->SetActive(isOwn && board.empty());
}

void WINDOW_Clan_Main::AfterBoardChange() {
    ClanCommon::SortBoardList();
    RefreshBoardPreview();
    if (const auto list =
            GUIController::instance()->GetWindow<WINDOW_Clan_BoardList>(WINDOW_KEY::clan_board_list))
        list->RefreshScrollView();
}

void WINDOW_Clan_Main::OnCLLSGuildBoardWriteNt(Ref<CLLSGuildBoardWriteNt> nt) {
    if (nt->m_Result != CLLSGuildBoardWriteNt::ResultType::SUCCESS) return;
    ClanCommon::m_ClanBoardList.push_back(New<GUILD_BOARD_DATA>(nt->writeData));
    AfterBoardChange();
}

void WINDOW_Clan_Main::OnCLLSGuildBoardModifyNt(Ref<CLLSGuildBoardModifyNt> nt) {
    if (nt->m_Result != CLLSGuildBoardModifyNt::ResultType::SUCCESS) return;
    for (const auto& post : ClanCommon::m_ClanBoardList) {
        if (post->boardIdx != nt->m_boardIdx) continue;
        post->title = nt->m_title;
        post->contents = nt->m_contents;
        break;
    }
    AfterBoardChange();
    // An open reader follows the edit of the post it shows, and of no other.
    const auto reader =
        GUIController::instance()->GetWindow<WINDOW_Clan_BoardRead>(WINDOW_KEY::clan_board_read);
    if (reader && reader->GetData() == nt->m_boardIdx) reader->SetData(nt->m_boardIdx);
}

void WINDOW_Clan_Main::OnCLLSGuildBoardDeleteNt(Ref<CLLSGuildBoardDeleteNt> nt) {
    if (nt->m_Result != CLLSGuildBoardDeleteNt::ResultType::SUCCESS) return;
    auto& board = ClanCommon::m_ClanBoardList;
    const auto post =
        std::ranges::find_if(board, [&](const auto& entry) { return entry->boardIdx == nt->m_boardIdx; });
    if (post != board.end()) board.erase(post);
    // Someone else's deletion ends the reading and the editing of that post: an edit of it would go to a
    // post that is no longer there and be lost without a word, while the reader went on showing it.
    const auto gui = GUIController::instance();
    const auto editor = gui->GetWindow<WINDOW_Clan_BoardModify>(WINDOW_KEY::clan_board_modify);
    if (editor && editor->GetData() == nt->m_boardIdx) gui->CloseWindow(WINDOW_KEY::clan_board_modify);
    const auto reader = gui->GetWindow<WINDOW_Clan_BoardRead>(WINDOW_KEY::clan_board_read);
    if (reader && reader->GetData() == nt->m_boardIdx) reader->OnButtonDown_Close();
    AfterBoardChange();
}

void Scroll_Board_Main::Init(int) {
    m_objList = node()->Get("List");
    m_objNotice = node()->Get("List_Notice");
    UI::Button::Attach(node(), {this, &Scroll_Board_Main::OnButtonDown_Read}, UI::kCommonButton);
}

bool Scroll_Board_Main::IsInData(int index) {
    return index >= 0 && index < std::ssize(ClanCommon::m_ClanMainBoardList);
}

void Scroll_Board_Main::OnUpdateData() {
    const GUILD_BOARD_DATA& post = *ClanCommon::m_ClanMainBoardList.at(indexOfData());
    const bool isNotice = post.writeType == kNoticePost;
    m_objNotice->SetActive(isNotice);
    m_objList->SetActive(!isNotice);
    const Handle<Node> shown = isNotice ? m_objNotice : m_objList;
    // Posts are the members' own words: shown as written.
    ShowPreviewLine(shown, "Title", post.title);
    ShowPreviewLine(shown, "Content", post.contents);
}

void Scroll_Board_Main::OnButtonDown_Read() {
    const int64_t boardIdx = ClanCommon::m_ClanBoardList.at(indexOfData())->boardIdx;
    WINDOW_Clan_BoardRead::Regist();
    if (const auto reader =
            GUIController::instance()->OpenWindow(WINDOW_KEY::clan_board_read).As<WINDOW_Clan_BoardRead>())
        reader->SetData(boardIdx);
    ClanCommon::UpdateBoardListState(boardIdx, true);
}
