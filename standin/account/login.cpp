/*
 * Answers the protocol check and a player's two logins, first to the lobby and then to the game
 * server. The lobby login finds the account, ends that account's other sessions, binds this one
 * and draws a key, which is kept in the lobby session's state and sent in the reply. The game
 * login must bring the key back with the usn, so it works only while the lobby session can be
 * found.
 */
#include <random>

#include "net/game/session.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "standin/account/identity.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// What opens the game server to the player of this lobby session.
struct GameKey {
    std::string text;
};

// Not from the seed, or a client could work out the keys of others.
std::string DrawKey() {
    std::random_device device;
    // Each draw is padded to eight hex digits, so the key keeps its length when a draw is small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

CLLSServerInfoAck CheckProtocol(Session&, const CLLSServerInfoReq& request) {
    if (request.m_nProtocolVer == Common::PROTOCOL_VER) return {};
    return Refusal<CLLSServerInfoAck>(
        CLLSServerInfoAck::ResultType::RET_CLLS_SERVER_INFO_ACK_ERR_DIFFERENT_PROTOCOLVER);
}

void CloseOthers(const Session& newcomer, int64_t usn) {
    // A client may log in twice on one connection; the newcomer must not close itself.
    if (Session* lobby = newcomer.casino.SessionOf(usn, Server::Lobby); lobby && lobby != &newcomer) {
        // Sent before the close, so that the old client learns why it is dropped.
        lobby->Send(
            Refusal<CLLSLoginAck>(CLLSLoginAck::ResultType::RET_CLLS_LOGIN_ACK_ERR_DUPLE_ANOTHER_USER));
        lobby->Close();
    }
    if (Session* game = newcomer.casino.SessionOf(usn, Server::Game)) game->Close();
}

CLLSLoginAck LogInToLobby(Session& session, const CLLSLoginReq& request) {
    Account* account = Identify(session.casino.accounts, request);
    if (!account) return Refusal<CLLSLoginAck>(CLLSLoginAck::ResultType::RET_CLLS_LOGIN_ACK_ERR_INVALID_USER);
    CloseOthers(session, account->usn);
    session.LogIn(*account);
    // Raised before the reply is filled: NoteReturn in welcome_back.cpp decides here whether a
    // gift is due, and Describe then copies that into the reply.
    Raise(LoggedIn{*account});

    auto reply = account->Describe<CLLSLoginAck>();
    // One draw goes to both places; a second draw would leave the client with a key that
    // LogInToGame refuses.
    reply.m_szEncryptKey = session.State<GameKey>().text = DrawKey();
    reply.m_nServerLocalTime = session.casino.now();
    return reply;
}

CLGSLoginAck LogInToGame(Session& session, const CLGSLoginReq& request) {
    using enum CLGSLoginAck::QZMMPacketResultType;
    Session* lobby = session.casino.SessionOf(request.m_usn, Server::Lobby);
    if (!lobby) return Refusal<CLGSLoginAck>(RET_CLGS_LOGIN_ACK_ERR_INVALID_USER);
    if (lobby->State<GameKey>().text != request.m_szEncryptKey)
        return Refusal<CLGSLoginAck>(RET_CLGS_LOGIN_ACK_ERR_ENCRYPT_KEY);

    // A player who changes rooms may be back before the old connection is seen to have ended.
    if (Session* old = session.casino.SessionOf(request.m_usn, Server::Game); old && old != &session)
        old->Close();
    // The account comes from the lobby session, whose key has just been matched.
    session.LogIn(lobby->account());

    CLGSLoginAck reply;
    reply.m_nServerLocalTime = session.casino.now();
    return reply;
}

const Handlers kLoginHandlers{
    On<CLLSServerInfoReq>(CheckProtocol, Access::Anyone),
    On<CLLSLoginReq>(LogInToLobby, Access::Anyone),
    On<CLGSLoginReq>(LogInToGame, Access::Anyone),
};

}  // namespace

}  // namespace standin
