#include "standin/slot/tutorial.h"

#include "standin/account/tutorials.h"

// A new player's first three spins at the mascot's machine are a small win, a greater one and the bonus game.
// The client reports only that it has begun, so the further stages are counted here. What a test asked for
// waits until the lesson is over: a bonus or a win of its own would put this count and the machine's apart,
// and the machine would wait for a bonus that never comes, with every touch locked.

namespace standin {
namespace {

constexpr int kTutorialMachine = 2;
constexpr int kFirstSpin = 1;
constexpr int kSecondSpin = 2;

int StageAt(const SlotSeat& seat) {
    return std::max(seat.account.State<Tutorials>().slot, kFirstSpin);
}

void ArrangeSpin(const SpinRequested& spin) {
    if (!IsInTutorial(spin.seat)) return;
    if (spin.wish) PutBackWish(spin.seat.account, *std::exchange(spin.wish, std::nullopt));
    const int stage = StageAt(spin.seat);
    spin.wish = stage == kFirstSpin ? WinOf(1) : stage == kSecondSpin ? WinOf(3) : Bonus({3, 10});
}

// Each spin is a stage, and so is the bonus game.
void CountStage(const StageFinished& finished) {
    if (IsInTutorial(finished.seat))
        finished.seat.account.State<Tutorials>().slot = StageAt(finished.seat) + 1;
}

const Handlers kTutorialHandlers{When<SpinRequested>(ArrangeSpin), When<StageFinished>(CountStage)};

}  // namespace

bool IsInTutorial(const SlotSeat& seat) {
    return seat.room.kind.machine == kTutorialMachine && StageAt(seat) < Common::TUTORIAL_MAX_STAGE_SLOTS;
}

}  // namespace standin
