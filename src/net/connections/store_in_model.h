#pragma once

#include "framework/observables/subject_value.h"
#include "net/connections/server_connection.h"

// Has every message of the field's type stored in it, as a copy: the connection reads the next message of the
// type into the object that it hands over, so a reader of the field would otherwise find a later message in
// place of the one it was told of. The field must last as long as the app.
template <class Message>
void StoreInModel(ServerConnection& server, SubjectValue<Ref<Message>>& field) {
    server.AddPacketEvent<Message>(
        NoOwner, [&field](const Ref<Message>& message) { field.set_value(New<Message>(*message)); });
}

// Keeps messages that need no reaction out of the error log.
template <class Message>
void Ignore(ServerConnection& server) {
    server.AddPacketEvent<Message>([] {});
}
