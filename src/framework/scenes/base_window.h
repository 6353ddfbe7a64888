#pragma once

#include <string>

#include "framework/log/base_log.h"
#include "platform/scene/node.h"

class UxWidget;

enum class IWindowState { None, Cashed, Showing };

// A base for a plain object that shows a node as a window, outside the window registry.
class BaseWindow : public BaseLog {
public:
    BaseWindow(std::string name, Handle<Node> node);
    virtual ~BaseWindow();

    // Prepares the window, and keeps it hidden.
    void Cashing();
    void Show();
    void CashingAndShow();
    void Remove();

    // Of all touches, through every camera.
    static void Lock();
    static void Unlock();

    IWindowState state() const { return state_; }
    // A greater index lies further in front.
    int index() const { return index_; }
    void set_index(int index);

    const std::string name;

protected:
    virtual void OnCashing() = 0;
    virtual void OnShow() = 0;
    virtual void OnRemove() = 0;

    Handle<Node> node;
    Handle<UxWidget> baseWidget;

private:
    void Enter(IWindowState state, std::string_view logLine);

    IWindowState state_ = IWindowState::None;
    int index_ = 0;
};
