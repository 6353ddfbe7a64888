#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "framework/jobs/job.h"
#include "platform/core/ordered_map.h"

// Named states whose bodies are routines, made anew at each entry. A body always runs to its end; the state
// last asked for begins one frame after that. An empty name stands for no state.
//
//     fsm.AddState("LOGIN", {this, &IntroScene::Login});
class FSM final : public Object {
public:
    using Body = Callback<Routine()>;
    using Names = std::initializer_list<std::string_view>;

    FSM() = default;
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;
    ~FSM() override;

    // Only while the machine is stopped. Whatever is refused, here and below, is logged and changes nothing.
    void AddState(std::string_view state, Body func);
    void ReplaceState(std::string_view state, Body func);
    void RemoveState(std::string_view state);

    void StartState(std::string_view state);
    void SetNextState(std::string_view state);
    void Stop();

    // Asks for `next` only if the machine is in `current` and nothing else has been asked for.
    bool CheckCurrentStateAndSetNextState(std::string_view current, std::string_view next);

    static bool CheckState(std::string_view state, Names states);
    bool CheckCurrentState(Names states) const { return CheckState(currentState_, states); }
    bool CheckNextState(Names states) const { return CheckState(nextState_, states); }
    bool CheckLastState(Names states) const { return CheckState(lastState(), states); }

    // The one of `states` that ended most recently.
    std::string GetLatelyState(Names states) const;

    std::vector<std::string> keys() const { return states_.Keys(); }
    const std::string& currentState() const { return currentState_; }
    const std::string& nextState() const { return nextState_; }
    std::string lastState() const { return history_.empty() ? "" : history_.back(); }
    bool isRunning() const { return isRunning_; }
    bool hasCurrentState() const { return !currentState_.empty(); }
    bool hasNextState() const { return !nextState_.empty(); }
    bool hasLastState() const { return !history_.empty(); }

private:
    Routine CoUpdate();
    bool MayEdit(std::string_view state) const;
    bool Knows(std::string_view state) const;
    void Remember(const std::string& state);

    OrderedMap<std::string, Body> states_;
    std::vector<std::string> history_;  // each ended state once, the latest last
    std::string currentState_;
    std::string nextState_;
    bool isRunning_ = false;
    Ref<Job> jobCoUpdate_;
    Ref<Job> jobCurrentState_;
};
