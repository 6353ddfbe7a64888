#pragma once

#include <string_view>

#include "platform/scene/component.h"

// In a development build's slot room, sends the game server a test command for each digit key. Commands
// travel as chat, and what they do is the server's business.
class CheatKeyListener : public Component {
public:
    // For a line that is about to be sent. True when it was a command to the client, and has been obeyed.
    bool ApplyClientCheat(std::string_view strCheat);

    void OnFrame() override;

private:
    std::string_view TakeCommand(int digit);

    // Keys 1 and 2 take turns between starting a feature and extending it.
    bool m_isFreespin = false;
    bool m_isExtendBonus = false;
};
