#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "platform/render/render_device.h"

// The shader programs: one source, compiled on first use for each combination of features that a call has.
class GlPrograms {
public:
    enum Attribute : GLuint { kPosition, kEdges, kUv, kColor, kSlotAndGrey };

    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;
    ~GlPrograms();

    void Use(const RenderDevice::Call& call);

private:
    struct Features {
        RenderDevice::Effect effect;
        unsigned textureCount;
        bool clips;
        bool greys;
        bool tints;
        bool writesStencil;

        auto operator<=>(const Features&) const = default;
    };

    static GLuint Link(const Features& features);

    std::map<Features, GLuint> programs_;
};
