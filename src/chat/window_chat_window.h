#pragma once

#include <array>

#include "chat/chat_type.h"
#include "chat/container_chat.h"
#include "net/game/fwd.h"
#include "net/lobby/fwd.h"
#include "net/records/fwd.h"
#include "platform/core/action_list.h"
#include "ui/window_base.h"

class UxTweenPosition;
namespace UI {
class Button;
}

// The chat panel, which slides in from the left with the room's channel and the clan's. In the lobby it has
// only the clan's. The player's own lines come back from the server like everybody else's.
class WINDOW_ChatWindow final : public WINDOWBase {
public:
    static Handle<WINDOW_ChatWindow> Regist();
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnLateFrame() override;

    // The window stays open all along; these move its panel. IsChat changes as a slide begins.
    void EftChatOpen();
    void EftChatClose();
    void OnClickChatWindActive();
    bool IsChat() const { return _isChatopened; }

    // The channel that this scene starts with. None counts as shown afterwards.
    CHAT_TYPE GetChatType();
    void OnButtonDown_MovetoBottom();

    // To the channel that is shown.
    void SendChatting(std::string text);
    // From the room's channel: for a player who has been blocked.
    void RemoveChattingMsg(std::string_view nickname);

    // Each adds a line. One from the history does not count as unread.
    void OnRoomChattingBr(const Ref<RoomChattingBr>& message);
    void AddGuildChatBR(const CHAT_MESSAGE& record, bool islog);
    void AddGuildSystemBR(const GUILD_SYSTEM_MESSAGE& record, bool islog);

    // The back key, while the panel is out of sight.
    static ActionList<>& onEventBackButton();
    // Set when the player joins a clan: the next slide-in fetches its history.
    static inline bool is_now_join_guild = false;

private:
    struct chat_data {
        Handle<Node> go;
        Ref<ContainerChat> cc;
        Handle<Node> tab;
        Handle<UI::Button> tabButton;
    };

    // The panel and its tabs: window_chat_window.cpp.
    void InitGeometry();
    void InitChannel(CHAT_TYPE type, std::string_view panel, std::string_view tab);
    void SlideOut();
    void Slide(Vector3 to, Action<> onArrived);
    void ChatOpened();
    void ChatClosed();
    void SetTabInfo();
    void SetTapMenu();
    void OnClickTap(CHAT_TYPE type);
    void ScrollToEnds();
    void NewMessage(CHAT_TYPE type);
    ContainerChat& ListOf(CHAT_TYPE type) { return *ChatPanels.at(static_cast<size_t>(type)).cc; }

    // What comes and goes: window_chat_window_messages.cpp.
    void InitPacket();
    static bool IsInClan();
    void CountUnread(bool islog);
    void GetNewChatData();
    Routine LoadClanHistory();
    Routine OpenKeyboard();
    bool TakeClientCheat(std::string_view text);

    CHAT_TYPE CurrentType = CHAT_TYPE::NO;
    std::array<chat_data, 2> ChatPanels;  // by channel
    Handle<UxTweenPosition> _scrollMove;
    Vector3 _chat_startPos;  // in sight
    Vector3 _chat_endPos;
    Handle<Node> _button_openKeyboard;
    Handle<Node> _button_close;
    Handle<Node> _par_door;
    Handle<Node> go_mark_down;  // there are new lines below
    Handle<Node> go_tabs;
    bool _isChatopened = false;
    bool is_lobby = false;
    bool is_show_tab = false;
};
