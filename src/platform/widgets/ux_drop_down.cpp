/*
 * Shows the chosen option in a label and builds a list of clickable rows while open. The list's
 * nodes are created by Open and destroyed by Close, and list_ doubles as the open flag. A click on
 * a row closes the list and then goes through set_value, the one place that raises onChange; Show
 * only brings the label and the index into line with the options.
 */
#include "platform/widgets/ux_drop_down.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/render/sprite.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/plain_widgets.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_event_listener.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_root.h"

REGISTER_COMPONENT(UxDropDown);

namespace {

constexpr float kRowHeight = 40;
constexpr float kGap = 4;
constexpr float kPadding = 8;
constexpr int kUxDropDownFontSize = 22;
constexpr Vector2 kTextMargin{12, 4};
constexpr Vector3 kCatcherSize{8000, 8000, 0};
constexpr int kOrderAbovePanel = 50;

}  // namespace

void UxDropDown::set_options(std::vector<std::string> options) {
    // The rows of an open list carry indexes into the old options, so it goes first. Show then
    // clamps value_ to the new ones without raising onChange.
    Close();
    options_ = std::move(options);
    Show();
}

void UxDropDown::set_value(int index) {
    if (Clamped(index) == value_) return;
    value_ = Clamped(index);
    Show();
    onChange.Raise(int{value_});
}

void UxDropDown::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("options", options_);
    fields.Add("value", value_);
    fields.Add("label", label);
    fields.Add("listSprite", listSprite_);
    fields.Add("chosenSprite", chosenSprite_);
    fields.Add("onChange", changeHandlers_);
}

void UxDropDown::OnCreated() {
    UxWidgetContainer::OnCreated();
    // Handlers are attached before Show, which raises nothing: the initial value is shown without
    // a change event.
    for (const Handler& handler : changeHandlers_) onChange.Add(this, handler);
    Show();
}

void UxDropDown::OnDeactivated() {
    Close();
}

void UxDropDown::OnClick() {
    if (!isOpen() && !options_.empty()) Open();
}

void UxDropDown::Open() {
    const Rect own = UxMath::CalculateRelativeWidgetBounds(node());
    // Three options give 3 * 40 + 2 * 8 = 136. Under a node that spans -20 to 20 the list runs
    // from -24 down to -160; if that passes the screen's lower edge, it runs from 24 up to 160
    // instead.
    const float height = kRowHeight * static_cast<float>(options_.size()) + 2 * kPadding;
    const float bottom = own.min.y - kGap - height;
    const bool fitsBelow =
        node()->TransformPoint({0, bottom, 0}).y >= UxRoot::kScreen.min.y * UxRoot::kUnitsPerPixel;
    const float top = fitsBelow ? bottom + height : own.max.y + kGap + height;

    list_ = Node::Create("List", node());
    const auto panel = list_->AddComponent<UxPanel>();
    panel->set_sortingOrder(panel->sortingOrder() + kOrderAbovePanel);
    // Lies on the list's own node and reaches far beyond the rows, so that a press beside them
    // closes the list.
    list_->AddComponent<BoxCollider>()->set_size(kCatcherSize);
    UxEventListener::Get(list_)->onPress.Add(this, &UxDropDown::Close);

    PlainWidgets::AddPicture(list_, "Bg", {{own.min.x, top - height}, {own.max.x, top}}, listSprite_);
    for (int i = 0; i < std::ssize(options_); ++i) {
        AddRow(i, {own.center().x, top - kPadding - (i + 0.5f) * kRowHeight},
               {own.width() - 2 * kPadding, kRowHeight});
    }
}

void UxDropDown::Close() {
    // list_ is cleared before the node is destroyed, so a second Close does nothing.
    if (list_) std::exchange(list_, nullptr)->Destroy();
}

void UxDropDown::AddRow(int index, Vector2 center, Vector2 size) {
    const Handle<Node> row =
        PlainWidgets::AddPicture(list_, fmt::format("Option{}", index), Rect::Around(center, size),
                                 index == value_ ? chosenSprite_ : nullptr)
            ->node();
    PlainWidgets::AddLine(row, options_[index], Rect::Around({}, size - kTextMargin * 2),
                          kUxDropDownFontSize);
    row->AddComponent<UxButton>()->onClick->Add(this, [this, index] {
        // Closed first, so that onChange handlers find isOpen() false.
        Close();
        set_value(index);
    });
}

int UxDropDown::Clamped(int index) const {
    // With three options 7 becomes 2 and -1 becomes 0. Without options the result is 0 too, which
    // is no valid index, so Show tests for that case before it reads options_.
    return std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
}

void UxDropDown::Show() {
    value_ = Clamped(value_);
    if (const auto child = label ? nullptr : node()->FindChild("Label"))
        label = child->GetComponent<UxLabel>();
    if (label) label->set_text(options_.empty() ? "" : options_[value_]);
}
