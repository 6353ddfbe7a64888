/*
 * Carries one connection from bytes to handlers and back. OnReceived cuts the bytes into frames,
 * Dispatch turns a frame into a request, and Handle passes it to the registered handler. Replies
 * leave through Deliver, which numbers them. A session ends through Cut, at once or a second after
 * Close, and Cut logs out and makes the casino forget it.
 */
#include "standin/core/session.h"

#include "net/game/packet_type.h"
#include "net/wire/catalogue.h"
#include "net/wire/field_visitor.h"
#include "platform/core/console.h"
#include "platform/core/incidents.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

constexpr double kSecondsBeforeClosing = 1;

// Puts "0" into money texts left empty, also inside sequences; other empty texts stay empty.
class EmptyAmountFiller final : public FieldVisitor {
    void OnScalar(std::string_view, Scalar) override {}
    void OnSequence(std::string_view, Sequence& items) override { items.VisitItems(*this); }
    void OnText(std::string_view, const Text& text) override {
        if (text.isMoney && text.value.empty()) text.value = "0";
    }
};

}  // namespace

Server ServerOf(int packetType) {
    // Types below QZMMPT_NONE belong to the lobby, and that value and those above it to the game
    // server.
    return packetType < static_cast<int>(QZMMPacketType::QZMMPT_NONE) ? Server::Lobby : Server::Game;
}

Session::Session(Casino& casino, Server server, std::shared_ptr<Link> link)
    : casino(casino), server(server), link_(std::move(link)), assembler_(casino.scrambleKey) {}

Account& Session::account() const {
    if (!account_) throw Fault("Nobody is logged in on this connection");
    return *account_;
}

void Session::LogIn(Account& account) {
    // Logging in again, even to the same account, first raises LoggingOut for the old login.
    LogOut();
    account_ = &account;
}

void Session::LogOut() {
    if (!account_) return;
    // Listeners still need the account, so it is cleared afterwards. The guard makes sure that it
    // is cleared even if one of them throws.
    Guarded("the stand-in's log-out", [this] { Raise(LoggingOut{*this}); });
    account_ = nullptr;
}

void Session::Deliver(QZPacketBase& message) {
    // Runs before the interposer, which therefore sees the amounts as they will be sent.
    EmptyAmountFiller filler;
    message.Serialize(filler);
    if (casino.interposer) casino.interposer->OnSending(*this, message);
    Bytes frame;
    if (!message.WritePacket(frame, sendCount_++))
        throw Fault(fmt::format("{} is too long", message.className()));
    SendBytes(frame);
}

void Session::SendBytes(ByteView bytes) {
    if (link_) link_->Write(bytes);
}

void Session::Close() {
    // Frames that arrive from now on are ignored, while the link stays open for the last second.
    isClosing_ = true;
    LogOut();
    After(kSecondsBeforeClosing, &Session::Cut);
}

void Session::Cut() {
    // Forget below may release the casino's pointer, the last one, while this method is still
    // running.
    const auto keepAlive = shared_from_this();
    isClosing_ = true;
    // The link is taken out before it is closed, so a second Cut does not close it again and later
    // writes are dropped.
    if (const auto link = std::exchange(link_, nullptr)) link->Close();
    LogOut();
    casino.Forget(*this);
}

void Session::After(double seconds, std::function<void(Session&)> call) {
    // Holds the session weakly, so a waiting timer neither keeps it alive nor runs once its link
    // is gone.
    casino.After(seconds, [weak = weak_from_this(), call = std::move(call)] {
        if (const auto session = weak.lock(); session && session->link_) call(*session);
    });
}

void Session::OnReceived(ByteView bytes) {
    const auto keepAlive = shared_from_this();
    for (const WireFrame& frame : assembler_.Feed(bytes)) {
        // Checked for each frame, since an earlier one in the same bytes may have closed the
        // session. Each has its own Run, so one that fails does not stop the next.
        if (!isClosing_) casino.Run([&] { Dispatch(frame); });
    }
    if (assembler_.error() && link_) {
        Console::Error("Stand-in: bad frame, " + EnumName(assembler_.error()->result));
        OnDisconnected();
    }
}

void Session::OnDisconnected() {
    // Goes through Run so that what the log-out changes is saved.
    casino.Run([this] { Cut(); });
}

void Session::Dispatch(const WireFrame& frame) {
    const MessageClass* messageClass = MessageCatalogue::SentByClient(frame.packetType);
    if (!messageClass || ServerOf(frame.packetType) != server)
        return ReportMiss("stand-in answer",
                          fmt::format("type {} on {}", frame.packetType, EnumName(server)));

    const Ref<QZPacketBase> request = messageClass->Create();
    request->ReadPacket(frame.bytes);
    if (!casino.interposer || !casino.interposer->Intercept(*this, request)) Handle(*request);
}

void Session::Handle(const QZPacketBase& request) {
    const MessageHandler* handler = Registry::FindMessageHandler(request.GetPacketType());
    if (!handler) return ReportMiss("stand-in answer", request.className());
    // Only handlers registered for Anyone, such as a login has to be, run before an account is
    // set.
    if (handler->access == Access::LoggedIn && !isLoggedIn())
        return Console::Warning(fmt::format("Stand-in: ignored {} before the login", request.className()));
    handler->handle(*this, request);
}

}  // namespace standin
