#pragma once

#include <vector>

#include "net/records/fwd.h"
#include "platform/core/vector.h"
#include "ui/window_base.h"

class UxPanel;
class UxTweenRotation;

// The golden knight's prize wheel, silver or gold. The server has chosen the multiplier; the wheel turns five
// times and a little more until a segment that shows it stops under the pointer, at the top.
class WINDOW_DerevuRereru_Wheel final : public WINDOWBase {
public:
    static constexpr float kSegmentDegrees = 22.5f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void CloseWindow() override;
    void DestroyWindow() override;
    void SetActiveBG(bool value, bool isSmooth) override;
    void OnFrame() override;

    // Spins by itself 1.2 seconds after it opens, unless a touch was sooner.
    Routine BonusGamePlaying(bool isSkip);
    void ResetWheel(int value);
    // One of the segments with the value, at random; 0 for a value that no segment has.
    int GetWheelIndex(int value) const;

    // The table's rows for both wheels.
    std::vector<int> wheelValues_Sliver;
    std::vector<int> wheelValues_Gold;

    int wheelType = 0;  // 0 silver, 1 gold
    int currentPieceIndex = 0;
    Ref<RESULT_SLOT_BONUS> wheelResult;
    int targetMultiValue = 0;
    bool wheelSpinning = false;
    bool wheelSpinFinished = false;

private:
    Routine StartWheelSpin();
    Routine StartBound(float duration, float degrees);
    void SetWheel(float windUp);
    void OnClickWheel() { StartRoutine(StartWheelSpin()); }

    Handle<UxPanel> wheelPanel;
    Handle<UxPanel> numberBoxesPanel;
    int prev_depth = -1;
    Handle<UxTweenRotation> tweenRotation;
    Handle<Node> spotlight;
    float spinDuration = 0;
    Vector3 initialLocalAngle;
};
