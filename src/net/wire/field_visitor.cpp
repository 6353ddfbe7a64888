/*
 * Casts const away because Serialize takes a mutable message; inspectors must therefore change no
 * field.
 */
#include "net/wire/field_visitor.h"

#include "net/wire/packet_base.h"

void FieldInspector::Inspect(const QZPacketBase& message) {
    const_cast<QZPacketBase&>(message).Serialize(*this);
}
