#pragma once

#include "platform/scene/component.h"
#include "slot/features/jackpot/jackpot_grade.h"

class Animator;

// One coin of the jackpot pick.
class COININFO final : public Component {
public:
    void Appear();
    bool isAppearing() const;
    void Wiggle();

    void Open(eJackPotGrade face);
    // In grey, for a coin that was not picked.
    void Reveal(eJackPotGrade face);
    bool isOpen() const { return openGrade_ != eJackPotGrade::eJackPotGrade_None; }
    eJackPotGrade openGrade() const { return openGrade_; }
    bool hasTurned() const;
    void FinishTurning();
    // As one of the three that won.
    void Celebrate();

    // `depth` is the window's. A lifted coin lies above the others.
    void SetDepth(int depth);
    void Lift();

    void OnCreated() override;

private:
    Handle<Animator> ani;
    eJackPotGrade openGrade_ = eJackPotGrade::eJackPotGrade_None;
    int depth_ = 0;
    bool isLifted_ = false;
};
