// The wire checker. For each line `ClassName HEX` it prints, as JSON, the fields that the frame holds and the
// frame that they give when written again.

#include <iostream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "net/wire/catalogue.h"
#include "net/wire/frame.h"
#include "net/wire/message_json.h"
#include "platform/core/encoding.h"
#include "platform/core/json.h"

namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

std::string Describe(const std::string& line) {
    std::istringstream words(line);
    std::string name, hex, surplus;
    words >> name >> hex >> surplus;
    Require(!hex.empty() && surplus.empty(), "expected a class name and a frame in hex");

    const MessageClass* messageClass = MessageCatalogue::Find(name);
    Require(messageClass != nullptr, "no message class is called {}", name);
    const std::optional<Bytes> frame = FromHex(hex);
    Require(frame.has_value(), "the frame is not in hex");
    const PacketCheck check = CheckPacketValid(*frame);
    Require(check.ok(), "bad frame: {}", EnumName(check.result));
    Require(check.packetType == messageClass->packetType, "the frame has packet type {}, but {} has {}",
            check.packetType, name, messageClass->packetType);

    const Ref<QZPacketBase> message = messageClass->Create();
    message->ReadPacket(*frame);
    Bytes rewritten;
    Require(message->WritePacket(rewritten, 0), "the message is too long to be written again");
    return fmt::format(R"({{"message": "{}", "fields": {}, "frame": "{}"}})", name, FullJson(*message),
                       ToHex(rewritten));
}

}  // namespace

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        try {
            std::cout << Describe(line) << std::endl;
        } catch (const std::exception& error) {
            std::cout << R"({"error": )" << Json(error.what()).Dump() << '}' << std::endl;
        }
    }
}
