#pragma once

#include <array>

#include "net/records/fwd.h"
#include "platform/scene/component.h"
#include "slot/features/jackpot/jackpot_grade.h"

class UxLabel;
class UxTween;

// The jackpot strip above a slot machine: two panels that slide through the five grades, and a line that
// announces hits. It sits on the node of the room's bar.
class JackPotManager final : public Component {
public:
    // Only the first call does anything.
    void JackPotManagerInit();
    // Stops the notices, or starts them afresh.
    void JackPotBrNotice(bool isStart);
    void CLGSSlotJackPotBr(const HIT_JACKPOT_INFO& hit);
    // Restarts the grade's estimate as just hit.
    void JackPotChangeMoney(eJackPotGrade grade);

    void OnActivated() override { JackPotBrNotice(isAnnouncing_); }
    void OnFrame() override;

private:
    struct GradePanel {
        Handle<UxTween> slide;
        Handle<UxLabel> name;
        Handle<UxLabel> caption;
        Handle<UxLabel> amount;
        eJackPotGrade grade{};
    };

    void JackPotTextMove(eJackPotGrade first);
    void MoveFinish() { JackPotTextMove(panels_.back().grade); }
    void ShowAmounts();
    Routine SetJackPotBrText();
    Routine JackPotTextAni();

    std::array<GradePanel, 2> panels_;
    Handle<UxLabel> m_ulJackPotNotice;
    int m_nJackPotPanelWidth = 0;
    RoutineHandle notices_;
    bool isAnnouncing_ = false;
    bool bInit = false;
};
