#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/containers/circular_buffer.h"
#include "framework/jobs/fsm.h"
#include "model/define/slot_enums.h"
#include "platform/core/action_list.h"
#include "platform/core/rect.h"
#include "platform/scene/tweens/tween.h"
#include "slot/engine/pre_effect_animation_type.h"
#include "slot/engine/reel_speed_info.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_info.h"

class Blueprint;
struct SlotReelConfig;
struct SlotSymbolConfig;

using SymbolKeys = std::vector<uint8_t>;
// By symbol key. One that failed to load is empty.
using SymbolBlueprints = OrderedMap<uint8_t, Ref<Blueprint>>;

// Keys that a reel's first, random fill must not show.
struct HiddenKeys {
    HiddenKeys() = default;
    explicit HiddenKeys(SymbolKeys keys) : keys(std::move(keys)) {}

    SymbolKeys keys;
};

enum class REEL_STOP_ALIGNMENT_TYPE : int32_t { TOP, CENTER, BOTTOM };

// One reel of a machine: a few cells that scroll down through a clipped window, each wrapping to the top with
// the next key of a ring. While it turns it makes its keys up; to stop, it puts the server's keys in the
// ring.
//
// A "row" counts cells from the top one, which is row 0; at rest the result stands from row 1 down. A "list
// index" is a place in `symbols`. Make reels with New, and end them with DestroySceneNode.
class ReelBase : public Object, public BaseLog {
public:
    struct STATE {
        static constexpr std::string_view READY_FOR_SPIN = "READY_FOR_SPIN";
        static constexpr std::string_view SPIN_START = "SPIN_START";
        static constexpr std::string_view IN_SPINNING = "IN_SPINNING";
        static constexpr std::string_view SPIN_STOP = "SPIN_STOP";
    };

    // The cells that a long symbol covers.
    static constexpr int LONG_SYMBOL_SIZE = 3;
    static constexpr int kKeyRingSize = 10;

    // For the machine of the last room-entry reply.
    ReelBase();

    // Each is given the reel's index.
    ActionList<uint8_t> onSpinStart;
    ActionList<uint8_t> onSpinStop;     // it begins to stop
    ActionList<uint8_t> onSpinCrash;    // it has reached its result, and is about to bounce
    ActionList<uint8_t> onSpinStopped;  // it is at rest

    // Setting up, in this order. The cells are the node's children "Symbol_0", "Symbol_1" and so on.
    virtual void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos,
                      Handle<Node> node, Ref<SlotSymbolConfig> symbolConfig);
    void SetOverlaySymbol();
    virtual void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints);
    virtual void MakeOverlaySymbolView(uint8_t gameId, const SymbolBlueprints& blueprints);
    // A random fill, with at most one special symbol.
    virtual void InitSymbolKeys(const HiddenKeys& hidden = HiddenKeys());
    // The reel's share of the result that is shown on entering, from the top down. False when it is empty.
    virtual bool InitSymbolKeys(SymbolKeys keys);

    void SetStopAlignmentType(REEL_STOP_ALIGNMENT_TYPE type, float y);
    void AddLongSymbols(uint8_t key);

    // False unless the reel is ready for a spin.
    virtual bool SpinStart();
    // Lands on `keys`, from the top down, after `count` more fillers. False unless the reel is IN_SPINNING.
    virtual bool SpinStop(int count, SymbolKeys keys, bool isWin);
    // 1 or 2 rows, either way at even chance; always down when the spin is skipped.
    static int DrawNudge(bool isSkipped);
    // Drops the fillers that were still to pass.
    void Skip();
    void ForcedSpinStop(float topPos);
    bool isReadyForSpin() const { return fsm.currentState() == STATE::READY_FOR_SPIN; }

    // A reel full of nudge wilds stops a row or two off; this slides it to its place.
    virtual Routine PlayNudgeWildEffect();
    bool NeedToPlayNudgeEffect() const { return nudgeCount != 0; }
    int GetNudgeCount() const { return nudgeCount; }
    void SetVisibleNudgeWildBg(bool visible, bool play = false);

    int symbolCount() const { return static_cast<int>(symbols.size()); }
    int GetSymbolLine() const { return symbolCount(); }
    int CalcSymbolIndex(int row) const;
    Ref<SymbolBase> GetSymbol(int row) const { return symbols.at(CalcSymbolIndex(row)); }
    // Among the `symbolCountForPayline` rows from `row` on.
    int GetPayLineSymbolCount(int row, uint8_t key) const;
    int GetPayLineSymbolIndexCount(int row, uint8_t key) const;
    // In the world, of the cells from `row` down that show the key.
    std::vector<Vector3> GetSymbolPositions(int row, uint8_t key) const;
    bool IsUsingSybmolKey(uint8_t key) const;
    bool IsLongSymbol(uint8_t key) const;
    uint8_t EMPTY() const;

    virtual void SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType = {});
    virtual void CoercionSetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType = {});
    virtual void SetReelByKey(uint8_t key);
    virtual void CoercionSetViewByKey(uint8_t key);
    virtual void CoercionSetViewByKey(uint8_t key, int cellIndex,
                                      std::string_view animationType = SYMBOL_ANIMATION_TYPE::DEFAULT);
    // Under an effect of the common slot pack. Says whether any row from `lengthFromTop` down changed.
    bool ChangeToSymbol(uint8_t currentSymbolKey, uint8_t changeSymbolKey, int lengthFromTop,
                        std::string_view effectName, std::string_view soundName = {});
    void ChangeSymbolAtIndex(int row, uint8_t changeSymbolKey, std::string_view effectName);

    virtual void StartAnimationAllSymbols(std::string_view type);
    void StartSymbolAnimation(int row, std::string_view type) { GetSymbol(row)->StartAnimation(type); }
    void StopAllAnimation();

    // `selectedSymbol` with that probability; otherwise any key of the reel but the empty one, those of the
    // pending result and the ignored ones. 0 when none is left.
    uint8_t GenerateRandomSymbolKey(uint8_t selectedSymbol = 0, float probability = 0,
                                    const SymbolKeys& additionalIgnoreKeys = {}) const;
    // `leftCount` is the number of fillers to come before the result, or 0 while no stop is pending.
    virtual uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0);
    virtual void PushNextSymbolKeyWhenSpinning(int leftCount = 0);
    virtual void PushSymbolKeysForSkipAndStop();
    // Makes the preferred key about as frequent as the symbols that free spins leave out.
    void CalcSymbolReplaceProbabilty();

    // By one frame's way.
    virtual void MoveAllSymbols();
    void MoveAllSymbols(float moveY);
    Routine MoveAllSymbolsByTween(float moveY, float duration, Ease ease, Action<> onUpdated = nullptr);
    // The jump against the direction of the spin.
    Routine MoveBack(float height);
    virtual void MoveBottomToTop(std::string_view animationType);
    // The bottom cell moves above the top one and takes the next key of the ring, which it returns; a coerced
    // key is set even over a long symbol's part.
    uint8_t WrapBottomCell(std::string_view animationType, bool isCoerced = false);
    virtual void MoveTopToBottom(std::string_view animationType);
    bool HasOutsideOfTop() const;
    bool HasOutsideOfBottom() const;
    bool IsArrivedAtTheEndOfBuffer(int countToRemain = 0) const;
    void ReplaceAllSymbolsLocalPositionFromTopToBottom();
    void ReplaceAllSymbolsLocalPositionFromBottomToTop();
    virtual void ReplaceAllSymbolsLocalPositionFromCenterToSide(int row);

    // Further cells on another panel, over the first `count` of `symbols`, for sticky wilds.
    void MakeOverlaySymbolsView(uint8_t gameId, Handle<UxPanel> overlayPanel, uint8_t symbolKey,
                                Ref<Blueprint> blueprint, int count);
    void ShowOverlaySymbol(int symbolIndex, uint8_t symbolKey, std::string_view animationType);
    void HideOverlaySymbols();

    // Draws lower rows over higher ones, on the machines that do so.
    void SetSpinStopDepth();
    virtual void SetSpriteDepth(uint8_t key, int depth);
    virtual void ResetExceptionSortingOrder();
    void SetSymbolSortingLayerName(std::string_view layerName);

    void Terminate();
    // Destroys the panel's nodes. Whatever routine of the reel still runs ends quietly when it touches them.
    virtual void DestroySceneNode();

    Vector2 symbolSize() const { return symbolSize_; }
    void set_symbolSize(Vector2 size);
    Vector2 symbolHalfSize() const { return symbolHalfSize_; }
    void set_symbolHalfSize(Vector2 size);
    float slotSpeedScale() const { return slotSpeedScale_; }
    void set_slotSpeedScale(float scale) { slotSpeedScale_ = scale > 0 ? scale : 0; }
    // List indices. The setters ignore one that has no cell.
    int topIndex() const { return topIndex_; }
    void set_topIndex(int listIndex);
    int bottomIndex() const { return bottomIndex_; }
    void set_bottomIndex(int listIndex);
    // The key that fillers prefer, or 0.
    uint8_t symbolKeyToReplaceWhenFreeSpin() const { return symbolKeyToReplaceWhenFreeSpin_; }
    void set_symbolKeyToReplaceWhenFreeSpin(uint8_t key);

    int index = 0;  // from 0 at the left
    Handle<Node> root;
    Handle<UxPanel> uiPanel;  // clips the window
    std::vector<Ref<SymbolBase>> symbols;
    FSM fsm;

    SymbolInfos symbolInfos;
    Ref<SlotSymbolConfig> symbolConfig;
    SymbolKeys usingSybmolKeys;
    SymbolKeys longSymbols;
    SymbolKeys ignoreSymbolsWhenFreeSpin;
    SymbolKeys ignoreSymbolsWhenNormalSpin;
    uint8_t ignoreSymbolWhenInit = 0;
    float symbolReplacingProbability = 0.4f;

    float symbolSpacing = 0;
    int symbolCountForPayline = 0;
    Ref<ReelSpeedInfo> reelSpeedInfo;
    REEL_STOP_ALIGNMENT_TYPE stopAlignmentType = REEL_STOP_ALIGNMENT_TYPE::BOTTOM;
    float position_center_start_y = 0;

    bool isFreeSpin = false;
    bool isWin = false;
    bool shouldSkip = false;
    PRE_EFFECT_ANIMATION_TYPE preAnimationSpinning = PRE_EFFECT_ANIMATION_TYPE::NONE;
    uint8_t preAnimationSymbolKey = 0;

    CircularBuffer<uint8_t> symbolKeyBuffer{kKeyRingSize};
    SymbolKeys symbolKeysForSkipAndStop;  // the pending result
    int countForSpinStop = 0;
    int longSymbolSize = LONG_SYMBOL_SIZE;  // the cells of each of its long symbols
    int expandingChangeCount = 0;           // the parts that have entered of the long symbol now entering
    int nudgeCount = 0;                     // the rows that the result has yet to slide down; negative is up

    // Set before SetOverlaySymbol: this symbol is also drawn above the top cell while the reel jumps.
    uint8_t overlaySymbolKey = 0;
    Handle<Node> overlayRoot;

protected:
    // The rows by which a reel that lands nothing but nudge wilds is nudged.
    virtual int NudgeOfWildReel() { return DrawNudge(false); }
    // Whether the reel makes its little jump back before it turns.
    virtual bool JumpsBackAtStart() const { return true; }

    virtual void OnSpinStart() { onSpinStart.Raise(index); }
    virtual void OnSpinStop() { onSpinStop.Raise(index); }
    virtual void OnSpinCrash() { onSpinCrash.Raise(index); }
    virtual void OnSpinStopped() { onSpinStopped.Raise(index); }

    virtual Routine StateReadyForSpin();
    virtual Routine StateSpinStart();
    virtual Routine StateInSpinning();
    virtual Routine StateSpinStop();

    // The phases of a stop: the last fillers, the result, and the landing with its bounce.
    virtual Routine CoSpinFastWithLimitedCount();
    virtual Routine CoSpinRevealResult();
    virtual Routine CoSpinStop();

    // The pending result, with the fillers that put it `nudgeCount` rows off; a skipped spin lands from
    // above.
    void PushNudgedResult();
    // What the reveal and the nudge are made of, for reels that do them with another look or pace.
    Routine RevealResult(std::string animationType);
    Routine Nudge(float seconds);

    // One key of the first fill. After the first that is no plain symbol, `excluded` takes every such key.
    virtual void PutRandomInitialKey(SymbolKeys& excluded);

    // The SymbolView of a new instance; a reel with a view class of its own adds that.
    virtual Handle<SymbolView> AttachView(Handle<Node> instance);
    // A prepared, hidden instance. Empty, with a logged error, without a blueprint.
    Handle<SymbolView> MakeView(uint8_t gameId, Ref<Blueprint> blueprint, Handle<Node> parent);

    int endIndexOfSymbolKeyBuffer = 0;  // the ring position of the top cell's key
    Tween tweenForAllSymbols;
    std::vector<Ref<SymbolBase>> overlaySymbols;
    Ref<SymbolBase> overlaySymbol;
    Vector3 highestPosition;  // where `overlayRoot` rests

private:
    Rect window() const;
    const SymbolKeys& ignoredFillers() const;
    uint8_t DrawFiller(const SymbolKeys& additionalIgnoreKeys) const;
    void ShowInitialLongSymbols(int cellCount);
    void HideAroundExpandingWild();
    void PutEmptySeam();
    void LayOutRows(int anchorRow, float anchorY, float step);

    SLOT_GAME_ID game_;
    Vector2 symbolSize_;
    Vector2 symbolHalfSize_;
    float slotSpeedScale_ = 1;
    int topIndex_ = 0;
    int bottomIndex_ = 0;
    uint8_t symbolKeyToReplaceWhenFreeSpin_ = 0;
};
