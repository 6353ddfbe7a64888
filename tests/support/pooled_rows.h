#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/widgets/ux_panel.h"
#include "ui/lists/scroll.h"

// The entries of the rows or cells of a pooled list whose middles are in view, in reading order.
inline std::vector<int> EntriesInView(Handle<UI::Scroll> list) {
    const Rect view = list->panel()->localRect();
    std::map<std::pair<float, float>, int> byPlace;
    for (const Handle<UI::ScrollItem>& row : list->ActiveItems()) {
        const Vector2 at = row->node()->localPosition().xy();
        if (row->node()->activeSelf() && view.Contains(at)) byPlace[{-at.y, at.x}] = row->indexOfData();
    }
    std::vector<int> entries;
    for (const auto& [place, entry] : byPlace) entries.push_back(entry);
    return entries;
}

// 0, 1, and so on, so many of them.
inline std::vector<int> FirstEntries(size_t count) {
    std::vector<int> entries(count);
    for (size_t index = 0; index < count; ++index) entries[index] = static_cast<int>(index);
    return entries;
}
