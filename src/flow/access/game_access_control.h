#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "model/define/scene_enums.h"
#include "model/define/slot_enums.h"
#include "net/game/fwd.h"
#include "net/lobby/fwd.h"
#include "net/records/fwd.h"
#include "platform/core/big_integer.h"

// The one way into rooms, and the one place where the game asks for another scene.
//
// An entry takes four steps: the lobby server picks a game server, the client connects to it, logs in, and
// asks for a room. A refusal at the first step shows a box. Any later failure is left in DB::Server() for the
// lobby to explain, and leads there. One entry is under way at a time, and nothing is retried.
class GameAccessControl final : public ComponentSingleton<GameAccessControl> {
public:
    // Game types, as in DB::Game().connectGameType.
    static constexpr int kNoGame = 0;
    static constexpr int kBlackjack = 2;
    static constexpr int kSlot = 3;
    static constexpr int kBaccarat = 4;

    static bool IsInRoom();

    void OnCreated() override;

    // Checks the balance, and locks touch until the room's scene starts or the entry fails. Baccarat stops at
    // its own lobby, unless `isInvite` makes `gameNumber` the number of a room.
    void QuickEnter(int gameType, int gameNumber, int channel, SLOT_ENTER_TYPE slotEnterType,
                    bool isInvite = false);
    // While a quick enter waits for the lobby server to name a game server.
    bool IsAskingForAGameServer() const { return askingForAGameServer_.isRunning(); }
    // Through a game server that is known already, without the check or the lock.
    void QuickEnterForATC(int serverNumber, int gameType, int gameNumber, int channel,
                          SLOT_ENTER_TYPE slotEnterType);
    // From a banner, link or notice. Outside the lobby it leaves the target in DB::Game() and goes there
    // first.
    void GoDirectGame(int gameType, int gameId, uint8_t channel, SLOT_ENTER_TYPE slotEnterType,
                      bool isInvite = false);

    // Connects to DB::Server().serverInfo. While a game connection is up, the entry goes no further.
    void GameServerConnection(GAME_ENTER_TYPE enterType);
    // For the game connection: how that attempt has ended.
    void LoginGameServer();
    void OnGameServerUnreachable();

    // For a player who is logged in to a game server. The reply changes the scene.
    void QuickEnterRoom();
    void EnterRoomByRoomNo(int gameType, int roomNo, bool isInvite = false);
    void FollowEnterRoom(int64_t usn);
    // To another blackjack table of the same channel.
    void MoveRoom();
    // The room's scene handles the reply. False when the request could not go out: the game connection has
    // closed, which gave the seat up already, and no reply will come.
    bool LeaveGameRoom();

    // Loads the scene of the game being entered.
    void SceneChange(int channel, bool tracking, int gameNo = 1);
    void SceneChange_Intro();
    // These two give way to an invitation that the player has accepted in the top bar.
    void GoToLobby();
    void GoToBaccaratGameLobbyScene();
    void GoToDailyWheel();
    // A `usn` of 0 is the player's own. In a room, a callback is left to do the leaving. Always true.
    bool GoToCharacterScene(int64_t usn = 0, Action<bool> callback = nullptr);
    // From elsewhere than the lobby or the closet, it only leaves the room; the callback runs first.
    void GoToVIPShopScene(int64_t usn = 0, Action<> callback = nullptr);

    bool IsSameRoomByUsn(int64_t usn) const;
    // Takes the player to that user's room. In a room, its scene calls FollowPlayTogether once it is left.
    void FollowPlayTogetherCheck(int64_t usn, int16_t gameServerNo);
    void FollowPlayTogether(GAME_ENTER_TYPE enterType);
    // Invites those who are ticked in the invite list.
    void InviteMyRoom();

    // A match starts the entry by itself. `onReject` hears that the friend declined or is invited already.
    void Start_CoupleMatching();
    void Start_FriendTogether(const FRIEND_INFO& friendInfo, Action<uint8_t> onReject);
    void OnFriendInviteSelect(bool accept, int64_t usn);
    void StartMatchingPlay(int gameType, int roomNo, int gameServerNo);

    // Queues a GET to a tracking page. They go out one at a time, and one that fails is dropped.
    void ReserveSendURL(std::string_view url);

    // `type` is a TUTORIAL_TYPE. The callback hears every reply of that type until the next call for it; a
    // reply of a type that holds no callback, as a refusal may be, goes to the callback given last.
    void sendStartTutorial(uint8_t type, Action<Ref<CLLSTutorialCompleteAck>> callback, uint8_t stage);
    // The card tutorials run without a game server.
    void MoveBlackJackTutorial(const BigInteger& addMoney);
    void MoveBaccaratTutorial();
    void OnEnterBaccaratTutorialRoom(Ref<EnterBaccaratRoomAck> ack);

    // The callback gets a CLLSAllinRewardAck::ResultType, and finds the amount in ALL_IN_REWARD.
    void AllInReward(Action<uint8_t> callback);
    // Does nothing, and never calls back, while an earlier request is under way.
    void ReqSlotTournamentIndex(Action<> callback = nullptr);
    // The callback gets the prize as decimal text; "0" when there is none.
    void RequestTournamentReward(Action<std::string> callback);

    static inline bool IS_REQ_SLOT_TOURNAMENT_INDEX = false;

private:
    static constexpr std::string_view kLoginRoutine = "login";

    Routine LobbyServerQuickEnter();
    Routine LoginGameServer_Routine();
    void ConnectTo(int gameServerNo, GAME_ENTER_TYPE enterType);
    void RequestRoom();
    void FailEntry(uint8_t reason);
    void FailLogin();

    void OnEnterSlotRoomAck(const Ref<EnterSlotRoomAck>& ack);
    void OnEnterBJRoomAck(const Ref<EnterBJRoomAck>& ack);
    void OnEnterBaccaratRoomAck(const Ref<EnterBaccaratRoomAck>& ack);
    void OnCLGSFollowEnterRoomAck(const Ref<CLGSFollowEnterRoomAck>& ack);
    bool AcceptRoom(bool isGranted, uint8_t reasonOtherwise);
    int GameIdOf(int gameNo) const;

    void OpenScene(std::string_view contentPackName, std::string_view assetName);
    void CountSceneChange();
    void ExitRoom();
    void GoDirectBaccarat(int gameId, uint8_t channel, bool isInvite);
    void GoDirectSlot(int gameId, uint8_t channel, SLOT_ENTER_TYPE slotEnterType, bool isInvite);

    void ListenForMatches();
    Routine WaitDisconnect(int gameType, int roomNo, int gameServerNo);

    Routine SendURL();
    Routine TrackingCheck(int gameNo);

    void ListenForProgress();
    void OnCLLSTutorialCompleteAck(const Ref<CLLSTutorialCompleteAck>& ack);
    Routine OnAllInReward(Action<uint8_t> callback);
    Routine RequestSlotTournamentIndex(Action<> callback);
    Routine ReqMyTournamentResultReward(Action<std::string> callback);

    // The entry under way, or the last one: a move or an entry by room number reads these again.
    int m_nGameType = -1;
    int m_nGameNum = -1;  // a machine or a room
    int m_nGameChannel = 1;
    bool isInvite_ = false;
    GAME_ENTER_TYPE m_enterType = GAME_ENTER_TYPE::QUICK_ENTER;
    SLOT_ENTER_TYPE _SlotEnterType = SLOT_ENTER_TYPE::NONE;
    int64_t _followPlayTogetherUsn = 0;
    RoutineHandle askingForAGameServer_;
    int16_t _followPlayTogetherGameServerNo = 0;

    std::deque<std::string> sendUrlList;  // the first is on its way
    int sceneChangeCount = 0;
    // By type: a lesson answered after the next one was asked still reaches its own.
    std::map<uint8_t, Action<Ref<CLLSTutorialCompleteAck>>> tutoCompleteCallbacks;
    uint8_t lastTutorialType = 0;
    Action<uint8_t> FriendInvite_Reject;
};
