#pragma once

#include "slot/engine/reel_base.h"

class SlotBase;

// A reel of Golden Knight. Its knights stand four cells tall, the silver one in the colours of its reel, and
// each of its scatters is drawn in a panel of its own under the guide lines.
class ReelDerevuRereru final : public ReelBase {
public:
    static constexpr uint8_t ID_GOLD_KNIGHT = 1;
    static constexpr uint8_t ID_SILVER_KNIGHT = 2;
    static constexpr uint8_t ID_SCATTER = 8;
    static constexpr int kKnightSize = 4;

    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;
    void MakeOverlaySymbolView(uint8_t gameId, const SymbolBlueprints& blueprints) override;

    // Gives the scatter's view a panel of its own, at the next depth.
    void AddUIPanel(Handle<Node> symbol);
    static void ResetScattersDepth() { scatter_depth = 0; }

    Handle<SlotBase> slot;
    // The next depth for a scatter's panel, over all the reels of a machine.
    static inline int scatter_depth = 0;
};
