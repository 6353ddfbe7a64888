#pragma once

#include "slot/engine/reel_base.h"

// A reel of the angel and demon machine. A big wild that the result puts on it lands a row or two off and
// nudges into place, quicker than on other machines; wings never pass as fillers next to the result.
class ReelAngelDemon final : public ReelBase {
public:
    static constexpr uint8_t ID_ANGEL_WILD = 16;
    static constexpr uint8_t ID_ANGEL_WING = 17;
    static constexpr uint8_t ID_DEMON_WING = 18;
    static constexpr uint8_t ID_ANGEL_EXWILD = 15;

    ReelAngelDemon();

    void Init(int index, const SlotReelConfig& reelConfig, const SymbolInfos& symbolInfos, Handle<Node> node,
              Ref<SlotSymbolConfig> symbolConfig) override;
    void MakeAllSymbolsView(uint8_t gameId, const SymbolBlueprints& blueprints) override;
    uint8_t GenerateRandomSymbolKeyWhileSpinning(int leftCount = 0) override;
    void PushSymbolKeysForSkipAndStop() override;
    Routine PlayNudgeWildEffect() override;

    static float NudgeSeconds(int nudgeCount);

    SymbolKeys arrAddtionalIgnoreList;
};
