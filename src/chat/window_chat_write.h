#pragma once

#include <string>

#include "platform/core/action_list.h"
#include "ui/window_base.h"

class UxInput;

// A text field in a pop-up: the way to write a line without the device's keyboard. It keeps the developers'
// commands, which begin with "###", to itself.
class WINDOW_ChatWrite final : public WINDOWBase {
public:
    static void Regist();
    static ActionList<std::string>& onEventSendButton();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

    void OnButtonDown_Close();
    void OnButtonDown_Send();

private:
    bool TakeCommand(const std::string& text);
    void ToggleLogViewer();

    Handle<UxInput> _inputField;
    Handle<Node> m_pReportSceneNode;
};
