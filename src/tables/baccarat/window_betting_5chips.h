#pragma once

#include <array>
#include <vector>

#include "platform/core/big_integer.h"
#include "ui/window_base.h"

class Sprite;
class Ux2DSprite;
class UxButtonColor;

// The chip selector of the baccarat room: five chips cut from the ladder of 45 values, and two arrows that
// shift them by one. Touching a chip selects its value and starts dragging it over the table; chips the
// balance cannot pay are disabled.
class WINDOW_Betting5Chips final : public WINDOWBase {
public:
    static constexpr int kSlots = 5;
    static constexpr int kSteps = 45;

    // The ladder's values, and the names of their icons in the atlas "Chips".
    static const std::vector<std::string>& name_chips();
    static const std::vector<BigInteger>& value_chips();

    Action<Handle<Node>, int> onStartDrag;
    Action<> onEndDrag;

    BigInteger SelectedMoney;
    int idx_bet_min = 0;
    int idx_bet_max = 0;
    int idx_set_bet_start = 0;
    int idx_select_money = 0;
    std::vector<BigInteger> selectedMoneys;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void Describe(Fields& fields) override;

    void MakeBettingIndex();
    void ChangedMinBetMoney(const BigInteger& totalMoney);
    void ApplyBtns();
    void OnButtonPrev();
    void OnButtonNext();
    void SetSelectedMoney(const BigInteger& money, bool isSound);
    void ChagnedTotalMoney(const BigInteger& totalMoney, bool isReMinBetMoney);
    void DragStart(int slot);
    void DragStart1() { DragStart(0); }
    void DragStart2() { DragStart(1); }
    void DragStart3() { DragStart(2); }
    void DragStart4() { DragStart(3); }
    void DragStart5() { DragStart(4); }
    void DragEnd();
    Handle<Node> chipObj(int slot) const { return chipObjs_.at(static_cast<size_t>(slot)); }

private:
    void FillSlots();
    void ShowHighlight();
    void ShowArrow(Handle<Ux2DSprite> arrow, bool isUsable);

    std::array<Handle<Node>, kSlots> buts_;
    std::array<Handle<Node>, kSlots> effects_;
    std::array<Handle<Node>, kSlots> chipObjs_;
    std::array<int, kSlots> chipSteps_{-1, -1, -1, -1, -1};
    std::vector<Ref<Sprite>> chipIcons_;
    Handle<Ux2DSprite> spr_prev_, spr_next_;
};
