#pragma once

#include <span>

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class BonusGameBase;
struct RESULT_SLOT_BONUS;

// Ends a bonus game: the win, and the sum or product that it came from.
class WINDOW_Slot_BonusResult final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnClickClose(); }

    // Without a result it changes nothing, and says so.
    bool Init(const Ref<RESULT_SLOT_BONUS>& result, const BigInteger& betMoney, int payLineCount, int nGameID,
              bool isTension);

    // Also closes the windows of the bonus game.
    void OnClickClose();

    // Emptied by each close.
    ActionList<> onClose;
    // The room's, given before Init: it says what its entries' values multiply, and which of its windows
    // close with this one. Let go by each close.
    Ref<BonusGameBase> bonusGame;

private:
    void Localize();
    void ShowProduct(const RESULT_SLOT_BONUS& result, const BigInteger& bet);
    void ShowSum(std::span<const BigInteger> amounts, const BigInteger& bet);
    void ShowOneByOne(std::span<const BigInteger> amounts);
    Handle<Node> ShowGroup(std::string_view name);
    BigInteger LinePrize(const BigInteger& bet, int payLineCount) const;
};
