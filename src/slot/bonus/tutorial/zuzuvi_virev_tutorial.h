#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/node.h"

class WINDOW_ToolTipController;
namespace UI {
class Button;
}

// Leads a new player through the speed button and three spins, the last of which the server makes a bonus.
// Input is blocked but for its prompts. It tells the server nothing, and raises the stage in the stored login
// reply in step with it.
class ZuzuviVirevTutorial final : public Component {
public:
    struct Data {
        int32_t nIndex = 0;
        std::string strContent;
    };

    // The texts are those of the language in use when the tutorial is made.
    ZuzuviVirevTutorial();

    // Made on first use. It ends with its last step, or with the scene.
    static Handle<ZuzuviVirevTutorial> Instance();
    // From the room's opening with a lesson due until its last step.
    static bool IsRunning();

    // Takes up the stored stage once the loading screen has gone.
    void initSlotTutorial(Handle<Node> hud);
    // Plays the present step. The room calls it whenever a win has been credited, and at a bonus's result.
    static void StartTutorial();

    void OnTeardown() override;

    // The text of a step, or a marker with the index where there is none.
    std::string GetData(int index) const;

private:
    enum class eSTEP {
        NONE,
        SPEED,
        SPINBUTTON1,
        SPINSPINNING1,
        SPINBUTTON2,
        SPINSPINNING2,
        SPINBUTTON3,
        SPINSPINNING3,
        BONUSGAMESTART,
        TUTORIALEND,
    };

    static eSTEP StepOf(int stage, bool isSpinning);
    Routine CheckLoading();
    Routine StartTutoInterval();
    Routine Prompt(float delay, int target, int text);
    Handle<Node> GetTartgetObject(int index) const;
    void ToolTipOpen(Handle<Node> target, std::string_view text);
    void Advance();
    void NextState();
    void Finish();

    std::vector<Data> m_Data;
    std::map<int, std::string> tartgetObjs;
    eSTEP eCurrentStep = eSTEP::NONE;
    Handle<Node> hud_;
    Handle<WINDOW_ToolTipController> tooltip_;
    std::vector<Handle<UI::Button>> promptedButtons_;
    RoutineHandle step_;
};
