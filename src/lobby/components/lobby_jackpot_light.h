#pragma once

#include <array>

#include "platform/scene/node.h"

class UxWidget;

// The bulbs around the jackpot, children "1" to "36": they come on one by one, hold, pulse and start over.
class LobbyJackpotLight final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

private:
    static constexpr int kLightCount = 36;

    enum class State { Chase, Hold, Blink };

    void Chase();
    void Hold();
    void Blink();
    void SetAll(float alpha);

    std::array<Handle<UxWidget>, kLightCount> lights_;
    State state_ = State::Chase;
    float currTime_ = 0;
    int currIndex_ = -1;  // the last light that is on; while blinking, the pulses so far
    bool rests_ = false;  // every second frame only keeps time
};
