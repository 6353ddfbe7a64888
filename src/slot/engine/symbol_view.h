#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "slot/engine/symbol_frames.h"
#include "slot/engine/symbol_sort.h"

class Animator;
struct SlotRoomRules;
class SortingGroup;
class Ux2DSprite;
class Ux2DSpriteAnimationController;
class UxLabel;
class UxPanel;
class UxTweenAlpha;
class UxTweenScale;

// What moves a pay-box frame. The first of the three that it has is the one that plays.
struct PayBoxAnimation {
    Handle<Ux2DSpriteAnimationController> usaAniObject;
    Handle<UxTweenAlpha> taAniObject;
    Handle<UxTweenScale> tsAniObject;

    // Takes from the frame's node, if there is one, whichever it does not have yet.
    void FindOn(Handle<Node> frame);
    void Play(float seconds) const;
};

// Draws one symbol in one cell. It is one of three kinds: it has an animator whose states are the animation
// types, or the parts of a long symbol, or frames. Everything is looked up once, in SetSymbolView.
class SymbolView : public Component {
public:
    static constexpr int BASE_SORTING_GROUP_ORDER = 250;

    // Call once, when the node has been given its blueprint's name. A start order of 0 is the base order.
    virtual void SetSymbolView(uint8_t gameId, int startSortingOrder = 0);

    void SetSpinStopDepth(int depth);
    void SetSortingGroupLayerName(std::string_view layerName);

    // Gives the renderers of `lst_sort` the orders from `idx` on, and returns where the next symbol starts.
    int SortSymbol(int idx);

    // Puts the renderers at their base orders above the panel's depth. Does nothing without a panel.
    void ResetExceptionSortingOrderComponent(Handle<UxPanel> panel, int nAddDepth = 0);
    void ResetExceptionSortingOrderComponent(Handle<Node> parent, int nAddDepth = 0);
    // Raises the base orders alone.
    void AddExceptionSortingOrderComponent(int nAddDepth);
    // Raises the live orders and the base orders.
    void ExceptionSortingOrderAddDepth(int nAddDepth = 0);

    // Lets go of what was looked up. The nodes are their owner's to destroy.
    void DestroySceneNode();
    void OnTeardown() override { DestroySceneNode(); }

    Handle<Animator> animator;

    bool isExpanding = false;
    std::vector<Handle<Node>> expandingParts;   // from the lowest up
    std::vector<SymbolFrames> expandingObject;  // the frames of each part

    SymbolFrames aniObject;
    Handle<Node> NudgeWildBg;

    PayBoxAnimation payBox;
    PayBoxAnimation payBox2;

    std::vector<data_symbol_sort> lst_sort;  // empty unless the blueprint has a go_symbol_sort
    int max_sort_object = 0;
    std::vector<data_symbol_sort> exceptionSortingOrderList;  // every renderer, with its base order

    std::map<int, std::vector<Handle<Ux2DSprite>>> sprites;  // by their depth within the symbol
    // Each in front of its frame's sprites, whatever depth the cell's row gives them.
    std::map<int, std::vector<Handle<UxLabel>>> labels;
    int spriteDepth = 0;
    Handle<SortingGroup> sortingGroup;
    int startGroupSortingOrder = 0;

protected:
    // The names of the further frames of a symbol, and of each part of a long one: by default those that its
    // machine's description gives.
    virtual SymbolFrame::Names FurtherFrames(const SlotRoomRules& rules) const;
    virtual SymbolFrame::Names FurtherPartFrames(const SlotRoomRules& rules) const;
    // Whether it keeps the draw order of its renderers for SortSymbol. A long symbol does where its machine
    // says so.
    virtual bool KeepsDrawOrder(const SlotRoomRules& rules) const;
    // Whether a pay box without an alpha tween of its own fades by the first one below it.
    virtual bool FadesBelowPayBox() const { return true; }

private:
    void FindSortingGroup(int startSortingOrder);
    void FindSprites();
    void FindAnimator();
    void FindParts(const SlotRoomRules& rules);
    void FindFrames(const SlotRoomRules& rules);
    void SetMaxSortObject();
};
