#pragma once

#include "model/define/guide_enums.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "ui/window_base.h"

class QZPacketBase;

class UxLabel;
class UxTexture;
class UxTweenAlpha;
class UxTweenPosition;
class WINDOW_ToolTipController;
class WINDOW_TopBar;

// The mascot's pop-up. Each NALIA_POPUP_TYPE is a step: her message, up to two buttons and, for a reward, its
// amount. The confirm button goes on to the next step in place, starts a tutorial, pays a reward or closes.
//
// It is opened only through GameInfoControl::NaliaPopupOpen, whose callback hears how the step ended.
class WINDOW_Nalia final : public WINDOWBase {
public:
    // The settings window listens here while it is open: connecting to the social network from the mascot's
    // invitation then goes through it.
    static ActionList<>& onConnectFacebook();

    // How long a tutorial's reward may take to arrive before the step gives up.
    static constexpr float kRewardPatience = 30;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    bool IsBackground() const override { return false; }
    void OpenWindow() override;
    using WINDOWBase::CloseWindow;

    // `isNext` skips the window's fade, for a step that follows another.
    void NaliaPopupOpen(NALIA_POPUP_TYPE type, bool isNext, Action<bool> callback);
    // Fades out, then closes; with `isNextCheck` the next guided step that is due follows.
    void CloseWindow(bool isNextCheck);
    void NextNaliaPopup();
    // Waits for the server's reward for that tutorial, pays it and closes.
    void TutorialRewardChip(uint8_t tutorialType);

    NALIA_POPUP_TYPE curType() const { return _curType; }

    // Chips that the servers have paid and that she has yet to hand over: the balance holds them once she has
    // told of them.
    static BigInteger Untold();

    // Whether the reward that the lobby pushes for that tutorial is hers to hand over: her step for it is on
    // screen, or the lesson that leads to that step is under way.
    static bool AwaitsTutorialReward(uint8_t tutorialType);
    // The lobby has paid the pushed reward. One that no step of hers will take reaches the balance here,
    // once.
    static void SettleTutorialReward();

private:
    enum class Buttons { None, Next, Ok, Collect, LaterOrConnect };

    static Buttons ButtonsOf(NALIA_POPUP_TYPE type);
    // The tutorial whose pushed reward the step collects, or 0.
    static uint8_t RewardWaitOf(NALIA_POPUP_TYPE type);
    static bool PaysGems(NALIA_POPUP_TYPE type);
    BigInteger AmountOf(NALIA_POPUP_TYPE type) const;

    void SetNaliaPopup();
    void ShowButtons(Buttons buttons, const BigInteger& amount);
    void SetMessage(const BigInteger& amount);
    void EnableButtons(bool enabled);
    void PointAtFreeBonus();

    void OnButtonDown_BtnLeft();
    void OnButtonDown_BtnRight();
    void Confirm();
    void CallBack(bool value);
    void CallBackAndClose(bool value, bool isNextCheck = false);
    void ConnectFacebook();
    void FreebonusTutorialStart();

    // The flight starts from the collect button, and the balance rises as it sets off.
    void ChipEffect(BigInteger addMoney, Action<> callback);
    void GemEffect(BigInteger addGem, Action<> callback);
    // What the servers have booked and the step on screen has not shown yet, at once.
    void PayUnpaid();
    // The step on screen collects that tutorial's pushed reward, or none (0). She no longer waits for the one
    // of the step before: what came for it, or comes later, is credited.
    void AwaitTutorialReward(uint8_t tutorialType);
    void LeaveTutorialReward();

    // `onPaidLate` is what the step does next when an answer that pays comes only after she stopped waiting.
    Routine StartTutorial(uint8_t tutorialType, Action<bool> onReply, Action<> onPaidLate = nullptr);
    Routine TutorialRewardChipRQ(uint8_t tutorialType);
    Routine ReviewReward();
    Routine SocialInviteReward();
    Routine VersionUpdateReward();
    Routine LevelReward();

    NALIA_POPUP_TYPE _curType = NALIA_POPUP_TYPE::NONE;
    Action<bool> _bCallBack;
    Handle<WINDOW_TopBar> _window_topbar;
    Handle<WINDOW_ToolTipController> _comTooltipController;
    Handle<Node> _freebonusButtonObj;

    Handle<UxTweenAlpha> fade_;
    Handle<UxTweenAlpha> messageAlpha_;
    Handle<UxTweenPosition> messageSlide_;
    Handle<UxTexture> black_;
    Handle<UxLabel> message_;
    Handle<UxLabel> reward_;
    Handle<Node> btnRed_;
    Handle<Node> btnBlue_;
    Handle<Node> btnPink_;
    Handle<Node> icoChip_;
    Handle<Node> icoGem_;
    Handle<Node> banner_;
    RoutineHandle request_;
    BigInteger unpaid_;
    Ref<QZPacketBase> unpaidNotice_;  // the notice of the reward in unpaid_, if it came with one
    int opening_ = 0;                 // counts the steps shown, so that a late reply can tell it is stale
    uint8_t awaitedReward_ = 0;       // the tutorial whose pushed reward the step on screen collects
};
