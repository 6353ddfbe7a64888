#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chat/scroll_container.h"

class UxLabel;

// The lines of one chat channel. What one sender says within a minute stands in one block.
class ContainerChat : public Object {
public:
    // `container` carries the ScrollContainer.
    void Init(Handle<Node> container);

    // Times are the server's. With `isClan` the line has a notice's colour, and stands alone.
    void AddMessage(int64_t usn, std::string nickname, std::string msg, int time, bool isClan);
    void AddNotice(int64_t usn, std::string nickname, std::string msg, int time);
    void RemoveChattingMsg(std::string_view nickname);
    void ChatClear();

    void NewIcon(bool show);
    void SetDepth(int depth);

    Handle<ScrollContainer> sc;
    Handle<Node> _newicon;  // on the channel's tab

private:
    struct info_chat_data {
        int64_t usn = 0;
        std::string nickname;
        std::string msg;
        int time = 0;             // of its first text
        bool isClanChat = false;  // a notice
    };

    struct info_obj_chat {
        Handle<Node> go;
        info_chat_data inf;
    };

    bool Merge(const info_chat_data& said);
    void Append(info_chat_data said, bool hasNoticeColor);
    void Remove(Handle<Node> line);
    static void ApplyItemChatting(const info_obj_chat& line, bool hasNoticeColor);

    std::vector<info_obj_chat> lst_chat;  // oldest first
};
