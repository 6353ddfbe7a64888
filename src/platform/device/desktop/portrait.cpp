/*
 * Paints a portrait from a hash of the user id. The first four bytes choose the colours and the
 * fifth the length of the hair; each pixel then starts from a shaded backdrop and takes on the
 * ovals from back to front.
 */
#include "platform/device/desktop/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/digest.h"

namespace {

constexpr std::array kBackdrops{0x7b4fe0, 0x2f8fe0, 0x1fae9a, 0xe0568f, 0xee9433, 0x58a846};
constexpr std::array kShirts{0x2b2350, 0xf3eee6, 0xa82438, 0x1c4878, 0xf2c84b};
constexpr std::array kSkins{0xffdcbd, 0xf1bf96, 0xcf9468, 0x9a6540};
constexpr std::array kHairs{0x271c1a, 0x5a3720, 0xd9a441, 0xa2451f, 0xc9c9d1};

// In shares of the picture's side, from the bottom left.
struct Oval {
    float x, y, halfWidth, halfHeight;
    Color color;

    // Fades out over one pixel at the edge.
    float Coverage(float atX, float atY, int size) const {
        // Zero on the outline, negative inside and positive outside.
        const float outward = std::hypot((atX - x) / halfWidth, (atY - y) / halfHeight) - 1;
        // The outline itself gets 0.5. With a smaller half axis of 0.018 in a 100-pixel picture,
        // an outward of 0.1 gives 0.5 - 0.18 = 0.32.
        return std::clamp(0.5f - outward * std::min(halfWidth, halfHeight) * size, 0.0f, 1.0f);
    }
};

Color Blend(Color under, Color over, float share) {
    return under * (1 - share) + over * share;
}

}  // namespace

Ref<Texture> DrawPortrait(std::string_view userId, int size) {
    const auto traits = Hash128::Of(userId).bytes;
    const auto pick = [](const auto& palette, uint8_t trait) {
        // The remainder keeps any byte within the palette: 200 with six colours picks index 2.
        return Color::Rgb(palette[trait % palette.size()]);
    };
    const Color backdrop = pick(kBackdrops, traits[0]);
    const Color shirt = pick(kShirts, traits[1]);
    const Color skin = pick(kSkins, traits[2]);
    const Color hair = pick(kHairs, traits[3]);
    const Color ink = Color::Rgb(0x2a1c22);
    const Oval shortHair{0.5f, 0.64f, 0.215f, 0.2f, hair};
    const Oval longHair{0.5f, 0.54f, 0.26f, 0.31f, hair};

    // Order matters, as later ovals cover earlier ones. The skin oval at 0.482 hides the upper
    // part of the ink oval at 0.46, leaving a thin curve as the mouth.
    const std::array ovals{
        traits[4] % 2 ? shortHair : longHair,
        Oval{0.5f, -0.06f, 0.42f, 0.36f, shirt},
        Oval{0.5f, 0.33f, 0.085f, 0.12f, Blend(skin, Color::Black(), 0.12f)},
        Oval{0.5f, 0.55f, 0.185f, 0.215f, skin},
        Oval{0.48f, 0.735f, 0.17f, 0.075f, hair},
        Oval{0.5f, 0.46f, 0.065f, 0.04f, ink},
        Oval{0.5f, 0.482f, 0.085f, 0.04f, skin},
        Oval{0.43f, 0.565f, 0.018f, 0.024f, ink},
        Oval{0.57f, 0.565f, 0.018f, 0.024f, ink},
    };

    auto picture = New<Texture>(size, size);
    for (int row = 0; row < size; ++row) {
        const float y = (row + 0.5f) / size;
        for (int column = 0; column < size; ++column) {
            const float x = (column + 0.5f) / size;
            Color color = Blend(backdrop, Color::White(), 0.35f * y);
            for (const Oval& oval : ovals) {
                // Skips rows where the coverage is 0 anyway; the extra pixel leaves room for the
                // soft edge.
                if (std::abs(y - oval.y) > oval.halfHeight + 1.0f / size) continue;
                color = Blend(color, oval.color, oval.Coverage(x, y, size));
            }
            picture->SetPixel(column, row, color.WithAlpha(1));
        }
    }
    return picture;
}
