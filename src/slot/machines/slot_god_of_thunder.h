#pragma once

#include <array>
#include <map>

#include "slot/engine/slot_base.h"

class Blueprint;
class WINDOW_GodOfThunder_Freespin;

// God of Thunder: an ordinary machine in paid spins, and four mini machines in free spins, which stop in
// turn. A reel that lands all wild in the first mini machine's result grows into a tall wild in one of them,
// picked at random, and flies over to the same reel of the other three.
//
// The mini machines are components of this class too, on nodes of the machine's blueprint. The room knows
// only the main one, which hands every call on to them while the free spins last.
class SlotGodOfThunder final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOD_OF_THUNDER;
    static constexpr std::string_view kWindow = "WINDOW_GodofThunder";
    static constexpr uint8_t KEY_EXWILD = 11;
    static constexpr uint8_t kOverlayKey = 12;
    static constexpr int kExWildRow = 1;

    // A cell of a mini machine: its index, its reel and its row from the top.
    struct IndexSet {
        int slotIndex = 0;
        int reelIndex = 0;
        int symbolIndex = kExWildRow;
    };
    // One reel that flies over from a source to the same reel of the other mini machines.
    struct CloneWildSet {
        IndexSet sourceIndexSet;
        std::vector<IndexSet> targetIndexSets;
    };

    void Describe(Fields& fields) override;
    void Init() override;
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    void Terminate() override;
    void OnTeardown() override;
    void OnFrame() override;

    bool isReadyForSpin() const override;
    bool SpinStart() override;
    bool SpinSkip() override;
    using SlotBase::SpinStop;
    bool SpinStop(std::vector<Ref<RESULT_SLOT_REEL>> results) override;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    Routine PreSpinStop(std::vector<Ref<RESULT_SLOT_REEL>> results, BigInteger bet) override;
    void EndSpin() override;
    bool InitSymbolKeys(SymbolKeys keys) override;

    void SetReelSpeedInfo(Ref<ReelSpeedInfo> info) override;
    void SetPayInfos(std::vector<Ref<PayInfo>> payInfos) override;
    void SetPayLineColors(const std::vector<Color>& payLineColors) override;
    void SetOnSpinStopped(Action<> callback) override;

    Routine DelaySpinStopAnimations() override;
    void StartAnimationForAllMatchedSymbols() override;
    bool ShowAllMatchedPayRect() override;
    void HideAllMatchedPayRect() override;
    void AnimateSymbolsMatchByMatch() override;
    void StopAnimateSymbolsMatchByMatch() override;
    void PlayScatterAnimation() override;

    Routine PlayFreeSpinStartEffect() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;

    // This spin's flights, from the first mini machine's result.
    void CheckHappenCloneWild(const std::vector<Ref<RESULT_SLOT_REEL>>& results);
    void FillAllReelsWithExwild();
    bool ChangeExWild();
    void PlayCloneWildSFX(const std::string& key);
    // Each sound of the flights plays once a spin.
    void ResetCloneWildSFX();

    bool isMainSlot = true;
    std::vector<Handle<SlotGodOfThunder>> miniSlots;
    int miniSlotIndex = -1;
    Handle<SlotGodOfThunder> mainSlot;
    bool onMiniMode = false;
    bool spinStop = false;
    bool finishedExEffect = true;
    bool noShowWinEffect = false;
    int idx_sort_start = 0;

    Handle<UxPanel> guideLinePanel;
    Ref<Blueprint> cloneWildBlueprint;
    std::vector<Handle<Node>> cloneWilds;
    std::vector<CloneWildSet> cloneWildList;
    int makingCloneWildCount = 0;
    std::array<bool, 5> reelHaveExwild{};
    std::vector<Ref<SymbolBase>> exwildSymbols;
    std::map<std::string, bool> playSoundOnce;

protected:
    void SetupReels() override;
    void InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit = 0) override;
    void InitPanels(Handle<Node> go) override;
    Routine LoadAndInitAllSymbolViewsByContentPack(std::string pack) override;
    Routine StateSpinStart() override;
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;
    Routine SpinStopAnimation() override;
    Routine PlayExpandingWildEffect() override;

private:
    bool FansOut() const { return isMainSlot && onMiniMode; }
    void SetMiniMode(bool on);
    Routine OnChangeSlotModeEffect();
    Routine CloseThorWindow();
    Routine WaitUntilAllMiniSlotREADY();
    Routine WatchThorWindow();
    Routine MakeCloneWilds(int record, Action<> onFinished);
    Routine MoveCloneWild(int clone, IndexSet source, IndexSet target);
    Routine CloseThorWindowAtItsEnd();
    void InitCloneWilds();
    void SetActiveCloneWilds(int index, bool on);
    bool CheckAllSpinStop() const;
    Handle<SlotGodOfThunder> MiniSlot(int index) const;
    Ref<SymbolBase> GetSymbolByIndexSet(const IndexSet& cell) const;
    Vector3 GetWorldPositionByIndexSet(const IndexSet& cell) const;

    Handle<WINDOW_GodOfThunder_Freespin> winAppearThor;
    Handle<Node> changeSlotModeEffect;
    Handle<Node> defaultBack;
    Handle<Node> guidePanel2;
    Handle<Node> mainModeReels;
    Handle<UxPanel> minislotsGuidePanel;
    std::vector<bool> makeCloneWildFinished;
    std::vector<bool> moveCloneWildFinished;
};
