#pragma once

#include <deque>

#include "platform/scene/node.h"

class Ux2DSprite;
class UxPanel;
class UxProgressBar;
class UxScrollView;

// Stacks nodes of different heights from the bottom up, the newest lowest. It sits on the content node of a
// scroll view; an item is as high as its own 2D sprite. Changes are laid out late in the frame.
//
// Fields: MaximumItem, is_auto_scroll, is_hiding.
class ScrollContainer : public Component {
public:
    void Insert(Handle<Node> item);
    // After an item's sprite has changed its height.
    void Change(Handle<Node> item);
    // Destroys the item. The removal callback is not told.
    void Remove(Handle<Node> item);
    void ReInit();

    // Hears of every item that falls off the top.
    void SetRemoveCallback(Action<Handle<Node>> callback) { callback_remove = std::move(callback); }
    void RemoveFrontItem() { ++num_remove_item; }
    void RemoveFrontItems();

    // Fits the container to its items, keeping either its top or its bottom edge in place.
    void CalcContainer(bool keepsTop);

    void ToBottom();
    // 1 at the newest item.
    float GetProgress() const;
    float GetBarSize() const { return height > sv_height ? sv_height / height : 1; }
    bool is_show_last_item() const;
    Handle<UxPanel> panel() const { return pn_parent; }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnLateFrame() override { Process(); }
    void OnTeardown() override { DestroyItems(); }

    int MaximumItem = 10;
    bool is_auto_scroll = true;   // goes back to the newest item when it is left alone
    bool is_hiding = true;        // parks the items that are far outside the view
    bool is_next_bottom = false;  // asks for ToBottom, once this frame's items are in

private:
    struct info_item {
        Handle<Node> go;
        float height = 0;
        float pos = 0;  // of its middle
        bool is_show = true;
    };

    void Process();
    void ReturnWhenLeftAlone();
    void ItemInsert(Handle<Node> item);
    void MakeDraggable(Handle<Node> target) const;
    void Drop(Handle<Node> item);
    void DestroyItems();
    void ApplyItems();
    void ApplyShowReal();
    float contentHeight() const { return std::max(height, sv_height); }

    Handle<UxPanel> pn_parent;
    Handle<UxScrollView> sv_parent;
    Handle<UxProgressBar> prog_vert_parent;
    Handle<Ux2DSprite> spr_self;
    Action<Handle<Node>> callback_remove;

    std::deque<info_item> lst_item;  // oldest first
    std::deque<Handle<Node>> lst_insert_items;
    float height = 0;  // of all the items
    float sv_height = 0;
    float time_auto_scroll = 0;
    int num_remove_item = 0;
    int idx = 0;
    bool is_change_item = false;
};
