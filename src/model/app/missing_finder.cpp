/*
 * Puts a button in the scene while the component is active. Pressing it walks the component's node
 * and logs the path of each sprite widget found without a picture.
 */
#include "model/app/missing_finder.h"

#include "framework/log/debug.h"
#include "platform/assets/resources.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_event_listener.h"

REGISTER_COMPONENT(MissingFinder);

namespace {

constexpr int kMaxAncestors = 10;

std::string ShortPath(const Node& node) {
    std::string path = node.name;
    Handle<Node> ancestor = node.parent();
    // Stops after ten ancestors, so a path has at most eleven names and a deeper node loses the
    // topmost ones. Icon in Slot in Bag gives "Bag/Slot/Icon".
    for (int count = 0; ancestor && count < kMaxAncestors; ++count, ancestor = ancestor->parent())
        path.insert(0, ancestor->name + "/");
    return path;
}

}  // namespace

void MissingFinder::Describe(Fields& fields) {
    fields.Method("OnButtonDown", this, &MissingFinder::OnButtonDown);
}

void MissingFinder::OnActivated() {
    button_ = Resources::Load<Blueprint>("Blueprints/MissingFinderButton")->Instantiate(node()->root());
    UxEventListener::Get(button_->Get("Button"))->onClick.Add(this, &MissingFinder::OnButtonDown);
}

void MissingFinder::OnDeactivated() {
    // The button hangs under the root and not under this node, so it has to be removed here, or
    // each activation would add another.
    if (button_) button_->Destroy();
}

// Labels need no check: their typefaces are built in, and cannot go missing.
void MissingFinder::MissiongFinder(Handle<Node> trans) {
    trans->Visit(Search::All, [](const Node& node) {
        const auto sprite = node.GetComponent<Ux2DSprite>();
        if (sprite && !sprite->sprite2D()) Debug::LogFormat("{0} 확인하세요.", ShortPath(node));
    });
}
