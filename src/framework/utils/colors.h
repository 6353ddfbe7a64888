#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/handle.h"

class UxWidget;

namespace Utils {

// From channels of 0 to 255.
constexpr Color RGBToColor(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

// "FF1000"
std::string ColorToHex(Color color);

// From the first six, or eight, hexadecimal digits. White when there are not that many.
Color HexToColor(std::string_view hex);
Color HexToColorRGBA(std::string_view hex);

// Takes "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa". Anything else gives white.
void ChangeColor(Handle<UxWidget> widget, std::string_view htmlColor);

// Turns "[rrggbb]", "[rrggbbaa]" and "[-]" into <color> tags, and closes those that are left open.
std::string Change_CanvasGUI_Text_Color(std::string_view text);

}  // namespace Utils
