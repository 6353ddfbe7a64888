/*
 * Runs a table's betting round, in which a chip is placed by tapping an area or by dragging it
 * there; both ways end in TapArea. Start sets the deadline and, on the table in focus, opens the
 * betting widgets. Update casts a ray under the pointer, and the callbacks bound by BindChipWindow
 * start and end the drag that it follows. betIndex carries the area under the chip from Update to
 * OnEndDrag. End and a loss of focus both cancel the drag.
 */
#include <cmath>

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/define/emoticon_enums.h"
#include "platform/scene/input.h"
#include "platform/widgets/ux_label.h"
#include "tables/baccarat/roads/zoom_table.h"
#include "tables/baccarat/states/state_base.h"
#include "tables/baccarat/table_manager.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "tables/baccarat/window_betting_5chips.h"
#include "ui/gui_controller.h"

namespace {

constexpr int kMostOpenWindows = 9;
constexpr int kWarningSeconds = 10;
constexpr float kArrowWidth = 0.2333f;
constexpr float kArrowLength = 2.487289f;

// Only the five betting areas match; another node, such as the rule sign that TapArea handles,
// gives nullopt.
std::optional<uint8_t> AreaNamed(std::string_view name) {
    if (name == "PlayerBet") return BaccaratGameController::Player;
    if (name == "BankerBet") return BaccaratGameController::Banker;
    if (name == "TieBet") return BaccaratGameController::Tie;
    if (name == "PlayerPairBet") return BaccaratGameController::PlayerPair;
    if (name == "BankerPairBet") return BaccaratGameController::BankerPair;
    return std::nullopt;
}

}  // namespace

namespace BaccaratStates {

void BettingState::Start(float playTime) {
    StateBase::Start(playTime);
    // The deadline is in whole server seconds, so the fraction of playTime is dropped: 12.7 adds
    // 12.
    nextTime = UTCTimer::instance().serverTime() + static_cast<int>(playTime);
    isTimeSound = false;
    WINDOW_BaccaratGameInfo& info = *ct->baccaratGameInfo;
    WINDOW_BaccaratUI& hud = *ct->baccaratUI;
    if (ct->isFocus) {
        hud.ChangeEmoticon(static_cast<int>(EMOTICONTYPE::BACCARAT_BATTING));
        if (ct->betting5Chips) ct->betting5Chips->node()->SetActive(true);
        info.TotalTitle(true, 0);
        info.Rule(true);
        info.totalMoney->set_text("0");
        info.PlaceToBet(true);
        if (ct->betting5Chips) ct->betting5Chips->ChagnedTotalMoney(DB::Account().balance.value(), false);
        BindChipWindow();
        // A repeat bet that costs more than the balance is dropped whole; one that costs exactly
        // the balance is still offered.
        if (ct->isRebet && ct->GetRebetTotalMoney() > DB::Account().balance.value()) {
            ct->ClearRebetMoney();
        } else {
            hud.RebetActive(ct->isRebet);
        }
        info.BettingLimit(true);
    }
    using State = WINDOW_BaccaratUI::BACCARAT_TABLE_GAME_STATE;
    const auto table = static_cast<WINDOW_BaccaratUI::BACCARAT_TABLE_INFO_NUM>(ct->tableIndex);
    hud.SetGameState(State::BETTING, table, false, true);
    hud.SetGameTimer(ct->isBettingWait ? playTime : ConstBaccarat::TIME_BETTING, playTime, table,
                     State::BETTING);
    ct->Sound("Placeyourbet");

    const auto& packets = DB::Packet();
    if (packets.clgSSpecialBonusNt.value() && packets.clgSSpecialBonusNtCheck.value()) {
        // Cleared before the popup opens, so the next round does not open it again unless the flag
        // is set anew.
        DB::Packet().clgSSpecialBonusNtCheck.set_value(false);
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::SPECIALUSER_MONEY, nullptr);
    }
}

void BettingState::BindChipWindow() {
    if (!ct->betting5Chips) return;
    // Binding again points the chip window's drags at this table's state, which is why a gain of
    // focus does it as well as Start.
    ct->betting5Chips->onStartDrag = {ct.get(),
                                      [this](Handle<Node> chip, int index) { OnStartDrag(chip, index); }};
    ct->betting5Chips->onEndDrag = {ct.get(), [this] { OnEndDrag(); }};
}

void BettingState::Update() {
    StateBase::Update();
    const Handle<MainScene> shell = MainScene::instance();
    if (!ct->isFocus || (shell && shell->msgBoxActive())) {
        // Counts the button as held while the table is out of focus or a message box is up, so
        // that a press begun there is not taken for a bet. Picking clears the flag once the button
        // is up.
        isButtonDown = true;
        return;
    }
    // The zoomed road table counts as one more window: with eight others open the sum is 9 and
    // taps are ignored, but a drag goes on.
    int open = GUIController::instance()->OpenWindowCount();
    if (const Handle<Baccarat_ZoomTable> zoom = ct->baccaratUI->zoomInTable();
        zoom && zoom->node()->activeInHierarchy())
        ++open;
    if (open < kMostOpenWindows || isDrag) {
        const bool isOverTable = isDrag && Picking(false);
        // A chip let go where the table is not, as at the end of an upward swipe, lands nowhere: not on the
        // last area it crossed.
        if (isDrag && !isOverTable) betIndex = -1;
        if (isOverTable) {
            const std::optional<uint8_t> area = AreaNamed(hit->node->name);
            // Over an area the chip snaps to that area's bet point; elsewhere it follows the ray,
            // and the -1 makes a drop there place nothing.
            const Vector3 target = area ? ct->GetMyBetPoint(*area) : hit->point;
            betIndex = area ? *area : -1;
            if (dragChip) dragChip->set_position(target);
            if (const Handle<Node> arrow = ct->tableMgr->arrow) {
                const Vector3 from = arrow->position();
                const float distance = (target - from).length();
                arrow->set_localScale({kArrowWidth, kArrowWidth, distance / kArrowLength - 0.011665f});
                // The angle is taken in the ground plane: a target straight along +z gives 0
                // degrees, one along +x gives 90.
                const float yaw = std::atan2(from.z - target.z, target.x - from.x) * 180 / 3.141592f + 90;
                arrow->set_localRotation(Quaternion::Euler({0, yaw, 0}));
            }
        } else if (isBetting) {
            // The first idle pass after a drop only clears the flag, so no tap is read in it.
            isBetting = false;
        } else if (Picking(true)) {
            TapArea(hit->node->name, true);
        }
    }

    const int remaining = nextTime - UTCTimer::instance().serverTime();
    // Sounds once a round, at the first frame with 10 seconds or less to go. A round that starts
    // shorter warns at once, and one past its deadline not at all.
    if (remaining >= 0 && remaining <= kWarningSeconds && !isTimeSound) {
        isTimeSound = true;
        ct->Sound("TimeWarning");
    }
    ct->baccaratGameInfo->UpdateCountDown(std::max(remaining, 0));
}

void BettingState::TapArea(std::string_view name, bool isThrow) {
    const BigInteger selected = ct->betting5Chips ? ct->betting5Chips->SelectedMoney : BigInteger();
    // With no chip chosen, or no chip window, nothing below happens, not even the flip of the rule
    // sign.
    if (selected.isZero()) return;
    using C = BaccaratGameController;
    if (const std::optional<uint8_t> area = AreaNamed(name)) {
        // Player and Banker exclude each other: with chips on Banker, a bet on Player only shows
        // the message. For the tie and the pairs `other` equals the area, which skips the check.
        const uint8_t other = *area == C::Player ? C::Banker : *area == C::Banker ? C::Player : *area;
        if (other != *area && !ct->GetBettingSum(other, 0).isZero())
            return ct->baccaratGameInfo->NoBetMsg(true);
        ct->MyBetting(*area, selected, isThrow);
    } else if (name == "nice nalia") {
        ct->baccaratGameInfo->FlipNiceNaliaRule();
    }
}

Vector2 BettingState::PointerPosition() const {
    return Input::mousePosition();
}

// Leaves its result in `hit`, which is emptied first, so callers may read it only after a true.
// With isTouch it also wants a press that began in this frame. A window under the pointer blocks
// the ray except during a drag.
bool BettingState::Picking(bool isTouch) {
    hit.reset();
    // Once no touch is held the next one counts, also when the last ones, such as a swap and a chip, were on
    // a window.
    if (isTouch && !Input::GetMouseButton(MouseButton::Left)) isButtonDown = false;
    if (!ct->mainCamera || (UIPicking() && !isDrag)) return false;
    // The mouse, which also stands for the first finger.
    if (isTouch) {
        if (!Input::GetMouseButtonDown(MouseButton::Left)) return false;
        if (isButtonDown) return false;
    }
    hit = Physics::Raycast(ct->mainCamera->ScreenPointToRay(PointerPosition()));
    return hit.has_value();
}

bool BettingState::UIPicking() const {
    return GUIController::instance()->IsOverWindow(PointerPosition());
}

void BettingState::OnStartDrag(Handle<Node> chip, int index) {
    if (dragChip) dragChip->SetActive(false);
    dragChip = chip;
    // Must be set before Picking, which would otherwise refuse a pointer that is still over a
    // window.
    isDrag = true;
    ct->Sound(Format("TapChip{0}", index + 1));
    if (Picking(false)) {
        if (dragChip) {
            dragChip->SetActive(true);
            dragChip->set_position(hit->point);
        }
        // The arrow's foot stays at this first hit with no length yet; Update only stretches and
        // turns it from there.
        if (const Handle<Node> arrow = ct->tableMgr->arrow) {
            arrow->SetActive(true);
            arrow->set_position(hit->point);
            arrow->set_localScale({kArrowWidth, kArrowWidth, 0});
        }
    }
}

void BettingState::OnEndDrag() {
    if (isDrag && betIndex >= 0) {
        // The names must stand in the order of the area constants, since betIndex holds one of
        // those and TapArea turns the name back into it.
        constexpr std::array kNames{"PlayerBet", "BankerBet", "TieBet", "PlayerPairBet", "BankerPairBet"};
        TapArea(kNames.at(static_cast<size_t>(betIndex)), false);
        isBetting = true;
    }
    CancelDrag();
}

// Works with no drag under way too, as End and Focus call it without asking.
void BettingState::CancelDrag() {
    isDrag = false;
    betIndex = -1;
    if (dragChip) dragChip->SetActive(false);
    dragChip = nullptr;
    if (const Handle<Node> arrow = ct->tableMgr ? ct->tableMgr->arrow : nullptr) arrow->SetActive(false);
}

void BettingState::End() {
    if (!ct->isFocus) return;
    WINDOW_BaccaratGameInfo& info = *ct->baccaratGameInfo;
    ct->baccaratUI->ChangeEmoticon(static_cast<int>(EMOTICONTYPE::BACCARAT_PLAY));
    if (ct->betting5Chips) ct->betting5Chips->node()->SetActive(false);
    info.PlaceToBet(false);
    info.NoBetMsg(false);
    info.NiceNaliaRule(false);
    info.Rule(false);
    CancelDrag();
    ct->baccaratUI->RebetActive(false);
    ct->baccaratUI->ClearActive(false);
    info.CountDown(false);
    info.BettingLimit(false);
    for (uint8_t area = 0; area < BaccaratGameController::kAreas; ++area) info.MaxMessage(area, false);
}

void BettingState::Focus(bool isFocus) {
    WINDOW_BaccaratGameInfo& info = *ct->baccaratGameInfo;
    if (!isFocus) {
        if (ct->betting5Chips) ct->betting5Chips->node()->SetActive(false);
        info.PlaceToBet(false);
        info.NoBetMsg(false);
        CancelDrag();
        info.CountDown(false);
        info.NiceNaliaRule(false);
        return;
    }
    // A table that comes into focus in mid-round shows the bets already made on it, where Start
    // writes 0.
    info.totalMoney->set_text(
        Utils::GetMoneyStringWithColor(info.totalMoney, ct->totalBetMoney, INCREASETYPE::CHIP_SHORT));
    if (ct->betting5Chips) ct->betting5Chips->ChagnedTotalMoney(DB::Account().balance.value(), false);
    BindChipWindow();
}

}  // namespace BaccaratStates
