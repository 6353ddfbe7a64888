#pragma once

#include <array>

#include "platform/scene/component.h"

// The bet spots of the three holes: the player's own spot where the player sits, the side-bet spot on the
// other holes, and their glows, which show while the bets are open.
class BlackJackBettingArea final : public Component {
public:
    static constexpr int kEffectsPerSpot = 4;

    void Init();
    // On entry: the player's own spot on that hole, side bets on the others, the glows off.
    void InitBetArea(int playerIndex);
    void SetActiveArea(bool value);
    // Clears the particles of every spot.
    void InitEffect();
    void AddMyPlayer(int playerIndex);
    void SubMyPlayer(int playerIndex);

    std::array<Handle<Node>, 3> betArea, sideBetArea;
    // Side-bet spot k holds 4k .. 4k + 3, the own spot k 12 + 4k .. 12 + 4k + 3.
    std::array<Handle<Node>, 24> effects;

private:
    void Show(int playerIndex, bool isMine);
};
