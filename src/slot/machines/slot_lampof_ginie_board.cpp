/*
 * Runs the lamp board as a set of modes stepped once a frame. BonusGameProcess adds the frame's
 * time to the clock of the current mode and acts on it, and BonusGameSetMode is the way from one
 * mode to the next. BonusGameSetScroll turns the result into a distance before a scroll starts,
 * and BonusGameScrollStep uses that distance up. The bonus type, the winning scale and the money
 * amounts are only read here, so they must be set before StartBonusGame. The side panels keep a
 * mode and a clock of their own.
 */
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "slot/machines/slot_lampof_ginie.h"
#include "ui/widgets/ux_label_gradient.h"

// The lamp board: it drops over the reels, and a scroll of prizes stops on the server's, or on a lamp that
// multiplies by three or five. After a lamp a second scroll stops on the prize, and the amount counts up to
// the server's win. The bonus game starts it and waits for its end; the server has decided everything.

namespace {

constexpr std::string_view kSpinSound = "E_Slot_Genie_Wheelspin";
constexpr std::string_view kStopSound = "E_Slot_GHFairy_Nudge";
constexpr std::string_view kStartSound = "E_Slot_Genie_Freespinstart";
constexpr std::string_view kBombSound = "E_Slot_Buffalo_XWild";
constexpr float kOpenEffectAt = 0.5f;
constexpr float kAfterFirstResult = 1;
constexpr float kBeforeBomb = 1;
constexpr float kBump = 1;
constexpr float kSideOpen = 1;
constexpr int kItems = 6;

// Skipping null nodes lets the modes run through to MODE_BONUS_GAME_NONE even when BonusGameInit
// found no board, so whoever waits for the end is not held up.
void SetShown(const Handle<Node>& node, bool isShown) {
    if (node) node->SetActive(isShown);
}

void Play(const Handle<Animator>& animator, std::string_view state) {
    if (animator) animator->Play(state);
}

void SetY(const Handle<Node>& node, float y) {
    if (!node) return;
    Vector3 position = node->localPosition();
    position.y = y;
    node->set_localPosition(position);
}

}  // namespace

int SlotLampofGinie::num_after_value(const std::vector<int>& table, int /*start*/, int value) {
    const auto found = std::ranges::find(table, value);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

SlotLampofGinie::item_bonus_game SlotLampofGinie::LinkBonusGameItem(Handle<Node> tile) {
    return {.go = tile,
            .go_x3 = tile->Get("spr_x3"),
            .go_x5 = tile->Get("spr_x5"),
            .go_moneybox = tile->Get("moneybox"),
            .ul_money = tile->Get<UxLabel_gradient>("moneybox/Text_Money")};
}

SlotLampofGinie::big_bonus_game SlotLampofGinie::LinkBigBonus(Handle<Node> panel) {
    return {.go = panel,
            .go_x3 = panel->Get("default/lge_bonus_text_x3"),
            .go_x5 = panel->Get("default/lge_bonus_text_x5"),
            .go_moneybox = panel->Get("moneybox"),
            .go_paybox = panel->Get("paybox"),
            .ul_money = panel->Get<UxLabel_gradient>("moneybox/Text_Money"),
            .anim = panel->Get<Animator>("paybox/bigbonus_box")};
}

// Links the nodes once, before any bonus game. Without a BonusGame node it stops early and
// item_all stays empty, which BonusGameSetScroll checks for. With one, the six items, both center
// panels and both sides must exist under these paths, because their children are looked up
// straight away.
void SlotLampofGinie::BonusGameInit() {
    go_reels = node()->Get("Anchor/Root/Reels");
    go_bonus = node()->Get("Anchor/Root/BonusGame");
    if (!go_bonus) return;
    go_center_scroll = go_bonus->Get("Center");
    go_center_1 = go_bonus->Get("LampofGenie_Bigbonus");
    go_center_2 = go_bonus->Get("LampofGenie_Bigbonus_text");
    go_eff_bonus_open = go_bonus->Get("LampofGenie_Bigbonus_open");
    go_eff_bonus_stop = go_bonus->Get("LampofGenie_Bigbonus_stop");
    item_all.clear();
    for (int item = 1; item <= kItems; ++item)
        item_all.push_back(LinkBonusGameItem(go_center_scroll->Get(Format("pn_scroll/item_{0}", item))));
    big_bonus = {LinkBigBonus(go_center_1), LinkBigBonus(go_center_2)};
    const std::array<std::string_view, 2> sides{"Left", "Right"};
    for (size_t side = 0; side < sides.size(); ++side) {
        const Handle<Node> expanding =
            go_bonus->Get(Format("{0}/LampofGenie_bonus_ex/expanding_0", sides[side]));
        go_side_bonus[side] = expanding->Get("default");
        go_side_payout[side] = expanding->Get("paybox");
        anim_side[side] = go_side_payout[side]->GetComponent<Animator>();
    }
    go_bonus->SetActive(false);
    BonusGameSetMode(MODE_BONUS_GAME_NONE);
}

void SlotLampofGinie::StartBonusGame() {
    // The first height in pos_y_appear, so the board does not flash in the middle before its first
    // step.
    SetY(go_bonus, 720);
    // Lets the opening effect fire once in this game.
    is_eff_open = false;
    SetShown(go_reels, false);
    SetShown(go_bonus, true);
    SetShown(go_eff_bonus_open, false);
    SetShown(go_eff_bonus_stop, false);
    BonusGameSpinFirst();
}

// Rewinds everything the first scroll depends on, then enters the appear mode last, so the first
// step already finds the tiles and the distance ready.
void SlotLampofGinie::BonusGameSpinFirst() {
    BonusGameSetScroll(0);
    SetPositionGameItems(0);
    BonusGameSideInit();
    BonusGameSetMode(MODE_BONUS_GAME_APPEAR);
    SoundController::instance()->PlaySFX(kStartSound);
}

// Each mode counts its time from zero, so the clock must be reset with every change; a mode
// entered with old time would end at once.
void SlotLampofGinie::BonusGameSetMode(int mode) {
    mode_bonus_game = mode;
    time_bonus_game = 0;
}

const std::vector<int>& SlotLampofGinie::CurrentTable() const {
    return is_first_scroll ? table_scroll_item_bonus_game_1 : table_scroll_item_bonus_game_2;
}

// Prepares a scroll: 0 means the first, with prizes and lamps, and any other number the second,
// with prizes only. The first uses items 1 to 3 and the second items 4 to 6, three tiles standing
// in for the whole strip.
void SlotLampofGinie::BonusGameSetScroll(int n) {
    if (item_all.size() != kItems) return;
    SetShown(go_center_scroll, true);
    for (const big_bonus_game& panel : big_bonus) SetShown(panel.go, false);
    value_scroll_bonus_game = 0;
    idx_scroll_item = 0;
    // Must be set before CurrentTable is called, which picks the table by it.
    is_first_scroll = n == 0;
    const size_t first = is_first_scroll ? 0 : 3;
    for (size_t item = 0; item < item_all.size(); ++item)
        SetShown(item_all[item].go, item >= first && item < first + 3);
    item_scroll = {item_all[first], item_all[first + 1], item_all[first + 2]};
    const std::vector<int>& table = CurrentTable();
    int target = result_win_scale;
    if (is_first_scroll) {
        SetBonusGameItems(table, true);
        // In the first table 100 and 200 mark the lamp tiles and are not prizes. A lamp result
        // therefore stops there, and result_win_scale is left for the second scroll.
        if (type_bonus_game == TYPE_BONUS_GAME_MINOR) target = kMinorTile;
        if (type_bonus_game == TYPE_BONUS_GAME_MAJOR) target = kMajorTile;
    } else {
        SetBonusGameItems(table, false);
        SetPositionGameItems(0);
    }
    // A scale that the table lacks stops on its first entry.
    idx_target_item = 0;
    for (size_t index = 0; index < table.size(); ++index) {
        if (table[index] == target) idx_target_item = static_cast<int>(index);
    }
    // One full turn plus the way to the target. A scale of 25 is at index 4 of the first table, so
    // 4 + 8 = 12 tiles, or 5868 units, which takes about 5.9 seconds at 1000 units a second.
    const int steps =
        num_after_value(table, 0, target) + DEFAULT_SCROLL_CYCLE * static_cast<int>(table.size());
    left_scroll_bonus_game = static_cast<float>(steps) * SIZE_SCROLL_ITEM_BONUS_GAME;
}

void SlotLampofGinie::SetBonusGameItems(const std::vector<int>& table, bool isFirst) {
    const int count = static_cast<int>(table.size());
    // The order is middle, above, below, matching the offsets in SetPositionGameItems. Adding
    // count keeps the last index from going negative: at item 0 of 8 the three are 0, 1 and 7.
    const std::array<int, 3> indexes{idx_scroll_item, (idx_scroll_item + 1) % count,
                                     (idx_scroll_item - 1 + count) % count};
    for (size_t item = 0; item < item_scroll.size(); ++item) {
        const int value = table.at(static_cast<size_t>(indexes[item]));
        isFirst ? SetBonusGameItem_1(item_scroll[item], value) : SetBonusGameItem_2(item_scroll[item], value);
    }
}

// The lamp markers are caught before the multiplication, or they would appear as prizes of 100 and
// 200 bets.
void SlotLampofGinie::SetBonusGameItem_1(item_bonus_game& item, int value) {
    if (value == kMajorTile) return SetBonusGameItemMoney(item, 0, false, true);
    if (value == kMinorTile) return SetBonusGameItemMoney(item, 0, true, false);
    SetBonusGameItemMoney(item, money_bet * value, false, false);
}

// After a lamp, every tile of the second scroll carries that lamp's sign beside its unmultiplied
// prize.
void SlotLampofGinie::SetBonusGameItem_2(item_bonus_game& item, int value) {
    SetBonusGameItemMoney(item, money_bet * value, type_bonus_game == TYPE_BONUS_GAME_MINOR,
                          type_bonus_game == TYPE_BONUS_GAME_MAJOR);
}

void SlotLampofGinie::SetBonusGameItemMoney(item_bonus_game& item, const BigInteger& value, bool isMinor,
                                            bool isMajor) {
    SetShown(item.go_moneybox, true);
    if (item.ul_money) item.ul_money->set_text(Utils::GetMoneyCommaString(value));
    SetShown(item.go_x3, isMinor);
    SetShown(item.go_x5, isMajor);
}

void SlotLampofGinie::SetPositionGameItems(float y) {
    const std::array<float, 3> offsets{0, SIZE_SCROLL_ITEM_BONUS_GAME, -SIZE_SCROLL_ITEM_BONUS_GAME};
    for (size_t item = 0; item < item_scroll.size(); ++item) {
        if (item_scroll[item].go) item_scroll[item].go->set_localPosition({0, y + offsets[item], 0});
    }
}

void SlotLampofGinie::BonusGameSideInit() {
    for (size_t side = 0; side < go_side_bonus.size(); ++side) {
        SetShown(go_side_bonus[side], true);
        SetShown(go_side_payout[side], false);
    }
}

void SlotLampofGinie::BonusGameSideOpen() {
    const bool isMajor = type_bonus_game == TYPE_BONUS_GAME_MAJOR;
    for (size_t side = 0; side < go_side_bonus.size(); ++side) {
        SetShown(go_side_bonus[side], false);
        SetShown(go_side_payout[side], true);
        Play(anim_side[side], isMajor ? "major_open" : "minor_open");
    }
    mode_bonus_side = MODE_BONUS_SIDE_OPEN;
    time_bonus_side = 0;
}

// Has its own clock because the open animation outlasts changes of the board's mode. After one
// second it hands over to the loop once; in the other side modes it does nothing.
void SlotLampofGinie::BonusGameProcessSide() {
    if (mode_bonus_side != MODE_BONUS_SIDE_OPEN) return;
    time_bonus_side += Clock::deltaTime();
    if (time_bonus_side < kSideOpen) return;
    const bool isMajor = type_bonus_game == TYPE_BONUS_GAME_MAJOR;
    for (const Handle<Animator>& animator : anim_side) Play(animator, isMajor ? "major_loop" : "minor_loop");
    mode_bonus_side = MODE_BONUS_SIDE_LOOP;
}

void SlotLampofGinie::BonusGameScrollStep(int stopMode) {
    const std::vector<int>& table = CurrentTable();
    // Capped at what is left, so the last step brings the distance to exactly zero and never past
    // the target.
    const float step = std::min(Clock::deltaTime() * SPEED_SCROLL_ITEM_BONUS_GAME, left_scroll_bonus_game);
    left_scroll_bonus_game -= step;
    value_scroll_bonus_game += step;
    bool isAdvanced = false;
    // The tiles slide down by less than one tile height; on a full height the index moves on and
    // the offset falls back. From 480, a step of 16 gives 496, which becomes 7 with the next value
    // in the middle. The loop also covers a long frame that passes several tiles.
    while (value_scroll_bonus_game >= SIZE_SCROLL_ITEM_BONUS_GAME) {
        value_scroll_bonus_game -= SIZE_SCROLL_ITEM_BONUS_GAME;
        idx_scroll_item = (idx_scroll_item + 1) % static_cast<int>(table.size());
        isAdvanced = true;
    }
    if (left_scroll_bonus_game > 0) {
        // Texts are rewritten only when the index has moved. This happens together with the offset
        // falling back, so the swap of tiles is not seen.
        if (isAdvanced) SetBonusGameItems(table, is_first_scroll);
        SetPositionGameItems(-value_scroll_bonus_game);
        return;
    }
    // Sets the result directly, so the tile at rest does not depend on the sum of rounded steps.
    idx_scroll_item = idx_target_item;
    SetBonusGameItems(table, is_first_scroll);
    SetPositionGameItems(0);
    BonusGameSetMode(stopMode);
    // The effect is still on from the first stop, so it is turned off first to make it start
    // again.
    if (!is_first_scroll) SetShown(go_eff_bonus_stop, false);
    SetShown(go_eff_bonus_stop, true);
    const Handle<SoundController> sound = SoundController::instance();
    sound->StopSFX(kSpinSound);
    sound->PlaySFX(kStopSound);
    sound->PlaySFX(kStartSound);
}

// Swaps the scroll for the large panel. The prize text is copied from the middle tile, which
// BonusGameScrollStep has already set to the result, so this must come after the stop.
void SlotLampofGinie::ShowFirstResult() {
    SetPositionGameItems(0);
    big_bonus_game& panel = big_bonus[0];
    SetShown(panel.go, true);
    SetShown(go_center_scroll, false);
    SetShown(panel.go_moneybox, type_bonus_game == TYPE_BONUS_GAME_NORMAL);
    SetShown(panel.go_x3, type_bonus_game == TYPE_BONUS_GAME_MINOR);
    SetShown(panel.go_x5, type_bonus_game == TYPE_BONUS_GAME_MAJOR);
    if (type_bonus_game == TYPE_BONUS_GAME_NORMAL && panel.ul_money && item_scroll[0].ul_money)
        panel.ul_money->set_text(item_scroll[0].ul_money->text());
    SetShown(panel.go_paybox, true);
    // The bonus type is the index here, so its values must follow the order of anim_bonus_1; at
    // throws on a type outside the three.
    Play(panel.anim, anim_bonus_1.at(static_cast<size_t>(type_bonus_game)));
}

void SlotLampofGinie::ShowSecondResult() {
    big_bonus_game& panel = big_bonus[1];
    SetShown(panel.go, true);
    SetShown(go_center_scroll, false);
    SetShown(panel.go_x3, type_bonus_game == TYPE_BONUS_GAME_MINOR);
    SetShown(panel.go_x5, type_bonus_game == TYPE_BONUS_GAME_MAJOR);
    SetShown(panel.go_moneybox, true);
    if (panel.ul_money && item_scroll[0].ul_money) panel.ul_money->set_text(item_scroll[0].ul_money->text());
    // Each lamp has a pair of states, text and then bomb: 0 and 1 for times three, 2 and 3 for
    // times five. The bomb mode plays the second of the pair.
    Play(panel.anim, anim_bonus_2[type_bonus_game == TYPE_BONUS_GAME_MINOR ? 0 : 2]);
}

void SlotLampofGinie::CountUp() {
    const Handle<UxLabel_gradient>& label = big_bonus[1].ul_money;
    if (!label) return;
    if (time_bonus_game >= TIME_BONUS_GAME_INCREASE_MONEY) {
        label->set_text(Utils::GetMoneyCommaString(money_real_win));
        return;
    }
    const int thousandths = static_cast<int>(time_bonus_game * 1000);
    // Multiplies before dividing, so whole numbers keep their precision. From 1000 to 3000 at 0.25
    // seconds this is 1000 + 2000 × 250 / 1000 = 1500. The branch above shows the exact win at the
    // end, free of rounding.
    const BigInteger shown = money_win + (money_real_win - money_win) * thousandths / 1000;
    label->set_text(Utils::GetMoneyCommaString(shown));
}

// A normal prize goes from the first result straight to the final wait, while a lamp takes the
// longer way through the second scroll. Must be called once a frame, as it adds the whole frame
// time on each call.
void SlotLampofGinie::BonusGameProcess() {
    if (mode_bonus_game == MODE_BONUS_GAME_NONE) return;
    // Runs ahead of the switch, so the sides keep moving whichever mode the board is in.
    BonusGameProcessSide();
    time_bonus_game += Clock::deltaTime();
    // A copy taken before the switch: BonusGameSetMode resets the member, not this value.
    const float time = time_bonus_game;
    const Handle<SoundController> sound = SoundController::instance();
    switch (mode_bonus_game) {
        case MODE_BONUS_GAME_APPEAR:
            if (time >= kOpenEffectAt && !is_eff_open) {
                is_eff_open = true;
                SetShown(go_eff_bonus_open, true);
            }
            if (time < TIME_BONUS_GAME_APPEAR) {
                SetY(go_bonus, Utils::Interpolation(pos_y_appear, time, TIME_BONUS_GAME_APPEAR));
                break;
            }
            // Interpolation stops short of the last point on most frame rates, so the rest
            // position is set outright.
            SetY(go_bonus, 0);
            sound->PlaySFX(kSpinSound, true);
            BonusGameSetMode(MODE_BONUS_GAME_1_SCROLL);
            break;
        case MODE_BONUS_GAME_1_SCROLL: BonusGameScrollStep(MODE_BONUS_GAME_1_STOP); break;
        case MODE_BONUS_GAME_1_STOP:
        case MODE_BONUS_GAME_2_STOP:
            if (time < TIME_BONUS_GAME_STOP) {
                SetPositionGameItems(Utils::Interpolation(pos_y_stop, time, TIME_BONUS_GAME_STOP));
                break;
            }
            if (mode_bonus_game == MODE_BONUS_GAME_1_STOP) {
                ShowFirstResult();
                BonusGameSetMode(MODE_BONUS_GAME_1_BOMB);
            } else {
                ShowSecondResult();
                BonusGameSetMode(MODE_BONUS_GAME_2_BOMB);
            }
            break;
        case MODE_BONUS_GAME_1_BOMB:
            if (time < kAfterFirstResult) break;
            if (type_bonus_game == TYPE_BONUS_GAME_NORMAL) {
                BonusGameSetMode(MODE_BONUS_GAME_WAIT);
                break;
            }
            BonusGameSideOpen();
            sound->StopBGM();
            BonusGameSetMode(MODE_BONUS_GAME_1_WAIT);
            break;
        case MODE_BONUS_GAME_1_WAIT:
            if (time < TIME_BONUS_GAME_WAIT_NEXT) break;
            SetShown(go_center_1, false);
            // ShowFirstResult hid the scroll, and it has to be back before the second one runs.
            SetShown(go_center_scroll, true);
            BonusGameSetScroll(1);
            sound->PlayBGM(slotBgm._freeSpin, true, 1);
            sound->PlaySFX(kSpinSound, true);
            BonusGameSetMode(MODE_BONUS_GAME_2_SCROLL);
            break;
        case MODE_BONUS_GAME_2_SCROLL: BonusGameScrollStep(MODE_BONUS_GAME_2_STOP); break;
        case MODE_BONUS_GAME_2_BOMB:
            if (time <= kBeforeBomb) break;
            SetShown(big_bonus[1].go_x3, false);
            SetShown(big_bonus[1].go_x5, false);
            Play(big_bonus[1].anim, anim_bonus_2[type_bonus_game == TYPE_BONUS_GAME_MINOR ? 1 : 3]);
            sound->PlaySFX(kBombSound);
            BonusGameSetMode(MODE_BONUS_GAME_2_BUMP);
            break;
        case MODE_BONUS_GAME_2_BUMP:
            if (time > kBump) BonusGameSetMode(MODE_BONUS_GAME_2_INC_MONEY);
            break;
        case MODE_BONUS_GAME_2_INC_MONEY:
            // Called before the time check, so the frame that ends the mode still writes the full
            // win.
            CountUp();
            if (time >= TIME_BONUS_GAME_INCREASE_MONEY) BonusGameSetMode(MODE_BONUS_GAME_WAIT);
            break;
        case MODE_BONUS_GAME_WAIT:
            if (time < TIME_BONUS_GAME_WAIT_SCORE) break;
            // The reels return before the board leaves, so they are already there as it rises.
            SetShown(go_reels, true);
            BonusGameSetMode(MODE_BONUS_GAME_DISAPPEAR);
            break;
        case MODE_BONUS_GAME_DISAPPEAR:
            if (time < TIME_BONUS_GAME_DISAPPEAR) {
                // Rises from 0 back to 720 at an even speed: 0.1 of the 0.2 seconds gives 360.
                SetY(go_bonus, time * 720 / TIME_BONUS_GAME_DISAPPEAR);
                break;
            }
            SetShown(go_bonus, false);
            // This is what IsBonusGameEnd looks for, so it comes last, once the board is hidden.
            BonusGameSetMode(MODE_BONUS_GAME_NONE);
            break;
        default: break;
    }
}
