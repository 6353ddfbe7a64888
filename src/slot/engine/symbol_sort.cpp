/*
 * Reads the sorting orders of renderers and masks, keeps them as offsets, and writes them back on
 * top of a base.
 */
#include "slot/engine/symbol_sort.h"

#include <algorithm>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

REGISTER_COMPONENT(go_symbol_sort);

data_symbol_sort data_symbol_sort::Of(Handle<Sortable> part) {
    if (const auto mask = part.As<SpriteMask>())
        return {mask->backSortingOrder, mask->frontSortingOrder, part};
    return {part->sortingOrder, kSingleOrder, part};
}

std::vector<data_symbol_sort> data_symbol_sort::Under(Handle<Node> node) {
    std::vector<data_symbol_sort> entries;
    for (const Handle<Sortable>& part : node->GetComponentsInChildren<Sortable>(Search::All)) {
        // A sorting group is left out, as SymbolView sets its order separately.
        if (!part.As<SortingGroup>()) entries.push_back(Of(part));
    }
    return entries;
}

void data_symbol_sort::Apply(int base) const {
    if (const auto mask = obj.As<SpriteMask>()) {
        mask->backSortingOrder = base + min;
        mask->frontSortingOrder = base + max;
    } else if (obj) {
        obj->sortingOrder = base + min;
    }
}

void data_symbol_sort::Shift(int by) {
    min += by;
    // A plain part keeps kSingleOrder here, since that value marks it as having one order.
    if (obj.As<SpriteMask>()) max += by;
}

void go_symbol_sort::MakeList() {
    lst_ = data_symbol_sort::Under(node());
    if (lst_.empty()) return;
    const int lowest = std::ranges::min(lst_, {}, &data_symbol_sort::min).min;
    // Orders 12 and 15 with a mask from 10 to 20 become 2, 5 and 0 to 10.
    for (data_symbol_sort& entry : lst_) entry.Shift(-lowest);
}
