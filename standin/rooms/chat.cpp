/*
 * Passes a player's chat line on to the room, unless it is a test command.
 */
#include "net/game/chat.h"

#include "standin/account/profile.h"
#include "standin/rooms/room.h"
#include "standin/slot/test_commands.h"

namespace standin {
namespace {

RoomChattingBr Line(int64_t usn, std::string name, std::string text) {
    RoomChattingBr line;
    line.m_usn_Sender = usn;
    line.m_szNickName_Sender = std::move(name);
    line.m_szChatMessage = std::move(text);
    return line;
}

void Say(Session& session, const RoomChattingReq& request) {
    Account& account = session.account();
    const Room* room = session.casino.State<Rooms>().RoomOf(account);
    // A sender outside a room is ignored, and this comes before the commands, so they need a room
    // too.
    if (!room) return;
    // A command's outcome goes back to the sender alone, and the typed text is not broadcast.
    if (const auto outcome = ObeyTestCommand(session, request.m_szChatMessage))
        return session.Send(Line(0, "System", *outcome));
    room->Broadcast(Line(account.usn, account.State<Profile>().nickname, request.m_szChatMessage));
}

const Handlers kChatHandlers{On<RoomChattingReq>(Say)};

}  // namespace
}  // namespace standin
