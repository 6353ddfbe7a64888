/*
 * Runs one state body at a time, each as a job, under a second job that runs CoUpdate.
 * SetNextState only notes a name; CoUpdate picks it up when the current body has ended, so the
 * latest request wins. The table of states can be edited only while the machine is stopped, which
 * keeps the names checked by StartState and SetNextState valid until they are used.
 */
#include "framework/jobs/fsm.h"

#include <algorithm>

#include "framework/log/debug.h"

namespace {

constexpr std::string_view kNoName = "argument 'state' is null.";
constexpr std::string_view kNotRunning = "FSM is not running.";

bool Require(bool holds, std::string_view refusal, std::string_view state = {}) {
    if (!holds) Debug::LogFormat(refusal, state);
    return holds;
}

}  // namespace

FSM::~FSM() {
    // The list of live jobs holds them apart from this object, so they would go on using it after
    // its end.
    Job::Stop(jobCurrentState_);
    Job::Stop(jobCoUpdate_);
}

bool FSM::MayEdit(std::string_view state) const {
    return Require(!isRunning_, "FSM is running.") && Require(!state.empty(), kNoName);
}

bool FSM::Knows(std::string_view state) const {
    return Require(!state.empty(), kNoName) &&
           Require(states_.contains(std::string(state)), "argument 'state' is not contained. : {0}", state);
}

void FSM::AddState(std::string_view state, Body func) {
    if (!MayEdit(state)) return;
    Require(states_.TryAdd(std::string(state), std::move(func)), "Can not add a same state. : {0}", state);
}

void FSM::ReplaceState(std::string_view state, Body func) {
    // Unlike AddState, this overwrites an existing body, and adds the state if it is new.
    if (MayEdit(state)) states_[std::string(state)] = std::move(func);
}

void FSM::RemoveState(std::string_view state) {
    if (MayEdit(state) && Knows(state)) states_.erase(std::string(state));
}

void FSM::StartState(std::string_view state) {
    if (!Require(!isRunning_, "FSM is aleady running.") || !Knows(state)) return;
    isRunning_ = true;
    history_.clear();
    currentState_ = state;
    nextState_.clear();
    // Comes last because the first body runs to its first wait inside this call and may already
    // ask for a next state or stop the machine.
    Job::Make(jobCoUpdate_, CoUpdate());
}

void FSM::SetNextState(std::string_view state) {
    if (Require(isRunning_, kNotRunning) && Knows(state)) nextState_ = state;
}

void FSM::Stop() {
    if (!Require(isRunning_, kNotRunning)) return;
    history_.clear();
    currentState_.clear();
    nextState_.clear();
    isRunning_ = false;
    Job::Stop(jobCurrentState_);
    Job::Stop(jobCoUpdate_);
    Debug::Log("FSM has stopped.");
}

Routine FSM::CoUpdate() {
    while (true) {
        // The local reference keeps the job at hand even if its first step calls Stop, which
        // empties the member.
        const Ref<Job> body = Job::Make(jobCurrentState_, states_.at(currentState_)());
        co_yield body->routine();
        // The body stopped the machine and ended in its first step, so there was no wait at which to stop
        // here.
        if (body != jobCurrentState_) co_return;
        Remember(currentState_);
        co_yield WaitUntil([this] { return hasNextState(); });
        // Emptied on taking, so that the new body starts with no request pending.
        currentState_ = std::exchange(nextState_, {});
        co_yield NextFrame;
    }
}

// Only the order of the latest endings can be asked for, so hours of spinning need not grow the history.
void FSM::Remember(const std::string& state) {
    // With A, B in the history, a second ending of A gives B, A.
    std::erase(history_, state);
    history_.push_back(state);
}

bool FSM::CheckCurrentStateAndSetNextState(std::string_view current, std::string_view next) {
    if (currentState_ != current || hasNextState()) return false;
    SetNextState(next);
    return true;
}

bool FSM::CheckState(std::string_view state, Names states) {
    return !state.empty() && std::ranges::find(states, state) != states.end();
}

std::string FSM::GetLatelyState(Names states) const {
    // Searches from the latest ending back: after A, B, C, asking for A or B gives B, whatever
    // their order in `states`.
    const auto latest = std::find_first_of(history_.rbegin(), history_.rend(), states.begin(), states.end());
    return latest == history_.rend() ? "" : *latest;
}
