#pragma once

#include <memory>

#include "platform/render/render_device.h"
#include "platform/render/texture.h"

// The device's copy of a texture: made on first use, renewed after an edit and freed with the texture.
// `isMinified` tells whether this use draws it small.
RenderDevice::TextureId Upload(Texture& texture, const std::shared_ptr<RenderDevice>& device,
                               bool isMinified = false);

// Once a scene has been left, the next frame drawn first lets go of the device copies of the pictures that it
// will not draw, where they can be decoded again (those of packs can), and only then makes the copies of what
// it shows. What a scene that keeps its packs while away showed (the lobby's, while the player is in a room)
// then takes no room on the device until it is drawn again, and is made anew then.
void LetUndrawnCopiesGoInNextFrame();

// For the renderer. Whether the frame that it is about to draw lets undrawn copies go; if so, it names each
// texture that the frame will draw, and then lets the others go.
bool isLettingUndrawnCopiesGo();
void WillDraw(const Texture& texture);
void LetUndrawnCopiesGo();
// At the end of each frame drawn.
void EndFrameOfUploads();

// The device copies that exist, and the bytes of their pictures together.
struct UploadedTotals {
    int count = 0;
    size_t bytes = 0;
};
UploadedTotals Uploaded();
