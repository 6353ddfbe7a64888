/*
 * Loads avatar parts, puts them on the skeleton and swaps their skin and shaders. PartsLoad
 * fetches one asset and hands a skin to complete1 or a blueprint to complete2, then reports the
 * end. SetParts takes worn meshes and Attacth takes glasses and earrings; both keep the resulting
 * node in parths, one slot for each, and destroy the slot's former node. SetParts gives a part the
 * bodySkin of that moment, so SetSkin has to follow when bodySkin changes later.
 */
#include "avatar/combine_skinned_meshes.h"

#include "avatar/character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(CombineSkinnedMeshes);

namespace {

constexpr std::string_view kHairShader = "Custom/CharacterHair";
constexpr std::string_view kPbrShader = "Custom/CharacterPBR";
constexpr std::string_view kPackFolder = "resources/character/";
constexpr int kExpressionCount = 3;
constexpr float kExpressionSpread = 6;
constexpr float kRetrySeconds = 3;

// Accepts the low shader as well, so a skin that was already lowered can still be recognised and
// replaced.
bool IsSkin(const Ref<Material>& material) {
    return material && (material->shaderName() == "Custom/CharacterSkin" ||
                        material->shaderName() == "Custom/CharacterSkinLow");
}

// The names of the low-spec shaders are known only once this has been asked.
void UseLowShader(Material& material, const std::string& lowShader) {
    // The name stays a reference all the way from the caller, so it is read after IsShaderLow has
    // run. The material itself is altered, which shows wherever it is shared.
    if (CharacterRenderer::IsShaderLow()) material.set_shaderName(lowShader);
}

// `change` may alter a material of the part's renderer, or put another in its place.
void ChangeMaterials(const Handle<Node>& part, const auto& change) {
    // Looks at the part's own node, not at its children. Without a renderer here nothing changes,
    // the skinned materials included.
    const auto renderer = part->GetComponent<MeshRenderer>();
    if (!renderer) return;
    if (renderer->material) change(renderer->material);
    if (const auto skinned = part->GetComponent<SkinnedMeshRenderer>()) {
        for (Ref<Material>& material : skinned->materials) {
            if (material) change(material);
        }
    }
}

void LowerShader(const Handle<Node>& part, std::string_view shader, const std::string& lowShader) {
    ChangeMaterials(part, [&](Ref<Material>& material) {
        if (material->shaderName() == shader) UseLowShader(*material, lowShader);
    });
}

// With a null skin the part keeps its materials.
void ReplaceSkin(const Handle<Node>& part, const Ref<Material>& skin) {
    ChangeMaterials(part, [&](Ref<Material>& material) {
        if (skin && IsSkin(material)) material = skin;
    });
}

}  // namespace

void CombineSkinnedMeshes::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("prefix", prefix);
    fields.Add("rootBone", rootBone);
    fields.Add("bodySkin", bodySkin);
}

void CombineSkinnedMeshes::OnStarted() {
    animator = node()->GetComponent<Animator>();
    // The prefix is read just once, here. Prefix "1" with i = 2 gives
    // "Ani-Idle-M_Common-Facial_Basic-02"; any prefix other than "1" gives the F clips.
    for (int i = 1; i <= kExpressionCount; ++i)
        facialAnims.push_back(Format("Ani-Idle-{0}_Common-Facial_Basic-0{1}", prefix == "1" ? "M" : "F", i));
    if (prefix == "1")
        bodyAnims = {"Ani-Idle-M_Common-Body_Basic-01", "Ani-Idle-M_Common-Body_Basic-02"};
    else
        bodyAnims = {"Ani-Idle-F_Common-Body_Basic-01", "Ani-Idle-F_Common-Body_Hair Action-01",
                     "Ani-Idle-F_Common-Body_Hand greeting-01", "Ani-Idle-F_Common-Body_Hand Look-01"};
}

// The countdown runs only under AT_Facial. The component starts as AT_Body, so no expression plays
// until SetAnimationType asks for it.
void CombineSkinnedMeshes::OnFrame() {
    if (animType != eAnimType::AT_Facial) return;
    changedTime -= Clock::deltaTime();
    if (changedTime > 0) return;
    animator->Play(facialAnims[Random::Range(0, kExpressionCount)]);
    // The next change comes 13 to 19 seconds later.
    changedTime = kExpressionSeconds + Random::Range(0.f, kExpressionSpread);
}

// Without a skeleton or a blueprint it returns before touching the slot, so the part worn so far
// stays on. Hang differs: there a null model takes the accessory off.
void CombineSkinnedMeshes::SetParts(int index, eParts parts, Ref<Blueprint> blueprint) {
    if (!rootBone)
        Debug::LogFormat("=================================================  SetParts1  : {0}", index);
    if (!blueprint)
        Debug::LogFormat("=================================================  SetParts2  : {0}", index);
    if (!rootBone || !blueprint) return;

    // at() throws for an index outside the array, so the unchecked accesses after it are in range.
    if (parths.at(parts)) parths[parts]->Destroy();
    const Handle<Node> part = parths[parts] = blueprint->Instantiate();
    part->SetParent(node(), Keep::World);
    // The instance comes with references to its own bones. They must point into the avatar's
    // skeleton, or the mesh would not follow its animation. The part and its direct children are
    // covered.
    BindBones(part);
    for (const Handle<Node>& child : part->children()) BindBones(child);

    if (parts == P_HAIR) LowerShader(part, kHairShader, CharacterRenderer::CharacterHairLow);
    LowerShader(part, kPbrShader, CharacterRenderer::CharacterPBRLow);
    // The face keeps its own skin material and at most gets the low shader; other parts take
    // bodySkin in place of theirs.
    if (parts != P_FACE) return ReplaceSkin(part, bodySkin);
    ChangeMaterials(part, [](Ref<Material>& material) {
        if (IsSkin(material)) UseLowShader(*material, CharacterRenderer::CharacterSkinLow);
    });
}

// Bones are matched by name, so a part's bone names have to exist under rootBone. Empty entries
// stay empty and the array keeps its order, because mesh weights refer to bones by index.
void CombineSkinnedMeshes::BindBones(const Handle<Node>& part) const {
    const auto renderer = part->GetComponent<SkinnedMeshRenderer>();
    if (!renderer) return;
    const auto rebind = [&](Handle<Node>& bone) {
        if (bone) bone = FindChild(rootBone, bone->name);
    };
    for (Handle<Node>& bone : renderer->bones) rebind(bone);
    rebind(renderer->rootBone);
}

// Other kinds of part are ignored. One earring model is hung twice, in slots 9 and 10, and the
// second is why Slots has one entry more than MAX.
void CombineSkinnedMeshes::Attacth(int, eParts parts, Ref<Blueprint> objModel) {
    if (parts == P_GLASS) Hang(P_GLASS, "FA_glasses_dummy", objModel);
    if (parts != P_EARRING) return;
    Hang(P_EARRING, "FA_earring_bone01", objModel);
    Hang(P_EARRING + 1, "FA_earring_bone03", objModel);
}

// The old accessory goes first, whether or not a new one follows. rootBone must be set when there
// is a model, since the search starts from it.
void CombineSkinnedMeshes::Hang(int slot, std::string_view bone, const Ref<Blueprint>& model) {
    if (parths[slot]) std::exchange(parths[slot], nullptr)->Destroy();
    if (!model) return;
    const Handle<Node> accessory = parths[slot] = model->Instantiate(FindChild(rootBone, bone));
    // Earrings sit exactly on their bone, while glasses keep the offset from their blueprint.
    if (slot != P_GLASS) accessory->set_localPosition({});
    LowerShader(accessory, kPbrShader, CharacterRenderer::CharacterPBRLow);
}

void CombineSkinnedMeshes::SetSkin() {
    for (const eParts slot : {P_HAIR, P_TOP, P_BOTTOM, P_SHOES}) {
        if (parths[slot]) ReplaceSkin(parths[slot], bodySkin);
    }
}

void CombineSkinnedMeshes::Clear() {
    for (const Handle<Node>& part : parths) {
        if (part) part->Destroy();
    }
}

void CombineSkinnedMeshes::SetActive(bool value) {
    for (const Handle<Node>& child : node()->children()) child->SetActive(value);
}

Handle<Node> CombineSkinnedMeshes::FindChild(Handle<Node> parent, std::string_view name) {
    return parent->name == name ? parent : parent->FindDescendant(name);
}

std::string CombineSkinnedMeshes::PARTS_LOAD_INFO::packName() const {
    if (parts == P_SKIN) return std::string(kPackFolder) + prefix;
    // The last two digits tell apart the variations of a design, which share a pack.
    const std::string owner = ToText(nSetIndex != 0 ? nSetIndex : nIndex);
    // Index 12345 without a set gives the folder name 123. For a piece of a set the digits come
    // from the set's index, but the length still comes from nIndex: set 20001 gives 200.
    return std::string(kPackFolder) + owner.substr(0, ToText(nIndex).size() - 2);
}

std::string CombineSkinnedMeshes::PARTS_LOAD_INFO::assetName() const {
    return ToText(nIndex) + (parts == P_SKIN ? "B" : "");
}

void CombineSkinnedMeshes::PARTS_LOAD_INFO::LogPart(std::string_view message) const {
    if (parts != P_SKIN) Debug::LogFormat("{0}{1}", message, nIndex);
}

// Needs a loaded asset. A skin gets its low shader before complete1 sees it, so the receiver need
// not do it.
void CombineSkinnedMeshes::PARTS_LOAD_INFO::Deliver(const Ref<Asset>& asset) {
    if (parts == P_SKIN) {
        UseLowShader(*asset.As<Material>(), CharacterRenderer::CharacterSkinLow);
        complete1(asset.As<Material>());
    } else {
        complete2(asset.As<Blueprint>());
    }
}

// Index 0 means there is nothing to load, and only endcallback runs. On success the matching
// complete callback comes before endcallback.
Routine CombineSkinnedMeshes::PARTS_LOAD_INFO::PartsLoad() {
    if (nIndex == 0) co_return endcallback();
    const bool isSkin = parts == P_SKIN;
    const std::string pack = packName();
    const std::string name = assetName();
    Ref<Asset> asset;
    if (isSkin) {
        asset = ContentPackManager::TryLoadAsset<Material>(pack, name);
    } else {
        asset = ContentPackManager::TryLoadAsset<Blueprint>(pack, name);
    }

    for (bool isRetry = false; !asset; isRetry = true) {
        const auto request =
            ContentPackLoader::LoadAssetAsync(pack, name, isSkin ? typeid(Material) : typeid(Blueprint));
        // With no request to wait for, it gives up without a retry, and neither complete callback
        // is called.
        if (!request) {
            if (isSkin) Debug::LogFormat("몸통 못찾았어요.. - {0}", nIndex);
            co_return endcallback();
        }
        co_yield WaitUntil([&] { return request->isDone(); });
        LogPart(isRetry ? "1111111 캐릭터 다시 로드" : "1111111 캐릭터 로딩 스타드");
        asset = request->asset<Asset>();
        if (asset) {
            LogPart("11111 캐릭터 로딩 끝");
        } else {
            // After a failed load the pack is dropped, so that the next pass loads it afresh
            // instead of asking the same loaded pack again. The frame's pause separates the unload
            // from the new request.
            co_yield Seconds(kRetrySeconds);
            LogPart("1111111 언로드 언로드");
            ContentPackLoader::UnloadContentPack(pack);
            co_yield NextFrame;
        }
    }
    Deliver(asset);
    endcallback();
}
