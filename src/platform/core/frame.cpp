/*
 * Runs one step of the game by raising the action list of each phase in turn, with the scheduler's
 * calls at fixed places between them.
 */
#include "platform/core/frame.h"

#include <array>

#include "platform/core/clock.h"
#include "platform/core/immortal.h"
#include "platform/core/scheduler.h"

namespace Frame {
namespace {

// Indexed by Phase. Destruction must stay the last enumerator, or later ones would fall outside
// the array.
struct Hooks : std::array<ActionList<>, static_cast<size_t>(Phase::Destruction) + 1> {};

void Run(Phase phase) {
    At(phase).RaiseGuarded("the frame loop");
}

}  // namespace

ActionList<>& At(Phase phase) {
    return Immortal<Hooks>()[static_cast<size_t>(phase)];
}

void Step() {
    Clock::BeginFrame();
    Run(Phase::Input);
    Run(Phase::Services);
    Run(Phase::FixedStep);
    Scheduler::RunFixedStep();
    Run(Phase::Components);
    Scheduler::RunFrame();
    Run(Phase::Animation);
    Run(Phase::Late);
    Run(Phase::Layout);
    Scheduler::RunEndOfFrame();
    Run(Phase::Destruction);
}

}  // namespace Frame
