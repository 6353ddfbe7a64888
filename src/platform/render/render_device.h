#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/core/color.h"
#include "platform/core/vector.h"

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// All that the renderer asks of a graphics interface. Pixels are RGBA bytes with the bottom row first, and
// every colour is premultiplied by its alpha, so one blend serves all: a colour without alpha adds.
class RenderDevice {
public:
    using TextureId = uint32_t;

    // As a target, the window.
    static constexpr TextureId kNoTexture = 0;
    static constexpr int kMaxTexturesPerCall = 8;

    struct Vertex {
        Vector4 position;  // in clip space
        Vector4 edges;     // how far inside each edge of its clipping region: hidden up to 0, whole from 1
        Vector2 uv;
        std::array<uint8_t, 4> color;
        uint8_t textureSlot;
        uint8_t isGrey;
    };

    struct Binding {
        TextureId texture = kNoTexture;
        bool isMinified = false;  // drawn so small that it needs mipmaps
        bool repeats = false;

        bool operator==(const Binding&) const = default;
    };

    enum class Effect : uint8_t {
        Textured,
        MaskedPicture,  // slot 1, within the rectangle `parameter`, seen through the alpha of slot 0
        Outline,        // slot 1, with a line `parameter.xy` thick around what is not black in slot 0
    };

    struct Stencil {
        enum class Use : uint8_t { None, Write, Inside, Outside };

        Use use = Use::None;
        // Writing a value of 1 first wipes the values written before.
        uint8_t value = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct Call {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        std::array<Binding, kMaxTexturesPerCall> textures;
        int textureCount = 0;
        Effect effect = Effect::Textured;
        Vector4 parameter;
        Stencil stencil;
        // Whether any vertex uses `edges` or `isGrey`, or has a colour other than opaque white. A call pays
        // only for what it uses.
        bool clips = false;
        bool greys = false;
        bool tints = false;
    };

    struct Pass {
        TextureId target = kNoTexture;
        PixelRect viewport;
        std::optional<Color> clear{};
    };

    virtual ~RenderDevice() = default;

    // With those pixels, or transparent if there are none. Any texture can be a target. Room for mipmaps is
    // allotted if it is to be drawn small; one that is drawn small later gets it then.
    virtual TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels,
                                    bool isMinified) = 0;
    // For a picture that is written whole at once: until then its pixels may be any, which spares a device
    // the work of clearing it.
    virtual TextureId CreateUnwrittenTexture(int width, int height, bool isMinified) {
        return CreateTexture(width, height, {}, isMinified);
    }
    virtual void WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) = 0;
    virtual void DeleteTexture(TextureId texture) = 0;
    // After the last pass of a frame.
    virtual void EndFrame() = 0;

    virtual void Draw(const Pass& pass, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                      std::span<const Call> calls) = 0;
    virtual void ReadPixels(TextureId target, PixelRect area, std::span<uint8_t> pixels) = 0;
};
