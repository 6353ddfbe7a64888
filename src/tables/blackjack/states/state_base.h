#pragma once

#include <optional>

#include "platform/core/matrix.h"
#include "platform/scene/physics.h"
#include "tables/blackjack/game_controller.h"

namespace BlackJackStates {

// One state of the table. Its timer calls `Finish` once the time given to `Start` has run out.
class StateBase {
public:
    explicit StateBase(Handle<BlackJackGameController> bc) : bc(bc) {}
    virtual ~StateBase() = default;

    virtual void Start(float playTime);
    virtual void Update();
    // Hides the HUD's action controls.
    virtual void End(eBlackJackState newState);
    virtual void Finish() {}

    // Hands one snapshot to its handler.
    void PacketProcess(Ref<TempPacket> packet);

    float totalPlayTime() const { return totalPlayTime_; }
    void set_totalPlayTime(float seconds) { totalPlayTime_ = seconds; }

    bool isFinish = false;
    float currPlayTime = 0;
    Handle<BlackJackGameController> bc;

protected:
    float totalPlayTime_ = 0;
    // Takes the scene's front snapshot; none when the queue is empty.
    Ref<TempPacket> Front() const;
};

// A state that takes one queued snapshot a frame.
class PacketProcess : public StateBase {
public:
    using StateBase::StateBase;
    void Update() override;
};

class WaitState final : public PacketProcess {
public:
    using PacketProcess::PacketProcess;
};

class BettingWaitState final : public PacketProcess {
public:
    explicit BettingWaitState(Handle<BlackJackGameController> bc);
    void Start(float playTime) override;
    void Update() override;
    void End(eBlackJackState newState) override;

    void OnStartDrag(Handle<Node> chip, int index);
    void OnEndDrag();
    bool Picking(bool isTouch);
    void Betting(int index);
    void BettingReq(int index, bool isThrow, BigInteger money);
    void ShowBetButtons();
    // The all-in reward's answer: the mascot's chips, or the special offer.
    void OnAllInReward(uint8_t result);

    bool isCameraMove = false;
    float progress = 0;
    Handle<Node> arrow;
    bool isDrag = false;
    bool isBetting = false;
    bool isButtonDown = false;
    bool isInitBetting = true;
    std::optional<RaycastHit> hit;
    Handle<Node> dragChip;
    int betIndex = -1;
    Vector3 startCameraPosition;
    Quaternion startCameraRotation;

private:
    void OpenPhase(float playTime, eBlackJackState before);
    void Rebet();
};

// The offer against the dealer's ace: insurance, or even money on a blackjack.
class InsuranceOrEvenWaitState final : public PacketProcess {
public:
    static constexpr float kDisarmed = 10000;

    using PacketProcess::PacketProcess;
    void Start(float playTime) override;
    void Update() override;
    void End(eBlackJackState newState) override;

    // Seconds before an accepted offer is answered on the player's behalf.
    float time = kDisarmed;
};

class PlayWaitState final : public PacketProcess {
public:
    using PacketProcess::PacketProcess;
    void Start(float playTime) override;
    void End(eBlackJackState newState) override;
};

class ResultState final : public PacketProcess {
public:
    using PacketProcess::PacketProcess;
};

// Pays the naturals whose bettors took even money; the table goes on taking messages meanwhile.
class EvenMoney final : public PacketProcess {
public:
    static constexpr float kDone = 10000;

    using PacketProcess::PacketProcess;
    void Start(float playTime) override;
    void Update() override;

    float time = kDone;
};

class CameraInState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;

    bool isCameraMoving = false;
    float progress = 0;
    Vector3 startCameraPosition;
    Quaternion startCameraRotation;
};

class BurnCardState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class PlayOnState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class DealState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class CardFocusWaitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class CardFocusState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Update() override;
};

class StandState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class FocusCardCloseWaitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class FocusCardOpenWaitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class PlaySelectWaitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class AddCardState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class SplitWaitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class SplitState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class LastCardState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class SurrenderState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
};

class DealerCardOpenState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
};

class DealerAddCardState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class DealerAddCardSoundState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class CalculateState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;

private:
    // The round's entries of the results history: the dealer's, then each hole's hands.
    void AddRoundToHistory();
};

class Calculate_ChipState final : public StateBase {
public:
    static constexpr float BlackJackBonusValue = 2.0f;
    static constexpr int bonusValue = 2;

    using StateBase::StateBase;
    void Finish() override;
};

class Calculate_CardState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class DealerCardPickState final : public StateBase {
public:
    using StateBase::StateBase;
    void Finish() override;
};

class ShuffleState final : public StateBase {
public:
    using StateBase::StateBase;
    void Start(float playTime) override;
    void Finish() override;
    void End(eBlackJackState newState) override;
};

// Settles the insurance stakes one by one, hole 2's first.
class InsuranceOrEvenResultWaitState final : public StateBase {
public:
    static constexpr int bonusValue = 3;
    static constexpr int chipBonusValue = 2;

    using StateBase::StateBase;
    void Finish() override;
};

// These only hold the table: a handler, a window or the room entry moves it on.
class CameraOutState final : public StateBase {
public:
    using StateBase::StateBase;
};

class LevelUpState final : public StateBase {
public:
    using StateBase::StateBase;
};

class ClearState final : public StateBase {
public:
    using StateBase::StateBase;
};

class BlackJackReadyState final : public StateBase {
public:
    using StateBase::StateBase;
};

// The dealer's total, spoken.
void SpeakDealerTotal(BlackJackGameController& bc);

}  // namespace BlackJackStates
