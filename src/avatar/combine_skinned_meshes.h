#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

class Animator;
class Asset;
class Blueprint;
class Material;

// On the root of a 3D avatar model: dresses it from part blueprints, which it binds to its one skeleton, and
// changes its facial expression now and then.
class CombineSkinnedMeshes final : public Component {
public:
    // An item's category less 1.
    enum eParts {
        P_HAIR,
        P_FACE,
        P_TOP,
        P_BOTTOM,
        P_SHOES,
        P_SKIN,
        P_GLASS,
        P_BEARD,
        P_MAKEUP,
        P_EARRING,
        MAX
    };
    enum class eAnimType { AT_None, AT_Body, AT_Facial };

    // A node for each kind of part, and one more for the second earring.
    using Slots = std::array<Handle<Node>, MAX + 1>;

    // The request for one part's blueprint, or for the body's skin.
    struct PARTS_LOAD_INFO final : Object {
        std::string prefix;  // of the skin's pack
        int nIndex = 0;
        eParts parts = P_HAIR;
        int nSetIndex = 0;
        Action<Ref<Material>> complete1;
        Action<Ref<Blueprint>> complete2;
        Action<> endcallback;  // loaded or not

        // Asks again every three seconds for an asset that does not come, until the caller stops it.
        Routine PartsLoad();

    private:
        std::string packName() const;
        std::string assetName() const;
        void LogPart(std::string_view message) const;
        void Deliver(const Ref<Asset>& asset);
    };

    std::string prefix;  // "1" for a man
    Handle<Node> rootBone;
    Ref<Material> bodySkin;

    void SetAnimationType(eAnimType at) { animType = at; }

    // `index` is for the log.
    void SetParts(int index, eParts parts, Ref<Blueprint> blueprint);
    // Hangs earrings or glasses on their bones, or takes them off when there is no model.
    void Attacth(int index, eParts parts, Ref<Blueprint> objModel);
    // Gives `bodySkin` to the bare skin of all parts but the face.
    void SetSkin();
    void Clear();
    const Slots& GetParts() const { return parths; }
    // Switches the node's children.
    void SetActive(bool value);

    // Depth first, beginning with `parent` itself.
    static Handle<Node> FindChild(Handle<Node> parent, std::string_view name);

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnFrame() override;

private:
    static constexpr float kExpressionSeconds = 13;

    void BindBones(const Handle<Node>& part) const;
    void Hang(int slot, std::string_view bone, const Ref<Blueprint>& model);

    Slots parths;
    Handle<Animator> animator;
    std::vector<std::string> facialAnims;
    std::vector<std::string> bodyAnims;
    float changedTime = kExpressionSeconds;
    eAnimType animType = eAnimType::AT_Body;
};
