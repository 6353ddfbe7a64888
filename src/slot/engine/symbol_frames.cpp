#include "slot/engine/symbol_frames.h"

namespace {

using enum SLOT_GAME_ID;

// The names of the frames that follow the default, the blur and the pay box.
using Names = std::vector<std::string_view>;

Names SymbolFrameNames(SLOT_GAME_ID game, const Node& symbol) {
    const auto either = [&](std::string_view name, std::string_view fallback) {
        return symbol.FindChild(name) ? name : fallback;
    };
    const std::string_view appear = either("appear", game == BUFFALO_FREEDOM ? "dividend" : "Disabled");
    switch (game) {
        case NALIAS_WHEEL_ONE: return {appear, "effect", "paybox2"};
        case JUNGLE_KING:
        case CABARET_CASH:
        case ZAZODUVE_ZURU: return {appear, either("hold", "effect")};
        case IMMORTAL_VAMPIRE: return {appear, "effect", "expect"};
        case PIGGY_MONEY: return {appear, "effect", "bomb", "take"};
        case CAR_VROOM:
            return symbol.name == "DivAdode_Scatter" ? Names{"appear", "effect", "freelight"}
                                                     : Names{"freelight"};
        default: return {appear, "effect"};
    }
}

Names VehicleFrameNames(std::string_view vehicle) {
    if (vehicle == "DivAdode_HeavyTruck" || vehicle == "DivAdode_SchoolBus") return {"effect", "freelight"};
    if (vehicle == "DivAdode_Limousine" || vehicle == "DivAdode_SUV") return {"freelight"};
    return {"appear", "effect", "freelight"};
}

Names PartFrameNames(SLOT_GAME_ID game, const Node& symbol) {
    switch (game) {
        case SHOOT_THE_CANNON: return {"appear", "effect", "reel", "bomb"};
        case BLAK_KNIGHT: return {"appear", "effect", "ex_fx"};
        case CAR_VROOM: return VehicleFrameNames(symbol.name);
        default: return {"appear", "effect"};
    }
}

SymbolFrames FindFrames(const Node& parent, int count, const Names& further) {
    SymbolFrames frames{parent.FindChild("default"), parent.FindChild("blur"), parent.FindChild("paybox")};
    for (const std::string_view name : further) frames.push_back(parent.FindChild(name));
    frames.resize(count);
    return frames;
}

}  // namespace

SymbolFrames SymbolFrame::OfSymbol(SLOT_GAME_ID game, Handle<Node> symbol) {
    const int count = symbol->childCount() - (NudgeBackgroundOf(symbol) ? 1 : 0);
    return FindFrames(*symbol, count, SymbolFrameNames(game, *symbol));
}

SymbolFrames SymbolFrame::OfPart(SLOT_GAME_ID game, Handle<Node> symbol, Handle<Node> part) {
    return FindFrames(*part, part->childCount(), PartFrameNames(game, *symbol));
}

Handle<Node> SymbolFrame::NudgeBackgroundOf(Handle<Node> symbol) {
    return symbol->FindChild("nudge_ex");
}
