#pragma once

#include "platform/render/texture.h"

class Material;

// A texture that a camera draws into. Its picture is the renderer's alone: `pixels` does not show it.
//
// As an asset, NAME.target.xml:  <RenderTexture size="512 288"/>
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

    // Fills it with `source`, painted with the material if there is one. Does nothing while there is no
    // renderer.
    void Blit(Texture& source, const Material* material = nullptr);

    // Samples a pixel, as asked for. The renderer always takes one.
    int antiAliasing = 1;
};
