/*
 * Turns the pieces of one pass into a shared vertex and index buffer and a list of calls, which
 * Finish hands to the device together. Begin resets that state and has to come first; Add then
 * runs once for each piece, in painting order. Append transforms a mesh on the CPU, takes the
 * vertices back if nothing of it shows, and lets it join the last call or start another. Earlier
 * calls are closed for good, which keeps the painting order. Masks go through the same path,
 * writing a stencil value that the masked piece then tests.
 */
#include "platform/render/batcher.h"

#include <algorithm>
#include <limits>

#include "platform/core/fault.h"
#include "platform/render/texture_uploads.h"

namespace {

using Effect = RenderDevice::Effect;

// A software rasterizer reads every texture of a call for every pixel of it. So a call takes in another
// texture only while that wastes no more reads than there are pixels in this share of the viewport.
constexpr float kWasteLimit = 0.6f;

// With more texels than this to a pixel, plain filtering would skip some and shimmer.
constexpr float kMinifiedFrom = 6;

// A hard clip fades over this distance, a small part of a pixel of the interface.
constexpr float kHardEdge = 1e-4f;
constexpr Vector4 kUnclipped{1, 1, 1, 1};
constexpr std::array<uint8_t, 4> kUntinted{255, 255, 255, 255};

constexpr float kOutlinePixels = 2;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Rect kNoBounds{{kInfinity, kInfinity}, {-kInfinity, -kInfinity}};
constexpr Rect kViewport{{-1, -1}, {1, 1}};

// The comparison also turns a channel that is not a number into 0, as casting one to an integer is
// undefined. Adding a half rounds: 0.5 becomes 128.
uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

// Blending expects colours already multiplied by alpha. Additive keeps the scaled colour but
// stores alpha 0, so that nothing is taken from what lies below: red at alpha 0.5 gives 128, 0, 0,
// 0.
std::array<uint8_t, 4> Premultiplied(Color color, Shader shader) {
    if (shader == Shader::Silhouette) color = Color::White();
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(shader == Shader::Additive ? 0 : alpha)};
}

// Measures how far the point lies inside each of the four edges, in fade widths: 0 on the edge, 1
// where the fade is over, negative outside. With a minimum of 10 and a softness of 4, x = 12 gives
// 0.5. The floor on the fade avoids dividing by zero.
Vector4 EdgesOf(const Clip& clip, Vector2 point) {
    const Vector2 fade{std::max(clip.softness.x, kHardEdge), std::max(clip.softness.y, kHardEdge)};
    const Vector2 fromMin = point - clip.area.min;
    const Vector2 toMax = clip.area.max - point;
    return {fromMin.x / fade.x, fromMin.y / fade.y, toMax.x / fade.x, toMax.y / fade.y};
}

Vector2 Projected(const Vector4& clipPosition) {
    return Vector2{clipPosition.x, clipPosition.y} / clipPosition.w;
}

float AreaOf(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

bool IsWellFormed(const Mesh& mesh) {
    return mesh.indices.size() % 3 == 0 && std::ranges::max(mesh.indices) < mesh.vertices.size();
}

}  // namespace

Batcher::Batcher(std::shared_ptr<RenderDevice> device) : device_(std::move(device)) {
    white_.SetPixel(0, 0, Color::White());
}

// The stencil value restarts at 0 so that the first masks of a pass get 1, the value on which the
// GL device clears the stencil. The old mask view is dropped, as its pieces may be gone.
void Batcher::Begin(const RenderDevice::Pass& pass, const Matrix4& worldToClip) {
    pass_ = pass;
    worldToClip_ = worldToClip;
    vertices_.clear();
    indices_.clear();
    calls_.clear();
    writtenMasks_ = {};
    stencilValue_ = 0;
}

void Batcher::Add(const DrawList::Piece& piece, std::span<const DrawList::Piece> masks) {
    const MaskInteraction interaction = piece.item->maskInteraction;
    const bool showsInside = interaction == MaskInteraction::VisibleInsideMask;
    if (masks.empty()) {
        if (!showsInside) Append(piece, {});
        return;
    }
    WriteMasks(masks);
    Append(piece, {showsInside ? Stencil::Use::Inside : Stencil::Use::Outside, stencilValue_});
}

void Batcher::Finish(DrawStatistics& statistics) {
    device_->Draw(pass_, vertices_, indices_, calls_);
    statistics.drawCalls += static_cast<int>(calls_.size());
    statistics.triangles += static_cast<int>(indices_.size() / 3);
}

// Each set of masks gets a value of its own, which spares wiping the stencil in between.
void Batcher::WriteMasks(std::span<const DrawList::Piece> masks) {
    if (std::ranges::equal(masks, writtenMasks_, {}, &DrawList::Piece::item, &DrawList::Piece::item)) return;
    writtenMasks_ = masks;
    // Runs from 1 to 255 and then back to 1: 0 gives 1, 254 gives 255, 255 gives 1. Starting over
    // has the stencil cleared, so older marks cannot match.
    stencilValue_ = stencilValue_ % 255 + 1;
    const Stencil stencil{Stencil::Use::Write, stencilValue_};
    // The call has to be made even if every mask is out of sight.
    JoinCall(Bind(masks.front().item->texture), stencil, {}, false);
    for (const DrawList::Piece& mask : masks) Append(mask, stencil);
}

void Batcher::Append(const DrawList::Piece& piece, Stencil stencil) {
    const DrawItem& item = *piece.item;
    if (item.mesh->indices.empty() || item.tint.a <= 0) return;
    if (!IsWellFormed(*item.mesh)) return ReportFault(Fault("A mesh has broken triangles"), "drawing");

    const size_t firstVertex = vertices_.size();
    const std::optional<Footprint> footprint = AppendVertices(piece);
    if (!footprint) return vertices_.resize(firstVertex);
    Texture* texture = item.shader == Shader::Silhouette ? nullptr : item.texture;
    const RenderDevice::Binding binding = Bind(texture, texture && IsMinified(item, firstVertex));
    // A texture cannot be read while it is being drawn into, so such an item is left out.
    if (binding.texture == pass_.target) return vertices_.resize(firstVertex);

    uint8_t slot = 0;
    if (item.material && (item.shader == Shader::MaskOverlay || item.shader == Shader::Outline)) {
        StartEffectCall(item, binding, stencil);
    } else {
        slot = JoinCall(binding, stencil, *footprint, item.shader == Shader::Grey);
    }
    // The slot is known only once a call is chosen, which in turn needed these vertices, so it is
    // filled in afterwards.
    for (RenderDevice::Vertex& vertex : std::span(vertices_).subspan(firstVertex)) vertex.textureSlot = slot;
    for (const uint32_t index : item.mesh->indices) indices_.push_back(firstVertex + index);
    calls_.back().indexCount += item.mesh->indices.size();
}

// Gives nothing for an item that is out of sight.
std::optional<Batcher::Footprint> Batcher::AppendVertices(const DrawList::Piece& piece) {
    const DrawItem& item = *piece.item;
    const Vector2 uvShift =
        item.material ? Vector2{item.material->GetFloat("_U"), item.material->GetFloat("_V")} : Vector2();
    Rect inWorld = kNoBounds;
    Rect onTarget = kNoBounds;
    bool isClipped = false;
    bool isTinted = false;
    bool reachesBehindCamera = false;
    for (const Vertex& vertex : item.mesh->vertices) {
        const Vector3 world = piece.toWorld->TransformPoint(vertex.position);
        const Vector4 position = worldToClip_ * Vector4{world.x, world.y, world.z, 1};
        const Vector4 edges = item.clip ? EdgesOf(*item.clip, world.xy()) : kUnclipped;
        const std::array<uint8_t, 4> color = Premultiplied(vertex.color * item.tint, item.shader);
        vertices_.push_back({position, edges, vertex.uv + uvShift, color, 0, item.shader == Shader::Grey});
        inWorld = inWorld.Including(world.xy());
        onTarget = onTarget.Including(Projected(position));
        // Distances to an edge change evenly across a triangle, so if every corner has at least 1
        // on each side, no pixel between them fades.
        isClipped |= std::min({edges.x, edges.y, edges.z, edges.w}) < 1;
        isTinted |= color != kUntinted;
        reachesBehindCamera |= position.w <= 0;
    }
    const Rect visible = reachesBehindCamera ? kViewport : onTarget.Intersection(kViewport);
    // isClipped can only be set for an item with a clip, so the clip is there whenever it is read.
    if (visible.isEmpty() || (isClipped && inWorld.Intersection(item.clip->area).isEmpty()))
        return std::nullopt;
    return Footprint{visible.width() * visible.height() / 4, isClipped, isTinted};
}

// Judged by the first triangle.
bool Batcher::IsMinified(const DrawItem& item, size_t firstVertex) const {
    const auto corner = [&](int i) -> auto& { return vertices_[firstVertex + item.mesh->indices[i]]; };
    const float texels =
        AreaOf(corner(0).uv, corner(1).uv, corner(2).uv) * item.texture->size().x * item.texture->size().y;
    const float share =
        AreaOf(Projected(corner(0).position), Projected(corner(1).position), Projected(corner(2).position)) /
        4;
    // Half of a 512 by 512 texture is 131072 texels. On 1 percent of a 1280 by 720 viewport, which
    // is 9216 pixels, the limit is 55296, so this counts as minified.
    return texels > kMinifiedFrom * share * static_cast<float>(pass_.viewport.width * pass_.viewport.height);
}

RenderDevice::Binding Batcher::Bind(Texture* texture, bool isMinified) {
    return {Upload(texture ? *texture : white_, device_, isMinified), isMinified,
            texture && texture->repeats};
}

// Returns the slot of the texture.
uint8_t Batcher::JoinCall(RenderDevice::Binding binding, Stencil stencil, const Footprint& footprint,
                          bool isGrey) {
    const auto slotIn = [&](const Call& call) {
        const auto used = std::span(call.textures).first(call.textureCount);
        return static_cast<int>(std::ranges::find(used, binding) - used.begin());
    };
    // One texture costs nothing extra and fits at any coverage. With two, a coverage of 0.2 joined
    // by 0.15 costs 0.35 and fits; a third texture bringing 0.1 more costs 0.45 * 2 = 0.9 and
    // starts another call.
    const auto fits = [&](const Call& call) {
        const int textureCount = std::max(call.textureCount, slotIn(call) + 1);
        return call.effect == Effect::Textured && call.stencil == stencil &&
               textureCount <= RenderDevice::kMaxTexturesPerCall &&
               (callCoverage_ + footprint.coverage) * static_cast<float>(textureCount - 1) <= kWasteLimit;
    };
    Call& call = !calls_.empty() && fits(calls_.back()) ? calls_.back() : StartCall(stencil);
    const int slot = slotIn(call);
    if (slot == call.textureCount) call.textures.at(call.textureCount++) = binding;
    call.clips |= footprint.isClipped;
    call.greys |= isGrey;
    call.tints |= footprint.isTinted;
    callCoverage_ += footprint.coverage;
    return static_cast<uint8_t>(slot);
}

void Batcher::StartEffectCall(const DrawItem& item, RenderDevice::Binding binding, Stencil stencil) {
    const Material& material = *item.material;
    // Once its effect is no longer Textured, `fits` refuses this call to later items, so it holds
    // one item alone.
    Call& call = StartCall(stencil);
    call.clips = true;
    call.tints = true;
    call.textureCount = 2;
    call.textures[0] = binding;
    if (item.shader == Shader::Outline) {
        call.effect = Effect::Outline;
        call.textures[1] = Bind(material.GetTexture("_SceneTex").get());
        call.parameter = {kOutlinePixels / static_cast<float>(pass_.viewport.width),
                          kOutlinePixels / static_cast<float>(pass_.viewport.height)};
    } else {
        const Vector4 area = material.GetVector("_MainUV");
        call.effect = Effect::MaskedPicture;
        call.textures[1] = Bind(material.mainTexture.get());
        call.parameter = area == Vector4() ? Vector4{0, 0, 1, 1} : area;
    }
}

// The call begins at the present end of the indices, so its own must be appended afterwards. The
// reference is good only until another call is started.
Batcher::Call& Batcher::StartCall(Stencil stencil) {
    callCoverage_ = 0;
    return calls_.emplace_back(
        Call{.firstIndex = static_cast<uint32_t>(indices_.size()), .stencil = stencil});
}
