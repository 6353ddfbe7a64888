/*
 * Turns a test's choice of answer into a function, and hands it to the queue that the script was
 * made with. Message reactions act on the session, and of these Delay and Lag still run the
 * handler, through Handle. Web reactions return an outcome, and of these Edit and Delay ask for
 * the usual reply.
 */
#include "support/servers/scripts.h"

using standin::Session;
using standin::WebReply;

namespace {

constexpr std::string_view kRubbish = "<html><body>Welcome to the hotel's wireless network</body></html>";

}  // namespace

void MessageScript::Do(std::function<void(Session&)> action) const {
    queue_([action](Session& session, const Ref<QZPacketBase>&) { action(session); });
}

void MessageScript::Ignore() const {
    Do([](Session&) {});
}

void MessageScript::SendRubbish() const {
    Do([](Session& session) { session.SendBytes(AsBytes(kRubbish)); });
}

void MessageScript::Cut() const {
    Do(&Session::Cut);
}

void MessageScript::Delay(double seconds) const {
    queue_([seconds](Session& session, const Ref<QZPacketBase>& request) {
        // The captured Ref keeps the request alive until its time comes.
        session.After(seconds, [request](Session& session) { session.Handle(*request); });
    });
}

void MessageScript::Lag(double seconds) const {
    queue_([seconds](Session& session, const Ref<QZPacketBase>& request) {
        // The flag marks the connection as held until the timer below clears it, just before the
        // lagging request is handled.
        session.State<LaggingLine>().isHeld = true;
        session.After(seconds, [request](Session& session) {
            LaggingLine& line = session.State<LaggingLine>();
            line.isHeld = false;
            session.Handle(*request);
            // Those behind it, in the order they came, until one of them lags in turn.
            while (!line.isHeld && !line.waiting.empty()) {
                // Taken off the queue before it runs, because its reaction may lag too. If B and C
                // wait and B lags, the loop stops with C still queued, and B's own timer goes on
                // from there.
                const auto [reaction, next] = std::move(line.waiting.front());
                line.waiting.pop_front();
                if (reaction) {
                    reaction(session, next);
                } else {
                    // No script was kept with this request, so the usual handler answers it.
                    session.Handle(*next);
                }
            }
        });
    });
}

void WebScript::Give(Outcome outcome) const {
    queue_([outcome](const auto&) { return outcome; });
}

void WebScript::Refuse(int resultCode) const {
    Give({WebReply::Failure(resultCode, "Refused")});
}

void WebScript::FailWithStatus(int status) const {
    Give({WebReply{status, "Failed"}});
}

void WebScript::Answer(std::string body) const {
    Give({WebReply{200, std::move(body)}});
}

void WebScript::Edit(Json::Members members) const {
    // Works on the parsed body of the usual reply. The result is a new reply made from the
    // envelope, so the usual one's status is not carried over.
    queue_([members](const auto& usualReply) {
        Json envelope = Json::Parse(usualReply().body);
        Json data = envelope["ResultData"];
        for (const auto& [name, value] : members) data.Set(name, value);
        return Outcome{WebReply::Of(envelope.Set("ResultData", data))};
    });
}

void WebScript::Ignore() const {
    Give({.delay = standin::MemoryNetwork::kNever});
}

void WebScript::SendRubbish() const {
    Answer(std::string(kRubbish));
}

void WebScript::Cut() const {
    // An outcome with nothing filled in, which differs from Ignore's in the delay alone.
    Give({});
}

void WebScript::Delay(double seconds) const {
    // The usual reply is made when the reaction runs, and the delay goes along with it; a
    // message's Delay puts off the handler itself.
    queue_([seconds](const auto& usualReply) { return Outcome{usualReply(), seconds}; });
}
