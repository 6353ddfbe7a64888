#pragma once

#include <cstdint>

#include "platform/scene/node.h"

// On the daily gem's node: a tap claims the reward, and the gem flies to the top bar and fades.
class PopGem : public Component {
public:
    // Arms it for one tap, with its particles at `depth`.
    void Set(int depth);
    Routine CoRequestRewardGem();
    void DestroyGemObj();

    static void SetParticleDepth(Handle<Node> node, int depth);
    // The claim's answer came after its wait gave up: the gems are the player's all the same, and the gem
    // that still waits for a tap flies to the top bar.
    static void TakeLateClaim(bool succeeded, int64_t gems);

private:
    Routine Claim();
    Routine Celebrate(int64_t gems);

    bool isClicked_ = false;
};

// Where today's gem waits: on a button of the top bar, or on one of the lobby's and in the window behind it.
bool IsDailyGemOnTopBar();
bool IsDailyGemInLobby();
