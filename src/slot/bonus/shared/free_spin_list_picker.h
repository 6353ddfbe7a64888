#pragma once

#include <string_view>
#include <vector>

#include "platform/core/action.h"
#include "ui/window_base.h"

class UxPanel;

// The pick of free spins that some machines open as their free spins begin: a figure for each option, one
// pick by touch (or at random when the countdown runs out), and the option's number, from 1, reported once
// the window has faded. The machine gives the number its meaning and closes the window by its key.
class FreeSpinListPicker : public WINDOWBase {
public:
    static constexpr float START_DELAY_TIME = 3;
    static constexpr float END_DELAY_TIME = 2.5f;
    static constexpr float COUNT_DOWN_TIME = 60;
    static constexpr float COUNT_DOWN_TIME_AUTOSPIN = 30;
    static constexpr int kRandomOptions = 3;  // the time-out never picks a fourth

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    // Index from 0.
    void OnClickButton(int index);
    bool hasSelected() const { return _hasSelected; }

    Action<int> onSelectFreeSpinResult;

    struct Member {
        std::vector<std::string_view> options;  // under "idle"
        std::vector<std::string_view> clicks;   // under "click"
        std::string_view music;
        std::string_view pickSound;
        float startDelay = START_DELAY_TIME;
    };

protected:
    virtual const Member& member() const = 0;
    virtual void InitObject();
    virtual void BeforePickSound() {}
    // After the steps that every member takes.
    virtual void StagePick(int index) = 0;

    Routine CheckCountDown();
    // By 0.01 a frame, whatever the frame time.
    Routine WindowAlphaDown(Handle<UxPanel> panel, Action<> action);
    void Report(int index);
    void SetCollidersEnabled(bool enabled);
    Handle<Node> ChildOfOption(int index, std::string_view name) const;
    // Those of the other options, shown.
    void DimOthers(int index);
    static void Restart(Handle<Node> node);

    std::vector<Handle<Node>> _button_idle;
    std::vector<Handle<Node>> _button_click;
    bool _hasSelected = false;
};
