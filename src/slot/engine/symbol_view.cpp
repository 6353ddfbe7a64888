/*
 * Looks up a symbol's renderers, frames, parts and pay box tweens once, and afterwards rewrites
 * their draw orders. SetSymbolView settles which kind of symbol it is, and the cell then reads the
 * handles found here to play animations. Draw orders are kept in two lists: lst_sort counts from
 * the symbol's lowest renderer and serves SortSymbol, while exceptionSortingOrderList holds base
 * orders that can be raised or set above a panel. Sprites, labels and the sorting group get their
 * depth from SetSpinStopDepth instead.
 */
#include "slot/engine/symbol_view.h"

#include <algorithm>

#include "framework/log/base_log.h"
#include "framework/utils/scene_tree.h"
#include "model/tables/slot_records.h"
#include "platform/render/renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite_animation_controller.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"

REGISTER_COMPONENT(SymbolView);

namespace {

constexpr int kEffectSpriteDepth = 100;
constexpr int kSpriteDepthStep = 10;

bool IsEffectFrame(std::string_view name) {
    return name == "appear" || name == "effect";
}

constexpr std::string_view kSecondPayBox = "paybox2";

void PlayOnce(UxTween& tween, float seconds) {
    tween.style = UxTween::Style::Once;
    tween.duration = seconds;
    tween.Replay();
}

}  // namespace

void PayBoxAnimation::FindOn(Handle<Node> frame) {
    if (!frame) return;
    // Keeps what an earlier call found. For a long symbol, called once per part, the lowest part
    // that has a component supplies it.
    if (!usaAniObject) usaAniObject = frame->GetComponent<Ux2DSpriteAnimationController>();
    if (!taAniObject) taAniObject = frame->GetComponent<UxTweenAlpha>();
    if (!tsAniObject) tsAniObject = frame->GetComponent<UxTweenScale>();
}

void PayBoxAnimation::Play(float seconds) const {
    if (usaAniObject) {
        // The sprite controller is only given its time, whereas a tween is also set to run once
        // and replayed.
        usaAniObject->playTime = seconds;
    } else if (taAniObject) {
        PlayOnce(*taAniObject, seconds);
    } else if (tsAniObject) {
        PlayOnce(*tsAniObject, seconds);
    }
}

void SymbolView::SetSymbolView(uint8_t gameId, int startSortingOrder) {
    const SlotRoomRules rules = SlotRoomRules::Of(static_cast<SLOT_GAME_ID>(gameId));
    FindSortingGroup(startSortingOrder);
    FindSprites();
    // A view with an animator stops here, so it has no frames, parts or order lists; its sprites,
    // labels and sorting group are already found and still take a depth.
    if (rules.symbolAnimators) return FindAnimator();

    FindParts(rules);
    // Relies on FindParts having run, because that is what sets isExpanding.
    if (!isExpanding) FindFrames(rules);
    if (KeepsDrawOrder(rules)) SetMaxSortObject();
    exceptionSortingOrderList = data_symbol_sort::Under(node());
}

SymbolFrame::Names SymbolView::FurtherFrames(const SlotRoomRules& rules) const {
    return rules.symbolFrames;
}

SymbolFrame::Names SymbolView::FurtherPartFrames(const SlotRoomRules& rules) const {
    return rules.partFrames;
}

bool SymbolView::KeepsDrawOrder(const SlotRoomRules& rules) const {
    return !isExpanding || rules.longSymbolOrder;
}

void SymbolView::FindSortingGroup(int startSortingOrder) {
    sortingGroup = node()->GetComponent<SortingGroup>();
    if (!sortingGroup) return;
    startGroupSortingOrder = startSortingOrder != 0 ? startSortingOrder : BASE_SORTING_GROUP_ORDER;
    sortingGroup->sortingOrder = startGroupSortingOrder;
    sortingGroup->sortingLayer = SortingLayer::GAME;
}

void SymbolView::FindSprites() {
    sprites.clear();
    labels.clear();
    for (const Handle<Ux2DSprite>& sprite : node()->GetComponentsInChildren<Ux2DSprite>(Search::All)) {
        const std::string& name = sprite->node()->name;
        // Only the sprite's own node name counts here, while a label is judged by the nodes above
        // it.
        sprites[IsEffectFrame(name) ? kEffectSpriteDepth : 0].push_back(sprite);
    }
    for (const Handle<UxLabel>& label : node()->GetComponentsInChildren<UxLabel>(Search::All)) {
        int group = 0;
        // Climbs from the label's parent to just below the view's node, so an effect frame at any
        // level in between puts the label in the front group.
        for (Handle<Node> above = label->node()->parent(); above && above != node(); above = above->parent())
            if (IsEffectFrame(above->name)) group = kEffectSpriteDepth;
        labels[group].push_back(label);
    }
}

void SymbolView::FindAnimator() {
    animator = Utils::GetComponent<Animator>(node());
    if (animator) return;
    LogMaker::LogFormat(LogTypeEx::Error, "SymbolView", "SymbolView(go) | animator is null! | go.name = {0}",
                        node()->name);
}

void SymbolView::FindParts(const SlotRoomRules& rules) {
    const SymbolFrame::Names further = FurtherPartFrames(rules);
    // The count so far is the next number to look for, so the search ends at the first gap:
    // expanding_0, expanding_1 and expanding_3 give two parts.
    while (const Handle<Node> part = node()->FindChild(Format("expanding_{0}", expandingParts.size()))) {
        isExpanding = true;
        expandingParts.push_back(part);
        expandingObject.push_back(SymbolFrame::OfPart(part, further));
        payBox.FindOn(SymbolFrame::At(expandingObject.back(), SymbolFrame::kPayBox));
        // Parts stay off until the cell plays a type and switches on the one it shows.
        part->SetActive(false);
    }
}

void SymbolView::FindFrames(const SlotRoomRules& rules) {
    const SymbolFrame::Names further = FurtherFrames(rules);
    NudgeWildBg = SymbolFrame::NudgeBackgroundOf(node());
    aniObject = SymbolFrame::OfSymbol(node(), further);

    const Handle<Node> frame = SymbolFrame::At(aniObject, SymbolFrame::kPayBox);
    payBox.FindOn(frame);
    if (frame && FadesBelowPayBox()) payBox.taAniObject = frame->GetComponentInChildren<UxTweenAlpha>();
    // `further` begins at place 3, so the name for place 5 has index 2. The name is compared
    // because a bomb or a long reel can stand in that same place.
    constexpr size_t kSecondPayBoxName = SymbolFrame::kPayBox2 - SymbolFrame::kAppear;
    if (further.size() > kSecondPayBoxName && further[kSecondPayBoxName] == kSecondPayBox)
        payBox2.FindOn(SymbolFrame::At(aniObject, SymbolFrame::kPayBox2));
}

void SymbolView::SetMaxSortObject() {
    const Handle<go_symbol_sort> sort = node()->GetComponent<go_symbol_sort>();
    if (!sort) return;
    sort->MakeList();
    // Copied, because the component that owns the list is destroyed below.
    lst_sort = sort->GetSortObject();
    for (const data_symbol_sort& entry : lst_sort) {
        // Takes the highest offset, a mask counting by its front order: 0, 3 and a mask from 1 to
        // 6 give 6.
        max_sort_object =
            std::max(max_sort_object, entry.max != data_symbol_sort::kSingleOrder ? entry.max : entry.min);
    }
    sort->Destroy();
}

void SymbolView::SetSpinStopDepth(int depth) {
    for (const auto& [groupDepth, group] : sprites) {
        // With depth 20 and spriteDepth 2, a plain sprite gets 40, an effect sprite 140, and their
        // labels 41 and 141.
        for (const auto& sprite : group)
            sprite->set_depth(depth + groupDepth + spriteDepth * kSpriteDepthStep);
    }
    for (const auto& [groupDepth, group] : labels) {
        for (const auto& label : group)
            label->set_depth(depth + groupDepth + spriteDepth * kSpriteDepthStep + 1);
    }
    // Built from the stored start order, not the live one, so repeated calls do not add up.
    if (sortingGroup) sortingGroup->sortingOrder = depth + startGroupSortingOrder;
}

void SymbolView::SetSortingGroupLayerName(std::string_view layerName) {
    if (sortingGroup) sortingGroup->set_sortingLayerName(layerName);
}

int SymbolView::SortSymbol(int idx) {
    for (const data_symbol_sort& entry : lst_sort) entry.Apply(idx);
    // For idx 40 and a highest offset of 6 this returns 46. With an empty list idx comes back
    // unchanged.
    return idx + max_sort_object;
}

void SymbolView::ResetExceptionSortingOrderComponent(Handle<UxPanel> panel, int nAddDepth) {
    if (!panel) return;
    // A base order of 4 on a panel at depth 30 with nAddDepth 2 becomes 36. The base itself is
    // untouched, so calling again gives the same result.
    for (const data_symbol_sort& entry : exceptionSortingOrderList) entry.Apply(panel->depth() + nAddDepth);
}

void SymbolView::ResetExceptionSortingOrderComponent(Handle<Node> parent, int nAddDepth) {
    if (parent) ResetExceptionSortingOrderComponent(parent->GetComponent<UxPanel>(), nAddDepth);
}

void SymbolView::AddExceptionSortingOrderComponent(int nAddDepth) {
    for (data_symbol_sort& entry : exceptionSortingOrderList) entry.Shift(nAddDepth);
}

void SymbolView::ExceptionSortingOrderAddDepth(int nAddDepth) {
    for (const data_symbol_sort& entry : exceptionSortingOrderList) {
        // Of reads the order as it is now, so the raise goes on top of any panel depth already
        // applied. The test comes first because Of reads through the handle.
        if (entry.obj) data_symbol_sort::Of(entry.obj).Apply(nAddDepth);
    }
    // The bases rise by the same amount, so a later reset to a panel keeps the raise.
    AddExceptionSortingOrderComponent(nAddDepth);
}

// Also runs from OnTeardown, so it has to bear a second call, which finds these handles and lists
// already empty.
void SymbolView::DestroySceneNode() {
    animator = nullptr;
    expandingParts.clear();
    expandingObject.clear();
    aniObject.clear();
    NudgeWildBg = nullptr;
    payBox = payBox2 = {};
    exceptionSortingOrderList.clear();
    sprites.clear();
    labels.clear();
    sortingGroup = nullptr;
}
