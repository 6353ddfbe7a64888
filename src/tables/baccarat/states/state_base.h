/*
 * Models the phases of a baccarat table as objects that share a timer and act on one
 * `BaccaratGameController`. A state prepares its scene in `Start`, advances it in `Update`, and
 * usually names its successor in `Finish` through `ChangedState`. Settlement runs from the pair
 * result to the pair payout, then through third cards if the rules call for them to the result,
 * the main payout and the clearing of the table. What has to outlast a state, such as `winMoney`
 * and `resultInfo`, is kept on the controller.
 */
#pragma once

#include <optional>

#include "platform/core/matrix.h"
#include "platform/scene/physics.h"
#include "tables/baccarat/game_controller.h"

namespace BaccaratStates {

// One state of a table. Its timer calls `Finish` once `Start`'s time has run out; a state whose `Finish` does
// nothing stays until something else changes the table's state.
class StateBase {
public:
    using GameState = BaccaratGameController::GameState;

    explicit StateBase(Handle<BaccaratGameController> ct) : ct(ct) {}
    virtual ~StateBase() = default;

    // An override has to call this one, or the old time and `isFinish` stay in force. It may pass
    // a time of its own, as the payout states do.
    virtual void Start(float playTime);
    // An override has to call this one as well, or `Finish` does not come. `Finish` may run inside
    // that call, before the rest of the override.
    virtual void Update();
    // The place to undo what the state has shown, as the payouts do with their figure and the
    // shuffle with its panels.
    virtual void End() {}
    virtual void Finish() {}
    // Tells the state that its table gained or lost focus, so it can restore or remove its part of
    // the shared info window.
    virtual void Focus(bool /*isFocus*/) {}

    bool isFinish = false;
    float currPlayTime = 0;
    float totalPlayTime = 0;
    Handle<BaccaratGameController> ct;
};

// Overrides nothing, so its timer runs out without effect.
class WaitState final : public StateBase {
public:
    using StateBase::StateBase;
};

class BettingState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void End() override;
    void Focus(bool isFocus) override;

    void OnStartDrag(Handle<Node> chip, int index);
    void OnEndDrag();
    bool Picking(bool isTouch);
    bool UIPicking() const;

    bool isDrag = false;
    bool isBetting = true;
    bool isButtonDown = false;
    std::optional<RaycastHit> hit;
    Handle<Node> dragChip;
    int betIndex = -1;
    bool isTimeSound = false;
    int nextTime = 0;

private:
    void BindChipWindow();
    void CancelDrag();
    void TapArea(std::string_view name, bool isThrow);
    Vector2 PointerPosition() const;
};

class BettingCameraState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void End() override;

    float progress = 0;
};

class DealCameraState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Finish() override;

    float progress = 0;
};

class ShuffleState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void End() override;
    void Focus(bool isFocus) override;
    // To be called after `Start`, which would otherwise switch the free hands off again.
    void SetFreeHandInfo(Ref<TempBaccaratBaseTableSettingBr> br);

    bool isFreeHand = false;
    // Hands whose moment has passed, including those without a score; also the index of the next
    // score to draw.
    int freeHandCount = 0;
    // Counts down from 10 and is used while `isFreeHand` is true.
    float freeHandTime = 0;
    // Kept until `End`, which still needs the scores that were not drawn in time.
    Ref<TempBaccaratBaseTableSettingBr> freeHandInfo;

private:
    void DrawFreeHand();
};

class CardDealingState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
};

class StartCardOpenState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Finish() override;
    void Focus(bool isFocus) override;

    float startTime = 0;
    // True once the board has been shown in this phase, which lets `Focus` bring it back.
    bool isScoreBoard = false;
};

class SqueezeStartState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Finish() override;
    void Focus(bool isFocus) override;

    // Runs at 1.25 per second and may pass 1; the camera position is clamped where it is used.
    float cameraProgress = 0;
    // Seconds since `Start`, capped at the end of the hand movement.
    float cardProgress = 0;
    // Set when the animated card and hand have taken the place of the table's card.
    bool isHandActive = false;
};

class CardSqueezeState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Finish() override;
    void Focus(bool isFocus) override;

    bool isCameraMove = false;
    float backFrame = 0;
    float currAnimFrame = 0;
    float lastAnimFrame = 0;
    // Empty when there is no earlier position, which a plain vector could not tell from a touch at
    // the origin.
    std::optional<Vector2> oldTouchPosition;
};

// Has no `Finish` of its own, so the end of its time does not move the table on.
class AutoCardSqueezeState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Focus(bool isFocus) override;

    float startFrame = 0;
    float speed = 0;
};

class AutoCardOpenState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Focus(bool isFocus) override;

    float startFrame = 0;
    std::string animName;
    float speed = 0;

private:
    void PlaceOpening(Handle<Node> at);
};

class CardOpenState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
};

// Like `WaitState`, it adds nothing to the base and waits for the table to be changed from
// elsewhere.
class SquuzeCardOpenState final : public StateBase {
public:
    using StateBase::StateBase;
};

class SqueezeEndState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
    void Finish() override;
    void Focus(bool isFocus) override;

    // True once the total has been announced, not while the timer is running.
    bool isSoundTimer = false;
    float soundTimer = 0;
};

// The third cards, of one hand or of both.
class AddCardState : public StateBase {
public:
    // The derived states differ in nothing but the list they pass here.
    AddCardState(Handle<BaccaratGameController> ct, std::vector<uint8_t> hands)
        : StateBase(ct), hands(hands) {}
    void Start(float playTime) override;
    void Finish() override;

    // Constant, since a state object serves the same hands in every round.
    const std::vector<uint8_t> hands;
};

class AllAddCardState final : public AddCardState {
public:
    explicit AllAddCardState(Handle<BaccaratGameController> ct)
        : AddCardState(ct, {BaccaratGameController::Player, BaccaratGameController::Banker}) {}
};

class PlayerAddCardState final : public AddCardState {
public:
    explicit PlayerAddCardState(Handle<BaccaratGameController> ct)
        : AddCardState(ct, {BaccaratGameController::Player}) {}
};

class BankerAddCardState final : public AddCardState {
public:
    explicit BankerAddCardState(Handle<BaccaratGameController> ct)
        : AddCardState(ct, {BaccaratGameController::Banker}) {}
};

class ResultPairState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
    void Focus(bool isFocus) override;

    // Set again by each `Start`; the pair payout does not read these but calls `IsPair` itself.
    bool isPlayerPair = false;
    bool isBankerPair = false;
};

// The payouts, of the pairs or of the game, end with the hostess's cheer when the player's own win had a
// bonus.
class PayoutState : public StateBase {
public:
    using StateBase::StateBase;
    void Update() override;
    void End() override;
    void Focus(bool isFocus) override;

    // Arms the cheer. While it is false `amazingTimer` has no effect, so a derived `Start` has to
    // set both.
    bool isAmazingSound = false;
    // Seconds until the cheer, counted apart from the state's own time, which has to be longer for
    // the cheer to be heard.
    float amazingTimer = 0;
};

class PairChipCalculateState final : public PayoutState {
public:
    using PayoutState::PayoutState;
    void Start(float playTime) override;
    void Finish() override;
};

// Relies on `ResultPairState` having run earlier in the round, because it adds to the winnings and
// result bits set there.
class ResultState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
    void Focus(bool isFocus) override;
};

class ChipCalculateState final : public PayoutState {
public:
    using PayoutState::PayoutState;
    void Start(float playTime) override;
    void Finish() override;
};

class ClearTableState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
    void Focus(bool isFocus) override;
};

}  // namespace BaccaratStates
