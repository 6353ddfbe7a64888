/*
 * Registers the two marker components and describes the field of DevComment.
 */
#include "framework/components/markers.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(DevComment);
REGISTER_COMPONENT(street_load);

void DevComment::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("comment", comment);
}
