/*
 * Applies the root's scale on creation and again whenever its fields change.
 */
#include "platform/widgets/ux_root.h"

#include "platform/scene/node.h"

REGISTER_COMPONENT(UxRoot);

void UxRoot::Scale() {
    node()->set_localScale(Vector3::All(kUnitsPerPixel));
}
