#pragma once

#include <array>
#include <string>

#include "platform/core/action_list.h"
#include "platform/scene/node.h"

class UxLabel;
class UxTweenAlpha;
class UxTweenPosition;
class WINDOW_ToolTipController;

// The store's mascot, who shows a new player the free bonus: she asks for a tap on it, circles it, then says
// when the next one comes. It lives on the store's mascot node and is started again for each guide.
class WINDOW_FreebonusTutorial final : public Component {
public:
    enum class FREEBONUS_TUTORIAL { Touch_Freebonus, RemainTime_Desc, TutorialEnd };

    static constexpr float kTouchDelay = 1;

    void Init(Handle<Node> bonusBtn, Action<> callback);

    FREEBONUS_TUTORIAL state() const { return _tutorialIndex; }

private:
    void ChangeState(FREEBONUS_TUTORIAL state);
    void NextState();
    void SetText();
    void PointAtBonus();
    void SetBonusEnabled(bool enabled);
    Ref<ActionList<>> BonusClicks() const;

    void OnButtonDown_BtnLeft();
    void OnButtonDown_BtnRight();

    void ToolTipButtonAdd(Handle<Node> button, int index);
    void ToolTipButtonRemove(int index);

    std::array<std::string, 2> Freebonus_Tooltip;
    FREEBONUS_TUTORIAL _tutorialIndex = FREEBONUS_TUTORIAL::Touch_Freebonus;
    Handle<WINDOW_ToolTipController> _comTooltipController;
    Handle<UxTweenAlpha> _taNalia;
    Handle<UxTweenAlpha> messageAlpha_;
    Handle<UxTweenPosition> messageSlide_;
    Handle<UxLabel> message_;
    Handle<Node> btnRed_;
    Handle<Node> btnBlue_;
    Handle<Node> btnPink_;
    Action<> _endCallback;
    Handle<Node> _goBonusBtn;
};
