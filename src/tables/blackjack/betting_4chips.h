#pragma once

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/big_integer.h"
#include "platform/scene/component.h"

class Sprite;
class Ux2DSprite;

// The blackjack table's chip selector: four chips of the ladder between a previous and a next arrow, below
// the player's seat. Tapping or dragging a chip chooses the amount that each bet adds; a chip the balance
// cannot pay is disabled. The window shows the ladder from `idx_set_bet_start`, within the table's limits.
class Betting4Chips final : public Component {
public:
    static constexpr int kVisible = 4;
    static constexpr int kButtons = 5;
    // The ladder, and its last chip once more, so that the window may end one rung past the top.
    static constexpr int kNames = 46;
    // The window start in the tutorial: the 500 chip first.
    static constexpr int IDX_CHIP_500 = 2;

    static const std::vector<std::string>& name_chips();
    static const std::vector<BigInteger>& value_chips();

    void Describe(Fields& fields) override;

    void Init();
    void MakeBettingIndex();
    // The window begins one rung above the smallest chip worth 1 % of the amount, within the limits.
    void ChangedMinBetMoney(const BigInteger& totalMoney);
    void TutorialChangedMinBetMoney(const BigInteger& totalMoney);
    // Rebuilds the visible chips for the window and the balance.
    void ApplyBtns();
    void SetSelectedMoney(const BigInteger& money, bool isSound);
    void OnButtonPrev();
    void OnButtonNext();
    // The first visible chip's value.
    BigInteger MinBetMoney() const;
    // Hiding it ends a drag.
    void SetActive(bool value);
    void DragStart(int index);
    void DragStart1() { DragStart(0); }
    void DragStart2() { DragStart(1); }
    void DragStart3() { DragStart(2); }
    void DragStart4() { DragStart(3); }
    void DragStart5() { DragStart(4); }
    void DragEnd();

    Action<Handle<Node>> onStartDrag;
    Action<> onEndDrag;
    std::vector<Ref<Sprite>> chipIcons;
    std::array<Handle<Node>, kButtons> buts;
    Handle<Ux2DSprite> spr_prev, spr_next;
    std::array<Handle<Node>, kVisible> effects;
    std::array<Handle<Node>, kVisible> chipObjs;
    int idx_bet_min = 0;
    int idx_bet_max = 0;
    int idx_set_bet_start = 0;
    std::vector<BigInteger> selectedMoneys;
    BigInteger SelectedMoney;
    int idx_select_money = -1;

private:
    void FillSelectedMoneys(int start);
    void ShowIcon(int button, int nameIndex);
    void ShowArrow(const Handle<Ux2DSprite>& arrow, bool isUsable);
    // The rung of each visible 3D chip, so that one being dragged is not rebuilt under the finger.
    std::array<int, kVisible> chipRungs_{-1, -1, -1, -1};
    // The largest chip within the table's maximum. Limits closer than four chips still show four, and those
    // beyond it are shown disabled.
    int largestRung_ = std::numeric_limits<int>::max();
};
