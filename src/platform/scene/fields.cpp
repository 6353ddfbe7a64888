/*
 * Has a component list its fields through Describe, then finds them by name or copies them from
 * another component's list.
 */
#include "platform/scene/fields.h"

#include <algorithm>

#include "platform/core/names.h"

Fields Fields::Of(Component& component, std::string_view methodName) {
    constexpr size_t kUsualMost = 32;
    Fields fields;
    fields.fields_.reserve(kUsualMost);
    // Must be set before Describe runs, because Method compares each name with it on the spot.
    fields.methodName_ = methodName;
    component.Describe(fields);
    return fields;
}

const Field* Fields::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(fields_, [&](const Field& field) { return SameName(field.name(), name); });
    return found == fields_.end() ? nullptr : &*found;
}

void Fields::CopyFrom(const Fields& original, const CloneMap& map) const {
    // Fields are paired by position, not by name, so both lists need the same order; at() throws
    // if the original's is shorter.
    for (size_t i = 0; i < fields_.size(); ++i) fields_[i].CopyFrom(original.fields_.at(i), map);
}
