#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

// The looks of a symbol, or of one part of a long symbol: child nodes, in the order of SymbolFrame. There are
// as many places as children, and the place of a frame that the blueprint lacks is empty.
using SymbolFrames = std::vector<Handle<Node>>;

namespace SymbolFrame {

// From kAppear on, what a place holds depends on the machine.
enum Index {
    kDefault,
    kBlur,
    kPayBox,
    kAppear,  // or disabled, or dividend
    kEffect,
    kPayBox2,
    kBomb = kPayBox2,
    kTake,
    kLongReel = kPayBox2,
    kLongBomb = kTake,
};

// The names of the frames that follow the default, the blur and the pay box, as the machine's description
// gives them: "a|b" is a, or b where the symbol has no a.
using Names = std::vector<std::string>;

// The frames of a symbol that fills one cell, and of one part of a long symbol.
SymbolFrames OfSymbol(Handle<Node> symbol, const Names& further);
SymbolFrames OfPart(Handle<Node> part, const Names& further);

// The child that is no frame, if the symbol has it.
Handle<Node> NudgeBackgroundOf(Handle<Node> symbol);

// Empty when there is no such frame.
inline Handle<Node> At(const SymbolFrames& frames, size_t index) {
    return index < frames.size() ? frames[index] : nullptr;
}

}  // namespace SymbolFrame
