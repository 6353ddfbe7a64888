#pragma once

#include <array>
#include <set>
#include <vector>

#include "model/define/window_key.h"
#include "platform/core/ordered_map.h"
#include "tables/baccarat/game_controller.h"

class BaccaratScene;
class Parameter;
class WINDOW_BaccaratGameInfo;
class WINDOW_BaccaratResult;
class WINDOW_BaccaratUI;
class WINDOW_Betting5Chips;
class WINDOW_TopBar;
struct EnterBaccaratRoomAck;
struct LevelTable;

// A bet request that the server has not answered yet.
struct WaitBetMoneyInfo {
    uint8_t tableIndex = 0;            // the wire's number
    std::vector<uint8_t> targetIndex;  // the area of each chip
    BigInteger money;
    std::vector<Handle<BaccaratChip>> chips;
};

// The three tables of a baccarat room. It builds the room from the entry reply, applies the queued snapshots
// one a frame to the tables they name, holding one back while its table is not ready, and carries out the
// player's commands that concern the whole room: the focus, rebets, clearing bets, leaving, and the chain
// that ends every table's round.
class BaccaratTableManager final : public Component {
public:
    bool isInit = false;
    std::vector<Handle<BaccaratGameController>> tables;
    uint8_t currTableIndex = 0;
    Handle<Node> arrow;
    Handle<WINDOW_Betting5Chips> bet5Chips;
    Handle<WINDOW_BaccaratUI> baccaratUI;
    Handle<WINDOW_BaccaratGameInfo> baccaratGameInfo;
    Handle<WINDOW_BaccaratResult> baccaratResult;
    Handle<WINDOW_TopBar> topBar;
    Handle<BaccaratScene> scene;
    std::vector<WaitBetMoneyInfo> waitBetMoney;
    OrderedMap<int64_t, int> userList;  // the seat key of each player in the room, in order of arrival
    int userKey = 0;
    int lastResultTableIndex = 0;
    Ref<TempPacket> nextPacket;

    void Describe(Fields& fields) override;
    void OnFrame() override;

    void EnterBaccaratRoomAck(Handle<BaccaratScene> roomScene);
    void TableChange(int tableNumber);
    void Rebet();
    void Clear();
    void TiePairs();
    void Pairs();
    void OnExit();
    // Whether a bet, a result not booked yet or a level-up not shown yet keeps the player in the room.
    bool HoldsThePlayer() const;
    // The room has asked to let the player go and takes no more bets: their answer would come after it.
    bool isLeaving() const { return isLeaving_; }
    // The server turned the leave down and keeps the player in the room, which takes bets again.
    void OnLeaveTurnedDown() { isLeaving_ = false; }
    void OnExitCancel();
    // Chips laid for a table's next turn are sent only when it comes: a room that goes before then, as when
    // a refused entry takes the player to the lobby, gives their money back to the balance.
    void GiveBackHeldBets();
    void OnEditProfileImage();
    void UpdateBalance(const BigInteger& value);

    bool EnableToGetTableLevelupInfo(int table) const;
    void EnableLevelUp(int table);
    void CheckItemTutorial(int table);
    void CheckReserveLeaveGame(int table);
    void LevelUpEachCall(const BigInteger& reward);
    void LevelupAddGem(const BigInteger& gems);
    void ShowSpecialOffer(Ref<Parameter> parameter);
    void OnAllInReward(uint8_t result);
    // The rewards of a level-up shown without its window, a while after its table's round.
    Routine LevelUpRewardEffect(int table);
    // Closes the pop-ups over the room: the topmost that the back key could close, once for every window open
    // beside the room's own, which stay, and beside a level-up, which keeps its reward until it is collected.
    void CloseWindowsOverRoom();
    // The depth that a window opened over the room takes at the least: the room's own windows lie below it.
    int DepthOverRoom() const;

    // The focus table: the first that has the focus, or the first.
    Handle<BaccaratGameController> FocusTable() const;
    // The key of a player in the room, if he has one.
    std::optional<int> SeatKeyOf(int64_t usn) const;
    // The card sequence of a deal: the hands taken in turn, with -1 for a hand without a third card.
    static std::vector<int32_t> CardSequence(const std::vector<int32_t>& player,
                                             const std::vector<int32_t>& banker);
    // Whether the hands hold cards that exist, and a third card exactly where the drawing rules, by which the
    // table deals on its own, call for one. A table given any other deal would wait for ever for a card.
    static bool IsCompleteDeal(const std::vector<int32_t>& player, const std::vector<int32_t>& banker);

private:
    // Each says whether it consumed the snapshot.
    bool Apply(const Ref<TempPacket>& packet);
    bool OnTurnInfo(const TempBaccaratTurnInfoRoomBr& br);
    bool OnBettingBr(const TempBettingBaccaratRoomBr& br);
    void OnBettingAck(const TempBettingBaccaratRoomAck& ack);
    bool OnGameInfo(const TempBaccaratGameInfoBr& br);
    bool OnGameResult(const Ref<TempBaccaratGameResultBr>& br);
    void OnResetCardDeck(const TempCLGSResetCardDeckBr& br);
    bool OnBettingClear(const TempBaccaratBettingClearBr& br);
    void UserLevelUp(const Ref<TempUserLevelUp>& levelUp);
    void BaccaratEnterBr(const TempEnterBaccaratRoomBr& br);
    void BaccaratLeaveBr(const TempLeaveBJRoomBr& br);
    void OnTableSetting(const Ref<TempBaccaratBaseTableSettingBr>& br);
    // A table of the wire's number, or none with a log line.
    Handle<BaccaratGameController> TableOf(int number) const;

    void SideBets(std::vector<uint8_t> areas);
    void SetUpTable(Handle<BaccaratGameController> table, const BACCARAT_TABLE_INFO& info);
    void RestoreBets(Handle<BaccaratGameController> table, const BACCARAT_TABLE_INFO& info);
    void MakeHands();
    // Tables whose round waits in ClearTable for a window to close; each goes on once, when it closes.
    std::vector<int> waitingChains_;
    // Tables whose round waits for the level-up window.
    std::vector<int> levelUpChains_;
    // Pays the levels up to this one that none has paid yet within this login, so that every level is paid
    // once: level-ups of several tables come in any order, and the player's level, which rises only once
    // the window closes or a strip's effect runs, can trail them after the room is left and entered again.
    std::vector<Ref<LevelTable>> TakeUnpaidLevels(int upTo);
    void ContinueLevelUpChains();
    // Level-up rewards whose effect waits to credit them.
    int rewardsOnTheWay_ = 0;
    bool isChainWindowOpen_ = false;
    bool isLeaving_ = false;
    // The windows that the room opened for its whole stay.
    std::vector<WINDOW_KEY> roomWindows_;
    void ContinueWaitingChains();
};
