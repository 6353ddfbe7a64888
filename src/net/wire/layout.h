#pragma once

#include "net/wire/catalogue.h"
#include "net/wire/field_visitor.h"

// The one list of a message's or record's fields, in wire order. For .cpp files only.
//
//     CLIENT_SENDS(CLGSLoginReq, FIELD(m_usn), SECRET_STR(m_szEncryptKey, 49));
#define CLIENT_SENDS(Name, ...) DEFINE_MESSAGE_(Name, Client, __VA_ARGS__)
#define SERVER_SENDS(Name, ...) DEFINE_MESSAGE_(Name, Server, __VA_ARGS__)
#define RECORD_FIELDS(Name, ...) DEFINE_SERIALIZE_(Name, __VA_ARGS__)

// A number, truth value, enumeration, record, list or array.
#define FIELD(name) fields.Visit(#name, name)

// A text in UTF-8 or UTF-16, of fewer than `limit` UTF-16 units. A secret one is masked in logs.
#define STR(name, limit) fields.OnText(#name, {name, FieldVisitor::Encoding::Utf8, limit})
#define WSTR(name, limit) fields.OnText(#name, {name, FieldVisitor::Encoding::Utf16, limit})
#define SECRET_STR(name, limit) fields.OnText(#name, {name, FieldVisitor::Encoding::Utf8, limit, true})
#define SECRET_WSTR(name, limit) fields.OnText(#name, {name, FieldVisitor::Encoding::Utf16, limit, true})
#define MONEY(name) fields.OnText(#name, {name, FieldVisitor::Encoding::Utf16, 100, false, true})

#define DEFINE_MESSAGE_(Name, sender, ...)                                                        \
    constexpr MessageClass kClassOf##Name{#Name, Name::kPacketType, MessageClass::Sender::sender, \
                                          []() -> QZPacketBase* { return new Name(); }};          \
    const MessageCatalogue::Entry kEntryOf##Name(kClassOf##Name);                                 \
    const MessageClass& Name::messageClass() const {                                              \
        return kClassOf##Name;                                                                    \
    }                                                                                             \
    DEFINE_SERIALIZE_(Name, __VA_ARGS__)

#define DEFINE_SERIALIZE_(Name, ...)                              \
    void Name::Serialize([[maybe_unused]] FieldVisitor& fields) { \
        __VA_ARGS__;                                              \
    }                                                             \
    static_assert(true)
