#pragma once

#include <string>

#include "platform/scene/node.h"

// The device's on-screen keyboard. On a desktop it is a line of text along the bottom of the window, over
// everything else: Return or its button confirms, Escape or a press above it cancels.
//
//     const auto keyboard = DeviceKeyboard::Open();
//     co_yield WaitUntil([&] { return keyboard->done(); });
//
// It closes when the last Ref to it goes, and is cancelled when another opens.
class DeviceKeyboard : public Object {
public:
    // The limit is in UTF-16 units; 0 for none.
    static Ref<DeviceKeyboard> Open(std::string_view text = {}, int characterLimit = 0);
    ~DeviceKeyboard() override;

    const std::string& text() const { return text_; }
    // Confirmed or cancelled. Cancelling puts back the text it was opened with.
    bool done() const { return isDone_; }
    bool wasCanceled() const { return wasCanceled_; }

private:
    void Build(int characterLimit);
    void Finish(bool isConfirmed);

    std::string text_;
    std::string firstText_;
    bool isDone_ = false;
    bool wasCanceled_ = false;
    Handle<Node> root_;
};
