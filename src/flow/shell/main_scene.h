#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/scenes/base_scene.h"
#include "model/define/guide_enums.h"
#include "model/define/scene_enums.h"
#include "platform/core/action_list.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"

class Node;
class UxBasicSprite;
class UxButton;
class UxLabel;
struct CLLSGMNoticeBr;

// The shell: the scene that the app starts with and keeps, drawn over every other. It owns the loading
// screen, the login buttons, the overlays, the touch lock, the back key and the app's one message box.
// Its canvas has a camera of its own, so its buttons work under the touch lock.
class MainScene final : public BaseScene {
public:
    using Text = std::string_view;
    using Nalia = MSGBOX_NALIA_TYPE;

    static constexpr int kBoxFontSize = 36;

    // Empty until the scene manager has been initialised.
    static Handle<MainScene> instance();

    MainScene();

    // Both take a table's JSON text.
    static void LoadLocalize(std::string_view json);
    static void LoadTips(std::string_view json);

    // The beginning and the end of a scene change.
    void Show();
    void Hide();
    bool IsLoading() const;
    void CheckLoadingBGType();

    // The bar counts unseen until the player has logged in, which DestroySplash announces.
    void ShowLoadingBar(bool show);
    void DestroySplash() { _isIntroEnd = true; }
    // The bar runs to `amount` and creeps on from there. Only 0 takes it back.
    Ref<Job> SetLoadingValue(float amount);
    float loadingPer() const { return _loadingPercent; }

    // The status line of the start-up, with running dots.
    void StartLoadingBarText(std::string text);
    void StopLoadingBarText() { Job::Stop(statusJob_); }
    void ShowLoadingBarText(bool show);

    // Picks a tip for that place. Where there is none, the last one stays.
    void ShuffleTips(TIPS_TYPE_KEY type, int gameID = 1);
    void ShowTip(float delay, float duration);
    void HideTip(float delay, float duration);

    void ShowButtons(float delay, float duration);
    void HideButtons(float delay = 0, float duration = 0);

    // Marks a forced return to the intro. Changing the scene is up to the caller.
    void GotoIntroScene();

    // Locks or frees the windows and the back key. Nothing changes while a message box is shown, and the
    // loading screen keeps them locked.
    void SetTouchState(bool isTouchable);
    bool isTouchable() const { return _isTouchable; }
    // The busy indicator and the veil lock touch while they are shown. The indicator turns in the screen's
    // middle, or over `over` for a window whose middle holds what the player waits to see.
    void SetActiveLoadingCircle(bool enable, Handle<Node> over = nullptr);
    void ShowGray() { SetGray(true); }
    void HideGray() { SetGray(false); }
    void ShowWifi();
    void HideWifi();

    void ClearOnEscape() { onEscape.Clear(); }

    // A new box replaces the one that is shown. A button's action runs before the box closes, so a box that
    // the action opens closes with it. After `duration` seconds, unless that is 0, the box presses a button
    // by itself. The update button, shown when it has a text, leaves the box open.
    //
    // With one button:
    void ShowMessageBox(Text message, Action<> callback = nullptr, int fontsize = kBoxFontSize,
                        Nalia nalia = Nalia::NONE);
    void ShowMessageBox(Text message, Text buttonText, Action<> callback = nullptr, float duration = 0,
                        int fontsize = kBoxFontSize, Nalia nalia = Nalia::NONE);
    void ShowMessageBox(Text title, Text message, Text buttonText, Action<> callback, float duration = 0,
                        int fontsize = kBoxFontSize, Nalia nalia = Nalia::NONE);
    void ShowMessageUpdateBox(Text title, Text message, Text buttonText, Action<> callback = nullptr,
                              Text buttonTextUpdate = {}, Action<> callbackUpdate = nullptr,
                              float duration = 0, int fontsize = kBoxFontSize, Nalia nalia = Nalia::NONE);

    // With two, of which the left cancels. ShowTitleMessageBox_2 leaves touch free. The back key presses the
    // cancel button of any box, also of one that locks touch. The title boxes keep the usual body size
    // whatever `fontsize` says, and `bBeveragePopup` changes nothing.
    void ShowMessageBox(Text message, Text buttonLeftText, Action<> callbackLeft, Text buttonRightText,
                        Action<> callbackRight, float duration = 0, bool isLeftWhenAutoClick = true,
                        Nalia nalia = Nalia::NONE);
    void ShowTitleMessageBox(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                             Text buttonRightText, Action<> callbackRight, float duration = 0,
                             bool isLeftWhenAutoClick = true, int fontsize = kBoxFontSize,
                             bool bBeveragePopup = false, Nalia nalia = Nalia::NONE);
    void ShowTitleMessageBox_2(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                               Text buttonRightText, Action<> callbackRight, float duration = 0,
                               bool isLeftWhenAutoClick = true, int fontsize = kBoxFontSize,
                               bool bBeveragePopup = false, Nalia nalia = Nalia::NONE);
    void ShowMessageUpdateBox(Text title, Text message, Text buttonLeftText, Action<> callbackLeft,
                              Text buttonRightText, Action<> callbackRight, Text buttonUpdateText,
                              Action<> callbackUpdate, float duration = 0, bool isLeftWhenAutoClick = true,
                              Nalia nalia = Nalia::NONE);

    // With any mix of the above.
    struct BoxButton {
        std::string text{};
        Action<> action{};
    };
    struct Box {
        std::string title{};
        std::string message{};
        std::optional<BoxButton> left{};
        BoxButton right{};
        BoxButton update{};
        float duration = 0;
        bool isLeftWhenAutoClick = true;
        int fontsize = kBoxFontSize;
        Nalia nalia = Nalia::NONE;
    };
    void ShowBaseMessageBox(const Box& box);
    void ShowBaseMessageBox_2(const Box& box);

    // Closes the box without running an action.
    void HideMessageBox();
    // Each box shown is given a number of its own: this is the last one's.
    int shownBox() const { return boxesShown_; }
    // Closes that box without running an action, unless it has closed already or another has replaced it.
    void HideMessageBox(int box);
    void OnClickMessageBoxButtonLeft();
    void OnClickMessageBoxButtonRight();
    void OnClickMessageBoxButtonUpdate();
    bool IsActiveMessageBox() const;
    bool msgBoxActive() const { return IsActiveMessageBox(); }
    bool isMsgBoxShown() const;

    // Drops both connections and offers to start again, once any box that is up has closed.
    void ShowReloadPopup();
    // Shown, or waiting behind another box.
    bool IsReloadOffered() const { return isReloadShown_ || isReloadPending_; }
    // The box behind that offer: its one button leads back to the intro.
    void ShowReloadBox(Text message);

    // The operator's banner, for ten seconds. With `bImmediately` it is hidden at once instead.
    void ShowUrgentMessage(const Ref<CLLSGMNoticeBr>& urgentBr, bool bImmediately = false);
    void ShowUrgentMessage(bool bImmediately);

    // The pickers and the device-id input of development builds.
    void ShowServerList(int idx);
    void HideServerList();
    void ShowTimeScaleList(int idx);
    void HideTimeScaleList();
    void HideInputUUID();

    // 1 from GotoIntroScene until a login starts; meanwhile scene changes show no loading screen.
    static inline int NETWORK_DISCONNECT_STATE = 0;
    static inline int INTRO_EFFECT_STATE = 0;

    bool _isIntroEnd = false;
    bool _isServerSelectConfirm = false;

    // Emptied whenever a scene has been unloaded.
    ActionList<> onEscape;
    ActionList<> onClickFacebook;
    ActionList<> onClickApple;
    ActionList<> onClickLater;
    // Every box assigns these anew.
    ActionList<> onClickMessageBoxButtonLeft;
    ActionList<> onClickMessageBoxButtonRight;
    ActionList<> onClickMessageBoxButtonUpdate;

    Handle<Node> canvas;
    Handle<Node> messageBox;
    Handle<UxLabel> txt_bundle_update;

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override;
    void OnSceneEnd() override;

    void SetGray(bool show);

    void SetUpLoadingScreen();
    void SetUpLoginButtons();
    void ShowBackground(bool isTowardsGame);
    void AnnouncePackUpdates();
    Routine CoUpdateOfLoadingBarPer(float target);
    Routine CoProgressingText(std::string text);

    void SetUpMessageBox();
    void PressBoxButton(const ActionList<>& action, bool closes);
    void Reload();

    void SetUpDeveloperTools();
    void OnChangedServer(int index);
    void OnConnectLobbyServer() { _isServerSelectConfirm = true; }

    Handle<Node> root_;
    Handle<Node> nalia_;
    Handle<Node> splash_;
    Handle<Node> loading_;
    Handle<Node> loadingIndicator_;
    Handle<UxLabel> percentText_;
    Handle<UxBasicSprite> percentFill_;
    Handle<UxLabel> tipText_;
    Handle<UxButton> facebook_;
    Handle<UxButton> later_;
    Handle<Node> uuid_;

    Ref<Job> percentJob_;
    Ref<Job> statusJob_;
    Ref<Job> autoCloseJob_;
    Ref<Job> urgentJob_;

    static constexpr float _urgentShowTime = 10;

    float _loadingPercent = 0;
    bool _isTouchable = true;
    bool isReloadPending_ = false;
    bool isReloadShown_ = false;
    bool isCancelLeft_ = false;  // the back key presses the left button of the box shown, else its right
    int boxesShown_ = 0;
};

// The loading circle while a tap waits for a server's answer: shown, touch locked, from its making until
// its end, also when the routine that holds it is stopped or the window that runs it closes. A tap that a
// slow server answers late then neither seems lost nor can be made again meanwhile.
//
//     const LoadingCircleShown waiting;
//     co_yield LobbyServerUtil::Send_Routine(request, reply);
class [[nodiscard]] LoadingCircleShown {
public:
    // Over `over`, as SetActiveLoadingCircle places it; in the screen's middle without.
    explicit LoadingCircleShown(Handle<Node> over = nullptr);
    ~LoadingCircleShown();

    // For an answer that comes by itself, later: the circle until `isAnswered` holds, or for as long as a
    // request's answer is waited for at most. What comes after that is still the caller's to take.
    static Routine Until(std::function<bool()> isAnswered, Handle<Node> over = nullptr);
    LoadingCircleShown(const LoadingCircleShown&) = delete;
    LoadingCircleShown& operator=(const LoadingCircleShown&) = delete;

private:
    Handle<MainScene> shell_;
};
