#pragma once

#include <memory>
#include <optional>

#include "platform/render/batcher.h"
#include "platform/render/camera.h"

// Draws the scene tree through its cameras. There is at most one, and the game runs just as well with none.
class SceneRenderer {
public:
    static SceneRenderer* current() { return current_; }

    explicit SceneRenderer(std::unique_ptr<RenderDevice> device);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Each draws a frame: first the cameras that have a texture, then those that make up the screen.
    // What is left of the window around `screen` is black.
    void DrawFrame(PixelRect window, PixelRect screen);
    void DrawFrame(RenderTexture& screen);

    void DrawIntoTexture(Camera& camera, std::optional<Shader> replacement = std::nullopt);
    void Blit(Texture& source, RenderTexture& destination, const Material* material);

    // RGBA with straight alpha, the bottom row first.
    Bytes ReadPixels(RenderTexture& texture);

    // Since the last frame began.
    const DrawStatistics& statistics() const { return statistics_; }

private:
    using Pass = RenderDevice::Pass;

    Pass PassInto(RenderTexture& texture);
    void DrawCameras(const Pass& whole, PixelRect screen);
    void LetUndrawnTexturesGo();
    void DrawCamera(Camera& camera, Pass pass, std::optional<Shader> replacement = std::nullopt);
    void DrawScene(const Camera& camera, const Pass& pass, std::optional<Shader> replacement);
    void Fill(const Pass& pass, Texture& source, const Material* material);

    static inline SceneRenderer* current_ = nullptr;

    std::shared_ptr<RenderDevice> device_;
    Batcher batcher_;
    DrawList list_;
    Mesh fullQuad_;
    std::vector<Handle<Camera>> cameras_;
    DrawStatistics statistics_;
};
