#pragma once

#include "ui/window_base.h"

// The base of the windows in which the daily gem can wait. One sets `dailyGemIndex` in its Init, and says
// where the gem goes:
//
//     void WINDOW_Ranking::CheckDailyGem() {
//         WINDOWBase_Gem::CheckDailyGem();
//         PlaceGem(node()->Get("Bg/Gem"));
//     }
class WINDOWBase_Gem : public WINDOWBase {
public:
    void OpenWindow() override;
    void CloseWindow() override;

    // Takes the gem, if today's waits at this window's place.
    virtual void CheckDailyGem();
    void SetOffGem();
    // Asks the top bar or the lobby to show the gem on its own button again.
    void CheckDailyGemEnd();

protected:
    // Arms the gem, with its particles at `depth`, and shows it from the next frame.
    void TakeGem(int depth);
    // Does nothing unless this window has taken the gem.
    void PlaceGem(Handle<Node> holder);

    WINDOW_GEM dailyGemIndex = WINDOW_GEM::end;
    Handle<Node> rewardGemObj;

private:
    Routine UpdateGem();

    RoutineHandle showingGem_;
};
