/*
 * Points the player at a control by hiding it and showing a clone of it over a mask, with a ring,
 * arrow or text box beside it. TouchToolTipOpen places the text, then CircleButtonAdd makes the
 * clone and its highlight; NextToolTipOpen shows only a text box that ends on a tap or after a
 * time. `standIns_` pairs hidden originals with their copies by index, and ToolTipButtonRemove and
 * ClearCopyBtn use it to show them again. ToolTipOpen moves a page already showing into
 * `pageAside_`, from where BringBackPageSetAside restores it.
 */
#include "ui/windows/window_tooltip_controller.h"

#include <algorithm>
#include <cmath>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr Vector2 kBetSpotSize{118, 118};
constexpr float kRevertedArrowDrop = 100;
// A box moved in from an edge stands this far inside it, in screen pixels: one that touches the edge reads
// as cut off, however whole its frame is.
constexpr float kScreenEdgeGap = 10;

// The groups that a shape shows or, where it shows only some of a group's children, those.
std::vector<std::string_view> PartsOf(TOOLTIPTYPE type) {
    switch (type) {
        using enum TOOLTIPTYPE;
        case CIRCLE: return {"CircleGroup"};
        case ARROW:
        case REVERT_ARROW: return {"ArrowGroup"};
        case CIRCLE_AND_ARROW: return {"CircleGroup", "ArrowGroup"};
        // Has no highlight, so the list stays empty and ShowShape leaves the groups hidden.
        case NEXT: break;
        case SLIDE_ARROW_TOP: return {"SqueezeArrowGroup"};
        case SLIDE_ARROW_LEFT: return {"SlideArrowGroup"};
        case TABLE_BIG: return {"TableGroup/Table_1"};
        case TABLE_SMALL: return {"TableGroup/Table_2"};
        case ZOOM_All: return {"ZoomGroup/Forecast_1", "ZoomGroup/Table"};
        case ZOOM_BANKER: return {"ZoomGroup/Forecast_2"};
        case ZOOM_PLAYER: return {"ZoomGroup/Forecast_3"};
    }
    return {};
}

void ShowShape(Handle<Node> highlight, TOOLTIPTYPE type) {
    for (const char* group : {"ArrowGroup", "CircleGroup", "SlideArrowGroup", "SqueezeArrowGroup"})
        highlight->Get(group)->SetActive(false);
    // These two groups also have their children hidden, since a shape shows only some of them.
    for (const char* name : {"TableGroup", "ZoomGroup"}) {
        const Handle<Node> group = highlight->Get(name);
        group->SetActive(false);
        for (const Handle<Node>& child : group->children()) child->SetActive(false);
    }
    for (const std::string_view path : PartsOf(type)) {
        // Walks up from the part, so that the groups holding it are shown too:
        // "TableGroup/Table_1" turns on Table_1, then TableGroup, and stops at the highlight.
        for (auto part = highlight->Get(path); part != highlight; part = part->parent())
            part->SetActive(true);
    }

    // The drop is taken from the group's present place, so this must run once on a fresh clone; a
    // second run would lower the arrow by another 100.
    if (type == TOOLTIPTYPE::REVERT_ARROW) {
        const Handle<Node> group = highlight->Get("ArrowGroup");
        group->Get("Arrow")->set_localEulerAngles({0, 0, 180});
        group->set_localPosition({0, group->localPosition().y - kRevertedArrowDrop, 0});
    } else if (type == TOOLTIPTYPE::SLIDE_ARROW_LEFT) {
        highlight->Get("SlideArrowGroup")->set_localEulerAngles({0, 0, 90});
    }
}

void AddBetSpot(Handle<Node> highlight, bool isMainBet) {
    const auto spot = Node::Create("Bet", highlight)->AddComponent<Ux2DSprite>();
    spot->set_sprite2D(ContentPackManager::LoadAsset<Sprite>(
        "resources/table/blackjack", isMainBet ? "Tutorial_Bet" : "Tutorial_SideBet"));
    spot->set_size(kBetSpotSize);
}

// Gives the box's sprite, fitted to the new text.
Handle<UxWidget> ShowText(Handle<Node> box, std::string_view text) {
    const auto label = box->Get<UxLabel>("Label");
    label->set_text(text);
    for (const Handle<UxTween>& tween : label->node()->GetComponents<UxTween>()) tween->Replay();
    box->SetActive(true);
    const auto tip = box->Get<UxWidget>("Label/Tip");
    // The callers measure the sprite straight away, so it has to follow the label's new size now.
    tip->UpdateAnchors();
    return tip;
}

// Whether the copy's widgets reach round the whole of its ring at its widest.
bool CopyHoldsItsTooltipRing(Handle<Node> copy, Handle<Node> highlight) {
    const Handle<Node> circle = highlight->Get("CircleGroup/Circle");
    const auto ring = circle->GetComponent<ParticleSystem>();
    // With no ring to measure the answer is no, and the caller then lifts the copy above the
    // highlight.
    if (!ring) return false;
    // The largest start size, times the size curve at the end of a particle's life, times the
    // world scale: 2, 1.5 and 1 give 3.
    const float widest = ring->startSize.max * ring->sizeOverLife.Evaluate(1) * circle->worldScale().x;
    const Rect reach = Rect::Around(circle->position().xy(), {widest, widest});
    const Rect drawn = UxMath::CalculateAbsoluteWidgetBounds(copy);
    // Two opposite corners are enough, as both rectangles lie along the axes.
    return drawn.Contains(reach.min) && drawn.Contains(reach.max);
}

// `by` is in the units of the node's parent, not of the world.
void Shift(Handle<Node> node, Vector3 by) {
    node->set_localPosition(node->localPosition() + by);
}

// A box that would reach past an edge of the screen is moved in by as much, so that its text reads whole.
// Returns how far it moved.
Vector3 KeepOnScreen(Handle<Node> box, Handle<UxWidget> tip) {
    const Handle<GUIController> gui = GUIController::instance();
    if (!tip || !gui || !gui->camera) return {};
    const Vector3 corner = gui->camera->ViewportToWorldPoint({0, 0, 0});
    const Vector3 opposite = gui->camera->ViewportToWorldPoint({1, 1, 0});
    // Turns the gap from pixels into world units: for a view 2 units high and a screen 1000 pixels
    // high, 10 pixels become 0.02.
    const float gap = kScreenEdgeGap * std::abs(opposite.y - corner.y) / Screen::kSize.y;
    // Taking the smaller and larger of each pair keeps the limits right whichever way the camera's
    // corners lie.
    const Vector3 low{std::min(corner.x, opposite.x) + gap, std::min(corner.y, opposite.y) + gap, 0};
    const Vector3 high{std::max(corner.x, opposite.x) - gap, std::max(corner.y, opposite.y) - gap, 0};
    Vector3 least = tip->worldCorners()[0], most = least;
    for (const Vector3& corner : tip->worldCorners()) {
        least = {std::min(least.x, corner.x), std::min(least.y, corner.y), 0};
        most = {std::max(most.x, corner.x), std::max(most.y, corner.y), 0};
    }
    // Within limits of 0 and 10, a span from 8 to 13 gives -3 and one from -2 to 3 gives 2. The
    // low edge is tested first, so a span from -2 to 14 also gives 2 and still passes the high
    // edge.
    const auto inward = [](float from, float to, float lowest, float highest) {
        if (from < lowest) return lowest - from;
        return to > highest ? highest - to : 0.0f;
    };
    const Vector3 by{inward(least.x, most.x, low.x, high.x), inward(least.y, most.y, low.y, high.y), 0};
    // Moved by its world position, since the corners were measured in world units.
    if (by.x != 0 || by.y != 0) box->set_position(box->position() + by);
    return by;
}

// Also out of reach by name at once, since the next step may begin within the frame.
void Discard(Handle<Node> node) {
    if (!node) return;
    node->SetActive(false);
    node->name.clear();
    node->Destroy();
}

}  // namespace

Handle<WINDOW_ToolTipController> WINDOW_ToolTipController::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_ToolTipController>(
        "ui/windows/window_tooltip", "WINDOW_ToolTip", WINDOW_KEY::tooltip);
}

// Shows a ring without text round `button` and returns the button's copy, which keeps the button's
// own click handler.
Handle<Node> WINDOW_ToolTipController::ToolTipOpen(Handle<Node> button, bool isDimmed) {
    const auto tooltip = Register();
    // A lesson's page showing now waits, whole, until the window that asked for this pointer is done.
    if (tooltip->node()->activeSelf() && !tooltip->isPointer_) tooltip->SetPageAside();
    tooltip->SetActiveBlack(isDimmed);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    tooltip->SetBlackAlpha(1);
    // Tells TouchToolTipOpen to keep the page that was just set aside; any other call of it drops
    // that page.
    tooltip->isOpeningPointer_ = true;
    const Handle<Node> copy =
        tooltip->TouchToolTipOpen(button, {}, {}, {}, Pivot::Center, true, false, TOOLTIPTYPE::CIRCLE);
    tooltip->isOpeningPointer_ = false;
    tooltip->isPointer_ = true;
    return copy;
}

void WINDOW_ToolTipController::BringBackPageSetAside() {
    // Asked first, as Register would otherwise register the window merely to find that no page
    // waits.
    if (!GUIController::instance()->CheckRegistWindow(WINDOW_KEY::tooltip)) return;
    const auto tooltip = Register();
    // While the window is active the pointer is still in use, so the page goes on waiting.
    if (!tooltip || !tooltip->pageAside_ || tooltip->node()->activeSelf()) return;
    // Empties the member before the window opens again, so the page can be restored only once.
    PageAside page = std::move(*std::exchange(tooltip->pageAside_, std::nullopt));
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    tooltip->node()->SetActive(true);
    tooltip->isPointer_ = false;
    // The marks return to the layer before the holder is discarded, or they would go with it.
    for (const Handle<Node>& mark : page.holder->children())
        mark->SetParent(tooltip->copyLayer_, Keep::World);
    Discard(page.holder);
    tooltip->standIns_ = std::move(page.standIns);
    tooltip->continuation_ = std::move(page.continuation);
    tooltip->endsOnMask_ = page.endsOnMask;
    tooltip->touchBox_->SetActive(page.isTouchShown);
    tooltip->nextBox_->SetActive(page.isNextShown);
    tooltip->SetActiveBlack(page.isMaskShown);
    tooltip->SetBlackAlpha(page.maskAlpha);
    // A page that turns by itself has its whole time again.
    if (page.isNextShown)
        tooltip->CallAfter(TOOLTIP_CLOSE_AUTO_TIME, {tooltip.get(), &WINDOW_ToolTipController::TooltipClose});
}

void WINDOW_ToolTipController::SetPageAside() {
    // The page's timer would otherwise run out during the pointer and end that instead.
    CancelCalls({this, &WINDOW_ToolTipController::TooltipClose});
    const Handle<Node> holder = Node::Create("PageAside", node());
    holder->SetActive(false);
    // Out of `copyLayer_`, the marks are hidden with the holder, escape the clearing that ends the
    // pointer, and are not found when a mark is looked up by index.
    for (const Handle<Node>& mark : copyLayer_->children()) mark->SetParent(holder, Keep::World);
    pageAside_ = PageAside{.holder = holder,
                           .standIns = std::exchange(standIns_, {}),
                           .continuation = std::exchange(continuation_, nullptr),
                           .endsOnMask = std::exchange(endsOnMask_, false),
                           .isTouchShown = touchBox_->activeSelf(),
                           .isNextShown = nextBox_->activeSelf(),
                           .isMaskShown = windowBlack->node()->activeSelf(),
                           .maskAlpha = windowBlack->alpha()};
}

void WINDOW_ToolTipController::DropPageAside() {
    if (const auto page = std::exchange(pageAside_, std::nullopt)) Discard(page->holder);
}

void WINDOW_ToolTipController::ToolTipClose() {
    // Only looks the window up, so closing a tooltip that was never registered does nothing.
    const auto tooltip = GUIController::instance()->GetWindow<WINDOW_ToolTipController>(WINDOW_KEY::tooltip);
    if (!tooltip) return;
    tooltip->TooltipClose();
    tooltip->CloseSelf();
}

void WINDOW_ToolTipController::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    touchBox_ = node()->Get("Bg/Touch");
    // Kept because TouchToolTipOpen may widen the label for one text and must return to the
    // blueprint's width for the next.
    touchTextWidth_ = touchBox_->Get<UxWidget>("Label")->width();
    nextBox_ = node()->Get("Bg/Next");
    highlight_ = node()->Get("Bg/Circle");
    copyLayer_ = node()->Get("Bg/CircleCopy");
    // A model that CircleButtonAdd clones; it is not shown itself.
    highlight_->SetActive(false);

    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_ToolTipController::OnClickMask},
                       {.addScaleAni = false});
    nextBox_->Get<UxLabel>("Label/Next/Label")->set_text(Utils::GetTableText(Localize::BUTTON_NEXT));
    UI::Button::Attach(nextBox_->Get("Label/Next"), {this, &WINDOW_ToolTipController::OnClickNext});
}

void WINDOW_ToolTipController::OnClickNext() {
    if (!isNextSlidingIn()) TooltipClose();
}

void WINDOW_ToolTipController::OnClickMask() {
    // Only a page from NextToolTipOpen, or one restored with that setting, ends on the mask;
    // otherwise a tap here does nothing.
    if (endsOnMask_ && !isNextSlidingIn()) TooltipClose();
}

// A page of a lesson often opens the moment the one before it ends: the second tap of a double tap meant for
// that one would otherwise end it unread.
bool WINDOW_ToolTipController::isNextSlidingIn() const {
    const auto slide = nextBox_->Get("Label")->GetComponent<UxTweenPosition>();
    // The slide counts as running while its tween is enabled. A box without such a tween can be
    // ended at once.
    return nextBox_->activeSelf() && slide && slide->enabled();
}

void WINDOW_ToolTipController::SetBlackAlpha(float fAlpha) {
    windowBlack->set_alpha(fAlpha);
}

void WINDOW_ToolTipController::SetActiveBlack(bool isActive) {
    windowBlack->node()->SetActive(isActive);
}

// Changes the model that highlights are cloned from, so call it before opening the tooltip that is
// to have the look.
void WINDOW_ToolTipController::ChangeCircleShader(bool isBase) {
    for (const auto& renderer :
         highlight_->Get("CircleGroup/Circle")->GetComponentsInChildren<Renderer>(Search::All))
        renderer->shader = isBase ? Shader::Additive : Shader::Normal;
}

// Index 1 must be free when a target is given: OriginalBtnCopy throws if an earlier copy still
// holds it. `vAddPos` moves both the highlight and the text box, `boxAddpos` only the box.
Handle<Node> WINDOW_ToolTipController::TouchToolTipOpen(Handle<Node> goBaseBtn, Vector3 vAddPos,
                                                        Vector3 boxAddpos, std::string_view strText,
                                                        Pivot pivot, bool isClick, bool isBetting,
                                                        TOOLTIPTYPE type, int textWidth) {
    // A lesson that moves on has no use for a page it left.
    if (!isOpeningPointer_) {
        // Also keeps BringBackPageSetAside from later putting an outdated page over this one.
        DropPageAside();
        isPointer_ = false;
    }
    // Undoes what NextToolTipOpen sets, so that an earlier page's callback and tap on the mask do
    // not carry over.
    continuation_ = nullptr;
    endsOnMask_ = false;
    nextBox_->SetActive(false);
    if (strText.empty()) {
        touchBox_->SetActive(false);
    } else {
        // Pivot and width come before ShowText, which fits the sprite to the label as it then is.
        touchBox_->Get<UxLabel>("Label")->set_pivot(pivot);
        touchBox_->Get<UxLabel>("Label")->set_width(textWidth > 0 ? textWidth : touchTextWidth_);
        const Handle<UxWidget> tip = ShowText(touchBox_, strText);
        touchBox_->set_position(goBaseBtn ? goBaseBtn->position() : Vector3());
        Shift(touchBox_, vAddPos + boxAddpos);
        SetTextBoxPosition(touchBox_, pivot, TOOLTIP_TOUCHBOX_ADJUSTMENTPOS, TOOLTIP_TOUCHBOX_ADJUSTMENTPOS);
        // Moved in sideways, the box comes over the arrow at its control: it is lifted clear of it.
        if (KeepOnScreen(touchBox_, tip).x != 0)
            Shift(touchBox_, {0, (1 - 2 * PivotOffset(pivot).y) * TOOLTIP_TOUCHBOX_ADJUSTMENTPOS * 0.6f, 0});
    }
    return CircleButtonAdd(goBaseBtn, vAddPos, 1, isClick, isBetting, type);
}

void WINDOW_ToolTipController::NextToolTipOpen(Handle<Node> goBaseBtn, Vector3 vAddPos,
                                               std::string_view strText, Pivot pivot, Action<> callback) {
    DropPageAside();
    isPointer_ = false;
    // Replaces the callback of the page before without running it; ClearCopyBtn runs the new one
    // when this page ends.
    continuation_ = std::move(callback);
    endsOnMask_ = true;
    touchBox_->SetActive(false);
    const Handle<UxWidget> tip = ShowText(nextBox_, strText);
    nextBox_->set_localPosition((goBaseBtn ? goBaseBtn->position() : Vector3()) + vAddPos);
    // Half the fitted sprite's size sets the box beside the point instead of over it: a sprite of
    // 301 by 120 gives 150 and 60, the floor keeping to whole units.
    SetTextBoxPosition(nextBox_, pivot, std::floor(tip->width() / 2.f), std::floor(tip->height() / 2.f));
    CallAfter(TOOLTIP_CLOSE_AUTO_TIME, {this, &WINDOW_ToolTipController::TooltipClose});
}

void WINDOW_ToolTipController::SetTextBoxPosition(Handle<Node> go, Pivot pivot, float adjustWidth,
                                                  float adjustHeight) {
    const Vector2 side = PivotOffset(pivot);
    // Moves the box away from the side its pivot names. With a width of 150, a horizontal offset
    // of 0 gives +150, 0.5 gives 0 and 1 gives -150.
    Shift(go, {(1 - 2 * side.x) * adjustWidth, (1 - 2 * side.y) * adjustHeight, 0});
}

// Returns the copy, or null when there is no target, even if a highlight was added.
Handle<Node> WINDOW_ToolTipController::CircleButtonAdd(Handle<Node> goBaseBtn, Vector3 vAddPos, int index,
                                                       bool isClick, bool isBetting, TOOLTIPTYPE type) {
    // Relies on the order of the enum: shapes from SLIDE_ARROW_TOP on may stand without a target
    // and are then placed from the origin, while earlier ones need a control to mark.
    if (!goBaseBtn && type < TOOLTIPTYPE::SLIDE_ARROW_TOP) return nullptr;
    const Handle<Node> copy = goBaseBtn ? OriginalBtnCopy(goBaseBtn, index, isClick) : nullptr;
    const Handle<Node> highlight = AddMark(highlight_, index, copy ? copy->position() : Vector3(), vAddPos);
    highlight->GetComponent<UxPanel>()->set_depth(depthAboveMask());
    ShowShape(highlight, type);
    // A copy with panels of its own, such as a road board's, keeps the order its panels are given; one that
    // holds the whole ring within it, such as a room of tables, stays under the ring and the text, which it
    // would hide.
    const bool isRinged = type == TOOLTIPTYPE::CIRCLE || type == TOOLTIPTYPE::CIRCLE_AND_ARROW;
    // Tested only after AddMark has placed the highlight, because the ring's position and scale
    // are read from it.
    if (copy && isRinged && copy->GetComponentsInChildren<UxPanel>(Search::All).empty() &&
        !CopyHoldsItsTooltipRing(copy, highlight))
        copy->SetParent(CopyPanel(index), Keep::World);
    // Index 1 gets the main bet's picture, any other index the side bet's.
    if (isBetting) AddBetSpot(highlight, index == 1);
    return copy;
}

Handle<Node> WINDOW_ToolTipController::OriginalBtnCopy(Handle<Node> goBaseBtn, int index, bool isClick) {
    // Overwriting the entry would lose track of the first original, which would then stay hidden.
    if (standIns_.contains(index)) throw Fault(Format("The tooltip already has a copy {0}", index));
    const Handle<Node> copy = goBaseBtn->Clone(copyLayer_);
    standIns_[index] = {goBaseBtn, copy};
    copy->name = Format("{0}_CopyBtn", index);
    copy->set_position(goBaseBtn->position());
    // As large as the target is drawn: a target under a scaled parent, such as the baccarat room's boards,
    // would otherwise stand out larger than itself over the mask, and off the screen's edge. Its depth keeps
    // its own scale, which orders it over the mask.
    const Vector3 drawn = goBaseBtn->worldScale();
    const Vector3 layer = copyLayer_->worldScale();
    const Vector3 own = goBaseBtn->localScale();
    const auto relative = [](float target, float under, float fallback) {
        // A target drawn at 0.5 under a layer at 2 gets 0.25, which is again drawn at 0.5. A layer
        // scale of 0 falls back to the target's own scale, to avoid dividing by it.
        return under != 0 ? target / under : fallback;
    };
    copy->set_localScale({relative(drawn.x, layer.x, own.x), relative(drawn.y, layer.y, own.y), own.z});

    // A UxButton passes on its handler whatever `isClick` says. For a UI::Button `isClick`
    // decides: true gives the copy the original's handler, false adds one that ends the tooltip at
    // the first tap.
    if (const auto toolkitButton = goBaseBtn->GetComponent<UxButton>()) {
        copy->GetComponent<UxButton>()->onClick = toolkitButton->onClick;
    } else if (const auto button = goBaseBtn->GetComponent<UI::Button>(); button && isClick) {
        copy->GetComponent<UI::Button>()->onClick = button->onClick;
    } else if (button) {
        copy->GetComponent<UI::Button>()->onClick->AddOnce(this, &WINDOW_ToolTipController::TooltipClose);
    }
    goBaseBtn->SetActive(false);
    copy->SetActive(true);
    return copy;
}

// A copy that a ring goes round is drawn over the rings, whose light shows round it and leaves its names and
// figures legible; other copies, such as the mask's, stay under the highlights' arrows and outlines.
Handle<Node> WINDOW_ToolTipController::CopyPanel(int index) {
    const Handle<Node> layer = Node::Create(Format("{0}_CopyPanel", index), copyLayer_);
    const auto panel = layer->AddComponent<UxPanel>();
    const DrawOrder own = node()->GetComponent<UxPanel>()->drawOrder();
    int ring = own.order;
    // Finds the highest order among the window's panel and the highlight model's renderers: with
    // 200 for the panel and 201 and 203 for the renderers, the copy's panel gets 204.
    for (const auto& renderer : highlight_->GetComponentsInChildren<Sortable>(Search::All))
        ring = std::max(ring, renderer->sortingOrder);
    panel->set_sortingLayer(own.layer);
    panel->set_sortingOrder(ring + 1);
    // One above the depth that CircleButtonAdd gives the highlight.
    panel->set_depth(depthAboveMask() + 1);
    return layer;
}

// The box gets the same kind of name as a highlight, so the two share their indexes, and
// ToolTipButtonRemove with this index takes the box away.
Handle<Node> WINDOW_ToolTipController::ToolTouchAdd(Vector3 vPos, Vector3 addpos, int index,
                                                    std::string_view strText) {
    const Handle<Node> box = AddMark(touchBox_, index, vPos, addpos);
    ShowText(box, strText);
    return box;
}

Handle<Node> WINDOW_ToolTipController::AddMark(Handle<Node> model, int index, Vector3 worldPosition,
                                               Vector3 offset) {
    const Handle<Node> mark = model->Clone(copyLayer_);
    mark->name = Format("{0}_Circle", index);
    // The position is in world units, while the offset that follows counts in those of
    // `copyLayer_`.
    mark->set_position(worldPosition);
    Shift(mark, offset);
    // Drops the model's own scale, so a mark is scaled only by the layers above it.
    mark->set_localScale(Vector3::All(1));
    mark->SetActive(true);
    return mark;
}

Handle<Node> WINDOW_ToolTipController::GetCircleButton(int index) const {
    return copyLayer_->FindChild(Format("{0}_Circle", index));
}

void WINDOW_ToolTipController::ToolTipButtonRemove(int index) {
    if (const auto removed = standIns_.extract(index)) {
        const Handle<Node> copy = removed.mapped().copy;
        // Read before the copy is discarded. A copy that CircleButtonAdd lifted above the ring has
        // a panel made for it alone, which must go too.
        const Handle<Node> panel = copy ? copy->parent() : nullptr;
        Discard(copy);
        if (panel && panel->name.ends_with("_CopyPanel")) Discard(panel);
        // The original may have gone with its screen in the meantime, hence the test.
        if (const Handle<Node> original = removed.mapped().original) original->SetActive(true);
    }
    Discard(GetCircleButton(index));
}

// Ends the page: removes the marks, shows the originals again and runs the continuation. With
// `bInit` the originals stay as they are, and a page set aside is given up too.
void WINDOW_ToolTipController::ClearCopyBtn(bool bInit) {
    // A window already cleared stops here, so ending a page twice does not run its continuation
    // twice.
    if (!node()->activeSelf()) return;
    // A page ended by a tap still has its timer pending, which would cut short the next page.
    CancelCalls({this, &WINDOW_ToolTipController::TooltipClose});
    node()->SetActive(false);
    for (const auto& [index, standIn] : std::exchange(standIns_, {})) {
        if (!bInit && standIn.original) standIn.original->SetActive(true);
    }
    if (bInit) DropPageAside();
    for (const Handle<Node>& mark : copyLayer_->children()) Discard(mark);
    continuation_();
}

// Reads the window's depth afresh, so call it after that has changed. It reaches only marks lying
// directly in `copyLayer_` with a panel of their own.
void WINDOW_ToolTipController::SetDepthBtn() {
    if (!isActive()) return;
    for (const Handle<Node>& mark : copyLayer_->children()) {
        if (mark->name.ends_with("_CopyPanel")) continue;  // above the rings already
        if (const auto panel = mark->GetComponent<UxPanel>()) {
            panel->set_depth(depthAboveMask());
            panel->set_sortingOrder(depthAboveMask());
        }
    }
}

int WINDOW_ToolTipController::depthAboveMask() const {
    // One above the window's own panel, which must exist: a panel at 50 gives 51.
    return node()->GetComponent<UxPanel>()->depth() + 1;
}
