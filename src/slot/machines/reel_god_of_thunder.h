#pragma once

#include "slot/engine/reel_base.h"

class SlotGodOfThunder;

// A reel of God of Thunder, on its main machine or on one of the mini machines. In free spins its fillers let
// wilds pass a whole reel at a time, and a reel that a flying wild is to turn stops on ordinary symbols
// first.
class ReelGodOfThunder final : public ReelBase {
public:
    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;
    void PushSymbolKeysForSkipAndStop() override;
    void PushNextSymbolKeyWhenSpinning(int leftCount = 0) override;
    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
    void MoveBottomToTop(std::string_view animationType) override;

    // The stop keys of a reel that a flight will turn wild become ordinary ones.
    void InitCloneWildPoints();
    void AddUIPanel(Handle<Node> node);

    Handle<SlotGodOfThunder> mainSlot;
    int thisMiniSlotIndex = -1;
    // Each panel that is added takes the next.
    static inline int scatter_depth = 0;
    uint8_t bundleKey = 0;
    int bundleSize = 0;
};
