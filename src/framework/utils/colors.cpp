/*
 * Converts between colours and their hexadecimal text, and rewrites bracketed colour tags as
 * <color> tags. The parsers meet in FromDigits, which gives white for text it can't read, so
 * callers get a colour and no error. The tag rewriting works on the text alone and builds no
 * Color.
 */
#include "framework/utils/colors.h"

#include <cmath>

#include "platform/core/encoding.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_widget.h"

namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;
constexpr std::string_view kCanvasClose = "</color>";

Color FromDigits(std::string_view hex, size_t count) {
    // The length is tested first, so that a short text gives white and is not read as fewer
    // channels.
    const std::optional<Bytes> bytes = hex.size() < count ? std::nullopt : FromHex(hex.substr(0, count));
    if (!bytes || bytes->size() * 2 != count) return Color::White();
    return Color::Bytes(bytes->at(0), bytes->at(1), bytes->at(2), count == kRgbaDigits ? bytes->at(3) : 255);
}

Color FromHtml(std::string_view text) {
    if (!text.starts_with('#')) return Color::White();
    text.remove_prefix(1);
    std::string digits;
    // Up to four digits are doubled, so "#f80" becomes "ff8800". Other lengths, such as five, end
    // up with neither six nor eight digits and give white.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    const bool isShaped = digits.size() == kRgbDigits || digits.size() == kRgbaDigits;
    return isShaped ? FromDigits(digits, digits.size()) : Color::White();
}

// The digits of the colour tag that the text starts with; empty when it starts with none.
std::string_view LeadingTagDigits(std::string_view text) {
    if (!text.starts_with('[')) return {};
    // Without a closing bracket, find gives npos, and npos less one matches neither length.
    const size_t count = text.find(']') - 1;
    return count == kRgbDigits || count == kRgbaDigits ? text.substr(1, count) : "";
}

}  // namespace

namespace Utils {

std::string ColorToHex(Color color) {
    // Clamping keeps a channel within two digits; 0.5 becomes 127.5, is rounded to 128 and prints
    // as "80".
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(std::string_view hex) {
    return FromDigits(hex, kRgbDigits);
}

Color HexToColorRGBA(std::string_view hex) {
    return FromDigits(hex, kRgbaDigits);
}

void ChangeColor(Handle<UxWidget> widget, std::string_view htmlColor) {
    if (widget) widget->set_color(FromHtml(htmlColor));
}

std::string Change_CanvasGUI_Text_Color(std::string_view text) {
    std::string result;
    int open = 0;
    while (!text.empty()) {
        size_t taken = 1;
        if (const std::string_view digits = LeadingTagDigits(text); !digits.empty()) {
            result += Format("<color=#{0}>", digits);
            // The two brackets go with the digits, so a six-digit tag takes eight characters.
            taken = digits.size() + 2;
            ++open;
        } else if (text.starts_with("[-")) {
            result += kCanvasClose;
            // The limit keeps remove_prefix within the text when it ends in "[-".
            taken = std::min<size_t>(3, text.size());
            --open;
        } else {
            result += text.front();
        }
        text.remove_prefix(taken);
    }
    // "[ff0000]a[00ff00]b" has two tags open here and gets two closing tags.
    for (; open > 0; --open) result += kCanvasClose;
    return result;
}

}  // namespace Utils
