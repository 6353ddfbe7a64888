#pragma once

// What the jackpot star game asks of its machine, which implements this beside its machine class.
class JackpotStarStage {
public:
    virtual ~JackpotStarStage() = default;

    // Lights the machine's top banner of the box, from 0.
    virtual void ShowTopJackpotEffect(int box) = 0;
    // Paces the highlight: how many fixed steps it rests at a share of its way, from 0 to 1.
    virtual float StepCurve(float share) const = 0;
};
