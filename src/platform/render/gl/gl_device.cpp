/*
 * Implements RenderDevice on OpenGL ES 3. Draw uploads the vertices and indices of a pass into two
 * shared buffers and runs its calls, binding textures, stencil and program for them. Textures are
 * known by numbers that map to GL storage; framebuffers and mipmaps are made when first needed.
 * Deleted textures leave their storage in spares_, from which TakeStorage serves later ones, and
 * EndFrame lets old spares go. Between draws, the scissor and stencil tests are off and colour
 * writes are on, which clears and copies rely on.
 */
#include "platform/render/gl/gl_device.h"

#include <bit>
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "platform/render/gl/gl_programs.h"

namespace {

// Any further and the pictures of an atlas would run into one another.
constexpr int kSmallestMipLevel = 2;
// Freed textures kept for reuse, at most. A room's pictures are larger.
constexpr size_t kMostSpareBytes = size_t{32} << 20;

class GlDevice final : public RenderDevice {
public:
    GlDevice();
    ~GlDevice() override;

    TextureId CreateTexture(int width, int height, std::span<const uint8_t> pixels, bool isMinified) override;
    TextureId CreateUnwrittenTexture(int width, int height, bool isMinified) override;
    void WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) override;
    void DeleteTexture(TextureId texture) override;
    void EndFrame() override;
    void Draw(const Pass& pass, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
              std::span<const Call> calls) override;
    void ReadPixels(TextureId target, PixelRect area, std::span<uint8_t> pixels) override;

private:
    // A texture's memory: its size and how many levels of mipmaps it has room for.
    struct Storage {
        GLuint name = 0;
        int width = 0;
        int height = 0;
        int levels = 1;

        bool Fits(const Storage& other) const {
            return width == other.width && height == other.height && levels == other.levels;
        }
        size_t bytes() const;
    };

    // The framebuffer and stencil buffer stay 0 until the texture is first drawn into. The mipmap
    // flag falls whenever the picture changes.
    struct TextureState {
        Storage storage;
        bool hasCurrentMipmaps = false;
        GLuint framebuffer = 0;
        GLuint stencilBuffer = 0;
    };

    struct Spare {
        Storage storage;
        bool hasOutlivedAFrame = false;
    };

    // Packs both flags into an index from 0 to 3: minified without repeating is 2. The constructor
    // fills the samplers through the same formula.
    GLuint SamplerFor(bool isMinified, bool repeats) const { return samplers_.at(2 * isMinified + repeats); }
    // A spare one of that size and format, or a new one.
    GLuint TakeStorage(const Storage& wanted);
    TextureId Keep(const Storage& storage);
    void GiveBack(const Storage& storage);
    void DeleteSpare();
    void DropTarget(TextureState& state);
    void AddMipLevels(TextureState& state);
    void BindTarget(TextureId target);
    void BindTexture(int unit, const Binding& binding);

    GlPrograms programs_;
    std::unordered_map<TextureId, TextureState> textures_;
    TextureId lastTexture_ = kNoTexture;
    // The oldest first. Textures are freed and made again as the player goes from room to room and a post
    // effect draws each frame, most of them of the sizes that were freed.
    std::deque<Spare> spares_;
    size_t spareBytes_ = 0;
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
    // Masks leave marks in the stencil alone, so the colour channels are shut off while they are
    // written.
    glColorMask(!writes, !writes, !writes, !writes);
    if (stencil.use == None) return glDisable(GL_STENCIL_TEST);
    // The Batcher's values rise from 1 to 255 before they start over, so 1 is the moment when old
    // marks have to go.
    if (writes && stencil.value == 1) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(writes ? GL_ALWAYS : stencil.use == Inside ? GL_EQUAL : GL_NOTEQUAL, stencil.value, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
}

int MipLevelsOf(int width, int height, bool isMinified) {
    // The bit width counts the full chain: a longest side of 256 gives 9 levels, cut to 3 here,
    // while a side of 2 gives only 2.
    const int levels = std::bit_width(static_cast<unsigned>(std::max(width, height)));
    return isMinified ? std::min(kSmallestMipLevel + 1, levels) : 1;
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
    // The vertex array remembers this binding, so Draw binds the vertex array and not the index
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeAttribute(GlPrograms::kPosition, 4, GL_FLOAT, false, offsetof(Vertex, position));
    DescribeAttribute(GlPrograms::kEdges, 4, GL_FLOAT, false, offsetof(Vertex, edges));
    DescribeAttribute(GlPrograms::kUv, 2, GL_FLOAT, false, offsetof(Vertex, uv));
    DescribeAttribute(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Reads two bytes from the slot on, so the grey flag has to follow the slot directly in
    // Vertex.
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
    // Colours arrive multiplied by alpha, so the source is added as it is. A source with alpha 0
    // leaves all of the target and simply adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Deleting a texture only moves its storage to the spares, so the spares have to be emptied after
// the textures.
GlDevice::~GlDevice() {
    while (!textures_.empty()) DeleteTexture(textures_.begin()->first);
    while (!spares_.empty()) DeleteSpare();
    glDeleteSamplers(samplers_.size(), samplers_.data());
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

// Counts 4 bytes a texel, with each side halved per level but never below 1: 256 by 256 with 3
// levels takes 262144 + 65536 + 16384 = 344064 bytes.
size_t GlDevice::Storage::bytes() const {
    size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += size_t{4} * std::max(width >> level, 1) * std::max(height >> level, 1);
    return bytes;
}

GLuint GlDevice::TakeStorage(const Storage& wanted) {
    const auto spare =
        std::ranges::find_if(spares_, [&](const Spare& each) { return each.storage.Fits(wanted); });
    if (spare != spares_.end()) {
        // A spare still holds its old picture, so the caller has to overwrite or clear it.
        const GLuint name = spare->storage.name;
        spareBytes_ -= wanted.bytes();
        spares_.erase(spare);
        return name;
    }
    // As much memory goes as comes, so that keeping spares never adds to what a room change needs at most.
    for (size_t freed = 0; freed < wanted.bytes() && !spares_.empty();) {
        freed += spares_.front().storage.bytes();
        DeleteSpare();
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // This storage is immutable: its size and level count cannot change later, which is why
    // AddMipLevels moves the picture elsewhere.
    glTexStorage2D(GL_TEXTURE_2D, wanted.levels, GL_RGBA8, wanted.width, wanted.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, wanted.levels - 1);
    return name;
}

// Goes oldest first, so storage larger than the limit pushes out every spare and then itself.
void GlDevice::GiveBack(const Storage& storage) {
    spares_.push_back({storage});
    spareBytes_ += storage.bytes();
    while (spareBytes_ > kMostSpareBytes) DeleteSpare();
}

void GlDevice::DeleteSpare() {
    spareBytes_ -= spares_.front().storage.bytes();
    glDeleteTextures(1, &spares_.front().storage.name);
    spares_.pop_front();
}

RenderDevice::TextureId GlDevice::CreateTexture(int width, int height, std::span<const uint8_t> pixels,
                                                bool isMinified) {
    Storage storage{0, width, height, MipLevelsOf(width, height, isMinified)};
    storage.name = TakeStorage(storage);
    glBindTexture(GL_TEXTURE_2D, storage.name);
    if (pixels.empty()) {
        ClearToTransparent(storage.name);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return Keep(storage);
}

// A clear is drawn, and a software rasterizer then waits for it before the first write.
RenderDevice::TextureId GlDevice::CreateUnwrittenTexture(int width, int height, bool isMinified) {
    Storage storage{0, width, height, MipLevelsOf(width, height, isMinified)};
    storage.name = TakeStorage(storage);
    return Keep(storage);
}

// Numbers count upwards and are not handed out again when a texture is deleted, so an old number
// finds nothing instead of another texture.
RenderDevice::TextureId GlDevice::Keep(const Storage& storage) {
    textures_.emplace(++lastTexture_, TextureState{storage});
    return lastTexture_;
}

void GlDevice::WriteTexture(TextureId texture, PixelRect area, std::span<const uint8_t> pixels) {
    TextureState& state = textures_.at(texture);
    // The smaller levels no longer match; BindTexture rebuilds them at the next minified use.
    state.hasCurrentMipmaps = false;
    glBindTexture(GL_TEXTURE_2D, state.storage.name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void GlDevice::DropTarget(TextureState& state) {
    // GL ignores the name 0, so a texture that was never drawn into needs no check.
    glDeleteFramebuffers(1, &state.framebuffer);
    glDeleteRenderbuffers(1, &state.stencilBuffer);
    state.framebuffer = state.stencilBuffer = 0;
}

void GlDevice::DeleteTexture(TextureId texture) {
    TextureState& state = textures_.at(texture);
    // The framebuffer refers to the storage, so it goes before the storage is offered for reuse.
    DropTarget(state);
    GiveBack(state.storage);
    textures_.erase(texture);
}

// A spare is kept to the end of the frame after the one in which it was freed, long enough for a room's first
// frame to take what the room before it gave back.
void GlDevice::EndFrame() {
    while (!spares_.empty() && spares_.front().hasOutlivedAFrame) DeleteSpare();
    // Storage freed in frame 1 is marked at the end of frame 1 and deleted at the end of frame 2
    // unless it is taken before. The spares are in order of freeing, so checking the front is
    // enough.
    for (Spare& spare : spares_) spare.hasOutlivedAFrame = true;
}

// Moves the picture into storage with room for mipmaps. It leaves no framebuffer bound.
void GlDevice::AddMipLevels(TextureState& state) {
    const Storage old = state.storage;
    Storage storage = old;
    storage.levels = MipLevelsOf(old.width, old.height, true);
    if (storage.levels == old.levels) return;
    storage.name = TakeStorage(storage);

    std::array<GLuint, 2> framebuffers{};
    glGenFramebuffers(2, framebuffers.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, old.name, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, storage.name, 0);
    // Copies level 0 only; the cleared flag below has BindTexture generate the rest.
    glBlitFramebuffer(0, 0, old.width, old.height, 0, 0, old.width, old.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glDeleteFramebuffers(2, framebuffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    // Its framebuffer is still attached to the old storage; BindTarget makes a new one when it is
    // needed.
    DropTarget(state);
    GiveBack(old);
    state.storage = storage;
    state.hasCurrentMipmaps = false;
}

void GlDevice::BindTarget(TextureId target) {
    if (target == kNoTexture) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TextureState& state = textures_.at(target);
    if (state.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);

    glGenRenderbuffers(1, &state.stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, state.stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, state.storage.width, state.storage.height);
    glGenFramebuffers(1, &state.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.storage.name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, state.stencilBuffer);
}

void GlDevice::BindTexture(int unit, const Binding& binding) {
    TextureState& state = textures_.at(binding.texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, state.storage.name);
    glBindSampler(unit, SamplerFor(binding.isMinified, binding.repeats));
    // Sets the flag and generates only if it was down, so a picture drawn many times pays once
    // until it changes. AddMipLevels must have made room before.
    if (binding.isMinified && !std::exchange(state.hasCurrentMipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlDevice::Draw(const Pass& pass, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                    std::span<const Call> calls) {
    // Has to be finished before the target is bound, as moving a picture leaves no framebuffer
    // bound and may drop a target's own.
    for (const Call& call : calls) {
        for (const Binding& binding : std::span(call.textures).first(call.textureCount)) {
            if (binding.isMinified) AddMipLevels(textures_.at(binding.texture));
        }
    }
    BindTarget(pass.target);
    const PixelRect& viewport = pass.viewport;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (pass.clear) {
        // A clear ignores the viewport, so the scissor keeps it from wiping the rest of the
        // target.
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
        // The local value starts as no stencil, which is how the previous Draw left GL. Only a
        // change from one call to the next touches the state, so a set of masks spread over
        // several calls clears the stencil once.
        if (std::exchange(stencil, call.stencil) != call.stencil) ApplyStencil(stencil);
        programs_.Use(call);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                       Offset(call.firstIndex * sizeof(uint32_t)));
    }
    // Turns the stencil test off and colour writes back on for the clears and copies between
    // draws; a closed colour mask would stop them.
    ApplyStencil({});
    if (pass.target != kNoTexture) textures_.at(pass.target).hasCurrentMipmaps = false;
}

void GlDevice::ReadPixels(TextureId target, PixelRect area, std::span<uint8_t> pixels) {
    BindTarget(target);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

// The constructor makes GL calls, so a context has to be current on this thread.
std::unique_ptr<RenderDevice> MakeGlDevice() {
    return std::make_unique<GlDevice>();
}
