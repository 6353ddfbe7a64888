#pragma once

#include <deque>
#include <string>

#include "chat/chat_type.h"
#include "ui/lists/recycle_scroll.h"

class Scroll_ChatItem;

struct ChatData {
    static constexpr int64_t kServer = -1;

    void AddText(std::string_view text);

    int64_t _usn = kServer;
    std::string _message;
    std::string _name = "test";
    int _receivedTime = 0;
    bool _bshowed = false;  // the player has seen it
    int _viewSize = 0;
    int _addCount = 0;  // the texts merged into it
    CHAT_TYPE chattype = CHAT_TYPE::CHAT;
};

// A channel's lines on a recycled list, with markers that lead to the unseen ones: for a history too long to
// give each line a node, as ContainerChat does.
class ChatPanel : public Component, public UI::IRecycleScrollerDelegate {
public:
    struct Setup {
        CHAT_TYPE type = CHAT_TYPE::CHAT;
        Handle<Node> window;        // has "Mark_parent"
        Handle<Node> list;          // its first child is the panel, and that one's the cell template
        Handle<Node> templateCell;  // a further cell, which only measures
        Vector3 openPosition;
        Vector3 closedPosition;
        std::string sortingLayerName;
        int lineLimit = 0;
        int mergeLimit = 0;
    };

    void Init(const Setup& setup);
    void Close();
    void OnActive(bool show);

    void AddMessage(int64_t usn, std::string nickname, std::string msg, int time, bool islog);
    void RemoveChattingMsg(std::string_view name);
    void ChatClear();

    // The newest is line 0. None outside the list.
    Ref<ChatData> LineAt(int index) const;
    bool isListShown() const { return setup_.list->activeSelf(); }

    int GetNumberOfCells(Handle<UI::RecycleScroll>) override { return static_cast<int>(lines_.size()); }
    float GetCellViewSize(Handle<UI::RecycleScroll>, int index) override;
    Handle<UI::RecycleScrollItem> GetCellView(Handle<UI::RecycleScroll> scroller, int index) override;

    Handle<Node> _newicon;

private:
    bool NeedsOwnLine(const ChatData& said) const;
    Handle<Node> AttachMarker(std::string_view name, Action<> jump);
    void ShowNewMsgIcon();

    Setup setup_;
    std::deque<Ref<ChatData>> lines_;
    Handle<UI::RecycleScroll> scroll_;
    Handle<Scroll_ChatItem> ruler_;
    Handle<Node> markUp_;
    Handle<Node> markDown_;
    int _newMsgIndex_Bottom = 0;  // the nearest unseen line among the older ones
    int _newMsgIndex_Top = 0;     // and among the newer ones
};
