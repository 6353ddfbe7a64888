#pragma once

#include <string>

#include "ui/window_base.h"

class UxLabel;

// Waits for a couple's match or for a friend's answer. Unless its cancel button is shown, it cancels the
// matching by itself after a while.
class WINDOW_CWaiting final : public WINDOWBase {
public:
    static Handle<WINDOW_CWaiting> Regist();
    static constexpr float kAutoCancelSeconds = 10;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    // Closes it, without a cancel, only while the cancel button is shown.
    void OnEscape() override;

    void SetLabel(const std::string& message);
    // Showing the cancel button also drops the cancel that is due, so that the wait lasts until the player
    // ends it.
    void IsCancel(bool isCancel);
    void OnClickInviteCancel();

private:
    Routine CR_ClickInviteCancel();

    Handle<UxLabel> _Message;
    Handle<Node> Cancel_Button;
};
