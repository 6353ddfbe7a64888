#pragma once

#include <memory>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/render_device.h"

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

// Turns the items of one pass, given from back to front, into as few draw calls as it pays to make. Blending,
// clipping and greying travel with the vertices, and a call reads several textures, so little divides them.
class Batcher {
public:
    explicit Batcher(std::shared_ptr<RenderDevice> device);

    void Begin(const RenderDevice::Pass& pass, const Matrix4& worldToClip);
    void Add(const DrawList::Piece& piece, std::span<const DrawList::Piece> masks = {});
    void Finish(DrawStatistics& statistics);

private:
    using Call = RenderDevice::Call;
    using Stencil = RenderDevice::Stencil;

    // How an item lies on the target.
    struct Footprint {
        float coverage;  // the share of the viewport that its bounds take
        bool isClipped;
        bool isTinted;
    };

    void WriteMasks(std::span<const DrawList::Piece> masks);
    void Append(const DrawList::Piece& piece, Stencil stencil);
    std::optional<Footprint> AppendVertices(const DrawList::Piece& piece);
    bool IsMinified(const DrawItem& item, size_t firstVertex) const;
    RenderDevice::Binding Bind(Texture* texture, bool isMinified = false);
    uint8_t JoinCall(RenderDevice::Binding binding, Stencil stencil, const Footprint& footprint, bool isGrey);
    void StartEffectCall(const DrawItem& item, RenderDevice::Binding binding, Stencil stencil);
    Call& StartCall(Stencil stencil);

    std::shared_ptr<RenderDevice> device_;
    Texture white_{1, 1};

    RenderDevice::Pass pass_;
    Matrix4 worldToClip_;
    std::vector<RenderDevice::Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Call> calls_;
    float callCoverage_ = 0;
    std::span<const DrawList::Piece> writtenMasks_;
    uint8_t stencilValue_ = 0;
};
