#pragma once

#include "platform/scene/node.h"

// Windows get both through Utils::SetCardblueprint and Utils::SetIcoBlueprint. They redraw only when the
// level changes; level 0 is blank, and one beyond the tier table leaves what was shown.

// A player's tier as a card, 240 by 150.
//
// Fields: maskingLine, a decoration that is shown with the face.
class TierCardInfo : public Component {
public:
    // With `commonShow` the card stands for the whole tier: "G" rather than "G-3".
    void SetData(int tierLevel, bool commonShow);

    void Describe(Fields& fields) override;

private:
    Handle<Node> maskingLine_;
    int currentKey_ = -1;
};

// The same as an icon, 56 by 56.
class IcoTierInfo : public Component {
public:
    // Says whether it drew another tier.
    bool SetData(int tierLevel);

private:
    int currentKey_ = -1;
};
