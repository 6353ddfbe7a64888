#pragma once

#include "platform/core/big_integer.h"
#include "tables/common/go_animation.h"

// Seconds of a table's round, as the server keeps them.
struct ConstBaccarat {
    static constexpr int TIME_TUTORIAL_BETTING = 10;
    static constexpr int TIME_BETTING = 40;
    static constexpr int TIME_PLAY = 65;
    static constexpr int TIME_TOTAL_GAME = TIME_BETTING + TIME_PLAY;
};

// A card of a baccarat table, which flies and turns by itself.
class BaccaratCard final : public GOAnimation {
public:
    int pattern = 0;     // the suit, 0..3
    int cardIndex = 0;   // 0 for a two up to 12 for an ace
    int cardNumber = 0;  // its value in a hand: an ace 1, a ten and the faces 0
    bool isOpen = false;
    bool isDelete = false;  // the cut card, which goes to the basket when it lands
    uint8_t target = 0;     // its hand: 0 Player, 1 Banker
};

// A chip on a baccarat table. Stack 0 of an area is the local player's; the others hold other players' chips.
class BaccaratChip final : public GOAnimation {
public:
    BigInteger ChipMoney;
    bool isDelete = false;       // leaving: destroyed when its flight ends
    uint8_t betIndex = 0;        // its stack
    uint8_t targetIndex = 0;     // its area
    int ChipIndex = 0;           // 1..45 on the ladder
    bool IsBetComplete = false;  // settled on its stack
    int Order = 0;               // its height in the stack
    int chipKey = 0;
    int chipKeyGroup = 0;  // the chips of one bet settle together
    bool isWin = false;
    bool isBonus = false;
    int64_t usn = 0;
    bool isNoDelete = false;  // pending: the server has not yet accepted the bet that placed it
    Handle<Node> MyChipEffect;
};
