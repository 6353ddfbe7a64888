#pragma once

#include "platform/core/action_list.h"
#include "ui/window_base_gem.h"

namespace UI {
class Button;
class Scroll;
}  // namespace UI
class WINDOW_InboxMail;
struct MAIL_INFO;

// The player's mails, in the order the lobby server sent them. A row opens its mail in the mail window, which
// this window registers; the lobby fetches the mails and sends the read and delete marks when it closes.
class WINDOW_InboxList final : public WINDOWBase_Gem {
public:
    // Nothing raises it.
    static ActionList<int>& onClickMessage();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void CheckDailyGem() override;

    void Call_MessageDetail(int index);
    void OnEventCloseMailDetail();
    void OnButtonDown_SendMail();
    void OnButtonDown_Close();
    void SetEnableSendMailButton(bool enable);
    void ChangeCellStatus();
    void RemoveMessage();

private:
    // The first row in view that shows this mail.
    void RedrawUnchosen(const Ref<MAIL_INFO>& mail, bool isSameObject);

    Handle<UI::Scroll> _scroll;
    Handle<UI::Button> _sendButton;
    Handle<WINDOW_InboxMail> _window_InboxMail;
    bool bScrollMoved = false;
};
