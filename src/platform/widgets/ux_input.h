#pragma once

#include <string>

#include "platform/scene/field_values.h"
#include "platform/scene/text_buffer.h"
#include "platform/widgets/ux_widget_container.h"

class UxLabel;
class UxWidget;

// A text field. It is edited while its node is selected; Escape, a press elsewhere or, on a single line,
// Return ends that. Its label holds the whole text, shown literally, or the placeholder while there is none.
// A text wider than the field, or on several lines taller, keeps its size and is cut off at the field's
// edges: while it is edited the field shows the caret's part of it, otherwise its start.
//
// Blueprint fields: `value`, `label`, `defaultText`, `characterLimit`, `multiline`, `onChange` and `onSubmit`
// (handlers).
class UxInput : public UxWidgetContainer {
public:
    const std::string& value() const { return buffer_.text(); }
    // Cuts it to the limit, and raises onChange if that changes it.
    void set_value(std::string_view value);

    // The placeholder. Unless set, it is the text that the label starts with.
    std::string defaultText() const { return defaultText_.value_or(""); }
    void set_defaultText(std::string text);

    // In UTF-16 units; 0 for none.
    int characterLimit() const { return buffer_.limit; }
    void set_characterLimit(int limit);
    void set_multiline(bool isMultiline) { buffer_.isMultiline = isMultiline; }

    bool isSelected() const { return isEditing_; }
    void set_isSelected(bool isSelected);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnCreated() override;
    void OnLayout() override;
    void OnDeactivated() override;
    void OnSelect(bool isSelected) override;
    void OnPress(bool isPressed) override;

    // The child "Label", or else the node's own label, unless set.
    Handle<UxLabel> label;

    ActionList<std::string> onChange;
    // Return was pressed on a single line.
    ActionList<std::string> onSubmit;
    // Editing has ended, in whatever way.
    ActionList<> onDeselect;

private:
    void OnKeystroke(const Keystroke& stroke);
    void NotifyChange();
    bool FindLabel();
    void Show();

    TextBuffer buffer_;
    std::string listedValue_;
    std::optional<std::string> defaultText_;
    std::optional<float> textAlpha_;
    std::vector<Handler> changeHandlers_;
    std::vector<Handler> submitHandlers_;
    Handle<UxWidget> caret_;
    double lastKeystrokeTime_ = 0;
    bool isEditing_ = false;
};
