#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chat/emoticons/window_common_bottom_ui.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"

class JackPotManager;
class Mini_Offer;
class UxLabel;
class UxPanel;
class VorinHelper;
class WINDOW_Slot_Jackpot;
struct GAME_ROOM_MEMBER;
struct SOfferInfo;
struct USER_PROFILE_INFO;
namespace UI {
class Button;
}

// The bar below a slot machine, and the seats beside it. It decides nothing: it raises every press as an
// event, and shows what the room tells it to.
class WINDOW_Slot_UI final : public WINDOW_CommonBottomUI {
public:
    enum class SPIN_BUTTON_TYPE { NORMAL, FREESPIN, AUTOSPIN };
    enum class BET_BUTTON_TYPE { UP = 1, DOWN, ALL };
    enum class WIN_TYPE { WIN, LASTWIN, FREEWIN };
    enum class INVITE_STATE { ACTIVE, DISABLE, OFF };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;
    void Describe(Fields& fields) override;

    // The controls. The seats stay.
    void ShowBottomUI(bool isShown);

    // Any look but the normal one closes the list of automatic spins.
    void ChangeSpinButton(SPIN_BUTTON_TYPE buttonType, int count = 0);
    void SetAutoSpinCountLabel(int count);
    void SetFreeSpinCountSprite(int count);
    void ShowAutoSpinList();
    void HideAutoSpinList();
    void ChangeForceButtonPressState(bool isPressed);
    void EnableSpinButton(bool isEnabled);
    void SetButtonSpinDSActive(bool isActive);
    Handle<Node> GetSpinButtonObject() const { return _btn_Spin; }

    // From 1 to 3; anything else is ignored.
    void SetSlotSpeed(int speed);
    void EnableSpeedButton(bool isEnabled);

    // Disabled by UP, the plus button still takes presses, so that the room can say why the bet stays.
    void EnableBettingButton(BET_BUTTON_TYPE type, bool bEnable, bool isMaxBet);

    void EnablePayTableButton(bool isEnabled);
    void SetPayTableLines(int count);
    void ChangePayTableLineView(bool isAllLineSlot);

    // Shows the button where the machine sells mega spins, unless a tournament is being played.
    void SetActiveMegaSpinBtn();
    void EnableMegaSpinButton(bool isEnabled);

    // The title and the colour of the win.
    void SetWinUI(WIN_TYPE winType, bool isFreeSpin);
    // In free spins it counts on from the total that it was given last.
    void SetLastWinScore(const BigInteger& currentScore, bool isFreeSpin, bool immediately);
    void MoneyCounter(const BigInteger& totalMoney, const BigInteger& beforeBalance);
    // Counts the win down to nothing, while PlayChipsEffect carries it to the balance.
    void AddFreeWinMoney(const BigInteger& totalResultMoney);
    void PlayChipsEffect(const BigInteger& winMoney);
    void SetEraseWinScore();
    // A developer's aid: shows a win being paid that no server knows of.
    Routine TestChip(BigInteger winMoney);

    // The amount that pops up over the reels.
    void SetBigLabelWinScore(const BigInteger& currentScore);
    void ActiveWinScore();
    void SetWinPanelDepth(int order);
    Handle<UxPanel> GetWinPanel() const { return _win_PanelLabel; }

    void updateBet(const BigInteger& betMoney);
    void updateAverageBet(const BigInteger& betMoney);
    void updateMaxBet(bool isShow);
    // The jackpots follow this bet.
    void SetBettingValue(const BigInteger& value);
    void SetActiveEffectBet(bool isActive);
    // For two seconds. One that is showing keeps its text.
    void ShowMaxBetBubble(std::string_view str);

    // A couple's room.
    void SetInviteButton(INVITE_STATE state);
    void OnUserInvite(const std::string& invite_nickname);
    void OnEnterNotice(const GAME_ROOM_MEMBER& userdata);
    void OnLeaveNotice(const GAME_ROOM_MEMBER& userdata);
    void CheckCoupleChangeTime();

    // `pos` is the seat's place in the world.
    void OnClickVorinCharacter(int64_t usn, Vector3 pos);
    void OpenOtherProfile(const Ref<USER_PROFILE_INFO>& info);
    void StartTournamentFeverTrophyEffect();

    // The meter beside the seats fills by thirds: `count` is from 0 to 3.
    void UseVorinWater();
    void initWaterRatio(int count, const BigInteger& tMoney);
    void UpdateWaterRatio(int count, const BigInteger& resultMoney, const BigInteger& totalMoney);

    // The badge of a timed offer, unless that has run out.
    void UpdateOffer(const Ref<SOfferInfo>& offer);

    // For buttons that a blueprint may bind.
    void OnClick_Setting();
    void OnClick_Shop();
    void OnClick_Lobby();

    ActionList<> onClickSetting;
    ActionList<> onClickBuy;
    ActionList<> onClickLobby;
    ActionList<> onClickSpin;
    ActionList<> onClickAutoSpin;  // a long press
    ActionList<int> onClickAutoSpinCount;
    ActionList<> onClickSpeed;
    ActionList<> onClickBetUp;
    ActionList<> onClickBetDown;
    ActionList<> onClickPayTable;
    ActionList<> onClickMegaSpin;

    Ref<VorinHelper> vorinHelper;
    Ref<Mini_Offer> miniOffer;  // made at the first offer
    Handle<JackPotManager> _jpManager;
    Handle<Node> _Pos_EmoticonWindow;
    bool _isShowCoupleSlotMessage = false;  // the message box may be the couple's room's

private:
    // window_slot_ui.cpp
    void InitSpinButton();
    void InitAutoSpinList();
    void InitSideButtons();
    void OnClickSpin();
    void OnPressSpin(bool isPressed);
    void OnLongPressSpin();

    // window_slot_ui_money.cpp
    void InitMoney();
    void ShowWin(const BigInteger& amount, WIN_TYPE mode);
    void ShowBet(const BigInteger& amount);
    void ShowBetTitle(Handle<Node> title);
    Routine CountUp(BigInteger total, BigInteger shown);
    Routine Drain(BigInteger total);

    // window_slot_ui_seats.cpp
    void InitSeats();
    void OpenSeats();
    void CloseSeats();
    void OnInviteClick();
    void OnClick_Invite();
    Routine InviteCoolDown();
    void ShowCoupleNotice(const std::string& message, Action<> onConfirmed);
    void OnClick_MyProfile();
    void OpenMyProfile(const Ref<USER_PROFILE_INFO>& info);
    void OnClick_Interaction();
    void OpenOtherInteraction(const Ref<USER_PROFILE_INFO>& info);
    Routine PassTrophy();
    void TimeOfferOpen();

    Handle<WINDOW_Slot_Jackpot> _windowSlotJackpot;
    Handle<Node> _slot_UI;
    Handle<Node> _btn_Spin;
    Handle<UI::Button> spinButton_;
    Handle<Node> _btn_Spin_Normal;
    Handle<Node> _btn_Spin_Free;
    Handle<Node> _btn_Spin_Auto;
    Handle<Node> _touchSpin;
    Handle<Node> _black;
    Handle<UxPanel> pn_list;
    Handle<Node> _btn_AutoSpinList;
    Handle<Node> _btn_Speed;
    std::array<Handle<Ux2DSprite>, 3> speedArrows_;
    Handle<Node> _bet_Plus;
    Handle<Node> _bet_Minus;
    Handle<Node> _btn_payTable;
    Handle<Node> _obj_Mega_Spin;
    Handle<Node> _btn_Mega_Spin;
    bool _isAllLineSlot = false;
    bool hasPressOpenedList_ = false;

    Handle<Node> _last_Win_Mom;
    Handle<UxLabel> _Win_Title_Label;
    Handle<UxLabel> _win_Label;
    Handle<Node> _effect_Win;
    Handle<UxPanel> _win_PanelLabel;
    Handle<UxLabel> _win_Label_Big;
    WIN_TYPE _winType = WIN_TYPE::WIN;
    BigInteger _beforeScore;  // of the free spins, and already shown
    RoutineHandle bigCountUp_;

    Handle<Node> _bet_Mom;
    Handle<UxLabel> _bet_Value_Label;
    Handle<Node> _bet_Title_Label;
    Handle<Node> _maxbet;
    Handle<Node> _averagebet;
    Handle<Node> _effectBet;
    Handle<Node> _maxBetBubble;

    Handle<Node> _goVroin;
    Handle<Node> tree_bg;  // stands behind the avatars while the window is open
    Handle<Node> _btn_Invite;
    Handle<UxLabel> _btn_invite_label;
    Handle<Node> _btn_Interaction;
    RoutineHandle inviteCoolDown_;
    RoutineHandle trophy_;
    bool IsInGameInvite = false;  // this player has opened the invitations
    bool CoupleChange = false;    // and has stayed on after the day's pairing changed
};
