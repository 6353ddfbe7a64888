#pragma once

#include <functional>
#include <initializer_list>

#include "standin/core/casino.h"
#include "standin/core/events.h"

// Every file of answers ends in a table of them, and that is all it takes to put them to work:
//
//     const Handlers kHandlers{
//         On<CLLSExampleReq>(Collect),
//         Fills<CLLSLoginAck>(AddExampleStage),
//         OnWeb("/WebLobby/v100/Service/Example", ListExamples),
//     };
namespace standin {

enum class Access { LoggedIn, Anyone };

struct MessageHandler {
    Access access;
    std::function<void(Session&, const QZPacketBase&)> handle;
};

using WebHandler = std::function<WebReply(Casino&, const WebRequest&)>;

// A second handler for the same request stops the program as it starts.
namespace Registry {

void Add(int packetType, MessageHandler handler);
void Add(std::string path, WebHandler handler);

// Null when there is none.
const MessageHandler* FindMessageHandler(int packetType);
const WebHandler* FindWebHandler(const std::string& path);

}  // namespace Registry

struct Registered {};

struct Handlers {
    Handlers(std::initializer_list<Registered>) {}
};

// The handler takes the session, then the request if it needs it. A message that it returns is the reply.
template <class Request, class Handler>
Registered On(Handler handler, Access access = Access::LoggedIn) {
    const auto call = [handler](Session& session, const QZPacketBase& request) {
        if constexpr (std::invocable<Handler, Session&>) {
            return handler(session);
        } else {
            return handler(session, static_cast<const Request&>(request));
        }
    };
    const auto handle = [call](Session& session, const QZPacketBase& request) {
        if constexpr (std::is_void_v<decltype(call(session, request))>) {
            call(session, request);
        } else {
            session.Send(call(session, request));
        }
    };
    Registry::Add(Request::kPacketType, {access, handle});
    return {};
}

// The handler of a request that is answered by what the areas' `Fills` put into the reply.
template <class Reply>
Reply DescribeAccount(Session& session) {
    return session.account().Describe<Reply>();
}

// For a message that needs no answer and changes nothing.
template <class Request>
Registered Accepts(Access access = Access::LoggedIn) {
    return On<Request>([](Session&) {}, access);
}

// A path that ends in "/" takes everything below it that no longer path takes.
Registered OnWeb(std::string path, WebHandler handler);

// A page of the event service, such as "attendance.php", under both its live and its test path.
Registered OnEventPage(std::string_view page, WebHandler handler);

template <class Event>
Registered When(std::function<void(const Event&)> listener) {
    Immortal<Listeners<Event>>().push_back(std::move(listener));
    return {};
}

// Adds an area's share to a reply or record that several areas have a say in; see `Account::Describe`.
template <class Record>
Registered Fills(void (*fill)(Account&, Record&)) {
    return When<Describing<Record>>(
        [fill](const Describing<Record>& event) { fill(event.account, event.record); });
}

}  // namespace standin
