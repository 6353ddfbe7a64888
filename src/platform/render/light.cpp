/*
 * Registers the light as a component and lists its values as fields.
 */
#include "platform/render/light.h"

#include "platform/scene/fields.h"

REGISTER_COMPONENT(Light);

void Light::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("color", color);
    fields.Add("intensity", intensity);
    fields.Add("cullingMask", cullingMask);
}
