/*
 * Makes sure that a holder has its tier card or icon, then passes the widget on; the public
 * functions only choose the widget type and the child's name.
 */
#include "framework/utils/tier_blueprints.h"

#include "flow/content/content_pack_manager.h"
#include "framework/utils/scene_tree.h"
#include "platform/scene/blueprint.h"
#include "ui/widgets/tier_widgets.h"

namespace {

template <class Widget>
void Provide(Handle<Node> holder, std::string_view childName, std::string_view blueprintName,
             const Action<Handle<Widget>>& onReady) {
    Handle<Node> child = holder->FindChild(childName);
    if (!child) {
        const auto blueprint = ContentPackManager::LoadAsset<Blueprint>("resources/common", blueprintName);
        if (!blueprint) return;
        child = blueprint->Instantiate(holder);
        // The look-up above goes by this name; without it, the next call would add a second
        // instance.
        child->name = childName;
        Utils::ResetTransform(child);
    }
    // A child that was already there may lack the widget, so it is added if needed.
    onReady(child->GetOrAddComponent<Widget>());
}

}  // namespace

void Utils::SetCardblueprint(Handle<Node> holder, Action<Handle<TierCardInfo>> onReady,
                             std::string_view blueprintName) {
    Provide(holder, "TierCard", blueprintName, onReady);
}

void Utils::SetIcoBlueprint(Handle<Node> holder, Action<Handle<IcoTierInfo>> onReady,
                            std::string_view blueprintName) {
    Provide(holder, "TierIcon", blueprintName, onReady);
}
