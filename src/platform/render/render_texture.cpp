/*
 * Hands a fill to the current renderer, or skips it without one.
 */
#include "platform/render/render_texture.h"

#include "platform/render/scene_renderer.h"

void RenderTexture::Blit(Texture& source, const Material* material) {
    if (SceneRenderer* renderer = SceneRenderer::current()) renderer->Blit(source, *this, material);
}
