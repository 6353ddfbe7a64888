#pragma once

#include "framework/observables/subject_value.h"
#include "net/connections/server_connection.h"

// Has every message of the field's type stored in it. The field must last as long as the app.
template <class Message>
void StoreInModel(ServerConnection& server, SubjectValue<Ref<Message>>& field) {
    server.AddPacketEvent<Message>(NoOwner,
                                   [&field](const Ref<Message>& message) { field.set_value(message); });
}

// Keeps messages that need no reaction out of the error log.
template <class Message>
void Ignore(ServerConnection& server) {
    server.AddPacketEvent<Message>([] {});
}
