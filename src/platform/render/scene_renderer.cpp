/*
 * Draws each frame in a fixed order: cameras with a texture of their own, then a black clear of
 * the whole target, then the remaining cameras over it. A camera's items are gathered by the draw
 * list and passed to the batcher between Begin and Finish. One list and one batcher serve every
 * draw, so a scene has to be finished before the next begins; a post effect runs after that point
 * and can therefore blit.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>

#include "platform/core/fault.h"
#include "platform/render/texture_uploads.h"

namespace {

// Rounds the edges and takes the size from them, so that neighbouring parts neither overlap nor
// leave a gap. In a width of 101, the halves become 0 to 51 and 51 to 101, thus 51 and 50 pixels
// wide.
PixelRect PartOf(const PixelRect& whole, const Rect& part) {
    const auto scaled = [](float share, int length) { return static_cast<int>(std::lround(share * length)); };
    const int left = scaled(part.min.x, whole.width);
    const int bottom = scaled(part.min.y, whole.height);
    return {whole.x + left, whole.y + bottom, scaled(part.max.x, whole.width) - left,
            scaled(part.max.y, whole.height) - bottom};
}

}  // namespace

SceneRenderer::SceneRenderer(std::unique_ptr<RenderDevice> device)
    : device_(std::move(device)), batcher_(device_) {
    // A constructor that throws runs no destructor of its class, so the renderer already there
    // stays current.
    if (current_) throw Fault("There is a renderer already");
    current_ = this;
    // These corners span clip space, so with an identity matrix the quad fills any viewport.
    fullQuad_.AddRect({{-1, -1}, {1, 1}}, {{0, 0}, {1, 1}});
}

SceneRenderer::~SceneRenderer() {
    current_ = nullptr;
}

void SceneRenderer::DrawFrame(PixelRect window, PixelRect screen) {
    DrawCameras({RenderDevice::kNoTexture, window}, screen);
    EndFrameOfUploads();
    device_->EndFrame();
}

void SceneRenderer::DrawFrame(RenderTexture& screen) {
    const Pass whole = PassInto(screen);
    DrawCameras(whole, whole.viewport);
    EndFrameOfUploads();
    device_->EndFrame();
}

void SceneRenderer::DrawCameras(const Pass& whole, PixelRect screen) {
    statistics_ = {};
    // A screen without height keeps the last scale. One 1080 pixels high gives 1080 / 720 = 1.5.
    if (screen.height > 0) Screen::pixelScale = static_cast<float>(screen.height) / Screen::kHeight;
    // A copy, since a post effect may switch cameras.
    const auto cameras = Camera::allView();
    cameras_.assign(cameras.begin(), cameras.end());
    if (isLettingUndrawnCopiesGo()) LetUndrawnTexturesGo();
    for (const Handle<Camera>& camera : cameras_) DrawIntoTexture(*camera);

    // A pass without calls, made for its clear alone.
    device_->Draw({whole.target, whole.viewport, Color::Black()}, {}, {}, {});
    for (const Handle<Camera>& camera : cameras_) {
        if (!camera->targetTexture) DrawCamera(*camera, {whole.target, screen});
    }
}

// Before any new copy is made, so that the pictures of the scene that was left and of the one that comes are
// never on the device together.
void SceneRenderer::LetUndrawnTexturesGo() {
    // Either texture may be the one painted, so both are marked as drawn in this frame.
    const auto keep = [](const DrawList::Piece& piece) {
        const DrawItem& item = *piece.item;
        if (item.texture) WillDraw(*item.texture);
        if (item.material && item.material->mainTexture) WillDraw(*item.material->mainTexture);
    };
    for (const Handle<Camera>& camera : cameras_) {
        list_.Collect(*camera);
        for (const DrawList::Step& step : list_.steps()) {
            keep(step.piece);
            for (const DrawList::Piece& mask : list_.MasksOf(step)) keep(mask);
        }
    }
    LetUndrawnCopiesGo();
}

void SceneRenderer::DrawIntoTexture(Camera& camera, std::optional<Shader> replacement) {
    // Holding the reference here keeps the target alive even if a post effect gives the camera
    // another.
    if (const Ref<RenderTexture> target = camera.targetTexture)
        DrawCamera(camera, PassInto(*target), replacement);
}

void SceneRenderer::Blit(Texture& source, RenderTexture& destination, const Material* material) {
    Pass pass = PassInto(destination);
    // Without this, the old picture would show through wherever the source is transparent.
    pass.clear = Color::Clear();
    Fill(pass, source, material);
}

Bytes SceneRenderer::ReadPixels(RenderTexture& texture) {
    const Pass pass = PassInto(texture);
    Bytes pixels(size_t{4} * texture.width() * texture.height());
    device_->ReadPixels(pass.target, pass.viewport, pixels);
    for (uint8_t *p = pixels.data(), *end = p + pixels.size(); p != end; p += 4) {
        const int alpha = p[3];
        if (alpha == 0 || alpha == 255) continue;
        // Undoes the premultiplying: 64 at alpha 128 becomes 127. An additive colour can exceed
        // its alpha, so 200 at alpha 100 would give 510 and is held at 255. Alpha 0 was skipped
        // above, as it cannot be divided by.
        for (int channel = 0; channel < 3; ++channel) p[channel] = std::min(255, p[channel] * 255 / alpha);
    }
    return pixels;
}

SceneRenderer::Pass SceneRenderer::PassInto(RenderTexture& texture) {
    return {Upload(texture, device_), {0, 0, texture.width(), texture.height()}};
}

void SceneRenderer::DrawCamera(Camera& camera, Pass pass, std::optional<Shader> replacement) {
    pass.viewport = PartOf(pass.viewport, camera.rect);
    if (pass.viewport.width <= 0 || pass.viewport.height <= 0) return;
    if (camera.clearFlags == ClearFlags::SolidColor) {
        // The screen stays opaque whatever the colour.
        const Color color = camera.backgroundColor;
        // A texture keeps the alpha and needs the colour premultiplied: red 0.8 at alpha 0.5 is
        // cleared to 0.4.
        pass.clear = camera.targetTexture ? (color * color.a).WithAlpha(color.a) : color.WithAlpha(1);
    }
    if (!camera.onImageRendered) return DrawScene(camera, pass, replacement);

    const auto plain = New<RenderTexture>(pass.viewport.width, pass.viewport.height);
    const auto finished = New<RenderTexture>(pass.viewport.width, pass.viewport.height);
    // This pass has no clear of its own, as a new render texture starts transparent. The camera's
    // clear is applied by the last Fill, beneath the finished picture.
    DrawScene(camera, PassInto(*plain), replacement);
    Guarded("a post effect", [&] { camera.onImageRendered(plain, finished); });
    Fill(pass, *finished, nullptr);
}

void SceneRenderer::DrawScene(const Camera& camera, const Pass& pass, std::optional<Shader> replacement) {
    list_.Collect(camera);
    batcher_.Begin(pass, camera.projection() * camera.worldToView());
    for (const DrawList::Step& step : list_.steps()) {
        if (replacement) {
            // The list's item is left as it was; this copy lives only until Add has returned.
            DrawItem item = *step.piece.item;
            item.shader = *replacement;
            batcher_.Add({&item, step.piece.toWorld}, list_.MasksOf(step));
        } else {
            batcher_.Add(step.piece, list_.MasksOf(step));
        }
    }
    batcher_.Finish(statistics_);
}

void SceneRenderer::Fill(const Pass& pass, Texture& source, const Material* material) {
    const Matrix4 identity;
    DrawItem item{.mesh = &fullQuad_, .texture = &source};
    if (material) item.PaintWith(*material);
    batcher_.Begin(pass, identity);
    batcher_.Add({&item, &identity});
    batcher_.Finish(statistics_);
}
