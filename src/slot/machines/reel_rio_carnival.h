#pragma once

#include "slot/engine/reel_base.h"

// A reel of Rio Carnival. Its carnival wild stands three cells tall; a result that holds it lands a row or
// two off and nudges into place. The outer reels have wilds of their own colours.
class ReelRioCarnival final : public ReelBase {
public:
    static constexpr std::string_view kBlueWild = "RioCarnival_Exwild_Blue";
    static constexpr std::string_view kGreenWild = "RioCarnival_Exwild_Green";
    static constexpr uint8_t kWildKey = 11;

    ReelRioCarnival();

    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;
    void PushSymbolKeysForSkipAndStop() override;
    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
    void DestroySceneNode() override;

    Ref<Blueprint> m_ExpendingWildSymbol_Blue;
    Ref<Blueprint> m_ExpendingWildSymbol_Green;
    // Kept out of the fillers next to a long symbol that is still entering, and while the reel nudges.
    SymbolKeys arrAddtionalIgnoreList;
};
