/*
 * Manages one symbol on a reel: a root node with a view for each key, of which one is current.
 * AddView registers the views, and the two SetViewByKey methods hide the old view and show the new
 * one. The base position and a vertical offset are stored apart, so that the offset can change
 * freely until AddToPositionAndResetOffset merges it in.
 */
#include "slot/engine/symbol_base.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

SymbolBase::SymbolBase(Handle<Node> node)
    : BaseLog(node->name),
      root(node),
      localPositionDefault_(node->localPosition()),
      localPosition_(node->localPosition()) {}

Handle<SymbolView> SymbolBase::AddView(uint8_t key, Handle<SymbolView> view, int startDepth,
                                       std::string_view sortingLayerName) {
    if (!view) {
        Log(LogTypeEx::Error, "AddView( key, view ) : view is null!!");
        return nullptr;
    }
    // For a key that is already taken the earlier view is returned, and the new one is neither
    // attached nor destroyed.
    if (const Handle<SymbolView> existing = GetSymbolView(key)) return existing;

    const Handle<Node> node = view->node();
    node->SetParent(root);
    node->set_localPosition({});
    node->set_localRotation({});
    // A view that arrives after its key was made current shows at once; the others wait hidden.
    node->SetActive(key == keyOfCurrentView_);
    UxExtensions::ResetAllUxPanels(node, startDepth, sortingLayerName, false);
    return views_[key] = view;
}

Handle<SymbolView> SymbolBase::GetSymbolView(uint8_t key) const {
    const auto found = views_.find(key);
    return found != views_.end() ? found->second : nullptr;
}

// False both when the view is missing and when it is already current, so a repeated call doesn't
// restart the animation. CoercionSetViewByKey does restart it.
bool SymbolBase::SetViewByKey(uint8_t key, std::string_view animationType) {
    if (key == keyOfCurrentView_ || !GetSymbolView(key)) return false;
    CoercionSetViewByKey(key, animationType);
    return true;
}

void SymbolBase::CoercionSetViewByKey(uint8_t key, std::string_view animationType) {
    const Handle<SymbolView> view = GetSymbolView(key);
    if (!view) return;
    if (hasCurrentView()) currentView()->node()->SetActive(false);
    view->node()->SetActive(true);
    keyOfCurrentView_ = key;
    if (!animationType.empty()) StartAnimation(animationType);
}

void SymbolBase::HideAll() {
    root->SetActive(false);
    for (const auto& [key, view] : views_) {
        // Asks for the view's own flag because the root is already off, which makes every view
        // under it inactive in the hierarchy. A second call finds no active view and so adds no
        // key twice.
        if (!view->node()->activeSelf()) continue;
        hiddenKeys_.push_back(key);
        view->node()->SetActive(false);
    }
}

void SymbolBase::ShowAll() {
    root->SetActive(true);
    if (hiddenKeys_.size() > 1) Debug::LogErrorFormat("Hide Table size - {0}", hiddenKeys_.size());
    // The list is emptied as it is read, so a second call turns on no view. More than one key is
    // logged, yet all of them are shown again. Each key must still have its view.
    for (const uint8_t key : std::exchange(hiddenKeys_, {})) GetSymbolView(key)->node()->SetActive(true);
}

void SymbolBase::SetParentOfCurrentView(Handle<Node> parent) {
    if (!parent || !hasCurrentView()) return;
    const Handle<Node> node = currentView()->node();
    // Keeping the world placement stops the symbol from jumping when its parent changes.
    if (node->parent() != parent) node->SetParent(parent, Keep::World);
}

void SymbolBase::SetVisibleNudgeWildBg(bool visible, bool play) {
    for (const auto& [key, view] : views_) {
        const Handle<Node> background = view->NudgeWildBg;
        if (!background) continue;
        background->SetActive(visible);
        // Full alpha is set first, so a background that doesn't play its fade isn't left half
        // transparent by an earlier one. With `play` the fade starts over from its beginning.
        if (const auto widget = background->GetComponent<UxWidget>()) widget->set_alpha(1);
        if (const auto fade = background->GetComponent<UxTweenAlpha>()) {
            if (play) fade->set_factor(0);
            fade->set_enabled(play);
        }
    }
}

void SymbolBase::SetAllSymbolSortingLayerName(std::string_view layerName) {
    const SortingLayer layer = SortingLayerNamed(layerName);
    for (const auto& [key, view] : views_) {
        for (const data_symbol_sort& part : data_symbol_sort::Under(view->node())) {
            part.obj->sortingLayer = layer;
            // A mask has a front and a back layer of its own, which have to follow or it would go
            // on masking the old layer.
            if (const auto mask = part.obj.As<SpriteMask>())
                mask->frontSortingLayer = mask->backSortingLayer = layer;
        }
        view->SetSortingGroupLayerName(layerName);
    }
}

Handle<Ux2DSprite> SymbolBase::GetDefaultUx2DSprite(uint8_t key) const {
    const Handle<SymbolView> view = GetSymbolView(key);
    const Handle<Node> frame = view ? SymbolFrame::At(view->aniObject, SymbolFrame::kDefault) : nullptr;
    if (!frame) return nullptr;
    if (const auto own = frame->GetComponent<Ux2DSprite>()) return own;
    const auto below = frame->GetComponentsInChildren<Ux2DSprite>();
    if (below.empty()) return nullptr;
    // Of several sprites below the frame the one with the greatest depth is taken: 8 among 3, 8
    // and 5.
    return *std::ranges::max_element(below, {}, [](const auto& sprite) { return sprite->depth(); });
}

void SymbolBase::MoveLocalPositionX(float delta) {
    localPosition_.x += delta;
    Place();
}

void SymbolBase::SetLocalPositionX(float x) {
    localPosition_.x = x;
    // Writes the base position straight to the root, without localOffset_.
    root->set_localPosition(localPosition_);
}

void SymbolBase::SetLocalPositionY(float y) {
    localPosition_.y = y;
    Place();
}

void SymbolBase::SetLocalOffset(float y) {
    localOffset_.y = y;
    Place();
}

// Folds the offset into the base and clears it: 100 with an offset of 20 becomes 120 with 0. The
// root isn't moved, as the sum stays the same.
void SymbolBase::AddToPositionAndResetOffset() {
    localPosition_ += std::exchange(localOffset_, {});
}

Vector3 SymbolBase::GetPosition(int x, int y) const {
    return root->TransformPoint({static_cast<float>(x), static_cast<float>(y)});
}

Vector2 SymbolBase::GetPoint(int x, int y) const {
    return GUIController::instance()->camera->WorldToScreenPoint(GetPosition(x, y)).xy();
}

Vector3 SymbolBase::LocalPoint(Vector2 side, int x, int y) const {
    // `side` counts in half sizes: (1, 0) with a half width of 50 and a scale of 2 lies 100 to the
    // right of the root. The extra x and y are added unscaled.
    const Vector2 toSide = side * symbolHalfSize * root->localScale().xy();
    return root->localPosition() +
           Vector3::From(toSide + Vector2{static_cast<float>(x), static_cast<float>(y)});
}

void SymbolBase::DestroySceneNode() {
    // Views are destroyed one by one, since SetParentOfCurrentView may have moved one out from
    // under the root. The map is emptied beforehand, so no lookup can find a destroyed view.
    for (const auto& [key, view] : std::exchange(views_, {})) {
        if (view) view->Destroy();
    }
    MarkDestroyed();
}
