/*
 * Registers the decoder for ".blueprint" files and makes node trees from the plan read from one.
 */
#include "platform/scene/blueprint.h"

namespace {

const AssetDecoder kBlueprintDecoder(typeid(Blueprint), ".blueprint",
                                     [](const AssetFile& file) -> Ref<Asset> {
                                         return New<Blueprint>(file);
                                     });

}  // namespace

Handle<Node> Blueprint::Make(Handle<Node> parent, bool mayBeActive) const {
    const auto [root, isMeantActive] = plan_.Build(parent).at(0);
    root->name += "(Clone)";
    // Comes last, so callbacks see the finished name. A root planned as inactive stays inactive
    // either way.
    root->SetActive(isMeantActive && mayBeActive);
    return root;
}
