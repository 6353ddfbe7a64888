/*
 * Lets the wrapping list place the child first, then passes its index to the callback.
 */
#include "ui/components/endless_wrap_contents.h"

REGISTER_COMPONENT(EndlessWrapContents);

void EndlessWrapContents::UpdateItem(Handle<Node> item, int index) {
    UxWrapContent::UpdateItem(item, index);
    onEvent_(index);
}
