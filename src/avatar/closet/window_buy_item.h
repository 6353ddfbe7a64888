#pragma once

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
    // The lobby answers the purchases in the order they were asked. An answer to one that the window gave up
    // on, or that went with its scene, records what the server sold without any window, and shows it where
    // the player is now; the window on show takes only the answer that it waits for.
    static void OnLessonAnswer(const Ref<CLLSTutorialCompleteAck>& ack);
    static void OnPurchaseAnswer(const Ref<CLLSCharacterItemBuyAck>& ack);
    void OnTutorialItemAck(const Ref<CLLSTutorialCompleteAck>& ack);
    void OnCLLSCharacterItemBuyAck(const Ref<CLLSCharacterItemBuyAck>& ack);
    // The circle while the lobby has the purchase. Without an answer in time the window lets go, as for a
    // refusal; an answer that comes later still records what the server sold.
    Routine AwaitAnswer();
    // The window waits no more, and the answer to come is recorded without it.
    void LetGoOfAnswer();
    // The lobby has answered: the circle goes, and the window's own block stays until it closes. False when
    // the window waits for no answer of that kind.
    bool Answered(bool isLesson);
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
    RoutineHandle waiting_;        // the circle
    std::optional<bool> awaited_;  // while the lobby has the purchase: whether it goes as the lesson
};
