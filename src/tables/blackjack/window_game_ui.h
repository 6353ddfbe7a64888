#pragma once

#include <array>
#include <string>

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class BlackJackGameController;
class UxLabel;

// The table's HUD: the bet and decision buttons, the total bet, the shoe's counters and a panel per seat. The
// controller reads and writes the seat records; buttons call the controller's actions by name.
class WINDOW_BlackJackGameUI final : public WINDOWBase {
public:
    static constexpr int kLevels = 5;

    // What the table knows of one hole and its panel.
    struct PlayerInfo {
        int64_t USN = 0;
        int64_t COMMANDER_USN = 0;
        BigInteger money;
        bool isMain = false;
        bool isInsurance = false;
        Handle<Node> panel;
        Handle<UxLabel> nickName;
        Handle<UxLabel> moneyLabel;
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;

    // Binds the buttons to the table.
    void Notify(Handle<BlackJackGameController> controller);

    // Seats. Each ignores a hole outside 0..2: the dealer, who is hole 3 to the table, has no seat.
    static bool IsSeat(int hole);
    void InitPlayerInfo(int hole, int64_t usn, std::string_view nickName);
    void SetPlayerMoney(int hole, const BigInteger& money);
    void PlayerInfoActive(int hole, bool active);
    // Empties the seat; during betting the panel stays, for the seat button.
    void Close(int hole, bool isBetting);
    // The mark of another player's level-up, for a few seconds over the seat.
    void LevelUp(int hole);

    // Figures.
    void TotalBetorWinMoney(const BigInteger& money);
    void TitleTotalbetActive(bool active);
    void TitleWinMoneyActive(bool active);
    void CardCountActive(bool active);
    void SetCardCounters(int remain, int used);
    int CardRemain() const;
    int CardUse() const;
    void SetCardRemain(int count);
    void SetCardUse(int count);
    void LastCard(float delay);
    void LastCardActive(bool active);
    void ShuffleActive(bool active);
    void PleaseWaitOpen();
    void PleaseWaitClose();

    // Buttons.
    void DealActive(bool active);
    void ClearBetActive(bool active);
    void AnotherActive(bool active);
    void HideActionControls();
    // One decision's button at its level of advice, labelled with its return in percent.
    enum class Decision { Hit, Stand, Double, Split };
    void ShowDecision(Decision decision, int level, float percent);

    std::array<PlayerInfo, 3> playerInfos;
    Handle<Node> butDone, butSkip, butRebetX2, butMaxBet, butRebetl2, butDeal, warningButGlow, butClearBet,
        butAnother;
    std::array<Handle<Node>, kLevels> butHits, butStands, butDoubles, butSplits;
    std::array<Handle<UxLabel>, kLevels> labelHits, labelStands, labelDoubles, labelSplits;
    Handle<UxLabel> labelTotalBetorWinMoney, labelCardRemain, labelCardUse;
    Handle<Node> titleTotalBet, titleWinMoney, cardCount, shuffle, lastCard, pleaseWait;

private:
    void Bind(Handle<Node> button, Action<> action);
};
