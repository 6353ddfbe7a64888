#pragma once

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_view.h"

class SlotRidodirAdir;
class UxLabel;

// A jewel's view: its four boxes (the default, the pay box, the appear and the hold frame) each show the
// money of bet × its value, or the face of its jackpot.
class SymbolViewRidodirAdir final : public SymbolView {
public:
    static constexpr std::string_view kBucksRed = "RidodirAdir_ScatterBucksR";
    static constexpr std::string_view kBucksGold = "RidodirAdir_ScatterBucksY";

    void SetSymbolView(uint8_t gameId, int startSortingOrder = 0) override;
    void SetBuckPay(int32_t multiplier);
    void SetBucksLabel();
    int32_t Bucks_Multi() const { return bucks_multi; }
    bool isBucks() const { return !txt_Bucks_Money_Labels.empty(); }

private:
    std::vector<Handle<UxLabel>> txt_Bucks_Money_Labels;
    std::map<int, std::vector<Handle<Node>>> dic_Buck_Pay_Display;  // by 0, 10, 25 and 50
    int32_t bucks_multi = 0;
};

// A reel of the cabaret machine. A jewel that lands without a value from the server shows one drawn here; one
// with a value shows that, and red from 8 bets up. While jewels are held, the symbols under them turn dim.
class ReelRidodirAdir final : public ReelBase {
public:
    explicit ReelRidodirAdir(Handle<SlotRidodirAdir> machine) : slot(std::move(machine)) {}

    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;
    bool InitSymbolKeys(SymbolKeys keys) override;
    using ReelBase::InitSymbolKeys;
    void SetSymbolKey(Ref<SymbolBase> cell, uint8_t key, std::string_view animationType = {}) override;
    void StartAnimationAllSymbols(std::string_view type) override;

    // Gives a cell the server's value for the jewel at `row` (from 0) of this reel's part of the result.
    void SetBucksSymbolPacketData(Ref<SymbolBase> cell, int row, std::string_view animationType);

    Handle<SlotRidodirAdir> slot;
    bool isRandomBucks = true;

protected:
    Routine CoSpinRevealResult() override;
    void OnSpinStopped() override;
    Handle<SymbolView> AttachView(Handle<Node> instance) override;

private:
    // The cells that come in under a held jewel as ordinary symbols, with their rows: each turns to its jewel
    // once the reel is still, right under the held copy.
    std::vector<std::pair<Ref<SymbolBase>, int>> jewelsUnderHeld_;
};
