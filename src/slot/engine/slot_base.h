#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/jobs/fsm.h"
#include "framework/jobs/job_group.h"
#include "model/define/slot_enums.h"
#include "model/define/window_key.h"
#include "model/tables/machine_records.h"
#include "net/records/fwd.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/core/color.h"
#include "platform/core/vector.h"
#include "platform/core/waits.h"
#include "platform/scene/component.h"
#include "platform/scene/tweens/tween.h"
#include "slot/engine/match_box_info.h"
#include "slot/engine/pay_info.h"
#include "slot/engine/pay_line_layout.h"
#include "slot/engine/pre_effect_animation_type.h"
#include "slot/engine/reel_speed_info.h"
#include "slot/engine/special_symbol.h"
#include "slot/engine/win_animation_type.h"

class Blueprint;
class ReelBase;
class SymbolBase;
class Ux2DSprite;
class UxPanel;
class UxRect;
class UxWidget;
class WINDOW_Slot_Background;
class WINDOW_Slot_Game;
class WINDOWBase;
enum class SLOT_STATE : uint8_t;
struct SlotFreeSpinCnt;
struct SlotGame;
struct SlotMainSymbol;

// Reel by reel from the left, and on each from the top. 0 is no symbol.
using SymbolKeys = std::vector<uint8_t>;

// The base of every slot machine, on the root of its blueprint. The server decides each symbol and each win:
// a machine only shows them, when its room tells it to. docs/slot_engine.md has the order of the calls.
//
// A cell is named by its reel, from 0, and its row, of which the first that pays is 1.
class SlotBase : public Component, public PayLineLayout {
public:
    using SpecialSymbol = ::SpecialSymbol;
    using IntPosition = ::IntPosition;
    using ReelConstructor = Callback<Ref<ReelBase>(int)>;

    struct STATE {
        static constexpr std::string_view READY_FOR_SPIN = "READY_FOR_SPIN";
        static constexpr std::string_view SPIN_START = "SPIN_START";
        static constexpr std::string_view IN_SPINNING = "IN_SPINNING";
        static constexpr std::string_view SPIN_STOP = "SPIN_STOP";
    };

    struct SlotBgm {
        std::string _main;
        std::string _freeSpin;
        std::string _bonusGame;
        bool _playJackpotBgm = true;
    };

    // Set-up and end, in the order that the room calls them.

    // An override calls InitInternal, names its two windows and presets whatever differs.
    virtual void Init() {}
    virtual void SetOnSpinStopped(Action<> callback) { onSpinStopped.Add(std::move(callback)); }
    virtual void SetPayInfos(std::vector<Ref<PayInfo>> payInfos) { _payInfos = std::move(payInfos); }
    virtual void SetPayLineColors(const std::vector<Color>& payLineColors);
    void PreLoadAudioClips();
    Handle<WINDOW_Slot_Background> RegistSlotBackgroundWindow();
    // Its node as the game window, on the sorting layer given: the room's common window, unless the machine
    // has one of its own.
    virtual Handle<WINDOW_Slot_Game> RegistSlotGameWindow(std::string_view sortingLayer);
    // Where its description gives it a banner of its own, the banner's window.
    virtual Handle<WINDOWBase> RegistOwnBanner() { return nullptr; }
    virtual void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window);
    virtual void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window);
    virtual Routine InitAsync(Handle<Node> go);
    virtual Routine DelayInitAsync();
    // Shows the result with which the room was entered.
    virtual bool InitSymbolKeys(SymbolKeys keys);
    virtual Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin = false);
    Routine Show(float duration);
    Routine Hide(float duration);
    virtual void Terminate();

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnTeardown() override;

    // A spin.

    virtual bool isReadyForSpin() const;
    virtual bool SpinStart();
    virtual bool isSpinningEffectSlot() const { return false; }
    virtual Routine SpinningEffect(SymbolKeys keys);
    virtual Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet);
    virtual Routine PreSpinStop(std::vector<Ref<RESULT_SLOT_REEL>> results, BigInteger bet);
    // Missing and unknown keys are logged. The reels stop all the same, and those cells match nothing.
    virtual bool SpinStop(SymbolKeys keys);
    // For a machine of mini machines, which takes a result for each.
    virtual bool SpinStop(std::vector<Ref<RESULT_SLOT_REEL>> /*results*/) { return false; }
    virtual bool SpinSkip();
    virtual Routine ResultRespin(SymbolKeys keys);
    virtual void EndSpin() { isEndSpin = true; }
    void CallSlotEvent(std::string_view state);

    Ref<ReelSpeedInfo> reelSpeedInfo() const;
    virtual void SetReelSpeedInfo(Ref<ReelSpeedInfo> info);
    void set_speedScale(float scale);

    // What the latest result matches.

    virtual void UpdateMatchedInfoAll();
    virtual void UpdateMatchedInfo(Ref<PayLineInfo> line);
    // With `keyWithoutWilds`, a line that starts with that key does not take the wilds after it into its run
    // of that key. A line ends at scatter bucks unless `stopsAtScatterBucks` is false.
    void MatchLine(Ref<PayLineInfo> line, uint8_t keyWithoutWilds, bool stopsAtScatterBucks = true);
    void UpdatePayBoxMatchedInfo();
    void UpdateScatterBucksWinInfo();
    int GetMatchedScatterBucksCount() const { return static_cast<int>(scatterBucksPositions.size()); }
    // The furthest reel of any match, or -1.
    int GetMaxColumnOfMatchedPayLine();
    // As the matches were last updated.
    bool hasAnyMatch() const;
    virtual bool IsSymbolMultiply() const { return false; }
    // The symbol that, with wilds, fills the screen in a free spin; or 0.
    uint8_t GetAllWinSymbolNo() const;
    virtual void OnAllWinMaybe(bool b) { isAllWinMaybe = b; }

    // Showing a win: all the matches at once, then their lines or boxes, then one after another for as long
    // as the player waits.

    virtual Routine DelaySpinStopAnimations();
    virtual void StartAnimationForAllMatchedSymbols();
    virtual float AddBigWinWaitTime() { return 0; }
    // Says whether there was anything to show.
    virtual bool ShowAllMatchedPayRect();
    virtual void HideAllMatchedPayRect();
    virtual void AnimateSymbolsMatchByMatch();
    virtual void StopAnimateSymbolsMatchByMatch();
    Routine PlayScatterBucksPayAnimation(float duration, float addWaitTime);
    Routine PlaySymbolMultiplyPayAnimation();
    float PayLineTime() const;
    float PayBoxTime() const;

    virtual void OnBigWinStart(WIN_ANIMATION_TYPE /*type*/) { PlayBGM(false); }
    virtual void OnBigWinEnd() { ResumeMusic(); }
    virtual JACKPOT_WIN_ANIMATION_TYPE GetJackpotWin() { return JACKPOT_WIN_ANIMATION_TYPE::NONE; }
    virtual void OnJackpotWinStart(JACKPOT_WIN_ANIMATION_TYPE /*type*/) {}
    virtual void OnJackpotWinEnd() { ResumeMusic(); }
    virtual void OnMatchedScatterBucksWinStart(int /*nMatchedScatterbucksCount*/) {}

    // Free spins.

    bool isFreeSpin() const { return _isFreeSpin; }
    void set_isFreeSpin(bool isFreeSpin);
    virtual void PlayScatterAnimation();
    virtual bool CheckScatterAccumulate() { return false; }
    virtual Routine PlayAccumulateScatterAnimation();
    virtual Routine PlayFreeSpinStartEffect();
    // `isSkip` resumes free spins without their intro. `changeSymbolNo` is the reply's free-spin index.
    virtual Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo);
    virtual Routine FreeSpinEndAsync();
    // Whether the player picks one of up to five kinds of free spins.
    bool freespinSelectSlot() const { return static_cast<bool>(_slotFreeSpinCnt); }
    Ref<SlotFreeSpinCnt> GetSlotFreeSpinCountList() const { return _slotFreeSpinCnt; }
    virtual void OnSelectFreeSpinResult(uint8_t selectSymbolNo);

    // What else happens in the room.

    // 0 points at the bonus symbols, 1 at those of the extend bonus.
    virtual void PlayBonusAnimation(int nBonusGameType);
    virtual Routine OnBonusGameStartAsync();
    virtual void OnBonusGameStart() {}
    virtual void OnBonusBigWinEnd() {}
    virtual void OnBonusGameEnd() {}
    virtual void OnJackpotStart() { PlayBGM(false); }
    virtual void OnJackpotEnd() { ResumeMusic(); }
    virtual void ResetSlotWindow() {}
    virtual void OnChangeBettingMoney(BigInteger /*bet*/) {}
    virtual void StartMegaSpin() {}
    virtual std::string GetSlotPayTableWindowName() const { return _slotPayTableWindowName; }
    virtual void SlotPayTableLocalize(Handle<Node> /*payTable*/) {}
    virtual void PlayBGM(bool isOn);
    bool SkipBonusGameWindow() const;
    bool SkipBonusGameBigWinAnimation() const;
    bool SkipFreeGameWindow() const;

    // Symbols and pays.

    // GAME_ID as tables and messages have it.
    uint8_t gameNo() const { return static_cast<uint8_t>(GAME_ID); }
    const SymbolInfos& GetSlotSymbolInfo() const { return symbolInfos; }
    void SetSymbolInfo(uint8_t key, std::string blueprintName);
    Handle<Ux2DSprite> GetSymbolDefaultUx2DSprite(uint8_t key) const;
    const std::vector<Ref<PayInfo>>& GetPayInfos() const { return _payInfos; }
    Ref<PayInfo> GetPayInfoByKey(uint8_t symbolKey, uint8_t symbolGroup) const;
    // 0 on a machine that pays on all ways, and shows boxes.
    int payLineInfosCount() const { return static_cast<int>(payLineInfos.size()); }
    Handle<WINDOW_Slot_Background> GetWindowSlotBg() const { return m_windowSlotBg; }

    // The special keys; 0 where the machine has none. Those without a setter are preset in _symbolConfig.
    uint8_t SCATTER() const { return scatter.no; }
    uint8_t BONUS() const { return bonus.no; }
    uint8_t EXTEND_BONUS() const { return extend_bonus.no; }
    uint8_t WILD() const { return _symbolConfig->WILD; }
    uint8_t EMPTY() const { return _symbolConfig->EMPTY; }
    uint8_t EXWILD() const { return _symbolConfig->EXWILD; }
    uint8_t STICKY_WILD() const { return _symbolConfig->STICKY_WILD; }
    uint8_t NUDGE_WILD() const { return _symbolConfig->NUDGE_WILD; }
    uint8_t DIVIDENDX2_WILD() const { return _symbolConfig->DIVIDENDX2_WILD; }
    uint8_t DIVIDENDX3_WILD() const { return _symbolConfig->DIVIDENDX3_WILD; }
    uint8_t DIVIDENDX5_WILD() const { return _symbolConfig->DIVIDENDX5_WILD; }
    const SymbolKeys& NUDGE_LIST() const { return _symbolConfig->NUDGE_LIST; }
    void set_SCATTER(uint8_t key) { scatter.no = _symbolConfig->SCATTER = key; }
    void set_BONUS(uint8_t key) { bonus.no = _symbolConfig->BONUS = key; }
    void set_EXTEND_BONUS(uint8_t key) { extend_bonus.no = _symbolConfig->EXTEND_BONUS = key; }
    void set_WILD(uint8_t key) { _symbolConfig->WILD = key; }

    // Animating cells. One that is lifted onto the pay-line panel is drawn above the dimmer, and unclipped.

    void StartAnimationByIndex(int x, int y, std::string_view animationType, bool isMovePayLinePanel = false);
    // With `isExpansion` a wild is left alone, since its expansion covers it.
    void StartAnimationByLengthFromTop(int keyOfReel, int lengthFromTop, std::string_view animationType,
                                       bool isExpansion = false, bool defaultOn = false);
    // Only if the cell shows the key now.
    void StartAnimationByKeyOfSymbolLine(int keyOfReel, uint8_t keyOfSymbol, int lineIndex,
                                         std::string_view animationType, float delay = 0);
    void StartAnimationByKeyOfSymbol(int keyOfReel, uint8_t keyOfSymbol, int lengthFromTop,
                                     std::string_view animationType, bool isMovePayLinePanel = false);
    void StartSymbolAnimation(uint8_t keyOfSymbol, std::string_view animationType, int lengthFromTop = 0,
                              bool isMovePayLinePanel = false);
    virtual void SetAnimationsForScatterSymbols(std::string_view animationType);
    void SetAnimationsForBonusSymbols(std::string_view animationType);

    // The "_2" forms leave the view's sorting orders as they are.
    void SetParentOfSymbol(int keyOfReel, int lengthFromTop, Handle<Node> parent);
    void SetParentOfSymbol_2(int keyOfReel, int lengthFromTop, Handle<Node> parent);
    void ResetParentOfSymbol(int keyOfReel, int lengthFromTop);
    void ResetParentOfSymbol_2(int keyOfReel, int lengthFromTop);
    void ResetParentOfSymbolKey(int keyOfReel, uint8_t keyOfSymbol, int lengthFromTop);

    // Lower rows are drawn over upper ones, and within a row the right over the left.
    void SortSymbol(int idx_start);
    virtual void SetSymbolSortingLayerName(std::string_view layerName);
    virtual void SetSpriteDepth(uint8_t key, int depth);
    void ResetExceptionSortingOrder();
    bool IsNudgeWild() const { return _playNudgeWildEffect; }

    ActionList<> onTermed;
    ActionList<> onSpinStopped;
    Action<int, int> onSelectFreeSpinResult;  // the picked option, and its number of spins

    SLOT_GAME_ID GAME_ID = SLOT_GAME_ID::NONE;
    Ref<SlotGame> slotInfo;
    Ref<FSM> fsm;
    Handle<UxPanel> panel;
    Handle<Node> root;
    Handle<UxPanel> guidePanel;
    Handle<UxPanel> animationPanel;
    std::vector<Ref<ReelBase>> reels;
    std::vector<Ref<ReelStopInfo>> reelStopInfos;  // empty unless a result is being stopped
    SymbolInfos symbolInfos;
    std::set<IntPosition> matchedSymbolPositions;
    std::set<IntPosition> scatterBucksPositions;

    // From the blueprint or Init.
    SpecialSymbol scatter{true};
    SpecialSymbol bonus{false};
    SpecialSymbol extend_bonus{false};
    SlotBgm slotBgm;
    std::string _slotGameWindowAssetName;
    std::string _slotBackgroundAssetName;
    std::string _slotOnePayLineHitSound = "E_Slot_Com_Onepayline";
    std::vector<std::string> _slotCommonWinSound{"E_Slot_Com_Win01", "E_Slot_Com_Win02", "E_Slot_Com_Win03"};
    float _bonusGameOpenAniDuration = 0;
    int PaylineSymbolCount = 3;  // a result's keys for each reel
    int multiSlotCount = 0;      // mini machines, if it is made of them
    bool SocialFreeSpinSlot = false;
    bool CheckSocialSlot = false;

    // What the room knows of the current spin.
    PRE_EFFECT_ANIMATION_TYPE preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::NONE;
    int randomMultipleCount = 0;
    int BettingMultipleCount = 0;
    bool isWin = false;
    bool isGoldWild = false;
    bool isRespin = false;
    bool isAllWinMaybe = false;

    // What the room watches.
    int expansionCount = 0;
    bool isExpansion = false;
    bool shouldSkip = false;
    bool isEndSpin = false;
    bool isWaitPayLineEft = false;  // an effect holds the pay lines back
    bool isOfferDelay = false;      // or the offers

protected:
    // A job that ends with the machine, along with whatever routine it is waiting in.
    // There is none once the machine has terminated.
    Ref<Job> StartJob(Routine routine, Action<> onComplete = nullptr);

    // Set-up.

    void InitInternal(SLOT_GAME_ID gameId, std::string_view name);
    virtual void InitPanels(Handle<Node> /*go*/) {}
    virtual void SetupSymbols();
    virtual void SetupReels() { InitReels(nullptr); }
    virtual void InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit = 0);
    void AddReel(Ref<ReelBase> reel);
    // What AddReel does but for the overlay and the list: the machine hears the reel's stops, and the reel
    // takes the machine's cell size.
    void AttachReel(const Ref<ReelBase>& reel);
    virtual Routine LoadAndInitAllSymbolViewsByContentPack(std::string pack);
    // The blueprint of each key that a reel uses, from the pack, into `m_symbolLoadBlueprints`.
    void LoadSymbolBlueprints(std::string_view pack);
    void InitRandomSymbolKeys(const SymbolKeys& notExposureSymbols);
    void ReelInit(int index);
    void MoveBottomSymbolsToTop();
    virtual void ShowSlot() {}
    virtual void HideSlot() {}
    void ClearPoolElements();
    static void TryAddUIWidget(Handle<Node> node);

    // The views of lines and boxes. `lengthFromTop` is the row of the first cell that pays.

    void LoadPayLineViewPool(int lengthFromTop, int rowCount, int rectMargin);
    void LoadPayBoxViewPool(int lengthFromTop, int rectMargin);
    void LoadPayBoxViewPool3(int lengthFromTop, int rectMargin);

    // A spin.

    Routine StateReadyForSpin();
    virtual Routine StateSpinStart();
    virtual Routine StateInSpinning();
    virtual Routine StateSpinStop();
    virtual void PlaySpinStartSound();
    void SetSymbolKeysUntouched(const SymbolKeys& keys);
    void PreAnimationSymbolKeySetting(const SymbolKeys& keys);
    // The reels turn until this has filled reelStopInfos, so an override may stage something first.
    virtual Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys);
    void CalculateReelStopInfos();
    void ReelSpinStart(int index);
    // After `symbolCount` more fillers.
    void ReelStop(int index, int symbolCount);
    // Tells each reel after how many more fillers it stops; the spin's stop waits for them all.
    void ReReelStop();
    // Whether reel `index` stops later by a tension: by default one of scatters, bonuses or extended bonuses.
    virtual bool IsStopTensed(int index) const;
    // The fillers after which reel `index` stops: a stagger from the first reel on, and a tension's more for
    // each tensed reel up to it.
    int StopFillers(int index) const;
    // Until every reel has stopped; a skip stops them all at once, each after the long symbol that it is
    // laying when `waitsForLongSymbols`.
    Routine WaitForReelsStopped(bool waitsForLongSymbols);
    void ReelSkip(int index);
    bool IsReelStoppedAll() const;
    virtual void OnReelSpinStart(uint8_t /*index*/) {}
    virtual void OnReelSpinStop(uint8_t /*index*/) {}
    // The result is in view, and the reel is about to bounce.
    virtual void OnReelSpinCrash(uint8_t index);
    virtual void OnReelSpinStopped(uint8_t /*index*/) {}
    virtual Routine SpinStopAnimation();

    // Tension.

    virtual void SetTensionInfo(bool isScatter, bool bExtend);
    virtual void HandleTensionEffect(int index, bool isScatter, bool isExtend = false);
    void PlayTensionEffect(int key, bool isScatter, bool isExtend = false);
    void StopTensionEffect(int key, bool isScatter);

    // Wins.

    // Once the matches are known, before they are shown.
    virtual void SpinStopPayLineAnimation() {}
    virtual Routine StartAnimationForAllMatchedSymbols_PayLine();
    virtual Routine StartAnimationForAllMatchedSymbols_PayBox();
    virtual Routine AnimateSymbolsMatchByMatchAsync_PayLine();
    virtual Routine AnimateSymbolsMatchByMatchAsync_PayBox();
    virtual float GetPayLineBlackAlpha() const { return kPayLineBlackAlpha; }
    // Fades the dimmer of the pay lines in, before the matches are shown one by one.
    Routine DimForMatches();
    // The cells lit for `seconds`, and then put back.
    Routine HighlightFor(std::vector<IntPosition> cells, float seconds);

    // For a machine with a board of held objects over its reels, which draws some of the matched symbols.
    // The board plays the objects that a line lights.
    virtual void ShowBoardWin(const PayLineInfo& /*line*/) {}
    // Whether the board draws the symbol of the cell, which is then left out of the cells' highlight.
    virtual bool IsDrawnByBoard(IntPosition /*cell*/) const { return false; }
    std::vector<IntPosition> CellsOffBoard(const std::vector<IntPosition>& cells) const;
    // The matches, line by line and over and over. In a series each line is drawn whole and the board alone
    // plays; otherwise each match in turn, with the cells that the board leaves to the reels. The colours of
    // the lines start again at each pass, but for those of a series when `seriesColoursRunOn`.
    Routine LoopOverBoardMatches(bool isSeries, bool seriesColoursRunOn);
    // One match along its line, for `duration`, and then a short rest.
    Routine ShowLine(Ref<PayLineInfo> line, Ref<MatchedPayLineInfo> match, int colorIndex, float duration);
    // A matched cell: its win frame over the dimmer, and back.
    void Highlight(IntPosition cell);
    void Restore(IntPosition cell);
    // The rect of a pay box, in the colour of that match.
    void ShowRect(IntPosition cell, int colorIndex);
    void HideRect(IntPosition cell);
    // The colours of the matches cycle.
    Ref<Material> LineMaterial(int colorIndex) const;

    // Wilds.

    void StartExpansionAnimation(int key, float offsetY = 0, bool immediately = false);
    void StartExpansionAnimationOnlyDuviruRevor(int key, float offsetY = 0, bool immediately = false);
    virtual Routine PlayExpandingWildEffect();
    virtual Routine PlayExpansionPayLineAnimation(float offSetY = 0, int matchedColumn = 5);
    Routine PlayBaseExpansionPayLineAnimation();
    Routine MoveDownExpansionSymbol(float offSetY = 0);
    void SetVisibleNudgeWildBg(bool bVisible);
    virtual Routine PlayNudgeWildEffect();
    void ShowStickyWilds();
    void HideStickyWilds();
    void InitAllWinWindow();
    virtual Routine PlayAllWinEffect(uint8_t symbolKey);

    // Free spins.

    // Opens a picker of free spins over the room, and sends its pick to OnSelectFreeSpinResult, which sets
    // `_selectFreeSpinCount` to the spins of the pick.
    template <class Picker>
    void OpenFreeSpinPicker(WINDOW_KEY key, Handle<Picker> picker) {
        OpenFreeSpinPicker(key);
        picker->onSelectFreeSpinResult = {
            this, [this](int option) { OnSelectFreeSpinResult(static_cast<uint8_t>(option)); }};
    }
    void OpenFreeSpinPicker(WINDOW_KEY key);
    // Closes the picker once it has been answered, and tells the room the pick and its spins; a room entered
    // in the middle of free spins listens to none.
    void CloseFreeSpinPicker(WINDOW_KEY key);
    // Both in one: opens the picker, waits for its pick and closes it.
    template <class Picker>
    Routine PickFreeSpins(WINDOW_KEY key, Handle<Picker> picker) {
        OpenFreeSpinPicker(key, picker);
        co_yield WaitUntil([this] { return _selectFreeSpinCount != 0; });
        CloseFreeSpinPicker(key);
    }
    // 0 for an index that the machine's rows lack.
    uint8_t GetFreeSpinMainSymbolID(uint8_t freeSpinIndex) const;
    void SetSelectedFreeSpinSymbolKey(uint8_t key);
    void SetFreeSpinIgnoreSymbolKeys(const SymbolKeys& keys);
    void InitFreeSpinSymbolChangeEffect();
    void PrepareFreeSpinSymbolChangeNotice();
    void TweenFreeSpinBackgroundAlpha(bool isDown);
    // From 1 or from 0, whatever the alpha was. Despite its name, `duration` is the step a frame in
    // thousandths.
    Routine BackgroundAlphaDown(Handle<UxRect> target, Action<> callback, float duration = 10);
    Routine BackgroundAlphaUp(Handle<UxRect> target, Action<> callback, float duration = 10);

    // From the blueprint or Init.
    Ref<SlotSymbolConfig> _symbolConfig = New<SlotSymbolConfig>();
    Vector2 _symbolSize;
    float _symbolSpacing = 0;
    uint8_t overlaySymbolKey = 0;
    SymbolKeys m_notExposureSymbols;  // are kept out of the reels' first fill
    bool SCATTER_SCORE_SLOT = false;  // scatters make pay boxes too
    bool _checkWildInFailedPayLine = false;
    bool tweenAlphaOnFreeSpinBg = false;
    bool tweenAlphaOnFreeSpinReelBg = false;
    std::vector<Handle<Node>> _wildExpansionEffects;  // by reel
    float _expansionOffset = 0;
    std::string _slotPayTableWindowName;
    std::string _freeSpinSymbolChangeEffect;
    std::string _slotNudgeWildSound;
    std::string _slotNudgeWildFailSound;
    std::string _bonusGameAniSfx;

    Handle<WINDOW_Slot_Background> m_windowSlotBg;
    OrderedMap<uint8_t, Ref<Blueprint>> m_symbolLoadBlueprints;

    SymbolKeys _symbolKeysUntouched;   // as the server sent them; these are matched
    SymbolKeys _symbolKeysForDisplay;  // what the reels stop on
    std::vector<bool> _stickyWildFlags;
    bool _isOnceStop = false;  // a landing has sounded in this spin
    bool _playNudgeWildEffect = false;

    std::vector<Ref<PayInfo>> _payInfos;
    std::vector<PayBoxMatch> _matchBoxInfos;
    bool _isMatchInfoUpdated = false;
    Tween _paylineBlackTweener;
    Ref<Job> _jobOfStartAnimationForAllMatchedSymbols;
    Ref<Job> _jobOfAnimateSymbolsMatchByMatch;

    Ref<SlotFreeSpinCnt> _slotFreeSpinCnt;
    OrderedMap<uint8_t, Ref<SlotMainSymbol>> _freeSpinMainSymbolMap;
    uint8_t _changeSymbolNo = 0;  // the picked option, or the symbol that others turn into
    int _selectFreeSpinCount = 0;
    Handle<UxWidget> _backgroundFree;
    Handle<UxWidget> _reel_backgroundFree;
    Handle<UxPanel> _reel_backgroundFree_panel;
    Handle<Node> _window_slot_freespin;  // the notice of the symbol change
    Handle<Ux2DSprite> _freespin_add_scatter;
    Handle<Ux2DSprite> _freespin_add_high;
    Handle<Ux2DSprite> _freespin_scatter;
    Handle<Ux2DSprite> _freespin_high;
    Handle<Node> _window_slot_allWin;
    Handle<Node> _window_slot_allWin_effect;

private:
    void FindPanels(Handle<Node> go);
    void SetupTensionRules();
    void SetupPayLines();
    Routine FadePanel(float alpha, float duration);
    void StopRunning();
    static Handle<WINDOWBase> CelebrationWindow();

    SymbolKeys CheckedKeys(SymbolKeys keys) const;
    SymbolKeys DisplayKeysOf(int reel) const;

    SpecialSymbol& RuleOf(bool isScatter, bool isExtend);
    void PlayLanding(const SpecialSymbol& rule, int reel, int count);
    void AnimateSpecial(const SpecialSymbol& rule, std::string_view animationType);
    void AnimateSpecialOnReel(const SpecialSymbol& rule, int reel, std::string_view animationType);

    Ref<SymbolBase> CellAt(int reel, int row) const;
    void UpdateMatches();

    void PutBackBucks();
    void ClearDimmer();
    Routine HighlightAllMatches(float seconds);
    Routine LoopOverMatches(float duration);
    std::vector<Routine> ShowsOfOnePass(float duration);
    Routine ShowBoxes(PayBoxMatch boxes, int colorIndex, float duration);
    Routine ShowBucksInFrames(float duration, float addWaitTime);
    std::vector<Handle<Node>> ActiveExpansions(int lastReel) const;
    Handle<Node> RaiseExpansion(int reel, float offsetY);

    std::vector<Handle<UxRect>> FreeSpinBackgrounds() const;
    Routine StepAlpha(Handle<UxRect> target, float from, float to, float step, Action<> callback);
    void ResumeMusic();

    bool _isFreeSpin = false;
    JobGroup jobs_;
};
