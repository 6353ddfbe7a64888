#pragma once

#include <deque>
#include <optional>

#include "net/lobby/fwd.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

// Confirms and makes the purchase of one avatar item. In the item tutorial it cannot be left, and buys by
// itself in the end.
//
//     if (WINDOW_BuyItem::Register()->BuyItem(index)) gui->OpenWindow(WINDOW_KEY::buyitem);
class WINDOW_BuyItem final : public WINDOWBase {
public:
    static Handle<WINDOW_BuyItem> Register();

    // The item is the player's: its index, whether to put it on, and whether the tier has changed.
    static ActionList<int, bool, bool>& onBuy();

    // Says whether there is such an item.
    bool BuyItem(int index);
    // For the next time that the window is left without a purchase.
    void EndCallback(Action<> callback) { _endCallback = std::move(callback); }

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

private:
    Routine PointAtBuyButton();
    Routine ItemBuyTutoTimer();
    // Takes down the tutorial's pointer at the buy button, whether it has shown yet or not.
    void EndPointer();

    void OnPutOn();
    void CloseBlack();
    void CloseUnbought();
    void Close();

    void OnClickBuy();
    void OnTutorialItemAck(const Ref<CLLSTutorialCompleteAck>& ack);
    void OnCLLSCharacterItemBuyAck(const Ref<CLLSCharacterItemBuyAck>& ack);
    // The circle while the lobby has the purchase. Without an answer in time the window lets go, as for a
    // refusal; an answer that comes later still records what the server sold.
    Routine AwaitAnswer(bool isLesson);
    // The lobby has answered: the circle goes, and the window's own block stays until it closes.
    void Answered();
    // The oldest purchase that was given up on, which the next answer answers.
    std::optional<int> TakeUnansweredBuy();
    static void RecordLate(int index, int tierlevel, const BigInteger& addMoney,
                           const BigInteger& totalPrice);
    void ChipEffect(int tierlevel, const BigInteger& addMoney, const BigInteger& totalPrice);
    static void PushInven(int index, int level, const BigInteger& gem);

    int _buyItemIndex = 0;
    Handle<Node> _btnBuy;
    Handle<Node> putOnMark_;
    bool isTutoBuy = false;
    RoutineHandle pointer_;
    RoutineHandle autoBuy_;
    bool isPointing_ = false;
    Action<> _endCallback;
    RoutineHandle waiting_;  // while the lobby has the purchase

    struct Unanswered {
        int index = 0;
        Ref<CLLSLoginAck> login;  // of the connection that owes the answer
    };
    std::deque<Unanswered> unansweredBuys_;
    std::optional<int> unansweredLesson_;
};
