#pragma once

#include "model/define/emoticon_enums.h"
#include "platform/scene/component.h"

// Something that stands at a seat for a while.
class ItemBase : public Component {
public:
    // The node has to be active.
    void DeleteAfter(float seconds);
    // The whole node, at once and without the callback.
    void Destroy();

    Action<> onDeleteCallback;

private:
    Routine DeleteGift(float seconds);
};

// A drink or a like.
class CheerGiftItem : public ItemBase {};

class EmoticonItem final : public ItemBase {
public:
    void Init(EMOTICONINDEX emoticon, EMOTICONCOLOR color);

    float lifeTime = 0;  // of its animation
};

// Destroys the item that `slot` holds, if any, and empties it.
template <std::derived_from<ItemBase> Item>
void DestroyItem(Handle<Item>& slot) {
    if (const Handle<Item> item = std::exchange(slot, nullptr)) item->Destroy();
}

// Sets the depth and the sorting order of the node's panel, if it has one.
void PlaceItemPanel(Handle<Node> item, std::string_view sortingLayer, int depth);
