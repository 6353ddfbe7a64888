/*
 * Offers a strip of five chips, cut from a longer ladder of values, for the player to drag.
 * MakeBettingIndex turns the betting limits into the lowest and highest start of the strip, so it
 * has to run before the strip is first placed. ChangedMinBetMoney and the arrows then move
 * idx_set_bet_start between those two and call ApplyBtns, which brings slots, chips, arrows and
 * highlight into line. DragStart records the chosen slot and value and reports the drag through
 * onStartDrag.
 */
#include "tables/baccarat/window_betting_5chips.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/utils/bets.h"
#include "model/db/account.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_button_message.h"
#include "tables/common/chip_ladder.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kBettingChipsPack = "resources/table/common";
constexpr float kDimmedArrow = 60.0f / 255;
constexpr float kDragChipScale = 1.4f;
// The strip may start no higher than this, so that its last chip stays on the ladder.
constexpr int kHighestStart = WINDOW_Betting5Chips::kSteps - WINDOW_Betting5Chips::kSlots;

// The step of the smallest value at least `money`, or the last step.
int StepAtLeast(const BigInteger& money) {
    const auto& values = WINDOW_Betting5Chips::value_chips();
    const auto found = std::ranges::find_if(values, [&](const BigInteger& value) { return value >= money; });
    return found == values.end() ? WINDOW_Betting5Chips::kSteps - 1
                                 : static_cast<int>(found - values.begin());
}

}  // namespace

REGISTER_COMPONENT(WINDOW_Betting5Chips);

const std::vector<std::string>& WINDOW_Betting5Chips::name_chips() {
    return ChipLadder::Names();
}

const std::vector<BigInteger>& WINDOW_Betting5Chips::value_chips() {
    return ChipLadder::Values();
}

void WINDOW_Betting5Chips::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Method("DragStart1", this, &WINDOW_Betting5Chips::DragStart1);
    fields.Method("DragStart2", this, &WINDOW_Betting5Chips::DragStart2);
    fields.Method("DragStart3", this, &WINDOW_Betting5Chips::DragStart3);
    fields.Method("DragStart4", this, &WINDOW_Betting5Chips::DragStart4);
    fields.Method("DragStart5", this, &WINDOW_Betting5Chips::DragStart5);
    fields.Method("DragEnd", this, &WINDOW_Betting5Chips::DragEnd);
}

void WINDOW_Betting5Chips::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    MakeBettingIndex();
    const auto sprites = ContentPackManager::LoadAllSpritesFromAtlas(kBettingChipsPack, "Chips");
    for (const std::string& name : name_chips()) {
        const auto found =
            std::ranges::find_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite->name == name; });
        // A chip without a sprite still takes a place, as null, so that chipIcons_ stays indexed
        // by ladder step.
        chipIcons_.push_back(found == sprites.end() ? nullptr : *found);
    }
    const Handle<Node> buttons = node()->Get("Btns");
    spr_prev_ = buttons->Get<Ux2DSprite>("BtnPrev");
    spr_next_ = buttons->Get<Ux2DSprite>("BtnNext");
    UI::Button::Attach(spr_prev_->node(), {this, &WINDOW_Betting5Chips::OnButtonPrev}, UI::kCommonButton);
    UI::Button::Attach(spr_next_->node(), {this, &WINDOW_Betting5Chips::OnButtonNext}, UI::kCommonButton);
    for (int slot = 0; slot < kSlots; ++slot) {
        buts_[slot] = buttons->Get(Format("BtnChip{0}", slot + 1));
        effects_[slot] = buttons->Get(Format("Effect{0}", slot + 1));
        for (const Handle<UxButtonMessage>& message : buts_[slot]->GetComponents<UxButtonMessage>())
            message->target = node();
        effects_[slot]->SetActive(false);
    }
    idx_select_money = 0;
    // Comes last because ApplyBtns, which it calls, uses the limits, icons and slot nodes set up
    // above.
    ChangedMinBetMoney(DB::Account().balance.value());
}

void WINDOW_Betting5Chips::MakeBettingIndex() {
    const BigInteger min = Utils::GetBaccaratMinBet();
    const BigInteger max = Utils::GetBaccaratMaxBet();
    // The cap also keeps the bounds of the clamp below in order, as std::clamp needs a low bound
    // no greater than the high one.
    idx_bet_min = std::min(StepAtLeast(min), kHighestStart);
    const auto& values = value_chips();
    int top = 0;
    for (int step = 0; step < kSteps; ++step) {
        // top ends as the last step within the maximum. If that is step 9, the strip may start as
        // high as 5 and show steps 5 to 9.
        if (values[step] <= max) top = step;
    }
    // Limits closer than five steps still give a strip that starts on the ladder.
    idx_bet_max = std::clamp(top - (kSlots - 1), idx_bet_min, kHighestStart);
}

// Starts the strip one step above the smallest chip worth at least 1% of the money, within the
// limits. For 50,000 the mark is 500; if that chip is step 3 the start is 4, or 6 when idx_bet_min
// is 6.
void WINDOW_Betting5Chips::ChangedMinBetMoney(const BigInteger& totalMoney) {
    const int k = StepAtLeast(totalMoney / 100);
    idx_set_bet_start = std::max(std::min(k + 1, idx_bet_max), idx_bet_min);
    ApplyBtns();
}

void WINDOW_Betting5Chips::FillSlots() {
    selectedMoneys.clear();
    for (int slot = 0; slot < kSlots; ++slot)
        selectedMoneys.push_back(value_chips().at(idx_set_bet_start + slot));
}

void WINDOW_Betting5Chips::ApplyBtns() {
    FillSlots();
    const BigInteger balance = DB::Account().balance.value();
    for (int slot = 0; slot < kSlots; ++slot) {
        const int step = idx_set_bet_start + slot;
        // A chip that has not changed is kept, also while the player drags it.
        if (chipSteps_[slot] != step) {
            if (chipObjs_[slot]) chipObjs_[slot]->Destroy();
            chipObjs_[slot] = nullptr;
            // Asset names count from 1, so step 0 loads "Chip1". If nothing loads, the slot has no
            // chip object, and the recorded step means no new attempt until the slot's step
            // changes.
            if (const auto chip = ContentPackManager::LoadAsset<Blueprint>(kBettingChipsPack,
                                                                           Format("Chip{0}", step + 1))) {
                chipObjs_[slot] = chip->InstantiateInactive();
                chipObjs_[slot]->set_localScale(Vector3::All(kDragChipScale));
                chipObjs_[slot]->set_localRotation(Quaternion::Euler({0, 180, 0}));
            }
            chipSteps_[slot] = step;
        }
        // A chip worth more than the balance stays on the strip but its button is disabled.
        if (const auto button = buts_[slot]->GetComponent<UxButtonColor>())
            button->set_isEnabled(balance >= value_chips()[step]);
        if (const auto icon = buts_[slot]->GetComponent<Ux2DSprite>())
            icon->set_sprite2D(chipIcons_.at(step));
    }
    ShowArrow(spr_prev_, idx_set_bet_start != idx_bet_min);
    ShowArrow(spr_next_, idx_set_bet_start != idx_bet_max);
    ShowHighlight();
}

void WINDOW_Betting5Chips::ShowArrow(Handle<Ux2DSprite> arrow, bool isUsable) {
    arrow->set_alpha(isUsable ? 1 : kDimmedArrow);
    if (const auto button = arrow->node()->GetComponent<UxButtonColor>()) button->set_isEnabled(isUsable);
}

// Lights the first slot that matches. The selection is a value and not a slot, so the light moves
// with its chip when the strip scrolls and goes out when that chip leaves the strip.
void WINDOW_Betting5Chips::ShowHighlight() {
    bool isShown = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool isSelected =
            !isShown && !SelectedMoney.isZero() && selectedMoneys.at(slot) == SelectedMoney;
        effects_[slot]->SetActive(isSelected);
        isShown = isShown || isSelected;
    }
}

void WINDOW_Betting5Chips::OnButtonPrev() {
    idx_set_bet_start = std::max(idx_set_bet_start - 1, idx_bet_min);
    ApplyBtns();
}

void WINDOW_Betting5Chips::OnButtonNext() {
    idx_set_bet_start = std::min(idx_set_bet_start + 1, idx_bet_max);
    ApplyBtns();
}

void WINDOW_Betting5Chips::SetSelectedMoney(const BigInteger& money, bool) {
    SelectedMoney = money;
    ShowHighlight();
}

// Both arguments are ignored: the slot of the last drag decides. If the strip has moved since,
// that slot now stands for another value.
void WINDOW_Betting5Chips::ChagnedTotalMoney(const BigInteger&, bool) {
    SelectedMoney = selectedMoneys.at(static_cast<size_t>(idx_select_money));
    ShowHighlight();
}

// slot counts from 0. onStartDrag runs before SelectedMoney changes, so during the call the
// earlier selection is still in place.
void WINDOW_Betting5Chips::DragStart(int slot) {
    idx_select_money = slot;
    if (onStartDrag) onStartDrag(chipObjs_.at(static_cast<size_t>(slot)), slot);
    SetSelectedMoney(selectedMoneys.at(static_cast<size_t>(slot)), false);
}

void WINDOW_Betting5Chips::DragEnd() {
    if (onEndDrag) onEndDrag();
}
