#pragma once

#include <string_view>
#include <vector>

// A smooth curve through keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    // Without keys, the curve is the identity.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);

    struct Point {
        float time;
        float value;
    };

    // Chooses the slopes; two points give a straight line.
    static Curve Through(const std::vector<Point>& points);

    // Points as "0 0, 0.8 1.1, 1 1", or keys with their two slopes as "0 0 0 2, 1 1 0 0".
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};
