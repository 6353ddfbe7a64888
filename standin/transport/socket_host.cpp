/*
 * Puts a casino behind two TCP listeners, a web server and a ticker. Accepts, reads, writes and
 * ticks are handlers of one asio context, so they run on the thread that is in `Run` or `Poll`;
 * the web server's own threads post each request to that context and wait for the reply, which is
 * why no lock guards the casino here. The constructor binds all three ports before it fills in the
 * casino's addresses, and starts to accept, tick and serve after that. The destructor has to keep
 * the context running until the web threads have ended.
 */
#include "standin/transport/socket_host.h"

#include <csignal>
#include <deque>
#include <future>
#include <thread>

#include <asio.hpp>
#include <httplib.h>
#include <sys/socket.h>

#include "standin/core/casino.h"
#include "standin/transport/wall_clock.h"

namespace standin {
namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

// The wait between ticks. It starts after the casino has been advanced, so the real period is this
// plus the time that took.
constexpr auto kTick = 50ms;

// One TCP connection. Its pending handlers hold it by shared pointer, so that the socket, the read
// buffer and the outbox outlive the operations that use them.
class SocketLink final : public Link, public std::enable_shared_from_this<SocketLink> {
public:
    explicit SocketLink(tcp::socket socket) : socket_(std::move(socket)) {
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    // Reads in a chain: each completed read hands its bytes over and starts the next. The session
    // is held weakly, so a pending read does not keep it alive. The chain ends when the session is
    // gone, or after an error or the end of the stream, which the session is told of.
    void ReadInto(std::weak_ptr<Session> weak) {
        socket_.async_read_some(asio::buffer(buffer_),
                                [self = shared_from_this(), weak](auto error, size_t size) {
                                    const auto session = weak.lock();
                                    if (!session) return;
                                    if (error) return session->OnDisconnected();
                                    // The session gets a view of the buffer that the next read
                                    // overwrites, so the bytes hold only for the length of this
                                    // call.
                                    session->OnReceived({self->buffer_.data(), size});
                                    self->ReadInto(weak);
                                });
    }

    // The bytes are copied, because the sending goes on after this returns. Only a write that
    // finds the outbox empty starts a flush: otherwise one is under way and will reach these bytes
    // in turn, and a second write on the socket at the same time could mix the two.
    void Write(ByteView bytes) override {
        outbox_.emplace_back(bytes.begin(), bytes.end());
        if (outbox_.size() == 1) Flush();
    }

    // Queued bytes still go out: when the outbox is not empty, the flush under way closes the
    // socket after the last of them.
    void Close() override {
        isClosing_ = true;
        if (outbox_.empty()) Flush();
    }

private:
    void Flush() {
        if (outbox_.empty()) {
            asio::error_code ignored;
            if (isClosing_) socket_.close(ignored);
            return;
        }
        // The front stays in the queue until it has been sent, as the write refers to its memory.
        // A deque does not move it when more is added at the back.
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [self = shared_from_this()](auto error, size_t) {
                              // After an error the remaining bytes are dropped, so the flush that
                              // follows finds an empty outbox and closes the socket if that was
                              // asked for.
                              error ? self->outbox_.clear() : self->outbox_.pop_front();
                              self->Flush();
                          });
    }

    tcp::socket socket_;
    std::array<uint8_t, 8192> buffer_;
    std::deque<Bytes> outbox_;
    bool isClosing_ = false;
};

}  // namespace

struct SocketHost::State {
    explicit State(Casino& casino) : casino(casino) {}

    // Takes one connection, then waits for the next, also when this one failed. The acceptor is
    // held by reference and must outlast the wait.
    void Accept(tcp::acceptor& acceptor, Server server) {
        acceptor.async_accept([this, &acceptor, server](asio::error_code error, tcp::socket socket) {
            if (!error) {
                const auto link = std::make_shared<SocketLink>(std::move(socket));
                link->ReadInto(casino.Accept(server, link));
            }
            Accept(acceptor, server);
        });
    }

    void Tick() {
        casino.AdvanceTo(WallClock());
        ticker.expires_after(kTick);
        ticker.async_wait([this](asio::error_code) { Tick(); });
    }

    // On one of the web server's threads.
    void Serve(const httplib::Request& request, httplib::Response& response) {
        // The request is parsed here, on the web server's thread; the task owns the result and
        // leaves just the casino's part to the other thread.
        std::packaged_task<WebReply()> task(
            [this, asked = WebRequest::Parse(request.target, request.body)] { return casino.Serve(asked); });
        std::future<WebReply> answer = task.get_future();
        asio::post(events, [task = std::move(task)]() mutable { task(); });
        // Blocks until some thread is in `Run` or `Poll` and has run the task. What the casino
        // throws is rethrown here.
        const WebReply reply = answer.get();
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType.c_str());
    }

    // The port asked for when it is free, else any.
    tcp::acceptor Listen(uint16_t port) {
        tcp::acceptor acceptor{events};
        const auto host = asio::ip::make_address(Addresses::kHost);
        for (const uint16_t tried : {port, uint16_t{0}}) {
            asio::error_code error;
            // A failed bind leaves the acceptor open, and opening it a second time would be an
            // error.
            if (acceptor.is_open()) acceptor.close(error);
            acceptor.open(tcp::v4(), error);
            acceptor.set_option(tcp::acceptor::reuse_address(true), error);
            acceptor.bind({host, tried}, error);
            if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
            if (!error) return acceptor;
        }
        throw Fault("The stand-in finds no free port to listen on");
    }

    Casino& casino;
    // Declared before the acceptors and the ticker, which are built on it and must be destroyed
    // before it.
    asio::io_context events;
    // Comes before the two listeners, whose ports are taken from it as they are initialised.
    const Addresses kept = casino.KeptAddresses();
    tcp::acceptor lobby = Listen(kept.lobbyPort);
    tcp::acceptor game = Listen(kept.gamePort);
    asio::steady_timer ticker{events};
    httplib::Server web;
    std::future<bool> webThread;
};

SocketHost::SocketHost(Casino& casino) : state_(std::make_unique<State>(casino)) {
    State& state = *state_;
    const auto serve = [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, response);
    };
    state.web.Get(".*", serve).Post(".*", serve);
    // A connection that is kept open would hold on to one of the few threads.
    state.web.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    int webSocket = -1;
    // The port a restart asks for again may still hold the last run's closing connections; not the port of
    // another server that is listening, which the library's own choice of option would share.
    state.web.set_socket_options([&webSocket](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        webSocket = socket;
    });
    const bool hasKeptPort =
        state.kept.webPort != 0 && state.web.bind_to_port(Addresses::kHost, state.kept.webPort);
    // A second attempt makes a new socket and runs the callback again, so `webSocket` is that of
    // the last attempt.
    const int webPort = hasKeptPort ? state.kept.webPort : state.web.bind_to_any_port(Addresses::kHost);
    if (webPort < 0) throw Fault("The stand-in finds no free port for its web server");
    // The callback refers to a local variable of this constructor and must not outlast it.
    state.web.set_socket_options(nullptr);
    // The library queues five connections; a sixth download at once would stall for a second.
    listen(webSocket, SOMAXCONN);

    // The ports that were really obtained, which differ from the kept ones where those were taken.
    casino.addresses = {state.lobby.local_endpoint().port(), state.game.local_endpoint().port(),
                        static_cast<uint16_t>(webPort)};
    casino.KeepAddresses();
    state.Accept(state.lobby, Server::Lobby);
    state.Accept(state.game, Server::Game);
    // The first tick runs right here, so the casino's clock is set before a client is served.
    state.Tick();
    state.webThread = std::async(std::launch::async, [&state] { return state.web.listen_after_bind(); });
}

// The web server's threads end only once their requests are answered.
SocketHost::~SocketHost() {
    // A context that a signal has stopped runs nothing until it is restarted. Without this the
    // polls below would answer no request, and the loop would not end.
    state_->events.restart();
    do {
        state_->web.stop();
        Poll();
    } while (state_->webThread.wait_for(1ms) != std::future_status::ready);

    for (const Server server : {Server::Lobby, Server::Game}) {
        for (const auto& session : state_->casino.Sessions(server)) session->OnDisconnected();
    }
}

void SocketHost::Run() {
    // The set lives as long as this call. Its end cancels the wait, and the handler then arrives
    // with an error, perhaps in a later `Poll`, where it must not stop the context.
    asio::signal_set signals(state_->events, SIGINT, SIGTERM, SIGHUP);
    signals.async_wait([this](asio::error_code error, int) {
        if (!error) state_->events.stop();
    });
    // The accepts and the ticker renew themselves, so the context does not run out of work; it
    // takes `stop` to return from here.
    state_->events.run();
}

void SocketHost::Poll() {
    state_->events.poll();
}

}  // namespace standin
