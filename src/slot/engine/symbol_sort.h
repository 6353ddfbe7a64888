#pragma once

#include <vector>

#include "platform/scene/component.h"

class Sortable;

// The sorting order of one renderer, mask or skeletal part of a symbol, relative to some base.
struct data_symbol_sort {
    static constexpr int kSingleOrder = -1;

    int min = 0;             // of a mask, its back order
    int max = kSingleOrder;  // a mask's front order
    Handle<Sortable> obj;

    // With the live orders: of one part, and of everything sortable under the node, shown or not.
    static data_symbol_sort Of(Handle<Sortable> part);
    static std::vector<data_symbol_sort> Under(Handle<Node> node);

    // Gives `obj` these orders on top of `base`.
    void Apply(int base) const;
    void Shift(int by);
};

// Marks a symbol whose renderers the machine lays out in one draw order across the reels.
class go_symbol_sort final : public Component {
public:
    // Lists the symbol's renderers, with orders counted from the lowest.
    void MakeList();
    const std::vector<data_symbol_sort>& GetSortObject() const { return lst_; }

private:
    std::vector<data_symbol_sort> lst_;
};
