#include "standin/slot/last_machine.h"

#include "net/lobby/session.h"
#include "standin/rooms/entry.h"

namespace standin {
namespace {

constexpr double kSecondsToOutlive = 1;

void Remember(const RoomEntered& event) {
    const RoomKind& kind = event.room.kind;
    const bool isOrdinary = kind.type == GAME_ROOM_TYPE::eGAME_ROOM_TYPE_NORMAL;
    event.session.account().State<LastMachine>() = {isOrdinary ? kind.machine : 0, kind.grade};
}

// The client leaves a room by closing its game connection. One that dies loses its lobby connection too.
void ForgetUnlessGone(const LeavingRoom& event) {
    Session* lobby = event.session.casino.SessionOf(event.session.account().usn, Server::Lobby);
    if (!lobby) return;
    lobby->After(kSecondsToOutlive, [](Session& lobby) {
        if (lobby.isLoggedIn() && !lobby.casino.State<Rooms>().RoomOf(lobby.account()))
            lobby.account().State<LastMachine>() = {};
    });
}

// Only once, or a machine that refuses the player would greet every login.
void FillLoginOfLastMachine(Account& account, CLLSLoginAck& reply) {
    const LastMachine last = std::exchange(account.State<LastMachine>(), {});
    if (last.machine == 0) return;
    reply.m_nLastLoginGameServerNo = Addresses::kGameServerNo;
    reply.m_byLastPlayingGameNo = last.machine;
    reply.m_byLastPlayingGameGrade = last.grade;
}

const Handlers kLastMachineHandlers{
    When<RoomEntered>(Remember),
    When<LeavingRoom>(ForgetUnlessGone),
    Fills<CLLSLoginAck>(FillLoginOfLastMachine),
};

}  // namespace

}  // namespace standin
