/*
 * Builds a curve from keys, points or text and evaluates it as cubic pieces. The constructor sorts
 * the keys by time, which the binary search in Evaluate relies on.
 */
#include "platform/core/curve.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

Curve::Curve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys that share a time keep their given order and the curve jumps from the first
    // to the last of them.
    std::ranges::stable_sort(keys_, {}, &Key::time);
}

Curve Curve::Through(const std::vector<Point>& points) {
    std::vector<Key> keys;
    for (size_t i = 0; i < points.size(); ++i) {
        // The slope at a point is that of the line between its neighbours; an end point stands in
        // for its own missing neighbour. Points should come in time order, since slopes are taken
        // before the sort.
        const Point before = points[i == 0 ? 0 : i - 1];
        const Point after = points[std::min(i + 1, points.size() - 1)];
        const float slope =
            after.time > before.time ? (after.value - before.value) / (after.time - before.time) : 0;
        keys.push_back({points[i].time, points[i].value, slope, slope});
    }
    return Curve(std::move(keys));
}

Curve Curve::Parse(std::string_view text) {
    std::vector<Point> points;
    std::vector<Key> keys;
    for (const std::string& item : Split(text, ',', EmptyParts::Skip)) {
        std::vector<float> n;
        for (const std::string& word : Split(item, ' ', EmptyParts::Skip)) n.push_back(ParseFloat(word));
        // The first item settles the form; mixing points and keys throws.
        if (n.size() == 2 && keys.empty()) {
            points.push_back({n[0], n[1]});
        } else if (n.size() == 4 && points.empty()) {
            keys.push_back({n[0], n[1], n[2], n[3]});
        } else {
            throw Fault(fmt::format("\"{}\" is not a curve", text));
        }
    }
    return keys.empty() ? Through(points) : Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return time;
    // The first key strictly later than `time`, so the span below is never zero.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float s = 1 - t;
    // Bezier control values, a third of the span along each slope. From 0 to 1 with both slopes 1
    // they are 1/3 and 2/3, a straight line.
    const float leaving = from.value + from.outSlope * span / 3;
    const float arriving = next->value - next->inSlope * span / 3;
    return s * s * s * from.value + 3 * s * s * t * leaving + 3 * s * t * t * arriving +
           t * t * t * next->value;
}
