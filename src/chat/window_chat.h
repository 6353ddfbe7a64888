#pragma once

#include "ui/window_base.h"

class WINDOW_ChatWindow;

// A room's chat button, with the number of unread lines. It brings the chat panel with it.
class WINDOW_Chat final : public WINDOWBase {
public:
    static Handle<WINDOW_Chat> Regist();
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OnButtonDown_ChatOpen();
    Handle<WINDOW_ChatWindow> GetChatWindow() const { return chatWindow; }

private:
    void OnEvent_GetNewChatMsgCount(int count);

    Handle<Node> _button_open;
    Handle<Node> objChatLine;
    Handle<Node> objChatLine_Baccarat;
    Handle<Node> _newMsgCntBG;
    Handle<WINDOW_ChatWindow> chatWindow;
};
