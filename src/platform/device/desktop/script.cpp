/*
 * Gives each request the next queued outcome, or the usual one when the queue is empty, after the
 * delay. A silent request is counted but never answered.
 */
#include "platform/device/desktop/script.h"

#include "platform/core/scheduler.h"

namespace {

Routine AnswerLater(float delay, std::function<void(Outcome)> answer, Outcome outcome) {
    co_yield RealSeconds(delay);
    answer(outcome);
}

}  // namespace

void Script::Answer(std::function<void(Outcome)> answer) {
    ++requestCount_;
    Outcome outcome = usual;
    if (!queued_.empty()) {
        outcome = queued_.front();
        queued_.pop_front();
    }
    if (outcome != Outcome::Silent) Scheduler::Start(AnswerLater(delay, std::move(answer), outcome));
}
