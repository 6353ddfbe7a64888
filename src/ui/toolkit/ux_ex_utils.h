#pragma once

#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/node.h"

class BoxCollider;
class UxLabel;
class UxSprite;
class UxWidget;

// The widgets "under" a node are its own and those of all its descendants, hidden ones too. A widget, label
// or collider that is not there is passed over.
namespace UxEx::UxExUtils {

// Both are 0 without widgets.
int GetWidgetMinDepth(Handle<Node> node);
int GetWidgetMaxDepth(Handle<Node> node);
// Each depth once, in the order of the tree.
std::vector<int> GetWidgetDepth(Handle<Node> node);
int GetWidgetCount(Handle<Node> node);

// Shifts the widgets under the node alike, so that the lowest has `depth`.
void SetDepth(Handle<Node> node, int depth);
void AddDepth(Handle<Node> node, int value);
// Of the node's panel, else of its widget, else -1.
int GetUIDepth(Handle<Node> node);
void SetDepthBiggerThanParents(Handle<Node> node);

void EnableCollider(Handle<BoxCollider> collider, bool enabled);
void EnableWidget(Handle<UxWidget> widget, bool enabled);
void Enable(Handle<Node> node, bool enabled);

Handle<UxWidget> GetParentWidget(Handle<Node> node);
void SetAnchor(Handle<UxWidget> widget, Handle<Node> target, int left, int bottom, int right, int top);

// Takes the size of the other node's widget.
void SetWidgetSize(Handle<Node> node, Handle<Node> parent);
void SetWidgetSize(Handle<Node> node, int width, int height);
void SetSpiteSize(Handle<UxSprite> sprite, int width, int height);
// Takes the size of the nearest widget above, or without one its own natural size.
void SetParentWidgetSize(Handle<Node> node);
// So many times its natural size.
void SetWidgetScale(Handle<UxWidget> widget, float scale);

// Says whether there was a label.
bool SetLabelText(Handle<UxLabel> label, std::string_view text);
void SetLabelText(const std::vector<Handle<UxLabel>>& labels, std::string_view text);
void SetLabelText(Handle<UxLabel> label, std::string_view text, Color color);
void SetLabelColor(Handle<UxLabel> label, Color color);

void SetWidgetColorAlpha(Handle<UxWidget> widget, float alpha);
void SetWidgetColor(Handle<Node> node, Color color);
void SetWidgetColor(Handle<UxWidget> widget, Color color);
void SetWidgetColorForChilds(Handle<Node> node, Color color);

}  // namespace UxEx::UxExUtils
