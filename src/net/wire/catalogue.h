#pragma once

#include <string_view>
#include <vector>

#include "net/wire/packet_base.h"
#include "platform/core/ref.h"

struct MessageClass {
    enum class Sender { Client, Server };

    std::string_view name;
    int16_t packetType;
    Sender sender;
    QZPacketBase* (*allocate)();

    Ref<QZPacketBase> Create() const;
};

// Every message class enters itself here, so a program that looks one up must link the whole library.
namespace MessageCatalogue {

// By packet type, then by name.
const std::vector<const MessageClass*>& All();

// Null when there is no such class.
const MessageClass* Find(std::string_view name);
const MessageClass* SentByClient(int packetType);

// A few numbers are carried by two classes.
std::vector<const MessageClass*> WithType(int packetType);

struct Entry {
    explicit Entry(const MessageClass& messageClass);
};

}  // namespace MessageCatalogue
