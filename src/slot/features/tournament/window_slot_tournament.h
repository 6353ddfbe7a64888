#pragma once

#include <string>
#include <vector>

#include "framework/utils/bets.h"
#include "model/slot_tournament_info.h"
#include "platform/core/ordered_map.h"
#include "slot/features/tournament/tournament_event.h"
#include "ui/window_base.h"

class UxLabel;
class WINDOW_Slot_TEnd;
class WINDOW_Slot_TRanking;
class WINDOW_Slot_TRules;
class WINDOW_Slot_TStart;
class WINDOW_Slot_UI;
class WINDOW_TopBar;

NAMED_ENUM(TOURNAMENT_STATE, int32_t, NONE, RULES_WINDOW, WAIT_TIME, GAME_START, GAME_PLAY, GAME_END_EFFECT,
           END, CALCULATE, RESULT);

// Lies over the machine in a tournament's room: it counts down, shows the player's rank, announces fever time
// and leads through the end to the next room. The servers decide everything. The room, the connections and
// the other tournament windows reach it through its static state, which outlives the window.
class WINDOW_Slot_Tournament final : public WINDOWBase {
public:
    static Handle<WINDOW_Slot_Tournament> Register();
    // Empty unless it is open.
    static Handle<WINDOW_Slot_Tournament> Find();
    static int SecondsSinceEnd();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnFrame() override;
    void Describe(Fields& fields) override;

    void TournamentExit();
    // Leaves the room, for the next tournament's or the lobby as WINDOW_Slot_TResult::s_IS_NEXT_SLOT says.
    void ResultWindowCloseCallback();

    Handle<WINDOW_Slot_TRanking> ranking() const { return ranking_; }

    static inline TOURNAMENT_STATE s_Tournament_State = TOURNAMENT_STATE::NONE;
    // A copy: the lobby's record moves on to the next tournament while this one is being settled.
    static inline SLOT_TOURNAMENT_INFO s_PlayingTonamentInfo;
    static inline int s_MyTournamentRankingNumber = 0;
    static inline bool s_ShowRulesWindow = false;           // it has opened by itself in this run
    static inline bool s_ShowMaxBetButton = false;          // the offer has been made in this tournament
    static inline bool s_ShowTournamentGameResult = false;  // time is up, and no further spin starts

    // The ranking window's.
    static inline uint8_t s_TournamentRankingType = 0;  // 1 during the timed pop
    static inline std::string s_TournamentPool = "0";
    static inline std::vector<BigInteger> s_TournamentRewardMoneys;
    static inline std::vector<int> s_TournamentRewardRanks;  // whose each of those amounts is

    // The game server's broadcasts.
    static inline bool s_TournamentGameStart = false;
    static inline bool s_TournamentFeverTimeStart = false;
    static inline bool s_TournamentGameEnd = false;
    static inline bool s_TournamentGameRecieveResult = false;
    static inline bool s_TournamentGameClear = false;

    // The room's.
    static inline bool s_TournamentGameSpinStart = false;
    static inline bool s_TournamentGameSpinEnd = false;
    static inline bool s_TournamentRankingEffectStart = false;
    static inline bool s_Is_Tournament_Exit = false;
    static inline Handle<WINDOW_TopBar> s_WindowTopBar;
    static inline Handle<WINDOW_Slot_UI> s_WindowSlotUi;
    Action<> onGotoLobby;
    Action<> onClickLobby;
    Action<bool> onFeverMaxBet;  // rebuilds the bets; true also picks the highest
    Callback<bool()> _IsMaxBetCallback;
    Handle<WINDOW_Slot_TStart> windowSlotTStart;
    Handle<WINDOW_Slot_TEnd> windowSlotTEnd;

private:
    enum class MaxBet { NotChosen, Chosen, Applied };

    static TOURNAMENT_GAME_STATE GetPlayingTournamentState();
    static bool IsSpinning() { return s_TournamentGameSpinStart && !s_TournamentGameSpinEnd; }
    static void LockSpin(bool isLocked);
    static void Unbind();

    void RegisterWindows();
    void FindNodes();
    bool ReportsLostConnection();
    void UpdateTimer();
    void UpdateState();
    void WaitForStart();
    void StartPlay();
    void UpdatePlay();
    void FlyCoinToTrophy();
    void OnClickRules();
    void OnClickPopupClose();
    void RulesWindowCloseCallback();

    void FillEvents();
    void StartEvent(TOURNAMENT_EVENT event);
    void StopEvent(TOURNAMENT_EVENT event);
    void StopAllEvents();
    void UpdateEvent(bool is_play_spin);
    void HandleEvent(TOURNAMENT_EVENT event, bool is_play_spin);

    Routine ReqMyTournamentRankingNumber();
    void UpdateMyTournamentRankingNumber(int rank_no);
    void OnClickRanking();
    void PopTopRanking();
    void OpenRanking();
    void RankingWindowCloseCallback();

    bool IsAnnouncingFever();
    void AnnounceFever();
    Routine TFeverStartActiveState();
    void StartFever();
    void OnClickFeverMaxBet();

    void EndPlay();
    void PlayEndEffect();
    void WaitForServerEnd();
    void OpenGameEndPopup();
    void UpdateDots();
    Routine coSendRecieveTournamentResult();
    void HandOver();
    void MoveOn(bool isNextSlot);

    OrderedMap<TOURNAMENT_EVENT, TournamentEvent> m_TournamentEventDic;
    Handle<WINDOW_Slot_TRanking> ranking_;
    Handle<WINDOW_Slot_TRules> rules_;

    Handle<Node> startIn_, rulesButton_, winToRank_, rankButton_, trophy_, coinArrival_;
    Handle<Node> feverBanner_, feverSparks_, feverReel_, maxBetOffer_, popup_;
    Handle<UxLabel> startTime_, playTime_, rankLabel_, popupDesc_;

    bool _requestMyRankingEnd = false;  // a request is outstanding
    bool Is_FeverEffectStart = false;
    MaxBet MaxBetClickState = MaxBet::NotChosen;
    int m_nRankingListCount = 0;  // 0 unless the player holds a prize
    bool is_exit = false;
    bool isForceDisconnect = false;
    std::string _strPopupDesc;
    std::string _strDotString;
    double _DotEffectStartTime = 0;
};
