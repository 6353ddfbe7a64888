/*
 * Turns packet numbers into names, trying the lobby's enum first, so a number that both enums use
 * gets the lobby's name.
 */
#include "net/connections/packet_type_to.h"

#include "net/game/packet_type.h"
#include "net/lobby/packet_type.h"

std::string PacketTypeTo::String(int packetType) {
    if (const auto lobby = CL_LS::PacketType{packetType}; IsNamed(lobby)) return EnumName(lobby);
    if (const auto game = QZMMPacketType{packetType}; IsNamed(game)) return EnumName(game);
    return "NULL";
}
