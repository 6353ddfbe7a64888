#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/big_integer.h"
#include "tables/blackjack/card_score.h"
#include "tables/common/go_animation.h"

class Blueprint;
class BlackJackGameController;
class WINDOW_BlackJackGameUI;

// A card on the blackjack table, which flies, turns and fans by itself.
class BlackJackCard final : public GOAnimation {
public:
    static constexpr Vector3 v3_glow_modify{0, 0, 0.021f};

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on);
    // At rest in play, the glow follows the card.
    void OnAnimate() override;

    int CardNumber = 0;  // the rank; 0 for the cut card, 1 for the burnt card
    bool IsDoubleDown = false;
    bool IsBack = false;
    bool Delete = false;
    bool NoShadow = false;
    bool IsAdd = false;
    int holeIndex = 0;
    int groupIndex = 0;
    bool IsIndicateCard = false;
    bool isUpdateSum = false;
    Handle<Node> CardGlow;

private:
    bool isOn = false;
};

// A chip on the blackjack table, in one stack of one bettor.
class BlackJackChip final : public GOAnimation {
public:
    BigInteger ChipMoney;
    int ChipIndex = 0;  // 1..45 on the ladder
    int BetIndex = 0;   // the slot of its stack, or an insurance bettor's seat
    int Order = 0;
    bool IsBetComplete = false;
    Vector3 OffsetPos;
    int GroupIndex = 0;
    bool Delete = false;
    float Scale = 1;
    int holeIndex = 0;
    int chipKey = 0;
    int chipKeyGorup = 0;
    Handle<Node> MyChipEffect;

    // The bottom chip of the player's own stack carries its glow.
    void OnAnimate() override;
};

// The stacks of one chip group of a hole, one list per bettor slot.
struct ChipGroup {
    std::array<std::vector<Handle<BlackJackChip>>, 3> betChipInfos;
};

// Everything of one hole (3: the dealer) on the cloth.
struct HoleInfo {
    std::array<Handle<Node>, 3> cardMoveOffPaths;
    Handle<Node> playPathOff, playPathOn, gameSetPathOff, gameSetPathOn;
    std::array<Handle<Node>, 3> pairChipPaths;
    Handle<Node> chipPath;
    std::array<std::vector<Handle<BlackJackCard>>, 4> playCardInfos;
    std::array<ChipGroup, 12> betChipGroups;
    std::array<Handle<BlackJackCardScore>, 4> gameSetInfos;
    std::array<bool, 4> isPlayGame{};
    int currCardSetIndex = 0;
    bool isSurrender = false;
    bool isAutoSelectHit = false;
    float offsetCardSpeed = 0;

    void ResetRound();
};

// What lies on the cloth: the cards of the three holes and the dealer, the cut card and the chip stacks. It
// decides no card and no amount: the controller hands it what the server sent.
class BlackJackTableManager final : public Component {
public:
    static constexpr int kDealer = 3;
    static constexpr int kInsuranceGroup = 10;
    static constexpr int kInsuranceWinGroup = 11;
    // How far a chip lies above the one beneath it in a stack.
    static constexpr float kChipStep = 0.06f;

    void Init();
    void OnFrame() override;

    // Cards.
    void StartCard(int holeIndex, int32_t cardIndex, float delayTime);
    void AddCard(int holeIndex, int32_t cardIndex, int cardSetIndex, bool isDoubleDown,
                 float offsetDelayTime);
    void BurnCard();
    float SubCard(int holeIndex, int cardSetIndex, float delayTime);
    // Lays a hole's hands at once, as they stand in a round under way: every card already counted.
    // `isDoubleDown` may be empty; `cardSetIndex` is the hand in play, or -1 for none.
    void SetCard(int holeIndex, const std::array<std::vector<int32_t>, 4>& cards,
                 const std::vector<bool>& isDoubleDown, int cardSetIndex);
    // Puts a card of another code in place of the card at `index` of a hand.
    void ChangedCard(int holeIndex, int32_t cardIndex, int cardSetIndex, int index);
    // Turns the hole's face-down cards up where they lie.
    void TurnUp(int holeIndex);
    // The dealer's hand drawn to the play position and tipped for a look under the first card, opened
    // there, or closed and sent back to rest. Any other hole is left alone.
    void CardFocus(int holeIndex, float delayTime);
    void FocusCardOpen(int holeIndex);
    void FocusCardClose(int holeIndex);
    // Where each card of a hand is sent: its place and its turn on the table.
    struct CardPlace {
        Handle<BlackJackCard> card;
        Vector3 at;
        Quaternion turn;
    };
    std::vector<CardPlace> MoveToGroup(int holeIndex, Vector3 position, Quaternion rotation, Vector3 scale,
                                       int cardSetIndex, int cardCnt, float delayTime, int sizeLevel,
                                       bool isSet);
    static bool GetCardOffset(int index, int cardCnt, Vector3& pos, Quaternion& rot, int sizeLevel);
    // A hand at rest that is laid slanting up the cloth has its total above its highest card and its marks
    // below its lowest, where they cover none of the ranks its fan shows; none for a level hand. `handSide`
    // is the hand's offset across the seat, which tells the outer of split hands.
    static std::optional<BlackJackCardScore::Slant> SlantedPlates(const std::vector<CardPlace>& places,
                                                                  Quaternion turn, float cardScale,
                                                                  float plateScale, float handSide);
    Vector3 GetOffset(int holeIndex, int cardSetIndex) const;
    Vector3 SplitOffset(int holeIndex) const;
    void UpdateGameSetInfo(int holeIndex, int cardSetIndex);
    void OnCardAnimEnd(Handle<GOAnimation> go);

    static int ConvertCardIndex(int32_t cardIndex);
    Handle<Node> CreateCard(int cardIndex);
    int GetCardNumber(int holeIndex, int cardSetIndex, int index) const;
    int GetCardCount(int holeIndex, int cardSetIndex) const;
    int GetGameCount(int holeIndex) const;
    bool IsSplit(int holeIndex) const;
    bool IsDoubleDown(int holeIndex, int cardSetIndex) const;
    int GetCardSum(int holeIndex, int cardSetIndex) const;
    int GetCardSum2(int holeIndex, int cardSetIndex, int& useAceCnt) const;
    int GetAceCount(int holeIndex, int cardSetIndex) const;

    // Hands in play and the end of a round.
    void Split(int holeIndex);
    void PlayOn(int holeIndex, int cardSetIndex, bool isSet);
    void PlayOff(int holeIndex, int cardSetIndex, bool isSet);
    void GameEnd(int holeIndex);
    void ResultGame(int holeIndex);
    void ResultGameSet(int holeIndex, int cardSetIndex, int cardNumber);
    void Surrender(int holeIndex);
    bool IsSurrender(int holeIndex) const;
    void AutoSelectHit(int holeIndex, int cardSetIndex);
    void AutoSelectStand(int holeIndex, int cardSetIndex);
    void ClearAll(int holeIndex);
    bool IsAutoSelectHit(int holeIndex) const { return holeInfos.at(holeIndex).isAutoSelectHit; }

    // Chips.
    Handle<BlackJackChip> CreateChipInfo(const BigInteger& money, int betPlayerIndex, int myPlayerIndex,
                                         bool isWin);
    void AddChip(int holeIndex, const BigInteger& money, int betPlayerIndex, int myPlayerIndex,
                 int cardSetIndex, bool isDouble, bool isWin, bool isBlackJack, bool isSet, float delayTime,
                 Ref<AudioClip> sound);
    void AddChipPair(int holeIndex, const BigInteger& money, int betPlayerIndex, int myPlayerIndex,
                     bool isWin, bool isSet, float delayTime, Ref<AudioClip> sound);
    void DragAddChip(int holeIndex, const BigInteger& money, int myPlayerIndex, Vector3 position,
                     Quaternion rotation, Ref<AudioClip> sound);
    void ReOffsetPath(int holeIndex, int targetIndex);
    void OnChipAnimEnd(Handle<GOAnimation> go);
    // Lays chips equal to a bettor's stack of a hand as a payout beside it.
    void AddChipGroup(int holeIndex, int betPlayerIndex, int myPlayerIndex, int cardSetIndex, bool isDouble,
                      bool isWin, float delayTime);
    // Sends a chip group of a bettor to that bettor's rack (a win), or to the dealer's.
    bool SubChipGroup(int holeIndex, int betPlayerIndex, int myPlayerIndex, int groupIndex, bool isWin,
                      bool isPair, float delayTime);
    void MoveChipGroup(int holeIndex, int betPlayerIndex, int oldMyPlayerIndex, int newMyPlayerIndex);
    // Puts the hole's next hand in play and lays the stacks out for one more hand.
    void SplitChip(int holeIndex);
    void ClearChip(int holeIndex, int cardSetIndex, int betPlayerIndex, int myPlayerIndex, bool isDouble);
    // Takes landed chips of one value off a hand's first stack: that many, and one at least.
    void RemoveChips(int holeIndex, int chipIndex, int targetIndex, int removeCount);
    void BettingCancle(int holeIndex, int myPlayerIndex);

    BigInteger GetBettingSum(int holeIndex, int betPlayerIndex, int myPlayerIndex, int carSetIndex,
                             bool isDouble) const;
    BigInteger GetBettingPairSum(int holeIndex, int myPlayerIndex) const;
    // The spot's labels: the player's own stake and everybody's.
    void ShowAmounts(int holeIndex, int myPlayerIndex);
    int GetChipTotalCount(int holeIndex, int targetIndex) const;
    int GetChipFindCount(int holeIndex, int chipIndex, int targetIndex) const;
    // The first landed chip of that value on a hand's first stack, or none.
    Handle<BlackJackChip> GetChipInfo(int holeIndex, int chipIndex, int targetIndex) const;
    Vector3 GetChipPoint(int holeIndex, int myPlayerIndex) const;
    Vector3 GetChipFinalPosition(int holeIndex, int cardSetIndex) const;
    Handle<Node> GetChipPath(int holeIndex) const { return holeInfos.at(holeIndex).chipPath; }
    int GetChipIndex(const BigInteger& money) const;
    static int ConvertBetIndex(int betPlayerIndex, int myPlayerIndex);
    Handle<Node> CreateChip(int chipIndex);

    Handle<Node> indicateCardOff, indicateCardOn, cardBasketPath;
    std::array<Handle<Node>, 4> chipMovePaths;
    std::array<HoleInfo, 4> holeInfos;
    std::vector<Handle<BlackJackCard>> indicateCardInfo;
    std::vector<Ref<Blueprint>> cardObjs;
    std::vector<Ref<Blueprint>> chipObjs;
    Handle<WINDOW_BlackJackGameUI> gameUI;
    Handle<BlackJackGameController> gameController;
    int cardGlowIndex = 0;
    int chipKey = 0;
    int chipKeyGroup = 0;
    Ref<AudioClip> sfxCardsSingleDeal1, sfxCardsLetterMix1;

private:
    // The bursts where a flight of chips lands: `size` is the stack's, by the hands on the hole.
    void LandingEffects(BlackJackChip& chip, Vector3 at, float size, int slot, bool isDouble, bool isWin,
                        int cardSetIndex);
    Handle<BlackJackCard> NewCard(int holeIndex, int32_t cardIndex);
    void ShowCutCard(Handle<BlackJackCard> card, float delayTime);
    void EachDealerSlot(const std::function<void(int, BlackJackCard&, Vector3, Quaternion)>& move);
    std::vector<int> Ranks(int holeIndex, int cardSetIndex) const;
    Quaternion RestRotation(int holeIndex) const;
    // Along the rest rotation's own x, the way a hand's double-down, blackjack and win stacks stand beside
    // its bet: 1, or -1 at a seat where that way would lead them out toward the cloth's nearer side edge
    // rather than in toward the middle, so that both outer seats' stacks open inward alike.
    float SideOf(int holeIndex) const;
    // Someone other than `usn` sits at the hole. Chips of the player on such a hole keep clear of the seated
    // player's stack; on an empty hole they stand on the spot itself.
    bool IsSeatedByAnother(int holeIndex, int64_t usn) const;
    void Compact(Handle<BlackJackChip> go, std::vector<Handle<BlackJackChip>>& list);
    std::vector<Handle<BlackJackChip>>& ListOf(int holeIndex, int group, int slot);
    const std::vector<Handle<BlackJackChip>>& ListOf(int holeIndex, int group, int slot) const;
};
