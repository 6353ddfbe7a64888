#pragma once

#include <span>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/scene/node.h"

class Camera;
class SpriteMask;

// What a camera sees, from back to front. It keeps its memory from one frame to the next, and what it points
// at is good only until the scene changes.
class DrawList {
public:
    struct Piece {
        const DrawItem* item;
        const Matrix4* toWorld;
    };

    struct Step {
        Piece piece;
        uint32_t firstMask;
        uint32_t maskCount;
    };

    void Collect(const Camera& camera);

    std::span<const Step> steps() const { return steps_; }
    std::span<const Piece> MasksOf(const Step& step) const {
        return std::span(stepMasks_).subspan(step.firstMask, step.maskCount);
    }

private:
    // The whole scene, or one sorting group in it.
    using Scope = uint32_t;
    static constexpr Scope kWholeScene = 0;

    struct Entry {
        Scope scope;
        DrawOrder order;
        float distance;
        uint32_t sequence;
        const Node* node;
        uint32_t item;
        Scope inner;  // of an entry that stands for a group
    };

    struct Mask {
        Scope scope;
        const SpriteMask* component;
        uint32_t item;
        const Node* node;
    };

    void Gather(const Node& node, Scope scope);
    void Gather(Drawable& drawable, const Node& node, Scope scope);
    void AddEntry(const Node& node, Scope scope, DrawOrder order, uint32_t item, Scope inner = kWholeScene);
    void Flatten(Scope scope);
    Piece PieceOf(uint32_t item, const Node& node) const;

    uint32_t cullingMask_ = 0;
    Vector3 forward_;
    Scope lastScope_ = kWholeScene;
    std::vector<DrawItem> items_;
    std::vector<Entry> entries_;
    std::vector<Mask> masks_;
    std::vector<Piece> openMasks_;
    std::vector<Piece> stepMasks_;
    std::vector<Step> steps_;
};
