#pragma once

#include <concepts>
#include <deque>
#include <optional>
#include <utility>

#include "net/connections/lobby_server.h"

// Which request of one kind a lobby reply answers. The lobby answers in turn, so a request that gave up
// waiting is owed the next reply of its kind, whoever takes it: its late taker, or the wait of a request made
// since, which may be for another row. One request of a kind waits at a time; the connection refuses a
// second.
//
//     unanswered.Sent(questNo);
//     co_yield LobbyServerUtil::Send_Routine(New<Request>(questNo), reply);
//     if (!reply->answered()) co_return unanswered.GaveUp();
//     const int answered = unanswered.Answered(questNo);     // the quest that the reply is for
//     ...
//     const std::optional<int> answered = unanswered.TakeLate();    // in the late taker
template <class Ask, class Reply>
class UnansweredAsks {
    static_assert(std::derived_from<Reply, QZPacketBase>);

public:
    // Just before the request is sent and waited for.
    void Sent(Ask ask) {
        if (isWaiting_) {
            ++refused_;
            return;
        }
        KeepOwed(Owed());
        asks_.push_back(std::move(ask));
        isWaiting_ = true;
    }

    // When the wait ended without a reply: the request is kept while its reply is owed.
    void GaveUp() {
        if (refused_ > 0) {
            --refused_;
            return;
        }
        isWaiting_ = false;
        KeepOwed(Owed());
    }

    // When the wait for `own` took a reply: the request that the reply answers, the oldest that is owed
    // one. When that is another, `own` is owed the reply that comes after.
    Ask Answered(Ask own) {
        isWaiting_ = false;
        if (asks_.empty()) return own;
        Ask oldest = std::move(asks_.front());
        asks_.pop_front();
        return oldest;
    }

    // The request that a reply taken late, now, answers; none when nothing of the kind was kept for it.
    std::optional<Ask> TakeLate() {
        // A wait still to resume holds the reply before this one, which is the oldest request's.
        const size_t place = isWaiting_ ? 1 : 0;
        if (!isWaiting_) KeepOwed(Owed() + 1);  // the reply in hand is no longer counted as owed
        if (asks_.size() <= place) return std::nullopt;
        Ask answered = std::move(asks_.at(place));
        asks_.erase(asks_.begin() + static_cast<std::ptrdiff_t>(place));
        return answered;
    }

private:
    static int Owed() {
        const Handle<LobbyServer> lobby = LobbyServer::instance();
        return lobby ? lobby->template LateRepliesOwed<Reply>() : 0;
    }

    // Those the connection no longer owes a reply are the oldest: a closed connection owes none.
    void KeepOwed(int owed) {
        while (std::ssize(asks_) > owed) asks_.pop_front();
    }

    std::deque<Ask> asks_;
    bool isWaiting_ = false;
    int refused_ = 0;
};
