#pragma once

#include <cstdint>
#include <string_view>

// A node's layer, 0 to 31, decides which cameras draw it and which rays hit it.
namespace Layers {

inline constexpr int kDefault = 0;
inline constexpr int kUI = 5;
inline constexpr uint32_t kAll = ~0u;

constexpr uint32_t MaskOf(int layer) {
    return 1u << (layer & 31);
}

// "Default", "UI" or a number. Any other name gets a free layer from 16 up when it is first used.
int Named(std::string_view name);

}  // namespace Layers
