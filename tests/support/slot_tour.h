#pragma once

#include <span>

#include "slot/room/slot_controller.h"
#include "support/game_tour.h"

// A tour of a slot room.
class SlotTour : public GameTour {
protected:
    // For a paid spin with all that it leads to.
    static constexpr double kCycleLimit = 180;
    static constexpr std::string_view kSpinButton = "WINDOW_GAMEUI/Slot_UI/BtnSpin";
    static constexpr std::string_view kAutoList = "WINDOW_GAMEUI/Slot_UI/ListPanel/List/Bg";
    static constexpr std::string_view kBetUp = "WINDOW_GAMEUI/Slot_UI/Bet/BtnPlus";
    static constexpr std::string_view kBetDown = "WINDOW_GAMEUI/Slot_UI/Bet/BtnMinus";
    static constexpr std::string_view kSpeedButton = "WINDOW_GAMEUI/Slot_UI/BtnSpeed";

    // By taps from the lobby, downloading the machine if need be. It returns when the loading screen has gone
    // and, unless an unfinished round is being taken up, the room waits for input.
    void EnterMachine(SLOT_GAME_ID game, int channel = 1);
    // Its steps. The first opens the list of machines, and gives the path of that one's cell.
    std::string ScrollToMachine(SLOT_GAME_ID game);
    void ChooseMachine(SLOT_GAME_ID game);
    void TapChannel(int channel);
    // For an entry that has been asked for, or that follows a login by itself.
    void WaitForMachine();
    // Logs in after a restart, which leads back to the machine at which the last run ended.
    void ReturnToMachine();
    // Asks to leave, and waits for the lobby.
    void LeaveMachine();
    void AskToLeave();

    // Taps the button in an idle room, and returns once the spin is under way.
    void Spin();
    // The whole cycle, with that outcome for its paid spin.
    void Play(standin::SpinWish wish);
    // By the list's row, from "1" for endless spins to "5" for the fewest.
    void StartAutoSpins(std::string_view choice);
    void QueueSpins(int count, const standin::SpinWish& wish);
    // Of this run, paid and free. The wait is for the reply to that one.
    int SpinCount();
    void WaitForSpins(int count);
    // Until the room waits for input and the balance has stopped counting. Boxes and windows that come
    // between two spins are left to the test.
    void WaitUntilIdle(double limit = kCycleLimit);
    static bool IsIdle();

    // The player's chips, which the top bar has to be showing.
    BigInteger ShownBalance();
    // Reel by reel, each from the top: of the room's machine, or of one of the mini machines that it splits
    // into.
    static std::vector<uint8_t> ShownKeys(Handle<SlotBase> machine = nullptr);
    // Each machine that shows a result, with it: the room's, or while it is split, each mini machine.
    struct ShownResult {
        Handle<SlotBase> machine;
        Ref<RESULT_SLOT_REEL> result;
    };
    static std::vector<ShownResult> ShownResults();
    // Points on a wheel's face, in the face's own units, one on each of `count` segments at `radius` from the
    // hub: the first turned `first` degrees clockwise from the top, the others `step` degrees on.
    static std::vector<Vector2> OnEachSegment(int count, float first, float step, float radius);
    // Pixels of the pale gold that wheel faces letter their numbers in, within four pixels of each of these
    // points of the face as the screen shows it now. Points off the screen are left out; at least `inSight`
    // must show.
    static int PaleGoldOnWheel(const Handle<Node>& face, std::span<const Vector2> points, int inSight);
    static Handle<SlotController> Room() { return SlotController::instance(); }
    static BigInteger Bet() { return Room()->GetBettingMoney(); }

    // The balance is the servers', and the reels show the last result.
    void ExpectSettled();
    static void ExpectReelsShowTheResult();
    // The seats of the room's players that the shown node lies over.
    static int SeatsCoveredBy(std::string_view path);
};
