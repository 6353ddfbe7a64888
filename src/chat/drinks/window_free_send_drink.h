#pragma once

#include "ui/window_base.h"

// Offers a round on the house, and answers no by itself after five seconds.
class WINDOW_FreeSendDrink final : public WINDOWBase {
public:
    static Handle<WINDOW_FreeSendDrink> Regist();

    // Before it is opened. However it closes, just one of the two runs.
    void RegisterCallback(Action<> yesCallback, Action<> noCallback);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_Left(); }

private:
    Routine CloseTimer();
    void OnButtonDown_Right();
    void OnButtonDown_Left();
    void Answer(Action<> callback);

    Action<> _yesCallback;
    Action<> _noCallback;
    RoutineHandle closeTimer_;
    bool _closeBubble = false;  // it has been answered
};
