/*
 * Keeps one list of pointers to the message classes, sorted by packet type and then name. Entry
 * inserts at the right place, so the order in which classes register does not matter, and WithType
 * relies on that sorting.
 */
#include "net/wire/catalogue.h"

#include <algorithm>
#include <utility>

#include "platform/core/immortal.h"

Ref<QZPacketBase> MessageClass::Create() const {
    // The reference takes ownership of what allocate returns.
    return Ref<QZPacketBase>(std::shared_ptr<QZPacketBase>(allocate()));
}

namespace MessageCatalogue {
namespace {

using Classes = std::vector<const MessageClass*>;

const MessageClass* FindIn(const Classes& classes, auto value, auto member) {
    const auto found = std::ranges::find(classes, value, member);
    return found == classes.end() ? nullptr : *found;
}

}  // namespace

Entry::Entry(const MessageClass& messageClass) {
    const auto order = [](const MessageClass* entry) { return std::pair(entry->packetType, entry->name); };
    Classes& all = Immortal<Classes>();
    // Only the address is kept, so the class description must outlive the catalogue. Type 5 "B"
    // goes between 5 "A" and 7 "A".
    all.insert(std::ranges::upper_bound(all, order(&messageClass), {}, order), &messageClass);
}

const Classes& All() {
    return Immortal<Classes>();
}

const MessageClass* Find(std::string_view name) {
    return FindIn(All(), name, &MessageClass::name);
}

const MessageClass* SentByClient(int packetType) {
    // The temporary list may vanish, since the result points to the class itself.
    return FindIn(WithType(packetType), MessageClass::Sender::Client, &MessageClass::sender);
}

Classes WithType(int packetType) {
    // A binary search, valid because the packet type is the leading sort key.
    const auto found = std::ranges::equal_range(All(), packetType, {}, &MessageClass::packetType);
    return {found.begin(), found.end()};
}

}  // namespace MessageCatalogue
