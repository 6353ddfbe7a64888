/*
 * Edits a text in buffer_ and mirrors it into a label. Focus drives the editing: set_isSelected
 * asks UxCamera to move the selection, and OnSelect begins or ends the text entry that delivers
 * keystrokes to OnKeystroke. Changes to the text go through Show first and NotifyChange after it,
 * so handlers find the label up to date. While editing, OnLayout keeps the caret placed and
 * blinking.
 */
#include "platform/widgets/ux_input.h"

#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"
#include "platform/core/text.h"
#include "platform/scene/fields.h"
#include "platform/widgets/plain_widgets.h"
#include "platform/widgets/ux_camera.h"

REGISTER_COMPONENT(UxInput);

namespace {

constexpr char kCaretName[] = "Caret";
constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.5f;

}  // namespace

void UxInput::set_value(std::string_view value) {
    // A copy, compared again at the end, because the buffer may cut what it is given: with a limit
    // of 3, setting "abcd" over "abc" changes nothing and raises nothing.
    const std::string before = buffer_.text();
    if (value != before) buffer_.set_text(value);
    Show();
    if (buffer_.text() != before) NotifyChange();
}

void UxInput::set_defaultText(std::string text) {
    defaultText_ = std::move(text);
    Show();
}

void UxInput::set_characterLimit(int limit) {
    buffer_.limit = limit;
    if (limit > 0) set_value(Utf16Cut(value(), limit));
}

void UxInput::set_isSelected(bool isSelected) {
    if (isSelected) {
        UxCamera::set_selectedObject(node());
    } else if (UxCamera::selectedObject() == node()) {
        UxCamera::set_selectedObject(nullptr);
    }
}

void UxInput::Describe(Fields& fields) {
    UxWidgetContainer::Describe(fields);
    fields.Add("value", listedValue_);
    fields.Add("label", label);
    fields.Add("defaultText", defaultText_);
    fields.Add("textAlpha", textAlpha_);
    fields.Add("characterLimit", buffer_.limit);
    fields.Add("multiline", buffer_.isMultiline);
    fields.Add("onChange", changeHandlers_);
    fields.Add("onSubmit", submitHandlers_);
}

void UxInput::OnFieldsChanged() {
    // The fields fill listedValue_, not the buffer, so the text is carried over here, without
    // onChange. Show copies the other way, so that the field always lists the current text.
    buffer_.set_text(listedValue_);
    if (isActiveAndEnabled()) Show();
}

void UxInput::OnCreated() {
    UxWidgetContainer::OnCreated();
    for (const Handler& handler : changeHandlers_) onChange.Add(this, handler);
    for (const Handler& handler : submitHandlers_) onSubmit.Add(this, handler);
    Show();
}

void UxInput::OnLayout() {
    if (!isEditing_ || !label) return;
    // OnPress moves the caret without calling Show, so the label learns of the new place here.
    label->KeepInView(buffer_.caret(), buffer_.isMultiline);
    if (!caret_) caret_ = PlainWidgets::AddBox(label->node(), kCaretName, {}, Color::White());

    const Rect place = label->CaretAt(buffer_.caret());
    // Lit for the first half of each second since the last keystroke: at 1.3 seconds the remainder
    // 0.3 is lit, at 1.7 it is dark. Each keystroke restarts the count, which keeps the caret lit
    // during typing.
    const bool isLit = std::fmod(Clock::realTime() - lastKeystrokeTime_, kBlinkSeconds) < kBlinkSeconds / 2;
    caret_->node()->set_localPosition(Vector3::From(place.center()));
    caret_->set_size({kCaretWidth, place.height()});
    caret_->set_depth(label->depth());
    caret_->set_color(label->color().WithAlpha(isLit ? 1 : 0));
}

void UxInput::OnDeactivated() {
    set_isSelected(false);
    // Ends the editing even if the line above did not lead to OnSelect; if it did, the guard there
    // makes this call do nothing.
    OnSelect(false);
}

void UxInput::OnSelect(bool isSelected) {
    if (isSelected == isEditing_) return;
    isEditing_ = isSelected;
    if (isEditing_) {
        lastKeystrokeTime_ = Clock::realTime();
        Input::BeginTextEntry({this, &UxInput::OnKeystroke});
        return;
    }
    Input::EndTextEntry(this);
    if (caret_) std::exchange(caret_, nullptr)->node()->Destroy();
    // isEditing_ is already false, so the label goes back to showing the start of the text.
    Show();
    onDeselect.Raise();
}

void UxInput::OnPress(bool isPressed) {
    // While the value is empty the label holds the placeholder, and an offset in that would mean
    // nothing in the buffer.
    if (!isPressed || !label || value().empty()) return;
    if (const auto point = UxCamera::TouchPointIn(*label->node())) buffer_.set_caret(label->OffsetAt(*point));
    lastKeystrokeTime_ = Clock::realTime();
}

void UxInput::OnKeystroke(const Keystroke& stroke) {
    lastKeystrokeTime_ = Clock::realTime();
    if (stroke.key == Key::Escape) {
        set_isSelected(false);
    } else if (stroke.key == Key::Return && !buffer_.isMultiline) {
        // Runs when the branch is left, so onSubmit handlers still find the field selected, and
        // editing ends even if one of them throws.
        const ScopeExit endEditing([this] { set_isSelected(false); });
        onSubmit.Raise(std::string(value()));
    } else if (buffer_.Apply(stroke)) {
        Show();
        NotifyChange();
    }
}

// With a copy, as a handler may set the value.
void UxInput::NotifyChange() {
    onChange.Raise(std::string(value()));
}

bool UxInput::FindLabel() {
    if (const auto child = label ? nullptr : node()->FindChild("Label"))
        label = child->GetComponent<UxLabel>();
    if (!label) label = node()->GetComponent<UxLabel>();
    return static_cast<bool>(label);
}

void UxInput::Show() {
    listedValue_ = value();
    if (!FindLabel()) return;
    // Both are read once, before the label is first written. Later the label may hold the typed
    // text or an already faded alpha, and fading that again would go from 0.5 to 0.25.
    if (!defaultText_) defaultText_ = label->text();
    if (!textAlpha_) textAlpha_ = label->alpha();

    const bool isEmpty = value().empty();
    label->is_no_bold = true;
    // Markup works in the placeholder only; a typed "[b]" appears as those three characters.
    label->set_supportEncoding(isEmpty);
    // A text too long for the field keeps its size: the field shows the part being edited, or its start.
    label->KeepInView(isEmpty ? std::nullopt : std::optional(isEditing_ ? buffer_.caret() : 0),
                      buffer_.isMultiline);
    label->set_text(isEmpty ? *defaultText_ : value());
    // Fading a label fades whatever hangs under it.
    if (label->node()->childCount() == (caret_ ? 1 : 0))
        label->set_alpha(*textAlpha_ * (isEmpty ? kPlaceholderAlpha : 1));
}
