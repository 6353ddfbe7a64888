#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/handle.h"

class Node;
enum class EMOTICONINDEX : int32_t;
enum class EMOTICONTYPE : int32_t;

namespace Utils {

// None when the table has no such set. A name in it that is no emoticon throws a Fault.
std::optional<std::vector<EMOTICONINDEX>> GetTableEmoticon(EMOTICONTYPE set);

// Fills the children "Slot_0", "Slot_1", ... with a button each, in the background. `onLoaded` is given
// the emoticon's node.
void LoadEmoticon_Object(Handle<Node> parent, const std::vector<EMOTICONINDEX>& emoticons,
                         Action<EMOTICONINDEX> onClick, Action<Handle<Node>> onLoaded = nullptr);
void SetEmoticon_Data(Handle<Node> parent, std::string blueprintName, int slotNumber,
                      Action<EMOTICONINDEX> onClick, Action<Handle<Node>> onLoaded = nullptr);

}  // namespace Utils
