#pragma once

#include <string>

#include "platform/core/handle.h"

class Node;

namespace UI {

// Writes a button's caption on its face and on its disabled cover "DS", where it has one, so that a button
// that cannot be pressed now still says what it does.
void SetButtonCaption(Handle<Node> button, const std::string& text);

}  // namespace UI
