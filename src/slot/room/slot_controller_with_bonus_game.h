#pragma once

#include "slot/engine/bonus_game_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"

// The room of a machine that has a bonus game. It starts the game once the server has confirmed a bonus,
// celebrates and shows its win, and reports its end.
class SlotControllerWithBonusGame final : public SlotController {
public:
    SlotControllerWithBonusGame(SLOT_GAME_ID slotGameID, Ref<BonusGameBase> bonusGame)
        : SlotController(slotGameID), _bonusGame(std::move(bonusGame)) {}

    Routine InitAsync(Ref<EnterSlotRoomAck> ack) override;

    // When the bonus game has been set up too.
    ActionList<> onInited;

private:
    bool hasBonusGame() const override { return true; }
    void TerminateBonusGame() override;
    Routine InitStateBonusGame() override;
    Routine StartStateBonusGame() override { return StartRun(true); }
    Routine BonusGameStartAsync() override;
    Routine BonusGameEndAsync() override;

    void OnBonusGameInited() { onInited.Raise(); }
    Routine StartRun(bool isSkip);
    void OnBonusGameEnd();
    void BigBonusAnimationStart();
    void OnBigBonusAnimationEnd();
    void ShowBonusGamePopup();
    void OnBonusGamePopupClosed();
    void SendSlotBonusGameEndReq();
    Routine FreeSpinAnimationStart();

    STATE _state = STATE::NONE;
    Ref<BonusGameBase> _bonusGame;  // none after the teardown
    bool isStaging_ = false;
    Ref<Job> popupTimer_;
};

template <class Game>
struct RegisterBonusGame : RegisterRoom {
    RegisterBonusGame()
        : RegisterRoom(Game::kGame, [](SLOT_GAME_ID game) -> Ref<SlotController> {
              return New<SlotControllerWithBonusGame>(game, MachineRegistry::CreateBonusGame(game));
          }) {
        MachineRegistry::AddBonusGame(Game::kGame, []() -> Ref<BonusGameBase> { return New<Game>(); });
    }
};

// In a bonus game's source file. The class names its machine in `kGame`.
#define REGISTER_BONUS_GAME(Class) static const RegisterBonusGame<Class> kBonusGame##Class
