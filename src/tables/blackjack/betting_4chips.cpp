/*
 * Runs the blackjack chip selector, a window of neighbouring chips that slides along a ladder of
 * values within the table's bet limits. Init fixes the limits, loads the icons and lets the
 * balance choose the starting place; the arrows then move idx_set_bet_start by one. ApplyBtns
 * brings the chips, icons, buttons and arrows in line with that index, so a change of it has to be
 * followed by a call. selectedMoneys mirrors the window with one extra entry in front: entry 0 is
 * the chip below it and entry i + 1 belongs to button i.
 */
#include "tables/blackjack/betting_4chips.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_button_color.h"
#include "platform/widgets/ux_button_message.h"
#include "tables/blackjack/sound_players.h"
#include "tables/common/chip_ladder.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kPack = "resources/table/common";
constexpr float kDimmedArrow = 60.0f / 255;
constexpr float kDragChipScale = 1.4f;
// The window must keep the chip below it and its four chips on the ladder.
constexpr int kLowestStart = 1;
// The last start at which all visible chips are still on the ladder.
constexpr int kHighestStart = Betting4Chips::kNames - Betting4Chips::kVisible;
// One rung lower than the highest start, because Init reads a name and a value for each button
// from idx_bet_min on, including the button without a chip.
constexpr int kHighestMin = Betting4Chips::kNames - Betting4Chips::kButtons;

// The first index of the smallest value at least `money`, the last index when none is.
int SmallestAtLeast(const BigInteger& money) {
    const auto& values = Betting4Chips::value_chips();
    int found = Betting4Chips::kNames - 1;
    BigInteger best = values[found];
    for (int i = 0; i < Betting4Chips::kNames; ++i) {
        if (values[i] >= money && values[i] < best) {
            found = i;
            best = values[i];
        }
    }
    return found;
}

// The first index of the largest value at most `money`, the first rung when none is.
int LargestAtMost(const BigInteger& money) {
    const auto& values = Betting4Chips::value_chips();
    int found = 0;
    BigInteger best = values[found];
    for (int i = 0; i < Betting4Chips::kNames; ++i) {
        // The strict comparison keeps the earlier of two equal values, which matters because the
        // top value stands twice on the ladder.
        if (values[i] <= money && values[i] > best) {
            found = i;
            best = values[i];
        }
    }
    return found;
}

std::string Rung(std::string_view title, int index) {
    // The index logged for the last window start can fall below 0 on a low table maximum; it is
    // then printed without a price instead of reading outside the ladder.
    if (index < 0 || index >= Betting4Chips::kNames) return Format("{0}{1}", title, index);
    return Format("{0}{1}, price - {2}", title, index, Betting4Chips::value_chips()[index].ToString());
}

}  // namespace

REGISTER_COMPONENT(Betting4Chips);

const std::vector<std::string>& Betting4Chips::name_chips() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> made = ChipLadder::Names();
        // The top name is repeated, so the list ends with one more entry of the same value.
        made.push_back(made.back());
        return made;
    }();
    return names;
}

// Built once from name_chips in the same order, so one index serves for name, value and icon
// alike.
const std::vector<BigInteger>& Betting4Chips::value_chips() {
    static const std::vector<BigInteger> values = [] {
        std::vector<BigInteger> made;
        for (const std::string& name : name_chips()) made.push_back(ChipLadder::ValueOfName(name));
        return made;
    }();
    return values;
}

void Betting4Chips::Describe(Fields& fields) {
    Component::Describe(fields);
    // The drag handlers are registered under these strings; renaming a method does not change the
    // name it is found by.
    fields.Method("DragStart1", this, &Betting4Chips::DragStart1);
    fields.Method("DragStart2", this, &Betting4Chips::DragStart2);
    fields.Method("DragStart3", this, &Betting4Chips::DragStart3);
    fields.Method("DragStart4", this, &Betting4Chips::DragStart4);
    fields.Method("DragStart5", this, &Betting4Chips::DragStart5);
    fields.Method("DragEnd", this, &Betting4Chips::DragEnd);
}

void Betting4Chips::Init() {
    // Comes first because the icons and values below are read from idx_bet_min on.
    MakeBettingIndex();
    const auto sprites = ContentPackManager::LoadAllSpritesFromAtlas(kPack, "Chips");
    chipIcons.clear();
    for (const std::string& name : name_chips()) {
        const auto found =
            std::ranges::find_if(sprites, [&](const Ref<Sprite>& sprite) { return sprite->name == name; });
        // A name without a sprite still takes a null entry, which keeps the icons aligned with the
        // names.
        chipIcons.push_back(found == sprites.end() ? nullptr : *found);
    }
    const Handle<Node> bg = node()->Get("Bg");
    spr_prev = bg->Get<Ux2DSprite>("BtnPrev");
    spr_next = bg->Get<Ux2DSprite>("BtnNext");
    UI::Button::Attach(spr_prev->node(), {this, &Betting4Chips::OnButtonPrev}, UI::kCommonButton);
    UI::Button::Attach(spr_next->node(), {this, &Betting4Chips::OnButtonNext}, UI::kCommonButton);
    selectedMoneys.clear();
    for (int i = 0; i < kButtons; ++i) {
        buts[i] = bg->Get(Format("BtnChip{0}", i + 1));
        for (const Handle<UxButtonMessage>& message : buts[i]->GetComponents<UxButtonMessage>())
            message->target = node();
        ShowIcon(i, idx_bet_min + i);
        if (i < kVisible) {
            effects[i] = bg->Get(Format("Effect{0}", i + 1));
            effects[i]->SetActive(false);
        }
        selectedMoneys.push_back(value_chips().at(idx_bet_min + i));
    }
    SelectedMoney = 0;
    // Has to run before the selection: it refills selectedMoneys for the window the balance calls
    // for, and entry 1 is then the first visible chip.
    ChangedMinBetMoney(DB::Account().balance.value());
    SetSelectedMoney(selectedMoneys.at(1), false);
}

void Betting4Chips::MakeBettingIndex() {
    const int minIndex = SmallestAtLeast(Utils::GetBlackJackMinBet());
    const int maxIndex = LargestAtMost(Utils::GetBlackJackMaxBet());
    Debug::Log(Rung("min idx - ", minIndex));
    Debug::Log(Rung("max idx - ", maxIndex));
    Debug::Log(Rung("real max idx - ", maxIndex - (kVisible - 1)));
    // A 50 minimum, or limits closer than four chips, still give a window that stays on the ladder.
    largestRung_ = maxIndex;
    idx_bet_min = std::clamp(minIndex, kLowestStart, kHighestMin);
    // With four visible chips, limits at rungs 2 and 9 let the window start at 2 to 6. Limits at 2
    // and 3 would put the last start at 0; it is raised to 2, and rungs 4 and 5 are shown
    // disabled. kHighestMin lies below kHighestStart, so the lower bound passed to clamp never
    // exceeds the upper one.
    idx_bet_max = std::clamp(maxIndex - (kVisible - 1), idx_bet_min, kHighestStart);
}

void Betting4Chips::ChangedMinBetMoney(const BigInteger& totalMoney) {
    if (DB::Game().isTutorialEnter.value()) return TutorialChangedMinBetMoney(totalMoney);
    // Aims at chips of about a hundredth of the balance: the window starts one rung above the
    // smallest chip that covers it, within the limits of the table. If that chip is rung 5, the
    // start is 6.
    const int k = SmallestAtLeast(totalMoney / 100);
    idx_set_bet_start = std::max(idx_bet_min, std::min(idx_bet_max, k + 1));
    Debug::Log(Rung("set idx - ", idx_set_bet_start));
    ApplyBtns();
}

void Betting4Chips::TutorialChangedMinBetMoney(const BigInteger&) {
    FillSelectedMoneys(IDX_CHIP_500 + 1);
    for (int i = 0; i < kVisible; ++i) {
        if (chipObjs[i]) chipObjs[i]->Destroy();
        chipObjs[i] = nullptr;
        chipRungs_[i] = -1;
        // Chip assets are numbered from 1 and rungs from 0, so "Chip4" belongs to rung 3.
        if (const auto chip = ContentPackManager::LoadAsset<Blueprint>(kPack, Format("Chip{0}", i + 4))) {
            chipObjs[i] = chip->InstantiateInactive();
            chipRungs_[i] = i + 3;
        }
    }
    for (int i = 0; i < kButtons; ++i) ShowIcon(i, i + 3);
    idx_set_bet_start = IDX_CHIP_500;
    // ApplyBtns fills selectedMoneys again from idx_set_bet_start, and keeps a chip made above
    // only if its recorded rung matches the slot's.
    ApplyBtns();
}

// Needs start to be at least 1 and the last visible rung to be on the ladder; otherwise at()
// throws. The clamps in MakeBettingIndex keep the arrows within that range.
void Betting4Chips::FillSelectedMoneys(int start) {
    selectedMoneys.clear();
    selectedMoneys.push_back(value_chips().at(start - 1));
    for (int i = 0; i < kVisible; ++i) selectedMoneys.push_back(value_chips().at(start + i));
}

void Betting4Chips::ShowIcon(int button, int nameIndex) {
    if (const auto icon = buts.at(button) ? buts[button]->GetComponent<Ux2DSprite>() : nullptr)
        icon->set_sprite2D(chipIcons.at(nameIndex));
}

void Betting4Chips::ApplyBtns() {
    const int s = idx_set_bet_start;
    FillSelectedMoneys(s);
    const BigInteger balance = DB::Account().balance.value();
    for (int i = 0; i < kVisible; ++i) {
        // A chip is rebuilt only when its slot moves to another rung or has no node. Since a shift
        // by one changes the rung of every slot, an arrow rebuilds them all, while a mere change
        // of balance leaves them alone.
        const int rung = s + i;
        // The chip under the player's finger outlives a change of balance.
        if (chipRungs_[i] != rung || !chipObjs[i]) {
            if (chipObjs[i]) chipObjs[i]->Destroy();
            chipObjs[i] = nullptr;
            if (const auto chip =
                    ContentPackManager::LoadAsset<Blueprint>(kPack, Format("Chip{0}", rung + 1))) {
                chipObjs[i] = chip->InstantiateInactive();
                chipObjs[i]->set_localScale(Vector3::All(kDragChipScale));
                chipObjs[i]->set_localRotation(Quaternion::Euler({0, 180, 0}));
            }
            // Recorded even if the asset did not load; the test for a missing node above makes the
            // next call try again.
            chipRungs_[i] = rung;
        }
        const bool isAffordable = balance >= value_chips()[rung];
        if (const auto button = buts[i]->GetComponent<UxButtonColor>())
            button->set_isEnabled(isAffordable && rung <= largestRung_);
        // The highlight follows what the balance affords, not the table's maximum: a chip beyond it, always
        // shown on a narrow table, would hide the selected chip's highlight.
        if (idx_select_money >= 0) effects.at(idx_select_money)->SetActive(isAffordable);
        ShowIcon(i, rung);
    }
    // An arrow is dimmed and disabled once the window stands at its end of the allowed range; if
    // both ends are equal, both arrows are.
    ShowArrow(spr_prev, s != idx_bet_min);
    ShowArrow(spr_next, s != idx_bet_max);
}

void Betting4Chips::ShowArrow(const Handle<Ux2DSprite>& arrow, bool isUsable) {
    arrow->set_alpha(isUsable ? 1 : kDimmedArrow);
    if (const auto button = arrow->node()->GetComponent<UxButtonColor>()) button->set_isEnabled(isUsable);
}

void Betting4Chips::SetSelectedMoney(const BigInteger& money, bool isSound) {
    SelectedMoney = money;
    for (const Handle<Node>& effect : effects) effect->SetActive(false);
    for (int i = 0; i < kVisible; ++i) {
        // The offset skips the chip below the window. The first match wins, so of two chips with
        // the same value the left one is highlighted. SelectedMoney keeps the amount even when no
        // visible chip has it.
        if (selectedMoneys.at(i + 1) != money) continue;
        idx_select_money = i;
        effects[i]->SetActive(true);
        if (isSound && BlackJackSoundPlayers::instance) BlackJackSoundPlayers::instance->TapChip(i + 1);
        return;
    }
}

void Betting4Chips::OnButtonPrev() {
    idx_set_bet_start = std::max(idx_bet_min, idx_set_bet_start - 1);
    // Refilled before SetSelectedMoney, which looks for the amount in selectedMoneys and would
    // otherwise search the window as it was before the shift.
    FillSelectedMoneys(idx_set_bet_start);
    SetSelectedMoney(SelectedMoney, false);
    Debug::Log(Format("Prev - {0}", idx_set_bet_start));
    ApplyBtns();
}

void Betting4Chips::OnButtonNext() {
    idx_set_bet_start = std::min(idx_bet_max, idx_set_bet_start + 1);
    FillSelectedMoneys(idx_set_bet_start);
    SetSelectedMoney(SelectedMoney, false);
    Debug::Log(Format("Next - {0}", idx_set_bet_start));
    ApplyBtns();
}

BigInteger Betting4Chips::MinBetMoney() const {
    // Entry 1 is the first visible chip; before the list is filled the result is a default
    // BigInteger.
    return selectedMoneys.size() > 1 ? selectedMoneys[1] : BigInteger();
}

void Betting4Chips::SetActive(bool value) {
    node()->SetActive(value);
    // Hiding the selector also ends a drag, so a listener may be told of an end without a start.
    if (!value && onEndDrag) onEndDrag();
}

void Betting4Chips::DragStart(int index) {
    // The fifth button has no chip behind it.
    if (index < 0 || index >= kVisible) return;
    // Raised before the selection changes: a listener that reads SelectedMoney here still sees the
    // previous amount.
    if (onStartDrag) onStartDrag(chipObjs[index]);
    SetSelectedMoney(selectedMoneys.at(index + 1), true);
}

void Betting4Chips::DragEnd() {
    if (onEndDrag) onEndDrag();
}
