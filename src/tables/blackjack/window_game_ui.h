#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/core/vector.h"
#include "ui/window_base.h"

class Animator;
class Camera;
class BlackJackGameController;
class Job;
class Sprite;
class Texture;
class Ux2DSprite;
class UxLabel;
class UxSlider;
class UxTexture;
class UxTweenAlpha;
class UxWidget;
class UxTweenPosition;
class WINDOW_Emoticon;
enum class EMOTICONCOLOR : int32_t;
class Betting4Chips;
struct CHARACTER_INFO;

// The table's HUD: the bet, decision and insurance buttons, the table's limits, the total bet or win, the
// shoe's counters, the table's marks and pop-ups, and a panel per seat with what stands over its spot. It
// decides nothing: the controller and its states show and fill its parts, and its buttons call the
// controller's actions.
class WINDOW_BlackJackGameUI final : public WINDOWBase {
public:
    static constexpr int kLevels = 5;

    // What the table knows of one hole, and the nodes of its panel and of its spot.
    struct PlayerInfo {
        Handle<Node> btnInvite;
        Handle<Node> butInsurance;
        Handle<UxLabel> txt_insurance;
        Handle<Node> seat;
        Handle<Node> seatOut;
        Handle<Ux2DSprite> playerInfo;
        Handle<UxTexture> playerImg;
        Handle<Ux2DSprite> playerImgBlank;
        Handle<UxLabel> playerID;
        Handle<UxLabel> playerMoney;
        Handle<UxWidget> playerInfoUI;
        Handle<Ux2DSprite> playerTimer;
        Handle<Node> amountCancleBut;
        Handle<UxLabel> amountBetLabel;
        Handle<UxLabel> amountBetOtherLabel;
        Handle<Ux2DSprite> betLimit;
        Handle<Ux2DSprite> betMax;
        Handle<Animator> startHoleAnim;
        std::array<Handle<Node>, 2> glowEffects;
        Handle<Node> friendEdge;
        Handle<Ux2DSprite> u2sFriendEdge;
        Handle<Node> surrender;
        Handle<UxSlider> surrenderBar;
        bool isMultiPlay = false;
        bool isPlayerInfo = false;
        float sustainmentTime = 0;
        // The turn's progress, which the ring shows clamped: below 0 while more time is left than the ring's
        // length (the lesson's turns never run out), so that the last seconds' warning does not come early.
        float timerFill = 0;
        // When the ring last moved, on the real clock: the deadline is the server's, so a frame that took
        // longer than its share, which the game's own clock does not count, counts here.
        double timerRealTime = 0;
        int64_t USN = 0;
        int64_t COMMANDER_USN = 0;
        BigInteger money;
        bool isMain = false;
        bool isInsurance = false;
        Vector3 interactionPos;
        // The seat's panel root ("InfoPlayer" + seat number), where its gestures and marks stand.
        Handle<Node> panel;
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OnFrame() override;

    // Binds the buttons to the table.
    void Notify(Handle<BlackJackGameController> controller);

    // Seats. Those that take a hole ignore one outside 0..2: the dealer, who is hole 3 to the table, has
    // none.
    static bool IsSeat(int hole);
    const std::array<PlayerInfo, 3>& PlayerInfos() const { return playerInfos; }
    void InitPlayerInfo(int holeIndex, int64_t usn, std::string_view nickName);
    // Empties the seat; while the bets are open it offers itself again.
    void Close(int holeIndex, bool isBetWait);
    void SetPlayerMoney(int holeIndex, const BigInteger& money);
    void SetMultiPlay(int holeIndex, bool value);
    void SetCharacterInfo(int holeIndex, const CHARACTER_INFO& characterInfo);
    // A picture asked for the player `usn` of the seat, when it comes.
    void OnPicture(int holeIndex, int64_t usn, Ref<Texture> texture);
    void SetCharacterTextureCopy(int srcIndex, int detIndex);
    void SetActiveEdge(bool isActive, int index);
    // The mark of another player's level-up, for a few seconds over the seat.
    void LevelUp(int holeIndex);
    void PlayerInfoActive(int holeIndex, bool value);

    // What stands over each spot.
    void SetAmountBet(int holeIndex, const BigInteger& betMoney);
    void SetAmountBetOther(int holeIndex, const BigInteger& betMoney);
    void AmountBetLabelActive(int holeIndex, bool value);
    void AmountBetOtherActive(int holeIndex, bool value);
    void AmountBetActive(int holeIndex, bool value, bool isCloseBut = false);
    void AmountCancleButActive(int holeIndex, bool value);
    void BetLimitActive(int holeIndex, bool value);
    void BetMaxActive(int holeIndex, bool value);
    // Places the seat's labels and badges over a point of the table.
    void Update3DUI(int playerIndex, Vector3 target);
    // The chip selector at the seat, and the seat's invite button with it.
    void BettingChipsActive(int holeIndex, bool value);
    void OnClickInvite();

    // Decisions of a seat.
    void InsuraceActive(int holeIndex, bool value);
    void ClosePop(int holeIndex);
    void Surrender(int holeIndex, bool value);
    void OnChangeSurrender(int holeIndex);
    void OnDragFinished();

    // Turn timers and the warning of the player's last seconds.
    void SetTimer(int holeIndex, int myPlayerIndex, float currTime, float sustainmentTime);
    void CloseTimer(int holeIndex, int myPlayerIndex);
    void PlayerTimerActive(int holeIndex, bool value);
    void GlowEffectActive(int holeIndex, bool value);
    void WarningGlow(bool value);
    void WarningButGlowActive(bool value);

    // Window-level parts.
    void CardCountActive(bool value);
    void BetLimitBoardActive(bool value);
    void AnotherActive(bool value);
    void RebetX2Active(bool value);
    void MaxBetActive(bool value);
    void Rebetl2Active(bool value);
    void DealActive(bool value);
    void SkipActive(bool value);
    void DoneActive(bool value);
    void ClearBetActive(bool value);
    void MsgPlayingActive(bool value);
    void MsgInsuraceActive(bool value);
    void TitleTotalbetActive(bool value);
    void TitleWinMoneyActive(bool value);
    void ResetMinMaxBet();
    void TotalBetorWinMoney(const BigInteger& money);
    void SetCardRemain(int value);
    void SetCardUse(int value);
    void SetCardCounters(int remain, int used);
    int CardRemain() const;
    int CardUse() const;
    void PleaseWaitOpen();
    void PleaseWaitClose();
    void ChargeOpen();
    // Draws a notice that has a panel of its own over the emoticon layer, and so over the hands' totals,
    // which that layer carries.
    void RaiseOverTheTable(const Handle<Node>& notice);
    void LastCard(float delay);
    void LastCardActive(bool value);
    void ShuffleActive(bool value);
    // The buttons that each state hides when it ends.
    void HideActionControls();
    // One decision's button at its level of advice, labelled with its return in percent.
    enum class Decision { Hit, Stand, Double, Split };
    void ShowDecision(Decision decision, int level, float percent);

    // The results history: the last five rounds of the shoe at each hole and the dealer (3), newest first.
    // A round is a total and a win type a hand; `cardSetCount` is 1, 2 or 4 (three hands padded with 0s).
    void HistoryInit();
    void AddHistory(int playerIndex, const std::vector<int>& cardSum, const std::vector<int>& winType,
                    int cardSetCount);
    void HistoryActive(bool value);

    // The emoticons: the picker's button, and the strip of the table's own that slides in while the player
    // waits for others.
    void OpenEmoticonBJ(bool bOpen);
    void SetEmoticonDisable(bool bDisable);
    void SetEmoticonBJColor(EMOTICONCOLOR colorindex);
    void EmoticonColorChanged(EMOTICONCOLOR color);
    void SetEmoticon();
    void LoadEmoticon_Event(Handle<Node> emoticon);
    void EmoticonFinished();
    void OnClickEmoticon();
    void OnButtonDown_SelectEmoticon(int sortIndex);

    std::array<PlayerInfo, 3> playerInfos;
    Handle<Node> butSkip, butDone, butRebetX2, butRebetl2, butMaxBet, butDeal, butClearBet, warningButGlow;
    Handle<Node> countDown;
    std::array<Handle<Node>, kLevels> butHits, butStands, butDoubles, butSplits;
    std::array<Handle<UxLabel>, kLevels> labelHits, labelStands, labelDoubles, labelSplits;
    Handle<Node> betLimitBoard;
    Handle<UxLabel> labelMinBet, labelMaxBet, label_insurance_evenmoney;
    Handle<Node> totalObj, titleTotalbet, titleWinMoney;
    Handle<UxLabel> labelTotalBetorWinMoney;
    Handle<Node> cardCount;
    Handle<UxLabel> labelCardRemain, labelCardUse;
    Handle<Node> charge, butAnother;
    Handle<UxTweenAlpha> warningGlow;
    Handle<Node> shuffle, lastCard, pleaseWait, msgInsurance, msgPlaying;
    Handle<Betting4Chips> betting4Chips;

    // The labels of one round in one layout: one, two or four hands.
    struct LabelArray {
        std::vector<Handle<UxLabel>> label;
    };
    // A layout's labels, by hole and round.
    struct HistoryLevel {
        std::array<std::array<LabelArray, 5>, 3> historyLabels;
    };
    std::array<Handle<Node>, 3> playerHistories;
    Handle<Node> dealerHistory;
    std::array<std::array<Handle<Node>, 5>, 4> markBlackJacks;
    std::array<Handle<UxLabel>, 5> historyLabelsD;
    std::array<HistoryLevel, 3> historyLevels;
    bool isHistoryInfo = false;

    Handle<Node> _emoticonButton;
    std::array<Handle<Node>, 3> _emoticonButtonIcon;
    Handle<Node> trans_emo, EmoticonBJ, blockBG;
    Handle<WINDOW_Emoticon> window_Emoticon;
    Handle<Ux2DSprite> colorLine;
    float bgWidth = 0;
    float bgY = -104;
    Handle<UxTweenPosition> bgTween;
    std::array<Handle<Node>, 3> btnChips;
    Ref<Sprite> infoBgMine, infoBgPlayer;
    // The table's camera, over whose picture the spots' labels stand.
    Handle<Camera> tableCamera;
    bool bOpened = false;
    int intParam0 = 0, intParam1 = 1, intParam2 = 2;

private:
    void BindSeat(int hole);
    void BindHistory();
    void BindEmoticons();
    void OnSeatSprites(bool isLoaded);
    Routine ChargeOpenAnimation();
    Ref<Job> chargeJob;
};
