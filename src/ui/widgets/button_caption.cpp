/*
 * Sets one text on two labels found by path under the button; the second may be missing.
 */
#include "ui/widgets/button_caption.h"

#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"

namespace UI {

void SetButtonCaption(Handle<Node> button, const std::string& text) {
    button->Get<UxLabel>("Label")->set_text(text);
    if (const Handle<Node> cover = button->Find("DS/Label")) cover->GetComponent<UxLabel>()->set_text(text);
}

}  // namespace UI
