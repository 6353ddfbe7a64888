#pragma once

#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "ui/top_bar_base.h"

class ExperienceBar;
class NoticeQueue;
class Reminders;
class VipCorner;
struct LevelTable;

// The strip across the top of the lobby and of every room: balances, level, the VIP corner, the way out, and
// the notices that drop from it. One bar serves the whole run; each scene that shows it opens it.
//
//     if (const auto bar = WINDOW_TopBar::Find()) bar->UpdateChip(DB::Account().balance.value());
class WINDOW_TopBar final : public TopBarBase {
public:
    using Levels = std::vector<Ref<LevelTable>>;

    // Both make the bar the first time.
    static Handle<WINDOW_TopBar> Register();
    static Handle<WINDOW_TopBar> Open();
    // Empty unless it is open.
    static Handle<WINDOW_TopBar> Find();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;
    void OnEscape() override;

    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }
    void SetTouchEnable(bool bEnable);

    // These only show. Chips are never credited here.
    void UpdateChip(const BigInteger& chip);
    void UpdateGem(const BigInteger& gem);
    void UpdateLevel(int level);
    void updateComp();
    // These credit the account too.
    void addGem(const BigInteger& add);
    void AddComp(const BigInteger& add);
    void TurnOnGemEffect() override;

    void OnShowShop();
    void OnClickGem();
    void OnShowReward();
    void Click_Tournament_Game() { onClickTournament()(); }

    void LobbyButton_Enable(bool value);
    void OnExit() override;
    // Shows that a leave is reserved, without asking the room for it.
    void OnClickWait();
    void OnCancleExit() override;
    bool IsLeaveRoomReserve() const;

    // A gain within the level, which the account gets once the bar has run. One that crosses a level is
    // ignored. One that the server has told crosses none (`isWithinLevel`) is booked at once, also where the
    // experience of a level-up not booked yet makes it look as if it crossed one.
    void AddExp(int64_t increaseExp, bool isWithinLevel = false);
    // For any gain; says whether it crosses a level. `endCallback` hears how many, after the level-up window
    // if `isAddLevelUp`, and then the bar runs. The caller stores the level and the experience.
    bool LevelUpStart(int64_t increaseExp, Action<BigInteger> eachCallback, Action<int> endCallback,
                      bool isAddLevelUp, bool isSkipExpIncreaseAnimation);
    // These open the level-up window; `eachCallback` has to credit each level's chips. The second first
    // closes the other windows, and hands the number of levels and `endExpRate` on to `endCallback`.
    bool AddLevelUp(const Levels& levelUps, Action<BigInteger> eachCallback, Action<> endCallback);
    bool AddLevelUp(const Levels& levelUps, float endExpRate, Action<BigInteger> eachCallback,
                    Action<int, float> endCallback, const std::vector<int32_t>& rewardItems);
    // Runs the bar through so many levels, and on to `expRateEnd`.
    Routine ExpIncreaseStart(int levelUpCount, float expRateEnd, bool isSkipExpIncreaseAnimation);
    void SetExpRate(int levelUpCount, float expRateEnd);
    bool ExpIncreasingState() const;
    // Ends the bar's run at once or, if it stands still, its next one.
    void SkipExpIncreaseAnimation(bool value);

    // For a key that has just joined DB::Game().topbarPopMessage.
    void ShowAchievementsReward(int achievementKey);
    void ShowTournamentResult();
    // At a scene's end: only the daily missions stay queued.
    void AllclearPopList();
    // A window that has come by itself over the notice that is shown sends it back to wait for it.
    void PutNoticeBack();
    // A notice stands in its place at the top of the screen, not waiting for it.
    bool IsNoticeShown() const;
    static void GoDirectTournamentPlay();

    void CheckDailyGem() override;
    // Watches for the store's free bonus again.
    void RegisterBuyNewIconTimer();
    // Closes the mascot's bubble.
    void CloseBuyNalia();
    // How often she has pointed at the comps since the last daily wheel.
    static int GetReserveRewardShowCount();
    static void SetReserveRewardShowCount(int count);

    // Brings the tier icon and the VIP mall button up to date.
    void UPDATE_ICOTIER(Action<> callback = nullptr);
    // The tutorials' steps on the comps, and on the VIP mall button.
    void VorinEffect(Action<bool> callback);
    void ItemBuyTutorialGoVipMall(Action<> callback);

    static inline bool s_Is_Tournament_Alarm_Enable = false;
    // The lobby button has been pressed in the lobby.
    static ActionList<>& onClickLobby();
    static ActionList<>& onRefreshUILobby();
    // Downloads the tournament's machine. The lobby window sets it while it is open.
    static Action<>& onClickTournament();

    ActionList<> onClickFacebookConnect;
    // The room's own; closing the bar empties them.
    ActionList<> onExit;
    ActionList<> onExitCancle;
    // While a room is being left for an invitation: what takes the lobby's place, and what a cancelled leave
    // does.
    Action<> InviteAccessCallBack;
    Action<> InviteRejectCallBack;

    Handle<Node> compIco;

private:
    void AttachButtons();
    void OnShowSetting();
    void onShowBuyShop(int index);
    void hideBubble();
    Routine JustOneTouchPhaseClose();
    void ShowLeaveReserved(bool isReserved);
    void LowerWaitingShield();
    Routine LeaveRoomReserveAni();

    Handle<NoticeQueue> notices_;
    Handle<ExperienceBar> experience_;
    Handle<Reminders> reminders_;
    Handle<VipCorner> vip_;

    Handle<Node> compBubble_;
    Handle<Node> lobbyButton_;
    Handle<UxWidget> waitingImage_;
    // The lobby's corner mark, under the exit: the reserved-leave sign fades in and out over it.
    Handle<Node> crest_;
    RoutineHandle waitingPulse_;
};
