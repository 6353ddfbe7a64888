/*
 * Keeps a channel's lines newest first and serves them to a recycled scroll, which asks back for
 * their count, sizes and cells. AddMessage merges a text into the newest line or pushes a new one,
 * then updates the scroll if the list is shown. GetCellView marks lines as seen, and
 * ShowNewMsgIcon uses those marks each frame to set the two markers and the indexes they jump to.
 * Init has to come first, since it creates the scroll and the measuring cell.
 */
#include "chat/chat_panel.h"

#include "chat/scroll_chat_item.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"
#include "ui/toolkit/ux_extensions.h"

REGISTER_COMPONENT(ChatPanel);

namespace {

using enum UI::RecycleScroll::ListPositionEnum;

constexpr float kItemSpace = 10;
constexpr int kMergeSeconds = 59;
constexpr Vector3 kOutOfSight{10000, 10000, 10000};

}  // namespace

void ChatData::AddText(std::string_view text) {
    _message.append("\n").append(text);
    // A seen line that grows counts as unseen again, until its cell is next fetched while the list
    // is shown.
    _bshowed = false;
    ++_addCount;
}

void ChatPanel::Init(const Setup& setup) {
    setup_ = setup;
    const Handle<Node> view = setup.list->Child(0);
    scroll_ = UI::RecycleScroll::AttachBase<Scroll_ChatItem>(Handle<ChatPanel>(this), view, node(),
                                                             view->Child(0), {.itemSpace = kItemSpace});
    scroll_->panel()->set_sortingLayerName(setup.sortingLayerName);
    scroll_->OnEvent_EachFrame.Add(this, &ChatPanel::ShowNewMsgIcon);
    UxExtensions::AddUxDragScrollView(setup.list, scroll_->scrollView());

    ruler_ = setup.templateCell->GetOrAddComponent<Scroll_ChatItem>();
    ruler_->Init(scroll_, scroll_->scrollView());
    setup.templateCell->set_localPosition(kOutOfSight);

    // Older lines have the higher indexes, and the up marker leads to them. Both actions read
    // their index when tapped, so they follow what ShowNewMsgIcon found last.
    markUp_ =
        AttachMarker("ChatMark_up", {this, [this] { scroll_->JumpToIndex(_newMsgIndex_Bottom, Last); }});
    markDown_ =
        AttachMarker("ChatMark_down", {this, [this] { scroll_->JumpToIndex(_newMsgIndex_Top, First); }});
}

Handle<Node> ChatPanel::AttachMarker(std::string_view name, Action<> jump) {
    const Handle<Node> marker = setup_.window->Get("Mark_parent")->Get(name);
    UI::Button::Attach(marker, std::move(jump), UI::kCommonButton);
    marker->SetActive(false);
    return marker;
}

void ChatPanel::Close() {
    if (scroll_) scroll_->OnEvent_EachFrame.Remove(this, &ChatPanel::ShowNewMsgIcon);
}

void ChatPanel::OnActive(bool show) {
    // The list is switched before the reload because GetCellView marks lines as seen only while
    // the list is active.
    setup_.list->SetActive(show);
    if (!show) return;
    if (_newicon) _newicon->SetActive(false);
    scroll_->ReloadCell();
}

Ref<ChatData> ChatPanel::LineAt(int index) const {
    return index >= 0 && index < std::ssize(lines_) ? lines_[index] : nullptr;
}

float ChatPanel::GetCellViewSize(Handle<UI::RecycleScroll>, int index) {
    ChatData& line = *lines_.at(index);
    // The size passes through an int field, so a height of 52.6 would be both kept and returned as
    // 52. AddMessage later takes the kept value as the height before a merge.
    return line._viewSize = ruler_->GetViewSize(line._message);
}

Handle<UI::RecycleScrollItem> ChatPanel::GetCellView(Handle<UI::RecycleScroll> scroller, int index) {
    if (isListShown()) lines_.at(index)->_bshowed = true;
    return IRecycleScrollerDelegate::GetCellView(scroller, index);
}

bool ChatPanel::NeedsOwnLine(const ChatData& said) const {
    if (lines_.empty()) return true;
    const ChatData& newest = *lines_.front();
    // Merging leaves _receivedTime alone, so the span runs from the line's first text: after one
    // at 100, a text at 159 may merge and one at 160 may not. The limit counts added texts, so a
    // mergeLimit of 3 allows four texts in a line.
    return said._receivedTime - newest._receivedTime > kMergeSeconds || said._usn != newest._usn ||
           newest._addCount >= setup_.mergeLimit;
}

void ChatPanel::AddMessage(int64_t usn, std::string nickname, std::string msg, int time, bool islog) {
    if (!scroll_) return;
    ChatData said{._usn = usn,
                  ._message = std::move(msg),
                  ._name = std::move(nickname),
                  ._receivedTime = time,
                  .chattype = setup_.type};
    if (!lines_.empty() && std::ssize(lines_) >= setup_.lineLimit) lines_.pop_back();

    // A new line adds its own height and one gap: a height of 60 gives 60 - (-10) = 70. A merged
    // line adds just its growth, and its old height has to be taken before GetCellViewSize
    // overwrites it.
    float heightBefore = -kItemSpace;
    if (NeedsOwnLine(said)) {
        lines_.push_front(New<ChatData>(std::move(said)));
    } else {
        heightBefore = lines_.front()->_viewSize;
        lines_.front()->AddText(said._message);
    }

    if (!isListShown()) {
        if (_newicon && !islog) _newicon->SetActive(true);
    } else if (scroll_->activeCellViewsStartIndex() > 0) {
        scroll_->RefreshSlots(true, GetCellViewSize(scroll_, 0) - heightBefore);
    } else {
        scroll_->ReloadCell();
    }
}

void ChatPanel::RemoveChattingMsg(std::string_view name) {
    std::erase_if(lines_, [&](const Ref<ChatData>& line) { return line->_name == name; });
    scroll_->RefreshSlots();
    // Erasing shifts the indexes, so the markers and their targets are worked out anew without
    // waiting for the next frame.
    ShowNewMsgIcon();
}

void ChatPanel::ChatClear() {
    lines_.clear();
    scroll_->RefreshSlots();
    ShowNewMsgIcon();
}

void ChatPanel::ShowNewMsgIcon() {
    if (!isListShown()) return;
    std::vector<int> seen;  // ascending
    for (const auto& cell : scroll_->activeCellList()) {
        const Ref<ChatData> line = LineAt(cell->indexOfData());
        if (line && line->_bshowed) seen.push_back(cell->indexOfData());
    }

    bool hasOlder = false;
    bool hasNewer = false;
    // Walks from the oldest line to the newest. Unseen older lines overwrite each other, so the
    // one nearest the view remains, while the first unseen newer line ends the walk. With cells 4
    // to 6 seen and 9, 8, 2 and 1 unseen, the targets become 8 and 2. If no active cell has been
    // seen, both markers go off.
    for (int index = GetNumberOfCells(scroll_) - 1; index >= 0 && !seen.empty() && !hasNewer; --index) {
        if (lines_[index]->_bshowed) continue;
        if (index > seen.back()) {
            hasOlder = true;
            _newMsgIndex_Bottom = index;
        } else if (index < seen.front()) {
            hasNewer = true;
            _newMsgIndex_Top = index;
        }
    }
    markUp_->SetActive(hasOlder);
    markDown_->SetActive(hasNewer);
}
