/*
 * Finds a symbol's frame nodes by child name and lays them out by place: three fixed names first,
 * then the caller's list.
 */
#include "slot/engine/symbol_frames.h"

namespace {

// "a|b|c" is the first of them that `parent` has, or the last.
std::string_view Resolve(std::string_view names, const Node& parent) {
    for (size_t bar = names.find('|'); bar != std::string_view::npos; bar = names.find('|')) {
        const std::string_view name = names.substr(0, bar);
        if (parent.FindChild(name)) return name;
        names.remove_prefix(bar + 1);
    }
    // The last name is returned untested; if the child is missing too, its place stays empty.
    return names;
}

SymbolFrames FindFrames(const Node& parent, int count, const SymbolFrame::Names& further) {
    SymbolFrames frames{parent.FindChild("default"), parent.FindChild("blur"), parent.FindChild("paybox")};
    for (const std::string& names : further) frames.push_back(parent.FindChild(Resolve(names, parent)));
    // Cuts or pads the list to the child count: five children give places 0 to 4, however many
    // names were listed.
    frames.resize(count);
    return frames;
}

}  // namespace

SymbolFrames SymbolFrame::OfSymbol(Handle<Node> symbol, const Names& further) {
    const int count = symbol->childCount() - (NudgeBackgroundOf(symbol) ? 1 : 0);
    return FindFrames(*symbol, count, further);
}

SymbolFrames SymbolFrame::OfPart(Handle<Node> part, const Names& further) {
    return FindFrames(*part, part->childCount(), further);
}

Handle<Node> SymbolFrame::NudgeBackgroundOf(Handle<Node> symbol) {
    return symbol->FindChild("nudge_ex");
}
