#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/core/console.h"
#include "platform/scene/component.h"

class UxLabel;

// Shows the newest lines of the engine's log, also those written while it was hidden.
//
// Fields: label.
class LogViewer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

private:
    void Hear(std::string_view text);

    Handle<UxLabel> label_;
    std::mutex mutex_;
    std::deque<std::string> lines_;
    bool hasNewLines_ = false;
    Console::Listener listener_{[this](Console::Level, std::string_view text) { Hear(text); }};
};
