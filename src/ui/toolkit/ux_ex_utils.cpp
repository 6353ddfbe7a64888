/*
 * Small helpers to read and change the depth, size, colour and text of widgets. Those for depth
 * mostly work on a whole subtree, and SetDepth is built from the lowest depth and a common shift.
 * Those for size end in one widget's setters, and the overloads for labels and nodes pass on to
 * the one for widgets.
 */
#include "ui/toolkit/ux_ex_utils.h"

#include <algorithm>

#include "framework/utils/scene_tree.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_sprite.h"

namespace UxEx::UxExUtils {
namespace {

// The depth functions share this search, so the widgets that SetDepth measures are the same ones
// that it shifts.
std::vector<Handle<UxWidget>> WidgetsUnder(Handle<Node> node) {
    return node->GetComponentsInChildren<UxWidget>(Search::All);
}

Handle<UxWidget> WidgetOf(Handle<Node> node) {
    return Utils::GetComponent<UxWidget>(node, false);
}

void Resize(Handle<UxWidget> widget, int width, int height) {
    if (widget) widget->set_size({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace

// A result of 0 can also be a real depth; GetWidgetCount tells the two apart.
int GetWidgetMinDepth(Handle<Node> node) {
    const std::vector<int> depths = GetWidgetDepth(node);
    return depths.empty() ? 0 : std::ranges::min(depths);
}

int GetWidgetMaxDepth(Handle<Node> node) {
    const std::vector<int> depths = GetWidgetDepth(node);
    return depths.empty() ? 0 : std::ranges::max(depths);
}

std::vector<int> GetWidgetDepth(Handle<Node> node) {
    std::vector<int> depths;
    for (const Handle<UxWidget>& widget : WidgetsUnder(node)) {
        // Depths of 5, 3 and 5 give 5 and 3, unsorted.
        if (std::ranges::count(depths, widget->depth()) == 0) depths.push_back(widget->depth());
    }
    return depths;
}

int GetWidgetCount(Handle<Node> node) {
    return static_cast<int>(WidgetsUnder(node).size());
}

// With depths 4, 7 and 9 and a `depth` of 10, all move by 6 to 10, 13 and 15, so their order and
// gaps stay.
void SetDepth(Handle<Node> node, int depth) {
    AddDepth(node, depth - GetWidgetMinDepth(node));
}

void AddDepth(Handle<Node> node, int value) {
    for (const Handle<UxWidget>& widget : WidgetsUnder(node)) widget->set_depth(widget->depth() + value);
}

int GetUIDepth(Handle<Node> node) {
    // The panel wins when the node has both.
    if (const auto panel = node->GetComponent<UxPanel>()) return panel->depth();
    const Handle<UxWidget> widget = WidgetOf(node);
    return widget ? widget->depth() : -1;
}

// Goes one above the nearest widget only, whatever depths the siblings have. Without a parent the
// depth becomes 0. The node's children are not moved along.
void SetDepthBiggerThanParents(Handle<Node> node) {
    const Handle<UxWidget> parent = GetParentWidget(node);
    if (const auto widget = WidgetOf(node)) widget->set_depth(parent ? parent->depth() + 1 : 0);
}

void EnableCollider(Handle<BoxCollider> collider, bool enabled) {
    if (collider) collider->set_enabled(enabled);
}

void EnableWidget(Handle<UxWidget> widget, bool enabled) {
    if (widget) widget->set_enabled(enabled);
}

// Sets every widget alike, so enabling also turns on those that were disabled one by one before.
void Enable(Handle<Node> node, bool enabled) {
    for (const Handle<UxWidget>& widget : WidgetsUnder(node)) widget->set_enabled(enabled);
}

Handle<UxWidget> GetParentWidget(Handle<Node> node) {
    return Utils::GetComponentInParents<UxWidget>(node);
}

void SetAnchor(Handle<UxWidget> widget, Handle<Node> target, int left, int bottom, int right, int top) {
    if (widget) widget->SetAnchor(target, left, bottom, right, top);
}

// Copies the size once; later changes of the other widget are not followed.
void SetWidgetSize(Handle<Node> node, Handle<Node> parent) {
    if (const auto model = WidgetOf(parent)) SetWidgetSize(node, model->width(), model->height());
}

void SetWidgetSize(Handle<Node> node, int width, int height) {
    Resize(WidgetOf(node), width, height);
}

void SetSpiteSize(Handle<UxSprite> sprite, int width, int height) {
    Resize(sprite, width, height);
}

void SetParentWidgetSize(Handle<Node> node) {
    const Handle<UxWidget> widget = WidgetOf(node);
    if (!widget) return;
    const Handle<UxWidget> parent = GetParentWidget(node);
    if (!parent) {
        widget->MakePixelPerfect();
    } else if (widget->keepAspectRatio() == UxWidget::AspectRatioSource::BasedOnWidth) {
        widget->set_width(parent->width());
    } else {
        Resize(widget, parent->width(), parent->height());
    }
}

// A scale of 0 or less changes nothing.
void SetWidgetScale(Handle<UxWidget> widget, float scale) {
    if (!widget || scale <= 0) return;
    // Starts from the natural size each time, so repeated calls do not add up: 100 by 50 at 1.5 is
    // 150 by 75 after any number of calls. Fractions are cut off, so 25 at 1.5 becomes 37.
    widget->MakePixelPerfect();
    if (scale == 1) return;
    Resize(widget, static_cast<int>(widget->width() * scale), static_cast<int>(widget->height() * scale));
}

bool SetLabelText(Handle<UxLabel> label, std::string_view text) {
    if (label) label->set_text(text);
    return static_cast<bool>(label);
}

void SetLabelText(const std::vector<Handle<UxLabel>>& labels, std::string_view text) {
    for (const Handle<UxLabel>& label : labels) SetLabelText(label, text);
}

void SetLabelText(Handle<UxLabel> label, std::string_view text, Color color) {
    SetLabelText(label, text);
    SetLabelColor(label, color);
}

void SetLabelColor(Handle<UxLabel> label, Color color) {
    // The label is passed as a widget, which picks the overload that checks for null.
    SetWidgetColor(label, color);
}

void SetWidgetColorAlpha(Handle<UxWidget> widget, float alpha) {
    if (widget) widget->set_alpha(alpha);
}

// Colours the node's own widget alone; SetWidgetColorForChilds takes the descendants as well.
void SetWidgetColor(Handle<Node> node, Color color) {
    SetWidgetColor(WidgetOf(node), color);
}

void SetWidgetColor(Handle<UxWidget> widget, Color color) {
    if (widget) widget->set_color(color);
}

void SetWidgetColorForChilds(Handle<Node> node, Color color) {
    for (const Handle<UxWidget>& widget : WidgetsUnder(node)) widget->set_color(color);
}

}  // namespace UxEx::UxExUtils
