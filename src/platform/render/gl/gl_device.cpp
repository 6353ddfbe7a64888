#include "platform/render/gl/gl_device.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/gl/gl_programs.h"

namespace {

// Any further and the pictures of an atlas would run into one another.
constexpr int kSmallestMipLevel = 2;

class GlDevice final : public RenderDevice {
public:
    GlDevice();
    ~GlDevice() override;

    TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels) override;
    void WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) override;
    void DeleteTexture(TextureId texture) override;
    void Draw(const Pass& pass, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              std::span<const Call> calls) override;
    void ReadPixels(TextureId target, PixelRect area, std::span<uint8_t> pixels) override;

private:
    struct TextureState {
        int width;
        int height;
        bool hasCurrentMipmaps = false;
        GLuint framebuffer = 0;
        GLuint stencilBuffer = 0;
    };

    GLuint SamplerFor(bool isMinified, bool repeats) const { return samplers_.at(2 * isMinified + repeats); }
    void BindTarget(TextureId target);
    void BindTexture(int unit, const Binding& binding);

    GlPrograms programs_;
    std::unordered_map<TextureId, TextureState> textures_;
    std::array<GLuint, 4> samplers_{};
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeAttribute(GLuint attribute, GLint count, GLenum type, bool isNormalized, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, isNormalized, sizeof(RenderDevice::Vertex), Offset(offset));
}

void ApplyStencil(RenderDevice::Stencil stencil) {
    using enum RenderDevice::Stencil::Use;
    const bool writes = stencil.use == Write;
    glColorMask(!writes, !writes, !writes, !writes);
    if (stencil.use == None) return glDisable(GL_STENCIL_TEST);
    if (writes && stencil.value == 1) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(writes ? GL_ALWAYS : stencil.use == Inside ? GL_EQUAL : GL_NOTEQUAL, stencil.value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

// Outside a draw the scissor test is off and every channel is written, so this reaches every texel. It leaves
// no framebuffer bound.
void ClearToTransparent(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDeleteFramebuffers(1, &framebuffer);
}

GlDevice::GlDevice() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeAttribute(GlPrograms::kPosition, 4, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute(GlPrograms::kEdges, 4, GL_FLOAT, false, offsetof(Vertex, edges));
    DescribeAttribute(GlPrograms::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    DescribeAttribute(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    DescribeAttribute(GlPrograms::kSlotAndGrey, 2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, textureSlot));

    glGenSamplers(samplers_.size(), samplers_.data());
    for (const bool isMinified : {false, true}) {
        for (const bool repeats : {false, true}) {
            const GLuint sampler = SamplerFor(isMinified, repeats);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                isMinified ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    while (!textures_.empty()) DeleteTexture(textures_.begin()->first);
    glDeleteSamplers(samplers_.size(), samplers_.data());
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

RenderDevice::TextureId GlDevice::CreateTexture(int width, int height, std::span<const uint8_t> pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.empty() ? nullptr : pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    if (pixels.empty()) ClearToTransparent(texture);
    textures_.emplace(texture, TextureState{width, height});
    return texture;
}

void GlDevice::WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) {
    textures_.at(texture).hasCurrentMipmaps = false;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void GlDevice::DeleteTexture(TextureId texture) {
    const TextureState& state = textures_.at(texture);
    glDeleteFramebuffers(1, &state.framebuffer);
    glDeleteRenderbuffers(1, &state.stencilBuffer);
    glDeleteTextures(1, &texture);
    textures_.erase(texture);
}

void GlDevice::BindTarget(TextureId target) {
    if (target == kNoTexture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TextureState& state = textures_.at(target);
    if (state.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);

    glGenRenderbuffers(1, &state.stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, state.stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, state.width, state.height);
    glGenFramebuffers(1, &state.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, state.stencilBuffer);
}

void GlDevice::BindTexture(int unit, const Binding& binding) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, binding.texture);
    glBindSampler(unit, SamplerFor(binding.isMinified, binding.repeats));
    if (binding.isMinified && !std::exchange(textures_.at(binding.texture).hasCurrentMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlDevice::Draw(const Pass& pass, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    std::span<const Call> calls) {
    BindTarget(pass.target);
    const PixelRect& viewport = pass.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (pass.clear) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
        glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, pass.clear->a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(),
                 GL_STREAM_DRAW);
    Stencil stencil;
    for (const Call& call : calls) {
        for (int unit = 0; unit < call.textureCount; ++unit) BindTexture(unit, call.textures.at(unit));
        if (std::exchange(stencil, call.stencil) != call.stencil) ApplyStencil(stencil);
        programs_.Use(call);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       Offset(call.firstIndex * sizeof(uint32_t)));
    }
    ApplyStencil({});
    if (pass.target != kNoTexture) textures_.at(pass.target).hasCurrentMipmaps = false;
}

void GlDevice::ReadPixels(TextureId target, PixelRect area, std::span<uint8_t> pixels) {
    BindTarget(target);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice() {
    return std::make_unique<GlDevice>();
}
