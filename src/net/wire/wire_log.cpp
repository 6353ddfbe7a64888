/*
 * Writes serializer errors to the console, with the name in brackets before the message.
 */
#include "net/wire/wire_log.h"

#include <fmt/format.h>

#include "platform/core/console.h"

WireLog& WireLog::Default() {
    return Immortal<WireLog>();
}

void WireLog::Error(std::string_view name, std::string_view message) {
    Console::Error(fmt::format("[{}] {}", name, message));
}
