#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/animation/animator.h"
#include "tables/baccarat/snapshots.h"
#include "tables/baccarat/table_objects.h"

class BaccaratTableManager;
class Blueprint;
class WINDOW_BaccaratGameInfo;
class WINDOW_BaccaratResult;
class WINDOW_BaccaratUI;
class WINDOW_Betting5Chips;
class WINDOW_TopBar;
class Material;
class Texture;

namespace BaccaratStates {
class StateBase;
}  // namespace BaccaratStates

// One table of the three-table room: its scene, the bets and chips on its five areas, the cards of the game
// and the machine of 22 states that plays a game from betting to clearing. The manager owns the three and
// hands them the server's snapshots.
class BaccaratGameController final : public Component {
public:
    // The states are the controller's own; they live in a namespace of their own to keep their short names.
    using StateBase = BaccaratStates::StateBase;

    NAMED_MEMBER_ENUM(GameState, int32_t, Wait, Betting, BettingCamera, DealCamera, CardDealing,
                      StartCardOpen, SqueezeStart, CardSqueeze, AutoCardSquuze, AutoCardOpen, CardOpen,
                      SquuzeCardOpen, SqueezeEnd, AllAddCard, PlayerAddCard, BankerAddCard, ResultPair,
                      Result, PairChipCalculate, ChipCalculate, ClearTable, Shuffle);

    // Betting areas; 5..9 name the same areas paid at the bonus rate. On the wire an area is its number + 1.
    static constexpr uint8_t Player = 0, Banker = 1, Tie = 2, PlayerPair = 3, BankerPair = 4;
    static constexpr uint8_t PlayerBonus = 5, BankerBonus = 6, TieBonus = 7, PlayerPairBonus = 8,
                             BankerPairBonus = 9;
    static constexpr int kAreas = 5;
    static constexpr int kChipKinds = 45;
    static constexpr uint8_t kNoBet = 255;
    static constexpr int32_t kCutCard = 8192;

    // Filled at every room entry: the chip ladder, and the card and chip templates.
    static inline std::vector<BigInteger> chipMoneys;
    static inline std::vector<Ref<Blueprint>> cardObjs;
    static inline std::vector<Ref<Blueprint>> chipObjs;
    static void Init();
    // The chips on the felt and their glows are drawn by the table's own camera alone: the card camera's
    // close-up of a squeeze would blow up those lying by the squeeze point, over and around the card.
    static int ChipsLayer();
    static void PutOnChipsLayer(const Handle<Node>& node);

    // Scene references.
    int tableIndex = 1;  // 1..3; the wire's number is one less
    Handle<Camera> cardCamera;
    Handle<Camera> mainCamera;
    Handle<Node> bettingCamera_16_9, playCamera_16_9, bettingCamera_16_10, playCamera_16_10,
        bettingCamera_4_3, playCamera_4_3;
    Handle<Node> squeezeCamera;
    Handle<Node> squeezeObjGroup;
    Handle<Node> pathRoot;
    Handle<Animator> squeezeCardAnimA, squeezeCardAnimB, handAnimA, handAnimB, openCardAnim;
    Handle<Node> niceNalia, niceNaliaAnim;
    Handle<GOAnimation> playerMark, bankerMark;
    Handle<Node> playerMarkTrans, bankerMarkTrans;
    Handle<Node> winEffectPlayer, winEffectBanker, winEffectTie, winEffectPPair, winEffectBPair;
    Handle<Node> effectPlayerMark, effectBankerMark;
    Ref<Material> squeezeCardMat;
    Ref<Texture> squeezeCard01, squeezeCard02;

    // Given by the manager at room entry.
    Handle<WINDOW_Betting5Chips> betting5Chips;
    Handle<WINDOW_BaccaratUI> baccaratUI;
    Handle<WINDOW_BaccaratGameInfo> baccaratGameInfo;
    Handle<WINDOW_BaccaratResult> baccaratResult;
    Handle<WINDOW_TopBar> topBar;
    Handle<BaccaratTableManager> tableMgr;

    // The game.
    uint8_t squeezeType = 0;  // 0 none yet, 1 lifted with the A animators, 2 with the B ones
    Ref<TempBaccaratGameResultBr> gameResult;
    bool isResetCard = false;  // a new shoe follows this game
    Ref<TempUserLevelUp> levelUp;
    // The result holds the player's experience and comps, which the round books only at its end.
    bool isResultOwed = false;
    std::array<std::array<int, kChipKinds>, kAreas> betChipCount{};
    std::vector<Handle<BaccaratChip>> waitBetChips;
    bool isRebet = false;
    bool isBettingWait = false;  // betting shows before the server opens it; bets are held
    BigInteger winMoney;
    bool isLastRoundMsg = false;
    std::vector<std::unique_ptr<StateBase>> states;
    uint8_t currGameState = 0;
    int nextTime = 0;  // server seconds at which the next betting opens
    bool isFocus = false;
    int chipKey = 0;
    int chipKeyGroup = 0;
    BigInteger totalBetMoney;

    // Geometry, found at set-up.
    std::vector<Handle<Node>> startBetPoints;
    Handle<Node> endBetPoint;
    std::map<int, std::vector<Handle<Node>>> betChipPoints;
    std::vector<Handle<Node>> winBetPoints;
    std::vector<Handle<Node>> winBet2Points;
    Handle<Node> startCardPoint, basketCardPoint, indicatorPoint, squeezePoint, cardOpenPoint;
    std::map<uint8_t, std::vector<Handle<Node>>> playCardPoints;
    std::map<uint8_t, std::vector<Handle<Node>>> playCardEndPoints;
    std::map<uint8_t, std::map<uint8_t, std::vector<Handle<BaccaratChip>>>> bettingChips;
    std::map<uint8_t, std::vector<Handle<BaccaratCard>>> playCards;

    // The cards of the game.
    std::vector<int32_t> playCardInfo;
    uint8_t currCardIndex = 0;
    uint8_t playerIndex = 0;  // the hand being opened
    uint8_t squeezeCardIndex = 0;
    uint8_t myBetIndex = kNoBet;

    // Its result, and the player's bets in it.
    uint8_t resultInfo = 0;
    bool isResultConfirm = false;
    BigInteger playerBet, bankerBet, tieBet, BPairBet, PPairBet;
    // Set afresh by each round that the player bets in; an area without a bet keeps 3.
    uint8_t playerResult = 0, bankerResult = 0, tieResult = 0, BPairResult = 0, PPairResult = 0;
    bool isPlayerWinBonus = false;

    // Camera placements.
    Vector3 betCameraPos{-369.552f, 610.358f, 465.279f};
    Quaternion betCameraRot = Quaternion::Euler({90, 0, 0});
    Vector3 dealCameraPos{-368, 609, 467.2f};
    Vector3 startSqueezeCameraPos;
    Vector3 squeezeCameraPos{-368, 602.8f, 460.1f};
    Quaternion squeezeCameraRot = Quaternion::Euler({20, 0, 0});

    BaccaratGameController();
    ~BaccaratGameController() override;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ChangedState(GameState newState, float time);
    void GameEnd() { ChangedState(GameState::Result, 0); }
    GameState gameState() const { return static_cast<GameState>(currGameState); }
    StateBase& State(GameState state) { return *states.at(static_cast<size_t>(state)); }
    static Handle<Node> FindChild(Handle<Node> parent, std::string_view name);

    // Betting and chips.
    void MyBetting(uint8_t area, BigInteger money, bool isThrow);
    Handle<BaccaratChip> AddChip(uint8_t area, int64_t usn, const BigInteger& money, bool isWin, bool isBonus,
                                 bool isThrow, bool isSet, float delayTime, Action<std::string> callback);
    void Betting(uint8_t area, int64_t usn, const BigInteger& money, bool isWin, bool isBonus, bool isSet,
                 float delayTime);
    void BettingEnd(Handle<GOAnimation> animation);
    void ReOffsetPath(uint8_t area, uint8_t stack);
    void AddChipGroup(const BigInteger& betSum, uint8_t payout, uint8_t stack, float delayTime, bool isSound,
                      bool isBonusWait);
    void SubChipGroup(uint8_t area, float delayTime, bool isWin);
    void ClearUserChips(int64_t usn);
    void ClearAll();
    void BettingMoney(const BigInteger& betMoney, bool isTotalMoney);
    // The balance as the table shows it ahead of the server. The tutorial's rounds leave it alone: their bets
    // are never sent, so the server neither takes them nor pays their wins.
    void TotalMoney(const BigInteger& totalMoney);
    void UpdateMaxMessage();
    BigInteger GetRebetTotalMoney() const;
    void ClearRebetMoney();
    Handle<Node> CreateChip(int chipIndex);
    static int GetChipIndex(const BigInteger& money);
    BigInteger GetBettingSum(uint8_t area, uint8_t stack) const;
    BigInteger GetBettingAllSum(uint8_t stack) const;
    int GetChipTotalCount(uint8_t area, uint8_t stack) const;
    std::vector<int64_t> GetBetUserList(uint8_t area, uint8_t stack) const;
    bool IsBetting(uint8_t area) const;
    Vector3 GetMyBetPoint(uint8_t area) const;
    BigInteger AreaMaximum(uint8_t area) const;
    uint8_t StackOf(uint8_t area, int64_t usn) const;
    float StackStep(uint8_t stack) const { return stack == 0 ? 0.01392f : 0.00696f; }

    // Cards, focus and result marks.
    Handle<Node> CreateCard(int32_t code);
    void CardAnimEnd(Handle<GOAnimation> animation);
    int GetCardSum(uint8_t hand) const;
    int GetCardNumber(uint8_t hand, int order) const;
    int GetCardIndex(uint8_t hand, int order) const;
    void ChangeSqueezeCardMat();
    bool IsSqueeze() const;
    void StartCard(std::vector<int32_t> codes);
    void GameResult(Ref<TempBaccaratGameResultBr> snapshot);
    void ResultMark();
    void LastRound(std::string text);
    void CheckBaccaratAchievements(int type);
    void SetFocus(bool focus);
    void ShowResultSummary();
    // Whether the Banker gets a third card, by the card sequence.
    bool BankerDraws() const;
    // A card of the sequence placed at the shoe, or none when its template is missing.
    Handle<BaccaratCard> DealFromShoe(int32_t code);
    // The sounds and voices of the table go through this one door.
    void Sound(std::string_view name, bool isJoy = false) const;
    // Announces the total of the hand whose card was just revealed.
    void AnnounceCardTotal() const;

private:
    void FindPoints();
    void BuildStates();
    void FitSqueezeCards();
    void SendHeldBets();
    void Consolidate(uint8_t area, uint8_t stack, Handle<BaccaratChip> arriving);
};
