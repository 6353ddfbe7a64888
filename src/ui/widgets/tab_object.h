#pragma once

#include <string_view>

#include "platform/scene/node.h"

class UxLabel;

// One tab of a window. Under the window's background, "Tab/<name>" has the buttons "On" and "Off" and a
// "Label", and "<name>" is the page.
class TAB_OBJECT {
public:
    // A click on either button calls `onClick` with `index`.
    void Init(int index, Handle<Node> bg, std::string_view name, Action<int> onClick);
    void ActiveTab(bool isActive);
    // A locked tab is hidden.
    void isTabLock(bool isLocked) { Tab_Object->SetActive(!isLocked); }

    Handle<Node> Tab_On;
    Handle<Node> Tab_Off;
    Handle<UxLabel> Tab_Label;
    Handle<Node> Tab_Panel;
    Handle<Node> Tab_Object;
    int TabIndex = 0;
};
