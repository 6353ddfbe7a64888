#pragma once

#include <string>

namespace PacketTypeTo {

// The lobby's name for the number, else the game server's, else "NULL". For logs.
std::string String(int packetType);

}  // namespace PacketTypeTo
