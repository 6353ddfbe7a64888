#pragma once

#include <concepts>
#include <iterator>
#include <vector>

#include "platform/core/fault.h"

// For views that keep a cell for each item. A handler has to add, or remove, one cell itself; one that does
// not is a Fault.
namespace Utils {

// `add` is given the item that has no cell yet, unless it takes nothing, and `remove` the last cell. Without
// them, default cells are appended and the surplus is dropped.
template <class Cell, class Items, class Add = std::nullptr_t, class Remove = std::nullptr_t>
void CollectionSizeEqualing(std::vector<Cell>& cells, const Items& items, Add add = nullptr,
                            Remove remove = nullptr) {
    while (cells.size() != std::size(items)) {
        const size_t count = cells.size();
        if (count > std::size(items)) {
            if constexpr (std::is_null_pointer_v<Remove>) {
                cells.resize(std::size(items));
            } else {
                remove(Cell(cells.back()));
            }
        } else if constexpr (std::is_null_pointer_v<Add>) {
            cells.emplace_back();
        } else if constexpr (std::invocable<Add>) {
            add();
        } else {
            add(items[count]);
        }
        if (cells.size() == count) throw Fault("A list's handler neither added nor removed a cell");
    }
}

}  // namespace Utils
