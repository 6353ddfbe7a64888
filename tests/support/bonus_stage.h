#pragma once

#include <initializer_list>
#include <string>

#include "model/define/slot_enums.h"
#include "net/records/slot_records.h"
#include "slot/engine/bonus_game_base.h"
#include "slot/room/bonus_rules.h"
#include "standin/slot/machine.h"
#include "support/ui_tour.h"

// A bonus game on its own, in a stub of its room. The stub sets the game up, hands it a result that the
// stand-in draws, waits for its end, and then does what a room does: closes its windows, credits the server's
// win, resets and terminates the game.
class BonusStage : public UiTour {
protected:
    static constexpr double kRunLimit = 120;

    BonusStage();

    // As entering the room: loads the game's packs and sound pack, and makes and sets up the game.
    void Enter(SLOT_GAME_ID game, std::initializer_list<std::string> packs, std::string soundPack);
    // As a restart in the middle of a run: the room and its game go, and a new one is set up.
    void Reenter();

    // As the server decides it. `variant` 1 is a bonus of extend-bonus symbols.
    Ref<RESULT_SLOT_BONUS> Draw(int variant = 0, standin::Keys trigger = {});
    void Start(Ref<RESULT_SLOT_BONUS> result, int variant = 0, bool isSkip = false);
    // Until the game reports its end, which it must do once; then the room's part.
    void WaitForEnd(double limit = kRunLimit);
    void Play(Ref<RESULT_SLOT_BONUS> result, int variant = 0, bool isSkip = false) {
        Start(std::move(result), variant, isSkip);
        WaitForEnd();
    }

    // The run has reported its end, and the room has not closed its windows yet.
    bool HasEnded() const { return ends_ >= starts_; }
    // No block over the input, no countdown left open, and each run has ended once.
    void ExpectSettled();

    SLOT_GAME_ID game{};
    Ref<BonusGameBase> bonus;
    BigInteger bet = 25'000;
    int countDowns = 0;  // open now
    LogCapture log;

private:
    void SetUpGame();
    void OnEnd();

    Ref<RESULT_SLOT_BONUS> result_;
    std::string soundPack_;
    int ends_ = 0;
    int starts_ = 0;
};
