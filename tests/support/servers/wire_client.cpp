/*
 * Speaks the wire protocol over a single TCP session, without the game's own client code. Network
 * callbacks assemble incoming bytes into frames and put them on `unread_`, from which `Take` picks
 * the oldest of the wanted type and leaves the others for later calls. `mutex_` guards the
 * assembler, the list and the closed flag, which the callbacks share with the test.
 */
#include "support/servers/wire_client.h"

#include "platform/io/network.h"
#include "support/frames.h"

bool WireClient::RunFramesUntil(const std::function<bool()>& holds) {
    return RunUntil(holds, 5);
}

WireClient::WireClient(const standin::Casino& casino, standin::Server server, Waiter waiter)
    : waiter_(std::move(waiter)), scrambler_(casino.scrambleKey) {
    const auto receive = [this](ByteView chunk) {
        const std::scoped_lock lock(mutex_);
        for (WireFrame& frame : assembler_.Feed(chunk)) unread_.push_back(std::move(frame));
        // Bytes that cannot be framed count as a closed connection.
        if (assembler_.error()) isClosed_ = true;
    };
    const auto close = [this](auto&&...) {
        const std::scoped_lock lock(mutex_);
        isClosed_ = true;
    };
    const auto port =
        server == standin::Server::Lobby ? casino.addresses.lobbyPort : casino.addresses.gamePort;
    // `session_` is the last member, so it is destroyed first, while the mutex and the lists that
    // its callbacks use still exist.
    session_ = Network::Current().MakeTcpSession({{standin::Addresses::kHost}, port},
                                                 {[] {}, receive, close, close});
    session_->Connect();
    // A close ends the wait too, so a refused connection fails without using up the time limit.
    waiter_([this] { return session_->isConnected() || isClosed(); });
    if (!session_->isConnected()) throw Fault("Cannot connect to the " + EnumName(server) + " server");
}

void WireClient::Send(const QZPacketBase& message) {
    Bytes frame;
    // Frames are numbered from 0. `SendBytes` on its own neither numbers nor encrypts.
    if (!message.WritePacket(frame, sendCount_++)) throw Fault("The message is too long");
    scrambler_.EncryptPacket(frame);
    SendBytes(frame);
}

void WireClient::Take(QZPacketBase& message) {
    // Takes no lock itself, because both callers hold `mutex_`, which cannot be locked twice by
    // one thread.
    const auto find = [&] {
        return std::ranges::find(unread_, message.GetPacketType(), &WireFrame::packetType);
    };
    const bool hasCome = waiter_([&] {
        // Locked for each check and not for the whole wait, or `receive` could never add the
        // frame.
        const std::scoped_lock lock(mutex_);
        return find() != unread_.end();
    });
    if (!hasCome) throw Fault(fmt::format("Waited in vain for {}", message.className()));

    // The frame found above is still there after relocking: `receive` only appends, and nothing
    // but `Take` removes.
    const std::scoped_lock lock(mutex_);
    message.ReadPacket(find()->bytes);
    unread_.erase(find());
}

CLLSLoginAck WireClient::LogIn(std::string deviceId, int platformType, std::string platformId) {
    CLLSLoginReq request;
    request.m_szDeviceID = std::move(deviceId);
    request.m_nPlatformType = platformType;
    request.m_szPlatformID = std::move(platformId);
    request.m_szPlatformAccessToken = platformType == 1 ? "token" : "";
    return Ask<CLLSLoginAck>(request);
}

int WireClient::unreadCount() {
    const std::scoped_lock lock(mutex_);
    return static_cast<int>(unread_.size());
}

bool WireClient::isClosed() {
    const std::scoped_lock lock(mutex_);
    return isClosed_;
}
