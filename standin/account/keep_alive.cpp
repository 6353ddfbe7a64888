#include "net/game/session.h"
#include "net/lobby/session.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr double kInterval = 30;

// Nobody is thrown out for not answering: a desktop client may be paused or in a debugger.
void AskForever(Session& session) {
    session.After(kInterval, [](Session& session) {
        session.server == Server::Lobby ? session.Send(CLLSKeepAliveReq()) : session.Send(KeepAliveReq());
        AskForever(session);
    });
}

const Handlers kKeepAliveHandlers{
    When<SessionOpened>([](const SessionOpened& event) { AskForever(event.session); }),
    Accepts<CLLSKeepAliveAck>(Access::Anyone),
    Accepts<KeepAliveAck>(Access::Anyone),
    Accepts<CLGSCheckPingAck>(Access::Anyone),
};

}  // namespace

}  // namespace standin
