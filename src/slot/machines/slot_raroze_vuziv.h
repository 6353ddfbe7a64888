#pragma once

#include <vector>

#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"

class Animator;
class RarozeVuziv_HoldData;
class UxTexture;
class WINDOW_RarozeVuziv_Freespin;
class WINDOW_Slot_UI;

// Two boards: the normal one of four rows, and a tall one of eight on which free games are played, the player
// having picked random wilds or whole reels of wilds. A paid spin whose result fills the tall board rises to
// it while the reels turn, and comes back after its win. Before the reels stop on the tall board, the queen
// lays wilds over the board for a result with more than ten wilds, or any wild reel.
class SlotRarozeVuziv final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::MEDUSA_QUEEN;
    static constexpr std::string_view kWindow = "WINDOW_RarozeVuziv";
    // The server's key of a wild that fills its reel; the reels show it as the wild before it.
    static constexpr uint8_t KEY_WILD_EX = 11;
    // The wild modes, kept in the picked option.
    static constexpr uint8_t TYPE_RANDOM = 1;
    static constexpr uint8_t TYPE_EXPANDING = 2;
    // A tall result needs more wilds than this, or a wild reel, for the queen to strike.
    static constexpr int showWildCount = 10;
    // From so many keys a paid spin's result is one of the tall board.
    static constexpr size_t kRisingKeys = 21;

    void Init() override;
    Routine InitAsync(Handle<Node> go) override;
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override;
    bool InitSymbolKeys(SymbolKeys keys) override;
    void Terminate() override;
    void OnTeardown() override;
    void OnFrame() override;
    void OnDeactivated() override;

    bool SpinStart() override;
    using SlotBase::PreSpinStop;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override;
    void EndSpin() override;
    void AnimateSymbolsMatchByMatch() override;
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override;
    Routine FreeSpinEndAsync() override;
    void SetSymbolSortingLayerName(std::string_view layerName) override;
    void StartMegaSpin() override;
    void SetReelSpeedInfo(Ref<ReelSpeedInfo> info) override;

    void SetGameMode(bool isFree);
    // The reels of the normal board come to rest where they are, and those of the tall one start.
    void ForcedSpinStop();

    // What the hold board calls back during its reveal.
    void SetAttackFx(const std::vector<Handle<Node>>& targets);
    void ShowAttackFx(Vector3 position, int index);
    void ShowCloudFx(const SymbolKeys& symbolList);
    uint8_t GetSelectFreeGameNumber() const { return _changeSymbolNo; }

    bool isRisingSpin() const { return isRising; }
    bool isBoardChanged() const { return isModeChange; }
    bool isTallBoard() const {
        return !reels.empty() && !freeReels.empty() && reels.front() == freeReels.front();
    }
    const std::vector<Ref<ReelBase>>& normalBoard() const { return normalReels; }
    const std::vector<Ref<ReelBase>>& tallBoard() const { return freeReels; }
    Handle<RarozeVuziv_HoldData> holdBoard() const { return holdData; }
    const std::vector<Handle<Node>>& attackEffects() const { return objAttackFxList; }

protected:
    void SetupReels() override { InitReels(nullptr); }
    void InitReels(ReelConstructor reelConstructor, uint8_t ignoreSymbolWhenInit = 0) override;
    Routine LoadAndInitAllSymbolViewsByContentPack(std::string pack) override;
    Routine ResultPreWorkBeforeSpinStop(SymbolKeys keys) override;
    void OnReelSpinStopped(uint8_t index) override;

private:
    void AddReel(Ref<ReelBase> reel, std::vector<Ref<ReelBase>>& list);
    Routine RisingEndSpin();
    Routine SetMedusaAniSortingLayer();
    void SortCharacterAbove(Handle<Node> intro);
    void PlaceWinAmount(bool isFree);
    void SwitchBackFromRising();
    static void Replay(Handle<Node> effect);

    int idx_sort_start = 500;
    std::vector<Ref<ReelBase>> normalReels;
    std::vector<Ref<ReelBase>> freeReels;
    std::vector<Handle<Node>> objNormalGameList;
    std::vector<Handle<Node>> objFreeGameList;
    Handle<Node> objFreeSpinStartAni;
    Handle<Node> objRisingSpinStartAni;
    Handle<Node> objCoverFx;
    Handle<Node> objAttackFx;
    std::vector<Handle<Node>> objAttackFxList;
    std::vector<Handle<Node>> objCloudReelsFx;
    Handle<Node> objCloudBottomFx;
    Handle<Animator> aniMedusaCharacter;
    Handle<WINDOW_RarozeVuziv_Freespin> _window_slot_selectFreeSpin;
    Handle<WINDOW_Slot_UI> _windowSlotUi;
    Handle<UxTexture> paylineBlackBG;
    Handle<RarozeVuziv_HoldData> holdData;
    bool isModeChange = false;
    bool isRising = false;
};

// A reel of either board; while the board has just changed, it spins without its starting jump.
class ReelRarozeVuziv final : public ReelBase {
public:
    ReelRarozeVuziv() = default;
    explicit ReelRarozeVuziv(int paylineCount) { symbolCountForPayline = paylineCount; }

    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;

    Handle<SlotRarozeVuziv> slot;

protected:
    bool JumpsBackAtStart() const override;
};
