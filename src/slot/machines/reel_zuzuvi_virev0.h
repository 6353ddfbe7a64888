#pragma once

#include "slot/engine/reel_base.h"

// A reel of Killer Whale. The second reel lingers in its bounce when it has stopped on a scatter.
class ReelZuzuviVirev0 final : public ReelBase {
public:
    static constexpr int kLingeringReel = 1;
    static constexpr uint8_t kLingeringKey = 12;
    static constexpr float kLingerSeconds = 0.1f;

protected:
    Routine CoSpinStop() override;

private:
    bool Lingers() const;
};
