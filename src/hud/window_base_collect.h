#pragma once

#include <string>

#include "ui/window_base.h"

// A window that congratulates the player and may offer to share the news. Its button collects and shares; the
// back key, or five seconds of waiting, only collect.
class WINDOWBase_Collect : public WINDOWBase {
public:
    static constexpr float AUTOCOLLECT_WAIT = 5;

    void CloseWindow() override;
    void OnEscape() override { OnButtonDown_OnCollect(false); }

protected:
    struct Post {
        std::string picture;
        std::string value;
    };

    // `sharePrompt` holds a "Toggle", whose state is kept in the stored setting `shareKey`.
    void AttachControls(Handle<Node> collectButton, Handle<Node> sharePrompt, std::string shareKey);
    // Shows the prompt if there is something to share, and starts the five seconds.
    void AwaitCollect();
    void SetLocked(bool isLocked);
    void StoreShareChoice() const;

    // Whether it is news enough, for a player who is on Facebook.
    virtual bool IsWorthSharing() const = 0;
    virtual Post DescribePost() const = 0;
    // The window is locked by now.
    virtual void Collect() = 0;

private:
    bool CanShare() const;
    void OnButtonDown_OnCollect(bool isShared);
    void OnButtonDown_OnShared();
    void SetShared(bool isShared);

    Handle<Node> sharePrompt_;
    std::string shareKey_;
    bool isShared_ = true;
    bool isLocked_ = false;
};
