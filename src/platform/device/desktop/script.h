#pragma once

#include <deque>
#include <functional>

// How a desktop service meets one request. Where a service cannot tell two of them apart, both are failures.
enum class Outcome {
    Succeed,
    // The player backs out.
    Cancel,
    // The service says no.
    Refuse,
    // The service cannot be reached.
    Fail,
    // No answer ever comes.
    Silent,
};

// Decides the outcomes of one kind of request. Left alone, every request succeeds on the next frame.
class Script {
public:
    // For the requests after the queued ones.
    Outcome usual = Outcome::Succeed;
    // Real seconds that an answer takes. It never comes before the next frame.
    float delay = 0;

    void Queue(Outcome outcome) { queued_.push_back(outcome); }
    int requestCount() const { return requestCount_; }

    // For the service: has `answer` called later with this request's outcome, unless that is silence.
    void Answer(std::function<void(Outcome)> answer);

private:
    std::deque<Outcome> queued_;
    int requestCount_ = 0;
};
