#pragma once

#include <string_view>
#include <vector>

#include "framework/component_ex.h"

class Camera;
class Material;
class RenderTexture;

// Draws an outline around chosen nodes, over the finished picture of its camera. Effects go by a tag, so that
// code which does not know the camera can add targets.
class PostFX final : public ComponentEx {
public:
    // A tag that is taken keeps its effect, and that one is returned.
    static Handle<PostFX> Add(Handle<Camera> camera, std::string_view tag);
    static Handle<PostFX> Find(std::string_view tag);
    // Destroys the camera's node too.
    static void Remove(std::string_view tag);

    // Only the node itself is outlined, not its children.
    void AddTarget(Handle<Node> target);
    void RemoveTarget(Handle<Node> target);

    void OnCreated() override;

private:
    struct RenderTarget {
        Handle<Node> node;
        int originLayer;
    };

    void OnImageRendered(Ref<RenderTexture> source, Ref<RenderTexture> destination);
    Ref<RenderTexture> RenderMask(int width, int height);

    int layer_ = 0;
    Ref<Material> postOutlineMat_;
    Handle<Camera> attachedCamera_;
    Handle<Camera> tempCam_;
    std::vector<RenderTarget> renderTargets_;
};

namespace CameraExtensions {

inline Handle<PostFX> SetPostFX(Handle<Camera> camera, std::string_view tag) {
    return PostFX::Add(camera, tag);
}

}  // namespace CameraExtensions
