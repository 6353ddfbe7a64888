/*
 * Instantiates the hand under the component's node, then points the bones of its skins at nodes
 * found by name, and last picks the shader that suits the quality setting.
 */
#include "tables/baccarat/combine_hand_mesh.h"

#include "avatar/character_renderer.h"
#include "framework/log/debug.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "tables/baccarat/game_controller.h"

namespace {

constexpr std::string_view kCharacterShader = "Custom/CharacterPBR";

}  // namespace

REGISTER_COMPONENT(CombineHandMesh);

void CombineHandMesh::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("hand", hand);
}

void CombineHandMesh::Init() {
    if (!hand) return Debug::LogError("CombineHandMesh: no hand to put on");
    const Handle<Node> copy = hand->Instantiate();
    copy->SetParent(node(), Keep::World);
    std::vector<Handle<Node>> parts{copy};
    // Only the copy's root and its direct children are searched for skins; one nested deeper keeps
    // the bones it came with.
    for (const Handle<Node>& child : copy->children()) parts.push_back(child);
    // A null bone stays null. The search starts at the component's node, and that subtree already
    // holds the copy.
    const auto rebound = [this](const Handle<Node>& bone) {
        return bone ? BaccaratGameController::FindChild(node(), bone->name) : bone;
    };
    for (const Handle<Node>& part : parts) {
        const Handle<SkinnedMeshRenderer> skin = part->GetComponent<SkinnedMeshRenderer>();
        if (!skin) continue;
        for (Handle<Node>& bone : skin->bones) bone = rebound(bone);
        if (skin->rootBone) skin->rootBone = rebound(skin->rootBone);
    }
    const Handle<SkinnedMeshRenderer> skin = copy->GetComponent<SkinnedMeshRenderer>();
    // Without a skin on the copy's root the shaders stay as they are, though the children's bones
    // are already rebound.
    if (!skin) return;
    for (const Ref<Material>& material : skin->materials) {
        if (material && material->shaderName() == kCharacterShader && CharacterRenderer::IsShaderLow())
            material->set_shaderName(CharacterRenderer::CharacterPBRLow);
    }
}
