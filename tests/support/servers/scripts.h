#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <string>

#include "standin/core/session.h"
#include "standin/transport/memory_network.h"

// What happens to a message in place of its usual answer. Unless it says so, the handler does not run.
class MessageScript {
public:
    using Reaction = std::function<void(standin::Session&, const Ref<QZPacketBase>& request)>;

    explicit MessageScript(std::function<void(Reaction)> queue) : queue_(std::move(queue)) {}

    // Takes the result as its name or its number.
    template <class Reply>
    void Refuse(auto result) const {
        Answer(standin::Refusal<Reply>(static_cast<decltype(Reply::m_Result)>(result)));
    }

    template <class Reply>
    void Answer(Reply reply) const {
        Do([reply](standin::Session& session) { session.Send(reply); });
    }

    void Ignore() const;
    void SendRubbish() const;
    void Cut() const;
    // The handler runs, so much later. The connection's later requests do not wait for it.
    void Delay(double seconds) const;
    // The handler runs, so much later, and the connection's later requests wait behind it, each answered in
    // its turn, as a slow line or a busy server does.
    void Lag(double seconds) const;
    void Do(std::function<void(standin::Session&)> action) const;

private:
    std::function<void(Reaction)> queue_;
};

// A connection's requests that came while one of them lags, each with its script, if any.
struct LaggingLine {
    bool isHeld = false;
    std::deque<std::pair<MessageScript::Reaction, Ref<QZPacketBase>>> waiting;
};

// The same for a web request.
class WebScript {
public:
    using Outcome = standin::MemoryNetwork::WebOutcome;
    using Reaction = std::function<Outcome(const std::function<standin::WebReply()>& usualReply)>;

    explicit WebScript(std::function<void(Reaction)> queue) : queue_(std::move(queue)) {}

    // An envelope with this ResultCode.
    void Refuse(int resultCode) const;
    void FailWithStatus(int status) const;
    void Answer(std::string body) const;
    // The usual reply, with these members of its ResultData set:  Edit({{"OpenYN", 0}})
    void Edit(Json::Members members) const;
    void Ignore() const;
    void SendRubbish() const;
    void Cut() const;
    void Delay(double seconds) const;

private:
    void Give(Outcome outcome) const;

    std::function<void(Reaction)> queue_;
};
