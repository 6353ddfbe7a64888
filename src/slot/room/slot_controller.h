#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/jobs/job_group.h"
#include "framework/log/base_log.h"
#include "model/define/slot_enums.h"
#include "net/game/fwd.h"
#include "net/lobby/fwd.h"
#include "net/records/fwd.h"
#include "platform/core/action.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"
#include "slot/engine/reel_speed_info.h"

class Node;
class WINDOW_TopBar;
class SlotBase;
class SlotRoomPresence;
class UxLabel;
class WINDOWBase;
class WINDOW_Slot_Game;
class WINDOW_Slot_Jackpot;
class WINDOW_Slot_Jackpot_Win;
class WINDOW_Slot_Tournament;
class WINDOW_Slot_UI;
class WINDOW_Slot_Win;
class WINDOW_SocialFreeSpin;
struct SOfferInfo;
enum class SLOT_STATE : uint8_t;
enum class SOCIAL_FREE_SPIN_STATE : uint8_t;
enum class WIN_ANIMATION_TYPE : int32_t;

// Runs one stay in a slot room: it builds the machine and the windows, takes the player's input, plays the
// spin cycle against the game server and keeps the balance. docs/slot_room.md follows a spin through it.
//
// The server decides every outcome, but the client does its own bookkeeping: a bet is debited when its reply
// arrives, and each win is credited exactly once, when it has been shown.
class SlotController : public Object, protected BaseLog {
public:
    enum class STATE { NONE, IN_INITING, INITED, STARTED };

    // As a count of automatic spins.
    static constexpr int kEndlessSpins = 300000;
    // The stored setting that holds a SLOT_SPEED_TYPE.
    static constexpr std::string_view SLOT_SPEED_LEVEL = "SLOT_SPEED_LEVEL";

    // Empty outside a slot scene.
    static Handle<SlotController> instance();

    explicit SlotController(SLOT_GAME_ID slotGameID);

    // The scene calls these in this order. Teardown runs once, however often it is asked for.
    virtual Routine InitAsync(Ref<EnterSlotRoomAck> ack);
    bool Start();
    virtual void Term(Action<> onTermed) { TermStart(std::move(onTermed)); }
    void TermStart(Action<> onTermed = nullptr);
    // After the windows have closed: a rescue that the servers paid and the mascot never told of here.
    static void HandOverUntoldRescue();
    void DestroyData();

    // Asks to leave. In mid-cycle that only reserves it, for Exit to carry out.
    void OnExit();
    void OnExitCancel();
    void OnClickLobby();
    // Leaves at once, wherever the cycle stands.
    void GoToLobbyAsForced();

    SLOT_GAME_ID slotGameId() const { return _slotGameId; }
    bool isWaitInput() const { return _isWaitInput; }
    bool IsOfferDelay() const;
    // Over all the results, where several machines spin at once.
    BigInteger GetWinMoney() const;

    const BigInteger& GetBettingMoney() const { return _betMoney; }
    bool IsMaxBet() const;
    void SetTournamentFeverMaxBet(bool is_set_max_bet);
    // Shows the table's bet that is nearest to the amount.
    void FindNearBetMoney(Handle<UxLabel> label, const BigInteger& money);
    // For a bet that the server has changed. The first shows it as the average, the second applies and drops
    // it.
    bool CheckChangeSlotBetMoney();
    void ChangeSlotBetMoney();

    void OnClickSpin();
    void OnClickAutoSpinForceStop();
    void SetSlotSpeedLevel(int level);
    void UILock();
    void UIUnlock();
    void SetFreeSpinCount(int count) { _freeSpinCountTemp = count; }

    // The purchase of mega spins: begun, failed, made.
    void BuyMegaSpin() { IsMegaSpin = true; }
    void MegaSpinFail() { IsMegaSpin = false; }
    void MegaSpinSuccessReelAck();

    // Around the jackpot pick.
    void HideSlotAndUI();
    void ShowSlotAndUI();

    // What machines, bonus games and windows read of the room.
    Handle<SlotBase> _slot;
    BigInteger _betMoney;
    Ref<RESULT_SLOT_REEL> _resultSlotReel;  // none from a spin's request until its reply
    std::vector<Ref<RESULT_SLOT_REEL>>
        _resultSlotReelList;  // one for each machine, where several spin at once
    int _freeSpinCountTemp = 0;
    bool _spinClicked = false;  // pressed since the cycle last looked
    bool IsMegaSpin = false;    // bought, and not yet played out
    Handle<WINDOW_Slot_Game> _windowSlot;
    Handle<WINDOW_Slot_UI> _windowSlotUi;
    Handle<WINDOW_Slot_Win> _windowSlotWin;
    Handle<WINDOW_Slot_Jackpot_Win> _windowSlotJackpotWin;
    Handle<WINDOWBase> _windowOwnBanner;  // the machine's, if it has one

protected:
    // A room with a bonus game overrides these, and builds on the bodies of the routines.
    virtual bool hasBonusGame() const { return false; }
    virtual void TerminateBonusGame() {}
    virtual Routine InitStateBonusGame();
    virtual Routine StartStateBonusGame();
    virtual Routine BonusGameStartAsync();
    virtual Routine BonusGameEndAsync();

    // Plays the celebration window, with a share prompt unless the room is a social one.
    void Celebrate(WIN_ANIMATION_TYPE type, const BigInteger& value, Action<> onComplete);
    // Announces `count` free spins, enters their mode and plays the first. Touch has been locked.
    Routine AnnounceFreeSpins(int count, bool playsStartEffect);
    // Stops the music, closes the windows and locks touch.
    void ClearStageForFreeSpins();
    void CheckSlotTutorial(bool isInit, bool isNormalSpin);
    bool isExtendedBonus() const;
    bool ExtendBonusFreeSpinStart() const;
    void OnCountDownStart();
    void OnCountDownEnd();

    // Whatever runs here is stopped by the teardown.
    JobGroup jobs_;
    Ref<RESULT_SLOT_BONUS> _resultSlotBonus;
    Handle<WINDOW_Slot_Tournament> _windowSlotTournament;

private:
    // Life cycle and leaving: slot_controller.cpp.
    template <class Message, class Handler>
    void Listen(Handler handler);
    void TermEventListener();
    void InitPacket();
    void TermPacket();
    void OnTermed();
    void TermUI();
    bool Exit();
    void CancelReservedExit();
    // Asks the game server to let the player go, and hears its answer.
    void LeaveRoom();
    void OnLeaveSlotRoomAck(const Ref<LeaveGameRoomAck>& ack);
    void OnLeftRoom();
    void ShowFailure(std::string_view text);
    void SetRoomShown(bool isShown);

    // Any result but success is shown by its name, in a box whose button leaves the room.
    template <NamedEnum Result>
    bool IsRefused(Result result) {
        if (result != Result::SUCCESS) ShowFailure(EnumName(result));
        return result != Result::SUCCESS;
    }

    // Set-up: slot_controller_setup.cpp.
    void InitMachine();
    Routine InitContentPackLoad();
    Routine InitUI();
    void InitMachineWindows();
    void InitHud();
    Routine InitTournament();
    void InitRoomWindows();
    // The machine's own banner, for five bucks or more or for its jackpot, if it has one.
    void InitOwnBanner();
    void InitTopBar();
    void InitSpeed();
    Routine InitEnterSlotRoomAck();

    // Taking up an unfinished round: slot_controller_restore.cpp.
    SLOT_STATE StateToRestore() const;
    Routine InitState();
    void StartState();
    Routine InitStateWait();
    Routine StartStateWait();
    Routine InitStateSpin();
    Routine StartStateSpin();
    Routine InitStateJackpot();
    Routine StartStateJackpot();
    void InitStateRespin();
    Routine StartMachine(SLOT_STATE state);
    void ShowRestoredKeys();
    void ShowNoWinYet();

    // Bets: slot_controller_bets.cpp.
    Routine InitBetMoney(bool is_tournament_fever = false, bool is_set_max_bet = false);
    int EntryBetIndex() const;
    Routine OfferNewBets(BigInteger formerMaximum, Ref<int> index);
    int IndexOfBet(const BigInteger& bet) const;
    int topBetIndex() const { return static_cast<int>(_betMoneyList.size()) - 1; }
    bool isPlayingAverageBet() const;
    void SetBetIndex(int index);
    void SetBetMoney(int index);
    void SetForceBetMoney(int index);
    void OnClickBetUp();
    void OnClickBetDown();
    void OnDBAccountBalance();
    void LowerBetToBalance();
    void OnCLGSChangeSlotBetMoney(const Ref<CLGSChangeSlotBetMoney>& notice);
    Routine OnBettingMoneyNotEnough();
    static void OnAllInReward(uint8_t result);

    // From a press to the stop of the reels: slot_controller_spin.cpp.
    void OnClickAutoSpin();
    void OnClickAutoSpinCount(int count);
    void OnClickSpeed();
    void OnClickPayTable();
    void UpdateSlotSpeedScale();
    void ShowPaidSpinButton();
    void SkipExperienceAnimation();
    bool isFreeSpinResult() const;
    bool isAmidFreeSpins() const { return isFreeSpinResult() && _freeSpinCountTemp > 0; }
    bool hasAllResults() const;
    void StartWaitInput();
    Routine WaitInput();
    bool TakeInput();
    Routine WaitInputCountDown();
    void SpinStart();
    bool FreeSpinStart(int selectFreeSpinIndex);
    void SendSpinReelReq(int selectFreeSpinIndex);
    void OnUpdateSlotBetInfoAck(const Ref<UpdateSlotBetInfoAck>& ack);
    void OnSpinReelAck(const Ref<SpinReelAck>& ack);
    void TakeResult(const RESULT_SLOT_REEL& result);
    void ChargeSpin();
    Routine SpinEnd();
    Routine WaitUnlessClicked(float seconds, Action<> onClick = nullptr);

    // Showing and crediting the win: slot_controller_wins.cpp.
    void OnSlotSpinStopped();
    Routine ShowAllMatchedSymbolAnimation();
    void ShowSmallWin(const BigInteger& win);
    float MatchedSymbolsSeconds() const;
    float PayRectSeconds() const;
    Routine ShowAllMatchedPayLineAndWaitSLotSpinEndAck();
    Routine ShowExtraPays();
    Routine CloseSpin();
    Routine CoBigWinAnimation(BigInteger win);
    Routine PlayOwnBanner(int bucks, BigInteger win, Action<> onComplete);
    void ClearStageForBigWin();
    void OnSLotSpinEndAck(const Ref<SLotSpinEndAck>& ack);
    void OnCLGSRespinEndAck(const Ref<CLGSRespinEndAck>& ack);
    bool isAllWaysMachine() const;
    void AddWin(const BigInteger& win);
    void AddFreeWin(const BigInteger& win);
    void AddNormalWin(const BigInteger& win);
    void Credit(const BigInteger& win, bool isNotify);
    void NoteBigWin(bool isBig);
    void ShowLastWin(const BigInteger& win);

    // Jackpots, bonus games and respins: slot_controller_features.cpp.
    void OnHideAllMatchedPayline();
    void UpdateCounts();
    bool JackpotStart();
    void OnSlotJackpotStartAck(const Ref<SlotJackpotStartAck>& ack);
    void OnJackpotEnd();
    void OnSlotJackpotEndAck(const Ref<SlotJackpotEndAck>& ack);
    void AddFeatureWin(const BigInteger& win);
    bool BonusGameStart();
    Routine BonusAnimationStart();
    void OnSlotBonusGameStartAck(const Ref<SlotBonusGameStartAck>& ack);
    void OnSlotBonusGameEndAck(const Ref<SlotBonusGameEndAck>& ack);
    bool RespinStart();
    void OnCLGSRespinStartAck(const Ref<CLGSRespinStartAck>& ack);
    void PlayRespin(const RESULT_SLOT_RESPIN& respin);

    // Free, social and mega spins: slot_controller_free_spins.cpp.
    bool ScatterStart();
    Routine ScatterAnimationStart(int socialFreeSpinCount);
    Routine ScatterAccumulateStart();
    bool offersFreeSpinChoice() const;
    Routine PickFreeSpins();
    Routine EnterFreeSpins();
    void PlayFirstFreeSpin(int selectFreeSpinIndex, bool leavesOnFailure);
    void OnSelectFreeSpinResult(int index, int count);
    void ShowFreeSpinsLeft(int count);
    void ResetFreeWin();
    Routine FreeWinMoneyChargeStart();
    void OnSocialSlotStateBr(const Ref<CLGSSocialSlotStateBR>& broadcast);
    SOCIAL_FREE_SPIN_STATE socialState() const;
    bool hasSocialFreeSpins() const;
    Routine WaitSocialFreeSpinPopup();
    void OnClickMegaSpin();
    void InitMegaSpinWindows();
    Routine coMegaSpinReelAck();

    // Between two spins: slot_controller_next_spin.cpp.
    void StartWaitSlotGameResultNT();
    Routine WaitSlotGameResultNT();
    void OnCLGSUserLevelUpNt(const Ref<CLGSUserLevelUpNt>& notice);
    void OnSlotGameResultNT(const Ref<SlotGameResultNT>& notice);
    static void OnEachLevelUp(const BigInteger& reword);
    Routine OnLevelUpEnd(int levelUpsCount, float endExpRate);
    void StoreToldLevel();
    void StoreLevelUpComps();
    void CompChange(const BigInteger& increaseComp, bool isLevelUp);
    void OnCompChangeEnd(bool isLevelUp);
    Routine WaitInputUnlessLeaving();
    void OnMascotShopEnd();
    void OnNaliaConditionCheckEnd(bool isGoToLobby);
    void NextSpinCheck(bool isGoToLobby);
    void CheckBeverageRecommendTime(Action<> endCallback);
    void NextSpinStateBehavior();
    void OfferSpecialNt(const Ref<CLLSOfferSpecialNt>& notice);
    // None opens the offer that the window holds.
    void ShowSpecialOffer(Ref<SOfferInfo> offer);
    void OfferHotNt(const Ref<CLLSOfferHotNt>& notice);
    void OfferVorinNt(const Ref<CLLSOfferVorinNt>& notice);

    SLOT_GAME_ID _slotGameId;
    STATE _state = STATE::NONE;
    bool _term = false;
    // The game server has been asked to let the player go.
    bool _isLeaving = false;
    Action<> onTermed_;
    Ref<EnterSlotRoomAck> _enterSlotRoomAck;
    Ref<SlotRoomPresence> presence_;
    Handle<WINDOW_TopBar> _windowTopbar;
    Handle<WINDOW_Slot_Jackpot> _windowSlotJackpot;
    Handle<WINDOW_SocialFreeSpin> _windowSocialFreeSpin;
    ReelSpeedInfos reelSpeedInfos;

    std::vector<BigInteger> _betMoneyList;  // ascending
    bool hasBetList_ = false;
    int _betMoneyIndex = 0;
    bool _betMoneyWasChanged = false;  // since it was last sent
    BigInteger _changeBetMoney;        // the last that the server confirmed
    BigInteger _finalBetMoney;         // of the spin in flight

    BigInteger _winMoney;      // credited since the last paid spin began
    BigInteger _pendingMoney;  // won in free spins, and held back until they end
    BigInteger _lastWinMoney;
    bool _bBigwin = false;  // a reason to suggest a round of drinks

    int _autoSpinCountTemp = 0;  // manual spins take it below zero
    int _selectFreespinIndex = 0;
    bool _isWaitInput = false;
    bool _isSlotSpinning = false;  // from the request until the pay lines show
    bool _isSkip = false;
    bool _spinReserved = false;  // pressed during the win display: the next wait spins at once
    bool _startMegaspin = false;

    // Replies and notices that a routine waits for.
    bool hasSpinEndAck_ = false;
    bool hasRespinEndAck_ = false;
    Ref<RESULT_SLOT_JACKPOT> _resultSlotJackpot;
    Ref<SlotGameResultNT> _slotGameResultNT;
    Ref<CLGSUserLevelUpNt> _clgsUserLevelUpNt;
    // The experience and level of a level-up whose window has them, until they are stored.
    std::optional<std::pair<int64_t, int16_t>> toldLevel_;
    // The comps of that level-up's spin, until they are booked after the new bets.
    std::optional<BigInteger> levelUpComps_;
    // The connection's own object, so it follows later broadcasts.
    Ref<CLGSSocialSlotStateBR> _socialSlotStateBr;

    Ref<Job> _WaitInputJob;
    Ref<Job> _jobCountDown;
    Ref<Job> _WaitSlotResultNt;
    Ref<Job> _SocialJob;
};
