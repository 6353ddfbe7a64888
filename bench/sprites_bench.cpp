/*
 * Compares drawing a thousand sprites through the scene graph with drawing the same quads by bare
 * GL calls. Both sides share the places from ScatteredCenters and the texels from TexelAt;
 * BuildScene turns them into nodes, RawQuads into one vertex buffer and a texture. DrawSprites
 * first reads both pictures back and records the ratio only if they look alike. The window has to
 * exist before RawQuads is built, because its constructor already calls GL.
 */
#include <random>
#include <vector>

#include <GLES3/gl3.h>

#include "figures.h"
#include "platform/app/app_window.h"
#include "platform/core/frame.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"

namespace {

constexpr int kSprites = 1000;
constexpr int kSide = 64;
constexpr Vector2 kSpriteSize{kSide, kSide};
constexpr PixelRect kWholeWindow{0, 0, Screen::kWidth, Screen::kHeight};

// One attribute carries both halves of a vertex: the position, already in clip space, in xy and
// the texture coordinate in zw.
constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0, 1); uv = corner.zw; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// From the middle of the screen, and wholly on it.
std::vector<Vector2> ScatteredCenters() {
    // The fixed seed gives the same scatter on every run, so figures of different runs can be
    // compared.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> share(-0.5f, 0.5f);
    std::vector<Vector2> centers(kSprites);
    // On a screen of width W a centre lies at most (W - 64) / 2 from the middle, which puts the
    // sprite's edge at W / 2 at the furthest.
    for (Vector2& center : centers)
        center = (Screen::kSize - kSpriteSize) * Vector2{share(random), share(random)};
    return centers;
}

Color TexelAt(int x, int y) {
    // For x and y up to 63 the colour reaches 252 and alpha runs from 64 to 190. Nothing passes
    // 255, and each texel is translucent, so blending matters all over the picture.
    return Color::Bytes(4 * x, 4 * y, 200, 64 + x + y);
}

// The least that GL can be asked to do for the same picture: one buffer that never changes, one call.
class RawQuads {
public:
    explicit RawQuads(const std::vector<Vector2>& centers) {
        // program_ already exists by now through its member initializer. Both stages must be
        // attached before the link.
        Attach(GL_VERTEX_SHADER, kVertexShader);
        Attach(GL_FRAGMENT_SHADER, kFragmentShader);
        glLinkProgram(program_);
        UploadTexture();
        UploadCorners(centers);
    }

    void Draw() const {
        // The state is set again on each call, because the scene is drawn between the turns and
        // leaves its own behind.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, Screen::kWidth, Screen::kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // The source factor is one because UploadTexture has already multiplied the colours by
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(vertexArray_);
        // A sampler object left on the unit would override the filter and wrap modes set on the
        // texture.
        glBindSampler(0, 0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glDrawArrays(GL_TRIANGLES, 0, 6 * kSprites);
    }

private:
    void Attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    void UploadTexture() {
        Texture premultiplied(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            // WithAlpha(1) makes the product's alpha the texel's own, while the colour is scaled
            // by it. Texel (0, 0) goes from blue 200 to about 50 and keeps its alpha of 64.
            for (int x = 0; x < kSide; ++x)
                premultiplied.SetPixel(x, y, TexelAt(x, y).WithAlpha(1) * TexelAt(x, y).a);
        }
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.pixels().data());
        // The default filter expects mipmaps. With only level 0 uploaded, the texture would be
        // incomplete without this line and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void UploadCorners(const std::vector<Vector2>& centers) {
        std::vector<Vector4> corners;
        for (const Vector2 center : centers) {
            // Two triangles that share the diagonal from (0, 0) to (1, 1), hence six vertices for
            // each sprite.
            for (const Vector2 uv : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
                const Vector2 at = center + uv * kSpriteSize - kSpriteSize / 2;
                // The middle of the screen is the origin, so an offset of half the screen's size
                // becomes 1, the edge of clip space.
                corners.push_back({2 * at.x / Screen::kSize.x, 2 * at.y / Screen::kSize.y, uv.x, uv.y});
            }
        }
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glGenVertexArrays(1, &vertexArray_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * sizeof(Vector4), corners.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // The vertex array takes note of the buffer bound at this moment, so Draw needs only the
        // array. A stride of 0 means tightly packed.
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    GLuint program_ = glCreateProgram();
    GLuint texture_ = 0;
    GLuint vertexArray_ = 0;
};

Handle<Node> BuildScene(const std::vector<Vector2>& centers) {
    // These texels are not multiplied by alpha, unlike the copy in RawQuads. The pictures match
    // only if the renderer weighs them itself.
    const auto texture = New<Texture>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) texture->SetPixel(x, y, TexelAt(x, y));
    }
    const auto sprite = Sprite::Of(texture);
    const auto root = Node::Create("Sprites");
    const auto camera = root->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the screen's height makes one world unit cover one pixel, so the centres serve as
    // positions unchanged.
    camera->orthographicSize = Screen::kSize.y / 2;
    for (const Vector2 center : centers) {
        const auto node = Node::Create("Sprite", root);
        node->set_localPosition(Vector3::From(center));
        node->AddComponent<SpriteRenderer>()->sprite = sprite;
    }
    return root;
}

Bytes PictureAfter(const std::function<void()>& draw) {
    draw();
    Bytes pixels(size_t{4} * Screen::kWidth * Screen::kHeight);
    glReadPixels(0, 0, Screen::kWidth, Screen::kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

// Rounding may move an edge here and there.
bool LookAlike(const Bytes& a, const Bytes& b) {
    size_t differing = 0;
    // Counts single channels that are more than 2 steps apart; fewer than one in a thousand may
    // be. Both pictures must have the same size, as b is read at a's indices.
    for (size_t i = 0; i < a.size(); ++i) differing += std::abs(a[i] - b[i]) > 2;
    return differing < a.size() / 1000;
}

void DrawSprites(benchmark::State& state) {
    AppWindow window("Benchmark", AppWindow::Visibility::Hidden);
    const std::vector<Vector2> centers = ScatteredCenters();
    const Handle<Node> scene = BuildScene(centers);
    const RawQuads raw(centers);

    const auto drawScene = [&] {
        Frame::Step();
        window.renderer().DrawFrame(kWholeWindow, kWholeWindow);
        // Waits until the drawing is done, so that the time covers it and not just the queueing of
        // commands. drawRaw does the same.
        glFinish();
    };
    const auto drawRaw = [&] {
        raw.Draw();
        glFinish();
    };
    if (LookAlike(PictureAfter(drawScene), PictureAfter(drawRaw))) {
        RecordRatio(state, "sprites_vs_raw", drawScene, drawRaw);
    } else {
        state.SkipWithError("the two sides draw different pictures");
    }
    scene->Destroy();
    Frame::Step();
}

BENCHMARK(DrawSprites)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
