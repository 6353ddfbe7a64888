#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "net/game/fwd.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/matrix.h"
#include "platform/core/rect.h"
#include "platform/core/routine.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "tables/blackjack/snapshots.h"

class BlackJackBettingArea;
class BlackJackScene;
class BlackJackTableManager;
class BubbleLike;
class EmoticonChatManager;
namespace BlackJackStates {
class StateBase;
}
class WINDOW_BlackJackGameUI;
class Betting4Chips;
class WINDOW_LevelUp;
class WINDOW_TopBar;

// The table's states; the values are also the room statuses of the server.
NAMED_ENUM(eBlackJackState, int32_t, Wait, BettingWait, InsuranceOrEvenWait, InsuranceOrEvenResultWait,
           SurrenderWait, LookerSplitWait, LookerDoubleWait, PlayWait, Result, EvenMoney, CameraOut, CameraIn,
           BurnCard, PlayOn, Deal, CardFocusWait, CardFocus, Stand, FocusCardCloseWait, FocusCardOpenWait,
           PlaySelectWait, AddCard, SplitWait, Split, DealerCardOpen, DealerAddCard, DealerAddCardSound,
           Calculate, Calculate_Chip, Calculate_Card, DealerCardPick, LevelUp, LastCard, Shuffle, Clear,
           Ready, Surrender);

// An extra stake (a double or a split) announced now and laid out with the next card.
struct BettingWaitInfo {
    int turnIndex = 0;
    int turn_CardSetIndex = 0;
    bool isDouble = false;
    BigInteger money;
    int64_t USN = 0;
};

// The insurance of a round: what was staked, slot hole * 3 + bettor, and how it is settled.
class ResultPair {
public:
    ResultPair() { Init(); }
    void Init();

    bool isPair = false;
    uint8_t isBlackJack = 0;
    int32_t ExtraPickCard = 0;
    std::array<bool, 9> isGame{};
    std::array<BigInteger, 9> money;
    std::array<BigInteger, 3> totalMoney;
    int currGameCount = 8;
};

// The result of a round as the dealer's cards and the settlement play it back.
class ResultGame {
public:
    void Init(const TempResultBJBr& result, int64_t myUSN);

    int playerCount = 0;
    bool isWinPlayerAll = true;
    bool isWinDealerAll = true;
    bool isAllBust = false;
    std::vector<int32_t> dealerCard;
    BigInteger addComp;
    int64_t addExp = 0;
    std::array<uint8_t, 12> gameResult{};
    int currCardCount = 2;
    int currGameCount = 11;
    std::vector<int64_t> usn;
    std::vector<BigInteger> addMoney;
};

// One blackjack table: its state machine, the money of the round, the shoe's counters and the links to the
// HUD, the chips and the cards. Its handlers carry the names of the messages they apply.
class BlackJackGameController final : public Component {
public:
    // The states are the controller's own; they live in a namespace of their own to keep their short names.
    using StateBase = BlackJackStates::StateBase;

    static constexpr int kHoles = 3;
    static constexpr int kDealer = 3;
    static constexpr int kChipKinds = 45;
    static constexpr int32_t kFaceDown = 4096;
    static constexpr int32_t kCutCard = 8192;
    static constexpr int kShoeCards = 312;

    BlackJackGameController();
    ~BlackJackGameController() override;

    void Init(Handle<BlackJackScene> owner);
    void OnFrame() override;
    void OnTeardown() override;

    // The state machine.
    void ChangedState(eBlackJackState newState, float waitTime);
    eBlackJackState gameState() const { return static_cast<eBlackJackState>(currGameState); }
    StateBase& State(eBlackJackState state) { return *states.at(static_cast<size_t>(state)); }
    // Hands one snapshot to its handler; a snapshot whose values do not fit the table is dropped.
    void Dispatch(Ref<TempPacket> packet);

    // Chips, money and seats.
    void Betting(int targetIndex, int cardSetIndex, int betPlayerIndex, const BigInteger& money,
                 bool isDouble, bool isWin, bool isSet, float delayTime, bool isBlackJack, bool isReset);
    void BettingPair(int targetIndex, int betPlayerIndex, const BigInteger& money, bool isWin, bool isSet);
    // The sound of chips worth `money` as they land: the large bet's above a quarter of the balance shown.
    Ref<AudioClip> ChipSound(const BigInteger& money) const;
    void BettingMoney(const BigInteger& betMoney, bool isTotalMoney);
    void TotalMoney(const BigInteger& money);
    BigInteger GetPlayerBettingSum(int playerIndex) const;
    int GetPlayerIndex(int64_t usn) const;
    int GetPlayerCount() const;
    int64_t GetMyUSN() const;
    // The holes seated by a user.
    std::vector<int> HolesOf(int64_t usn) const;

    // Room entry and seats.
    void EnterBJRoomAck(Ref<::EnterBJRoomAck> ack);
    // Lays the cards, bets and insurance of a round under way, from the entry reply.
    void LayRoundUnderWay(const ::EnterBJRoomAck& ack, eBlackJackState status);
    void EnterBJRoomBr(const TempEnterBJRoomBr& packet);
    void LeaveBJRoomBr(const TempLeaveBJRoomBr& packet);
    void ChangeHoleCommanderBJRoomBr(const TempChangeHoleCommanderBJRoomBr& packet);
    void CLGSSeatInBJRoomAck(const TempSeatInBJRoomAck&) {}
    void CLGSSeatInBJRoomBr(const TempSeatInBJRoomBr& packet);
    void CLGSSeatOutBJRoomAck(const TempSeatOutBJRoomAck&) {}
    void CLGSSeatOutBJRoomBr(const TempSeatOutBJRoomBr& packet);
    void SeatIn(int holeIndex);
    void SeatOut(int holeIndex);
    void GlowActive(int holeIndex);
    void SetMainHoles();

    // The round's messages.
    void TurnInfoBJRoomBr(const TempTurnInfoBJRoomBr& packet);
    void BettingBJRoomAck(const TempBettingBJRoomAck& packet);
    void BettingBJRoomBr(const TempBettingBJRoomBr& packet);
    void StartCardBJRoomBr(Ref<TempStartCardBJRoomBr> packet);
    void SelectDoubleDownBJRoomBr(const TempSelectDoubleDownBJRoomBr& packet);
    void SelectSplitBJRoomBr(const TempSelectSplitBJRoomBr& packet);
    void AddCardBJRoomBr(Ref<TempAddCardBJRoomBr> packet);
    void SelectInsuranceBJRoomAck(const TempSelectInsuranceBJRoomAck& packet);
    void SelectInsuranceBJRoomBr(const TempSelectInsuranceBJRoomBr& packet);
    void ResultInsuranceBJBr(const TempResultInsuranceBJBr& packet);
    void EvenMoneyBJRoomBr(const TempEvenMoneyBJBr& packet);
    void SelectSurrenderBJRoomBr(const TempSelectSurrenderBJRoomBr& packet);
    void PlaySelectBJRoomAck(const TempPlaySelectBJRoomAck& packet);
    void PlaySelectBJRoomBr(const TempPlaySelectBJRoomBr& packet);
    void ResultBJBr(const TempResultBJBr& packet);
    void ResetCardDeckBr(const TempResetCardDeckBr& packet);
    void UserLevelUp(const TempUserLevelUp& packet);
    void ReceiveCard(int32_t cardIndex);
    void ReceiveHoleCard(int32_t cardIndex);
    bool IsAllBlackJack() const;
    void CheckBlackjackAchievements(int type);

    // Bets.
    bool IsBetReserve() const;
    bool IsBetDivision() const;
    bool IsBetMultiple() const;
    bool IsBetMax() const;
    BigInteger GetMinBetting() const;
    BigInteger GetMaxBetting() const;
    void RefreshBetButtons();
    void Rebetl2();
    void RebetX2();
    void MaxBet();
    void MyClearBet();
    void ClearBet(int betIndex);
    void BettingCancle(int holeIndex);
    void StartGame();
    void UpdateBalance(const BigInteger& value);
    void CheckReserveToLeave();
    void OnPurchaseFinished(const BigInteger& addValue);
    void ClearAll();

    // Decisions and leaving.
    void Hit();
    void Stand();
    void DoubleDown();
    void Split();
    void Done();
    void InsuranceOK(int holeIndex);
    void OnExit();
    // The question whether to leave with bets laid belongs to the table: it goes with it, answered or not.
    void CloseLeaveQuestion();
    // Dealt without the bets it spoke of, the question goes and the leave it asked about stays reserved.
    void EndLeaveQuestionAtTheDeal();
    void OnClickAnotherTable();
    void ShowSpecialOffer(Ref<class Parameter> winpar);
    void ShowBuy();

    // Gestures, profiles and the level-up. The gestures come from the scene's handlers, not the queue.
    void CLGSEmoticonBr(Ref<::CLGSEmoticonBr> message);
    void CLGSServeDrinkBJRoomBr(Ref<::CLGSServeDrinkBJRoomBr> message);
    void CLGSServeDrinkBJRoomAck(Ref<::CLGSServeDrinkBJRoomAck> message);
    void CLGSPushLikeBJRoomBr(Ref<::CLGSPushLikeBJRoomBr> message);
    void CLGSUpdateCharacterInfoBr(Ref<::CLGSUpdateCharacterInfoBr> message);
    void OnEditProfileImage();
    void OnClickProfile0() { OnClickProfile(0); }
    void OnClickProfile1() { OnClickProfile(1); }
    void OnClickProfile2() { OnClickProfile(2); }
    void OnEmoticonDelete();
    void SetBubbleLike(int64_t senderUSN);
    void CheckReceiveLike();
    void ShowBubbleLike(int64_t senderUSN);
    // During the round: where the offer leaves the table in sight, in the table screen's space, if anywhere
    // near the seat; and what it must leave in sight.
    std::optional<Vector3> LikeOfferPlace(const Handle<Node>& seat) const;
    std::vector<Rect> LikeOfferObstacles() const;
    Rect LikeOfferReach() const;
    Routine KeepLikeOfferClear(bool isPlacedForBetting);
    // Where the offer made while bets are open starts from, before it is moved under the limits.
    Vector3 likeBottomPlace_;
    void CreateBubbleLike();
    void LevelUpEachCall(const BigInteger& reward);
    void LevelUpClose(bool bRewardedItem);
    void OnNaliaConditionCheckEnd(bool isGoToLobby);

    // The table.
    uint8_t currGameState = 0;
    std::vector<std::unique_ptr<StateBase>> states;
    Handle<Camera> mainCamera;
    Vector3 inCameraPosition, outCameraPosition;
    Quaternion inCameraRotation, outCameraRotation;
    Handle<WINDOW_BlackJackGameUI> gameUI;
    Handle<WINDOW_TopBar> topBar;
    Handle<Betting4Chips> bet4Chips;
    Handle<BlackJackTableManager> tableMgr;
    Handle<BlackJackBettingArea> betArea;
    Handle<BlackJackScene> scene;
    Handle<WINDOW_LevelUp> window_levelUp;
    Handle<EmoticonChatManager> emoticonChatMgr;
    std::vector<BigInteger> chipMoneys;

    // The shoe: cards of each rank still in it, 2 .. ace.
    static constexpr std::array<int, 13> cardNum{2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 11};
    std::array<int, 13> receiveCardCounts{};
    int totalReceiveCardCount = 0;
    int remainCardCount = 0;
    // The room entry's counts already took out the dealer's hole card of the round under way, which the
    // table has not seen: it is not taken out again when it turns.
    bool isHoleCardCounted = false;
    int decNum = 6;

    // The round.
    int16_t myPlayerIndex = 0;
    BigInteger totalMoney;
    BigInteger totalBetMoney;
    float waitTime = 0;
    // When `waitTime` was taken, on the real clock, and what is left of it now: a slow machine stretches the
    // table's animations, never the server's deadline.
    double waitTimeTakenAt = 0;
    float WaitTimeLeft() const;
    bool isStandRequest = false;
    bool isBetSuccess = false;
    bool isMyBlackJack = false;
    bool isDoubleDownRequest = false;
    bool isSplitRequest = false;
    bool isBetAck = true;
    // From the player's DEAL until the start cards: the table waits in `Wait` while the others may still bet.
    bool isDealAwaited = false;
    int currTurnIndex = 0;
    int currCardSetIndex = 0;
    int bettingPlayerCount = 0;
    int insurancePlayerCount = 0;
    std::array<BigInteger, 3> betMoneys;
    std::array<std::array<int, kChipKinds>, 3> betChipCount{};
    int insuranceCount = 0;
    uint8_t profileClickIndex = 0;
    ResultPair resultPair;
    ResultGame resultGame;
    std::vector<BettingWaitInfo> bettingWaitInfos;
    std::vector<EVEN_MONEY_INFO> evenMoneyInfos;  // whom the last even-money message paid, and on which hole
    std::vector<int64_t> _likeSenderList;         // whose like waits to be answered, oldest first
    Handle<BubbleLike> _bubbleLike;

private:
    void BuildStates();
    void ShowHoleMoney(int64_t usn, const BigInteger& money);

    // game_controller_social.cpp
    enum class LevelUpTutorial { None, Asking, Ended, Running };
    void OnClickProfile(int seat);
    void OnLikeAnswered();
    void LevelUpEnd(bool bRewardedItem, int64_t addExp, int levelUpCount);
    void LeaveLevelUp();
    // The shell's number of the box that asks whether to leave; 0 while none was asked.
    int leaveQuestion = 0;
    bool isLevelingUp = false;
    LevelUpTutorial levelUpTutorial = LevelUpTutorial::None;
};
