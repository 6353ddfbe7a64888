/*
 * Holds the program-wide tables that lead from a packet type or a web path to its handler. The On
 * and OnWeb calls in other files fill them while the program starts, and sessions and the casino
 * look handlers up in them. A message type must match exactly, while a web path may also be taken
 * by a handler for a folder above it.
 */
#include "standin/core/handlers.h"

namespace standin {
namespace {

using MessageHandlers = std::map<int, MessageHandler>;
using WebHandlers = std::map<std::string, WebHandler>;

template <class Table>
void AddOnce(const typename Table::key_type& key, typename Table::mapped_type handler) {
    // emplace leaves an existing entry alone and says so, which is how a second handler is
    // noticed.
    if (!Immortal<Table>().emplace(key, std::move(handler)).second)
        throw Fault(fmt::format("The stand-in has two handlers for {}", key));
}

template <class Table>
const Table::mapped_type* Find(const typename Table::key_type& key) {
    const auto found = Immortal<Table>().find(key);
    return found == Immortal<Table>().end() ? nullptr : &found->second;
}

}  // namespace

void Registry::Add(int packetType, MessageHandler handler) {
    AddOnce<MessageHandlers>(packetType, std::move(handler));
}

void Registry::Add(std::string path, WebHandler handler) {
    AddOnce<WebHandlers>(path, std::move(handler));
}

const MessageHandler* Registry::FindMessageHandler(int packetType) {
    return Find<MessageHandlers>(packetType);
}

const WebHandler* Registry::FindWebHandler(const std::string& path) {
    // Tries the whole path, then each shorter part that ends in a slash: for "/a/b/c" that is
    // "/a/b/c", "/a/b/", "/a/" and "/". The longest match wins, and an empty path finds nothing.
    for (size_t length = path.size(); length > 0; --length) {
        if (length < path.size() && path[length - 1] != '/') continue;
        if (const WebHandler* handler = Find<WebHandlers>(path.substr(0, length))) return handler;
    }
    return nullptr;
}

Registered OnWeb(std::string path, WebHandler handler) {
    Registry::Add(std::move(path), std::move(handler));
    return {};
}

Registered OnEventPage(std::string_view page, WebHandler handler) {
    OnWeb(fmt::format("/SlotsTest/{}", page), handler);
    return OnWeb(fmt::format("/ViduvEdizu/{}", page), handler);
}

}  // namespace standin
