#pragma once

#include <vector>

#include "net/records/fwd.h"
#include "ui/window_base.h"

class Animator;
class UxTweenRotation;

// The free-spin wheel: it turns by itself and stops on a segment of the server's multiplier, or on a
// free-spin segment. It shows no amount.
class WINDOW_SlotReZidodeVuze_Wheel : public WINDOWBase {
public:
    static constexpr float TIMER_WHEEL_SPIN_TIME = 5;
    static constexpr int kFreeSpins = 4;  // the type of a free-spin result
    static constexpr float kSegmentDegrees = 20;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetActiveBG(bool value, bool isSmooth) override;
    // Stays hidden: the spin shows it.
    void OpenWindow() override {}
    void CloseWindow() override;

    Routine BonusGamePlaying();
    // The value that a result stops on: 0 for free spins.
    static int WantedValue(const RESULT_SLOT_BONUS& result);

    std::vector<int> m_arrWheelValue;  // by segment; 0 for free spins
    Ref<RESULT_SLOT_BONUS> m_WheelBonusResut;
    int landedSegment = -1;

private:
    Handle<Animator> opening_;
    Handle<Node> wheel_;
    Handle<UxTweenRotation> rotation_;
    Handle<Node> prizeBig_;
    std::vector<Handle<Animator>> freeHighlights_;
};
