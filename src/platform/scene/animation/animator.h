#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/scene/animation/pose.h"

// Plays one state of its controller at a time on the subtree of its node. Activating the node starts the
// default state afresh; disabling the component only pauses it.
class Animator : public Component {
public:
    float speed = 1;

    Ref<AnimatorController> controller() const { return controller_; }
    void set_controller(Ref<AnimatorController> controller);

    // Takes effect at once, also while disabled, and restarts a state that is playing. A state that the
    // controller lacks is a miss, and is played as an empty one so that whoever waits for its end goes on.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const;

    // Of the current state. Without a controller there is none: no name, and time stands at 0.
    std::string stateName() const;
    bool IsInState(std::string_view state) const;
    float stateLength() const;
    // Passes 1 at the end and keeps growing, whether the state loops or not.
    float normalizedTime() const;

    // The length of the controller's first state.
    float firstClipLength() const;

    // A trigger stays set until a transition takes it. Activating the node forgets both kinds.
    void SetTrigger(std::string_view trigger);
    void SetInteger(std::string_view parameter, int value);

    // An event of this animator alone, beside those that the state has.
    void AddEvent(std::string_view state, float normalizedTime, std::string call);

    // Puts the nodes back at rest, looks them up anew and starts the default state.
    void Rebind();

    // Moves on by hand, enabled or not.
    void Advance(float seconds);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void OnActivated() override;
    void OnAnimate() override;

private:
    bool isRestartDue() const;
    Ref<const AnimatorState> currentState() const;
    void RestartIfDue();
    void Enter(Ref<const AnimatorState> state, double time);
    void ShowPose();
    void RaiseEvents(double after, double upTo);
    void TakeTransition();
    bool IsOpen(const AnimatorTransition& transition);

    Ref<AnimatorController> controller_;
    // What the present run was started for; it is over when either changes.
    Ref<AnimatorController> runController_;
    uint32_t runActivation_ = 0;

    Ref<const AnimatorState> state_;
    double time_ = 0;
    bool hasAdvanced_ = false;
    bool hasShownEnd_ = false;
    // Lets a step see that a callback has played another state under it.
    unsigned entryCount_ = 0;

    Pose pose_;
    std::set<std::string> triggers_;
    std::map<std::string, int> integers_;
    std::multimap<std::string, AnimationCall> addedEvents_;
};
