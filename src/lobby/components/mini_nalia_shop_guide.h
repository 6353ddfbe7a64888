#pragma once

#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "platform/scene/node.h"

struct VIPCharacterItem;

// The mascot's hint in the item shop, for a player whose comps would buy an item that they lack.
class MiniNaliaShopGuide final : public Component {
public:
    // Finds the cheapest such item, and allows one more showing.
    void SetMiniNalia();
    // Shows the hint for five seconds if it is due, and says whether it did.
    bool CheckShow();
    // Starts the wait and the fade.
    void EscapeObject();

    static bool IsBasicItem(int itemIndex);

private:
    // What the player could still buy, and the lowest price among it.
    std::vector<Ref<VIPCharacterItem>> _checkItemList;
    BigInteger _minPrice = 0;
    bool bShown = false;
};
