/*
 * Outlines chosen nodes in a camera's finished picture. When the camera has rendered, a second
 * camera draws just the targets into a mask, and the outline material combines that mask with the
 * scene on the way to the destination. To single the targets out, they are moved to a layer of
 * their own for the length of the mask pass. A registry by tag lets other code find the effect.
 */
#include "slot/engine/post_fx.h"

#include <algorithm>
#include <map>

#include "platform/core/immortal.h"
#include "platform/render/camera.h"

namespace {

constexpr std::string_view kName = "PostFX";

// The transparent comparison lets Find search with a string_view without building a string.
struct Effects : std::map<std::string, Handle<PostFX>, std::less<>> {};

}  // namespace

Handle<PostFX> PostFX::Add(Handle<Camera> camera, std::string_view tag) {
    if (!camera) {
        LogMaker::Log(LogTypeEx::Error, kName, "Add(camera) : camera or its scene node is null.");
        return nullptr;
    }
    if (const Handle<PostFX> existing = Find(tag)) {
        LogMaker::Log(LogTypeEx::Warning, kName, "Add(camera) : camera aleady added PostFX.");
        return existing;
    }
    return Immortal<Effects>()[std::string(tag)] = camera->node()->AddComponent<PostFX>();
}

Handle<PostFX> PostFX::Find(std::string_view tag) {
    const Effects& effects = Immortal<Effects>();
    const auto found = effects.find(tag);
    return found != effects.end() ? found->second : nullptr;
}

void PostFX::Remove(std::string_view tag) {
    if (const Handle<PostFX> effect = Find(tag)) effect->node()->Destroy();
    Immortal<Effects>().erase(std::string(tag));
}

void PostFX::AddTarget(Handle<Node> target) {
    // The layer is noted once, here. If it is changed later, the next mask pass puts this one
    // back.
    if (target) renderTargets_.push_back({target, target->layer});
}

void PostFX::RemoveTarget(Handle<Node> target) {
    // Takes out one entry, so a node that was added twice stays a target until it is removed
    // twice.
    const auto found = std::ranges::find(renderTargets_, target, &RenderTarget::node);
    if (target && found != renderTargets_.end()) renderTargets_.erase(found);
}

void PostFX::OnCreated() {
    ComponentEx::OnCreated();
    layer_ = Layers::Named("RTCameraFX");
    postOutlineMat_ = New<Material>("RT/PostOutline");
    attachedCamera_ = node()->GetComponent<Camera>();
    // Needs a Camera on the same node, which Add ensures by attaching the effect to the camera's
    // own node.
    attachedCamera_->onImageRendered = {this, &PostFX::OnImageRendered};
    tempCam_ = Node::Create(std::string(kName), node())->AddComponent<Camera>();
    // Switched off because RenderMask renders with it explicitly.
    tempCam_->set_enabled(false);
}

void PostFX::OnImageRendered(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    postOutlineMat_->SetTexture("_SceneTex", source);
    destination->Blit(*RenderMask(source->width(), source->height()), postOutlineMat_.get());
}

// The targets in white on black.
Ref<RenderTexture> PostFX::RenderMask(int width, int height) {
    const auto mask = New<RenderTexture>(width, height);
    // The copy comes first, so that the settings below replace those of the attached camera.
    tempCam_->CopyFrom(*attachedCamera_);
    tempCam_->clearFlags = ClearFlags::SolidColor;
    tempCam_->backgroundColor = Color::Black();
    tempCam_->cullingMask = Layers::MaskOf(layer_);
    tempCam_->targetTexture = mask;

    for (const RenderTarget& target : renderTargets_) {
        if (target.node) target.node->layer = layer_;
    }
    tempCam_->RenderWithShader(ShaderNamed("RT/DrawSimple"));
    // Layers go back right after the pass, before the mask is used. A target whose node has gone
    // is skipped in both loops.
    for (const RenderTarget& target : renderTargets_) {
        if (target.node) target.node->layer = target.originLayer;
    }
    tempCam_->targetTexture = nullptr;
    return mask;
}
