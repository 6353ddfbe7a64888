/*
 * Parses a layer name, reporting a miss when no layer matches.
 */
#include "platform/render/sorting.h"

#include "platform/core/incidents.h"

SortingLayer SortingLayerNamed(std::string_view name) {
    const auto layer = ParseEnum<SortingLayer>(name, true);
    if (!layer) ReportMiss("sorting layer", name);
    return layer.value_or(SortingLayer::Default);
}
