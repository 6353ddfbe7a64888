/*
 * Runs TCP sessions and pings on one background thread. Calls to a session change its atomic state
 * at once and post the rest to that thread, where posted work runs in order. There the connection
 * is made, read in a loop and written one buffer at a time, and events are raised under a lock
 * that the session's destructor also takes. Name lookups instead block the calling thread.
 */
#include "platform/io/sockets.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/fault.h"
#include "platform/core/immortal.h"

namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto kConnectLimit = 20s;
// How long a closing connection may take to get its last bytes across.
constexpr auto kLingerLimit = 2s;
constexpr auto kPingLimit = 5s;
constexpr uint16_t kPingPort = 443;

struct SocketThread {
    asio::io_context context;

    SocketThread() {
        std::thread([this] {
            // Without the guard, `run` would return as soon as no operation is pending, and later
            // posts would never be carried out.
            const auto keepRunning = asio::make_work_guard(context);
            context.run();
        }).detach();
    }
};

asio::io_context& Context() {
    return Immortal<SocketThread>().context;
}

// Kept alive by its pending operations, so it can finish closing after its session is gone. The private
// functions run on the socket thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(TcpOptions options, TcpEvents events)
        : options_(std::move(options)), events_(std::move(events)), chunk_(options_.receiveBufferSize) {}

    bool isConnected() const { return state_ == State::Connected; }

    void Connect() {
        if (!Advance(State::New, State::Connecting)) throw Fault("A TCP session connects only once");
        asio::post(Context(), [self = shared_from_this()] { self->StartConnecting(); });
    }

    void Send(std::span<const uint8_t> bytes) {
        if (!isConnected()) throw Fault("The TCP session is not connected");
        // The caller's bytes may be gone when the socket thread runs this, hence the copy. If
        // `onClosed` has come in between, `Enqueue` drops it.
        asio::post(Context(),
                   [self = shared_from_this(), copy = std::vector(bytes.begin(), bytes.end())]() mutable {
                       self->Enqueue(std::move(copy));
                   });
    }

    void Close() {
        // The state changes before the work is posted, so `isConnected` is false on return and a
        // second call does nothing.
        if (state_.exchange(State::Closed) == State::Closed) return;
        asio::post(Context(), [self = shared_from_this()] { self->StartClosing(); });
    }

    void Silence() {
        // Waits here while an event runs on the socket thread; from then on `Raise` finds the flag
        // and calls nothing.
        const std::scoped_lock lock(eventLock_);
        isSilenced_ = true;
        // What the events captured is released by the thread that owns it, unless one of them is the caller.
        if (!Context().get_executor().running_in_this_thread()) events_ = {};
    }

private:
    enum class State { New, Connecting, Connected, Failed, Closed };

    // Fails when the state has moved on. A `Close` on another thread thus wins over a connect that
    // finishes at the same moment: `Establish` finds Closed instead of Connecting and leaves the
    // rest to `StartClosing`.
    bool Advance(State from, State to) { return state_.compare_exchange_strong(from, to); }

    template <class Event, class... Args>
    void Raise(const Event& event, const Args&... args) {
        // Held during the call, so that `Silence` waits for it. `event` refers to a field of
        // `events_`, which `Silence` may clear, so it is looked at only under the lock. An
        // exception that got out of the thread would end the process.
        const std::scoped_lock lock(eventLock_);
        if (isSilenced_ || !event) return;
        try {
            event(args...);
        } catch (const std::exception& error) {
            Console::Error(fmt::format("Unhandled error in a TCP event: {}", error.what()));
        }
    }

    void StartConnecting() {
        asio::error_code error;
        const auto address = asio::ip::make_address(options_.address.text, error);
        if (error) return FailAttempt(error);

        // The timer and the connect race. The first handler moves the state out of Connecting, so
        // the other finds `Advance` failing and does nothing, even if it was already queued when
        // cancelled.
        timer_.expires_after(kConnectLimit);
        timer_.async_wait([self = shared_from_this()](asio::error_code cancelled) {
            if (!cancelled) self->FailAttempt(asio::error::timed_out);
        });
        socket_.async_connect({address, options_.port}, [self = shared_from_this()](asio::error_code error) {
            error ? self->FailAttempt(error) : self->Establish();
        });
    }

    void FailAttempt(asio::error_code error) {
        if (!Advance(State::Connecting, State::Failed)) return;
        Release();
        Raise(events_.onError, error.message());
    }

    void Establish() {
        if (!Advance(State::Connecting, State::Connected)) return;
        timer_.cancel();
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(options_.noDelay), ignored);
        isReading_ = true;
        Raise(events_.onConnected);
        Read();
    }

    // One read is pending at a time, so `chunk_` is not overwritten while `onReceived` looks at
    // it. After `Close` the loop goes on but drops the bytes.
    void Read() {
        socket_.async_read_some(
            asio::buffer(chunk_), [self = shared_from_this()](asio::error_code error, size_t size) {
                if (error) return self->End(error);
                if (self->isConnected())
                    self->Raise(self->events_.onReceived, std::span(self->chunk_).first(size));
                self->Read();
            });
    }

    void Enqueue(std::vector<uint8_t> bytes) {
        if (hasRaisedClosed_) return;
        outbox_.push_back(std::move(bytes));
        // Two `async_write` calls on one socket must not overlap, so a buffer starts only if it is
        // alone. With three queued, the handler in `Write` pops the first and starts the second. A
        // deque keeps its front in place while others are added behind it.
        if (outbox_.size() == 1) Write();
    }

    void Write() {
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [self = shared_from_this()](asio::error_code error, size_t) {
                              if (error) return self->End(error);
                              self->outbox_.pop_front();
                              if (!self->outbox_.empty()) {
                                  self->Write();
                              } else if (self->isClosing_) {
                                  self->FinishSending();
                              }
                          });
    }

    void StartClosing() {
        if (!isReading_) return End(asio::error::eof);
        isClosing_ = true;
        timer_.expires_after(kLingerLimit);
        timer_.async_wait([self = shared_from_this()](asio::error_code cancelled) {
            if (!cancelled) self->End(asio::error::timed_out);
        });
        if (outbox_.empty()) FinishSending();
    }

    // Reading goes on until the peer hangs up: closing a socket with unread bytes resets the connection,
    // which could cost the peer our last ones.
    void FinishSending() {
        asio::error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_send, ignored);
        // `onClosed` comes now, not when the peer hangs up. The `End` that follows, by then or at
        // the linger limit, just releases the socket.
        RaiseClosed();
    }

    // May run again when the released socket makes pending operations fail. The exchange yields
    // Connected only if the connection ended by itself: a reset raises `onError` and then
    // `onClosed`, while a hang-up by the peer (`eof`) or an earlier `Close` raises `onClosed`
    // alone.
    void End(asio::error_code error) {
        const bool wasConnected = state_.exchange(State::Closed) == State::Connected;
        Release();
        if (wasConnected && error != asio::error::eof) Raise(events_.onError, error.message());
        RaiseClosed();
    }

    void RaiseClosed() {
        if (!std::exchange(hasRaisedClosed_, true)) Raise(events_.onClosed);
    }

    // Pending operations now complete and drop their shared pointers, which lets the connection be
    // destroyed.
    void Release() {
        asio::error_code ignored;
        socket_.close(ignored);
        timer_.cancel();
        isReading_ = false;
    }

    const TcpOptions options_;
    TcpEvents events_;
    // Goes from New to Connecting to Connected or Failed, and from any of these to Closed, which
    // is final.
    std::atomic<State> state_ = State::New;

    // Recursive, because an event may destroy its own session.
    std::recursive_mutex eventLock_;
    bool isSilenced_ = false;

    // Apart from construction and destruction, the fields from here on are used on the socket
    // thread alone and need no lock.
    tcp::socket socket_{Context()};
    asio::steady_timer timer_{Context()};
    std::vector<uint8_t> chunk_;
    std::deque<std::vector<uint8_t>> outbox_;
    bool isReading_ = false;
    bool isClosing_ = false;
    bool hasRaisedClosed_ = false;
};

class SocketSession final : public TcpSession {
public:
    SocketSession(TcpOptions options, TcpEvents events)
        : connection_(std::make_shared<Connection>(std::move(options), std::move(events))) {}

    ~SocketSession() override {
        // Silenced first, so that closing raises no event.
        connection_->Silence();
        connection_->Close();
    }

    void Connect() override { connection_->Connect(); }
    void Send(std::span<const uint8_t> bytes) override { connection_->Send(bytes); }
    void Close() override { connection_->Close(); }
    bool isConnected() const override { return connection_->isConnected(); }

private:
    const std::shared_ptr<Connection> connection_;
};

// An ICMP echo needs privileges. A TCP handshake takes the same round trip, whether it is accepted or
// refused.
void Probe(const tcp::endpoint& endpoint, const std::shared_ptr<Ping>& ping) {
    using Stopwatch = std::chrono::steady_clock;
    auto socket = std::make_shared<tcp::socket>(Context());
    auto limit = std::make_shared<asio::steady_timer>(Context(), kPingLimit);
    // Runs on expiry and on cancellation alike, so the socket is closed either way. On expiry the
    // connect then fails with an error other than a refusal, and the ping stays undone.
    limit->async_wait([socket](asio::error_code) {
        asio::error_code ignored;
        socket->close(ignored);
    });
    socket->async_connect(endpoint, [ping, limit, start = Stopwatch::now()](asio::error_code error) {
        limit->cancel();
        if (!error || error == asio::error::connection_refused) {
            // Whole milliseconds, rounded down: 23.7 gives 23, and less than one gives 0, which
            // still counts as done.
            ping->Complete(static_cast<int>((Stopwatch::now() - start) / 1ms));
        }
    });
}

}  // namespace

namespace Sockets {

std::vector<IpAddress> Resolve(const std::string& host) {
    if (auto literal = IpAddress::Parse(host)) return {*literal};

    std::vector<IpAddress> addresses;
    asio::error_code error = asio::error::host_not_found;
    if (!host.empty()) {
        for (const auto& entry : tcp::resolver(Context()).resolve(host, "", error)) {
            addresses.push_back({entry.endpoint().address().to_string()});
        }
    }
    if (addresses.empty()) throw Fault(fmt::format("Cannot resolve \"{}\": {}", host, error.message()));
    return addresses;
}

std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events) {
    return std::make_unique<SocketSession>(std::move(options), std::move(events));
}

std::shared_ptr<const Ping> StartPing(const std::string& address) {
    auto ping = std::make_shared<Ping>(address);
    asio::error_code error;
    const tcp::endpoint endpoint(asio::ip::make_address(address, error), kPingPort);
    if (!error) asio::post(Context(), [endpoint, ping] { Probe(endpoint, ping); });
    return ping;
}

}  // namespace Sockets
