/*
 * Moves an animator through the states of its controller and shows the pose that belongs to the
 * present time. A run belongs to one controller and one activation of the node; when either
 * differs, the queries already answer for the default state, and the next call that acts on the
 * run restarts it. A step adds time, shows the pose, raises the events passed and then looks for a
 * transition, in that order. Callbacks may play another state in between, so entryCount_ is
 * compared after them and the rest of the step is dropped if it moved.
 */
#include "platform/scene/animation/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/fault.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"

REGISTER_COMPONENT(Animator);

namespace {

// So that rounding never costs a state an extra frame.
constexpr double kEndTolerance = 1e-5;

}  // namespace

void Animator::set_controller(Ref<AnimatorController> controller) {
    controller_ = std::move(controller);
    OnFieldsChanged();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Ref<const AnimatorState> found = controller_ ? controller_->FindState(state) : nullptr;
    if (!found) {
        ReportMiss("animator state", fmt::format("{} on {}", state, node()->path()));
        const auto empty = New<AnimatorState>();
        empty->name = state;
        found = empty;
    }
    // Comes before Enter, since a restart still due would otherwise replace the state just played
    // at the next step.
    RestartIfDue();
    Enter(found, std::max(normalizedTime, 0.f));
}

bool Animator::HasState(std::string_view state) const {
    return controller_ && controller_->FindState(state);
}

std::string Animator::stateName() const {
    return currentState() ? currentState()->name : "";
}

bool Animator::IsInState(std::string_view state) const {
    return currentState() && SameName(currentState()->name, state);
}

float Animator::stateLength() const {
    return currentState() ? currentState()->length : AnimatorState::kDefaultLength;
}

float Animator::normalizedTime() const {
    return isRestartDue() ? 0 : static_cast<float>(time_);
}

float Animator::firstClipLength() const {
    return controller_ ? controller_->states.front()->length : AnimatorState::kDefaultLength;
}

void Animator::SetTrigger(std::string_view trigger) {
    // A restart forgets triggers, so one that is due must happen before the new trigger is stored,
    // or it would be lost.
    RestartIfDue();
    triggers_.insert(NameKey(trigger));
}

void Animator::SetInteger(std::string_view parameter, int value) {
    RestartIfDue();
    integers_[NameKey(parameter)] = value;
}

void Animator::AddEvent(std::string_view state, float normalizedTime, std::string call) {
    // Kept by state name, so the state need not exist yet; neither a restart nor a change of
    // controller removes it.
    addedEvents_.emplace(NameKey(state), AnimationCall{Clamp01(normalizedTime), std::move(call)});
}

void Animator::Rebind() {
    pose_.Unbind();
    // Makes a restart due even though neither the controller nor the activation has changed.
    runController_ = nullptr;
    RestartIfDue();
    ShowPose();
}

void Animator::Advance(float seconds) {
    RestartIfDue();
    if (!state_) return;
    const double before = time_;
    // Half a second at speed 2 in a state of length 4 adds 0.25. A negative speed holds the time
    // still.
    time_ += std::max(seconds * speed, 0.f) / state_->length;
    // Steps that add up to 0.999995 count as 1, so the end is reached in this step and not in the
    // next.
    if (before < 1 && time_ > 1 - kEndTolerance) time_ = std::max(time_, 1.0);

    const unsigned entry = entryCount_;
    // An event at the very time that the state was entered at counts too.
    const bool isFirstStep = time_ > before && !std::exchange(hasAdvanced_, true);
    ShowPose();
    // Widening the first step downwards lets an event at 0 pass the strict comparison when the
    // state was entered at 0.
    if (entry == entryCount_) RaiseEvents(isFirstStep ? before - kEndTolerance : before, time_);
    if (entry == entryCount_) TakeTransition();
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("controller", controller_);
    fields.Add("speed", speed);
}

void Animator::OnFieldsChanged() {
    if (isActiveAndEnabled()) OnActivated();
}

void Animator::OnActivated() {
    RestartIfDue();
    ShowPose();
}

void Animator::OnAnimate() {
    Advance(Clock::deltaTime());
}

// Asked rather than told, because a disabled component hears nothing of its node, and a parent's OnActivated
// may play a state before this one's has run.
bool Animator::isRestartDue() const {
    return runController_ != controller_ || runActivation_ != node()->activationCount();
}

Ref<const AnimatorState> Animator::currentState() const {
    if (!isRestartDue()) return state_;
    return controller_ ? controller_->defaultState : nullptr;
}

void Animator::RestartIfDue() {
    if (!isRestartDue()) return;
    // Must be read while the restart is still due: once the two run fields below are set,
    // currentState() returns the old state_.
    state_ = currentState();
    runController_ = controller_;
    runActivation_ = node()->activationCount();
    time_ = 0;
    hasAdvanced_ = hasShownEnd_ = false;
    ++entryCount_;
    triggers_.clear();
    integers_.clear();
    pose_.RestAll();
}

void Animator::Enter(Ref<const AnimatorState> state, double time) {
    // Playing the same state again is no cut, nor is leaving one whose end was shown. A looping
    // state never shows an end, so leaving it for another always is.
    const bool isCutShort = state_ != state && !hasShownEnd_;
    state_ = std::move(state);
    time_ = time;
    hasAdvanced_ = hasShownEnd_ = false;
    ++entryCount_;
    if (isCutShort) pose_.RestShown();
    ShowPose();
}

// A state that has ended leaves its nodes to other code.
void Animator::ShowPose() {
    if (!state_ || hasShownEnd_ || !node()->activeInHierarchy()) return;
    // Once the end pose of a state without a loop has been shown, later calls return above.
    hasShownEnd_ = !state_->loops && time_ >= 1;
    // A loop at 2.25 shows 0.25; a state without one stays at 1.
    const double time = state_->loops ? time_ - std::floor(time_) : std::min(time_, 1.0);
    pose_.Show(node(), state_, static_cast<float>(time), controller_ ? controller_->source : nullptr);
}

void Animator::RaiseEvents(double after, double upTo) {
    // Covers times above `after` and up to `upTo`, so adjoining steps raise an event once. A loop
    // going from 0.8 to 2.3 raises an event at 0.1 for 1.1 and 2.1, and one at 0.9 for 0.9 and
    // 1.9.
    if ((state_->events.empty() && addedEvents_.empty()) || (!state_->loops && after > 1)) return;
    std::vector<AnimationCall> events = state_->events;
    const auto [first, last] = addedEvents_.equal_range(NameKey(state_->name));
    // Added events follow the state's own within a round, even where their time is earlier.
    for (auto added = first; added != last; ++added) events.push_back(added->second);

    const unsigned entry = entryCount_;
    const int firstRound = state_->loops ? std::max(static_cast<int>(after), 0) : 0;
    const int lastRound = state_->loops ? static_cast<int>(upTo) : 0;
    for (int round = firstRound; round <= lastRound; ++round) {
        for (const AnimationCall& event : events) {
            const double time = round + double{event.time};
            if (time <= after || time > upTo) continue;
            Guarded("an animator event", [&] {
                Handler handler;
                ParseField(handler, event.call, {node(), node(), nullptr});
                handler();
            });
            // The handler may have played a state, changed the controller or activated the node
            // again; the remaining events belong to a run that is over.
            if (entry != entryCount_ || isRestartDue()) return;
        }
    }
}

void Animator::TakeTransition() {
    if (!controller_ || isRestartDue()) return;
    const Ref<const AnimatorState> state = state_;
    const Ref<AnimatorController> controller = controller_;
    // Transitions from any state are tried before the state's own, and the first open one ends the
    // search, so a step takes at most one.
    for (const auto* transitions : {&std::as_const(controller->fromAnyState), &state->transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (IsOpen(transition)) return Enter(controller->FindState(transition.to), 0);
        }
    }
}

bool Animator::IsOpen(const AnimatorTransition& transition) {
    if (!transition.trigger.empty())
        return !triggers_.empty() && triggers_.erase(NameKey(transition.trigger));
    if (transition.parameter.empty()) return time_ >= 1;
    const auto found = integers_.find(NameKey(transition.parameter));
    // A parameter keeps its value after use, so without the last test the target would be entered
    // afresh at every step. One never set matches nothing, not even 0.
    return found != integers_.end() && found->second == transition.equals && !IsInState(transition.to);
}
