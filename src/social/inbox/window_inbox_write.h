#pragma once

#include <array>

#include "ui/window_base.h"

class UxInput;
class UxLabel;
class UxTweenPosition;
class WINDOW_FollowingList;
struct MAIL_INFO;
enum class Localize : int32_t;

// Writes a mail: a new one to a friend picked from the list, or the answer to the open mail. A mail the
// player writes carries no items.
class WINDOW_InboxWrite final : public WINDOWBase {
public:
    static constexpr int kMinLength = 4;  // UTF-16 units

    static Handle<WINDOW_InboxWrite> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }
    void OnFrame() override;

    void SetReply(Ref<MAIL_INFO> mail);
    void RefreshReceiver();

    void OnButtonDown_Send();
    void OnButtonDown_SelectReceiver();
    void OnButtonDown_Close();
    void OnPressInputField();
    void LineChanged(int curline);
    void CheckStringLength();
    void MoveWindow(bool bUp);
    void SetBlockTransPosition() {}

    void GetMailInfo(std::array<int32_t, 5>& arrItem, std::string& contents, int64_t& receiver) const;

private:
    Routine TryToInboxSendMail();
    void Tell(Localize text);
    std::string Written() const;

    Ref<MAIL_INFO> Mailinfo;
    Handle<UxInput> _inputField;
    Handle<UxLabel> _message;
    Handle<UxLabel> _receiver;
    std::string _default_input_String;
    Handle<Node> _btnCancel, _btnSend, _btnFollow;
    Handle<UxTweenPosition> _keyboardMove;
    Vector3 _window_beginPos;
    Vector3 _window_upPos{0, 150, 0};
    Handle<WINDOW_FollowingList> _window_followinglist;
    bool wasEditing_ = false;
};
