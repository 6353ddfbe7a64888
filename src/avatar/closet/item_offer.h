#pragma once

#include "platform/core/handle.h"
#include "platform/core/ref.h"

class Node;
struct VIPCharacterItem;

// Fills a node made from the template "item_offer" with the item's icon, name and price.
void ShowItemOffer(Handle<Node> block, const Ref<VIPCharacterItem>& item);

// Gives the node's sprite the icon of an avatar item.
void ShowItemIcon(Handle<Node> icon, int itemIndex);
