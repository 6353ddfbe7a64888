/*
 * Sends a request and suspends the calling routine until the wait for its reply ends, for either
 * server. Both public routines hand Exchange their server's type and their own way of logging. No
 * result is returned: the connection marks the reply as answered when it reads one, and the caller
 * asks the reply.
 */
#include "model/app/log_system.h"
#include "model/define/const_value.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/connections/packet_type_to.h"
#include "platform/core/answer.h"

namespace {

template <class Server>
Routine Exchange(Ref<QZPacketBase> request, Ref<QZPacketBase> reply, Action<std::string> logError) {
    const std::string type = PacketTypeTo::String(request->GetPacketType());
    // Cleared before the connection is checked, or a reply object used before would still look
    // answered after the early return.
    reply->set_answered(false);

    const Handle<Server> server = Server::instance();
    if (!server || !server->HadBeenConnected()) {
        logError("error Send_Coroutine... Not Connected... " + type);
        // Send is not reached on this path, so the notice it would give of a closed connection is
        // given here.
        if (server) server->OnSendWithoutConnection();
        co_return;
    }

    const Answer<int> result;
    const auto store = [receiver = result.Receiver()](const Ref<QZPacketBase>&, int code) { receiver(code); };
    // Waits only if the request left; a refused one goes straight on to the check below.
    if (server->Send(request, reply, {NoOwner, store})) co_yield result.Arrival();
    if (result.value() != Define::ConstValue::DEF_RET_SEND_ROUTINE_FINISHED) {
        logError("error Send_Coroutine... timeout " + type);
    }
}

}  // namespace

Routine LobbyServerUtil::Send_Routine(Ref<QZPacketBase> request, Ref<QZPacketBase> reply) {
    return Exchange<LobbyServer>(std::move(request), std::move(reply), [](const std::string& line) {
        LogMaker::Log(LogTypeEx::Error, "LobbyServerUtil", line);
    });
}

Routine GameServerUtil::Send_Routine(Ref<QZPacketBase> request, Ref<QZPacketBase> reply) {
    return Exchange<GameServer>(std::move(request), std::move(reply),
                                [](const std::string& line) { LogSystem::LogErrorNetwork(line); });
}
