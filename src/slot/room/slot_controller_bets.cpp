/*
 * Keeps the room's bet as an amount, _betMoney, and as a place in _betMoneyList, _betMoneyIndex.
 * The list is read as ascending, with the minimum in front and the maximum at the back, and
 * InitBetMoney must fill it first. Clicks and balance changes then go through SetBetMoney, which
 * checks the index before SetBetIndex applies it. A few paths set _betMoney straight from a server
 * amount and leave the index as it was. OnBettingMoneyNotEnough picks what to offer a player who
 * cannot pay for a spin.
 */
#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/tables/room_records.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "platform/widgets/ux_label.h"
#include "shop/offers/window_special_offer.h"
#include "slot/engine/slot_base.h"
#include "slot/room/room_rules.h"
#include "slot/room/room_tournament.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_ui.h"

namespace {

using BetButton = WINDOW_Slot_UI::BET_BUTTON_TYPE;
using Utils::GetTableText;

constexpr std::string_view kStoredBet = "SLOT_BET_MONEY";
constexpr float kBoxSeconds = 5;
constexpr int kStandardChannel = 1;

const BigInteger& Balance() {
    return DB::Account().balance.value();
}

}  // namespace

// Runs at the entry, after every level-up, and in a tournament's fever time.
Routine SlotController::InitBetMoney(bool is_tournament_fever, bool is_set_max_bet) {
    const bool isEntry = !std::exchange(hasBetList_, true);
    const std::vector<BigInteger> former = std::exchange(
        _betMoneyList, Utils::GetSlotBetMoneyList(false, false, RoomRules::BettingRange(_slotGameId)));
    // A later call needs the former list too, because former.back() is its old maximum and back()
    // on an empty vector is undefined.
    if (_betMoneyList.empty() || (!isEntry && former.empty())) {
        Log(LogTypeEx::Error, "InitBetMoney() : _betMoneyList.Count is 0!!");
        co_return;
    }

    // Shared, since a button of the box in OfferNewBets may write it from a callback. It is -1
    // when the bet is not on the new list, and SetBetMoney then ignores it.
    const auto index = New<int>(isEntry ? EntryBetIndex() : IndexOfBet(_betMoney));
    if (!isEntry && !is_tournament_fever && !_enterSlotRoomAck->m_bTournament)
        co_yield OfferNewBets(former.back(), index);
    if (is_tournament_fever && is_set_max_bet) *index = topBetIndex();

    const BigInteger entryBet = BigInteger::Parse(_enterSlotRoomAck->m_iBettingMoney);
    // The bet in the entry ack may lie above the list. With a list of 100, 200 and 500 and an
    // entry bet of 1000, _betMoney becomes 1000 and _betMoneyIndex is not touched.
    if (entryBet > _betMoneyList.back()) {
        _betMoney = entryBet;
        _windowSlotUi->updateBet(entryBet);
    } else {
        SetBetMoney(*index);
    }
    // Comes last, so that during endless free spins the entry bet replaces whatever the list gave.
    if (isPlayingAverageBet()) {
        _betMoney = entryBet;
        _windowSlotUi->updateAverageBet(entryBet);
    }
    LogFormat(LogTypeEx::Log, "InitBetMoney() : betMoney = {0}, betMoneyIndex = {1}", _betMoney, *index);
}

// Prefers the server's bet and falls back on the base bet for the room's range. If that is not on
// the list either, the result is -1.
int SlotController::EntryBetIndex() const {
    const BigInteger serverBet = BigInteger::Parse(_enterSlotRoomAck->m_iBettingMoney);
    if (const int index = IndexOfBet(serverBet); index >= 0) return index;

    const BigInteger usualBet = Utils::GetSlotBaseBet(false, RoomRules::BettingRange(_slotGameId));
    Log(LogTypeEx::Error, "InitBetMoney() : betMoney from server is not match with client!");
    LogFormat(LogTypeEx::Error, "betMoney from server : {0}", serverBet);
    LogFormat(LogTypeEx::Error, "account balance : {0}", Balance());
    LogFormat(LogTypeEx::Error, "betMoney from client : {0}", usualBet);
    return IndexOfBet(usualBet);
}

// Tells the player what a new level has done to the bets. `index` holds the present bet's, and gets their
// choice.
Routine SlotController::OfferNewBets(BigInteger formerMaximum, Ref<int> index) {
    const Handle<MainScene> shell = MainScene::instance();
    const std::string ok = GetTableText(Localize::BUTTON_OK);
    const BigInteger maximum = _betMoneyList.back();
    const int level = DB::Account().level.value();
    // Testing topBetIndex() > 0 first keeps the at() after it in range. In the standard channel, a
    // former top of 500, a list of 100, 500 and 1000 and a balance of 3000 allow the raise; a
    // balance of 800 does not.
    const bool mayRaise = formerMaximum < maximum && maximum <= Balance() && topBetIndex() > 0 &&
                          _betMoneyList.at(topBetIndex() - 1) < maximum &&
                          DB::Game().enterGameLockTableInfo.value()->grade == kStandardChannel;

    // A bet below the new minimum moves to index 0 whatever the player does with the box. It is
    // tested first, so such a player is not offered the top bet as well.
    if (_betMoney < _betMoneyList.front()) {
        *index = 0;
        shell->ShowMessageBox(GetTableText(Localize::SLOT_MINBET_ERR), ok, nullptr, kBoxSeconds);
    } else if (mayRaise && level < Define::ConstValue::BETTING_CHANGE_LEVEL) {
        const std::string amount = Utils::GetMoneyStringWithColor(nullptr, maximum, INCREASETYPE::CHIP_SHORT);
        // The OK action writes the top index into the shared value, which InitBetMoney reads once
        // the box is gone.
        shell->ShowTitleMessageBox(GetTableText(Localize::SLOT_BET_INCREASE_TITLE),
                                   Format(GetTableText(Localize::SLOT_BET_INCREASE_TEXT), amount),
                                   GetTableText(Localize::BUTTON_LATER), nullptr, ok,
                                   {this, [this, index] { *index = topBetIndex(); }}, kBoxSeconds);
    } else if (mayRaise && level == Define::ConstValue::BETTING_CHANGE_LEVEL) {
        // This box carries no action, so at this one level the bet stays where it is. Above it, a
        // raise is not announced at all.
        shell->ShowMessageBox(GetTableText(Localize::LEVEL_BETFREE), ok);
    } else {
        co_return;
    }
    // Another box may take this one's place, and then none of its buttons is ever pressed.
    co_yield WaitWhile([&] { return shell->IsActiveMessageBox(); });
}

// -1 when it is not on the list.
int SlotController::IndexOfBet(const BigInteger& bet) const {
    const auto found = std::ranges::find(_betMoneyList, bet);
    return found == _betMoneyList.end() ? -1 : static_cast<int>(found - _betMoneyList.begin());
}

bool SlotController::isPlayingAverageBet() const {
    return SlotRoomRules::Of(_slotGameId).endlessFreeSpins && _slot->isFreeSpin();
}

bool SlotController::IsMaxBet() const {
    return _betMoneyIndex >= topBetIndex();
}

void SlotController::SetTournamentFeverMaxBet(bool is_set_max_bet) {
    jobs_.Make(InitBetMoney(true, is_set_max_bet));
}

// Keeps amount, index, window and machine in step, but neither stores the bet nor updates the Up
// and Down buttons. at() throws on an index outside the list.
void SlotController::SetBetIndex(int index) {
    _betMoney = _betMoneyList.at(index);
    _betMoneyIndex = index;
    _betMoneyWasChanged = true;
    _windowSlotUi->SetBettingValue(_betMoney);
    _slot->OnChangeBettingMoney(_betMoney);
}

void SlotController::SetBetMoney(int index) {
    // An index outside the list is dropped silently. IndexOfBet's -1 and a step down from the
    // first bet rely on that.
    if (index < 0 || index > topBetIndex() || _betMoneyList[index].isZero()) return;
    const bool isTop = index == topBetIndex();
    // isTop is tested first, so index + 1 is never past the end. With bets of 100, 200 and 500 at
    // index 1, Up is enabled at a balance of 600 and disabled at 400.
    _windowSlotUi->EnableBettingButton(BetButton::UP, !isTop && Balance() > _betMoneyList[index + 1], isTop);
    _windowSlotUi->EnableBettingButton(BetButton::DOWN, index > 0, false);
    SetBetIndex(index);
    if (_betMoney <= Balance()) _windowSlotUi->SetActiveEffectBet(false);
    StoredSettings::SetString(kStoredBet, _betMoney.ToString());
}

// Raises the bet, or says why it cannot.
void SlotController::SetForceBetMoney(int index) {
    // The index must be 1 or more when the balance falls short, since the bet below it is then
    // read.
    if (index > topBetIndex()) return;
    if (Balance() >= _betMoneyList.at(index)) return SetBetMoney(index);

    if (Balance() >= _betMoneyList.at(index - 1) && _betMoney != _betMoneyList.front())
        _windowSlotUi->EnableBettingButton(BetButton::DOWN, true, false);
    _windowSlotUi->ShowMaxBetBubble(GetTableText(Localize::SLOT_BET_DOWN_ERR));
}

void SlotController::OnClickBetUp() {
    if (_isWaitInput) SetForceBetMoney(_betMoneyIndex + 1);
    _slot->OnChangeBettingMoney(_betMoney);
}

void SlotController::OnClickBetDown() {
    SetBetMoney(_betMoneyIndex - 1);
    _slot->OnChangeBettingMoney(_betMoney);
}

// Sets the same index again, so that the Up and Down buttons follow the new balance.
void SlotController::OnDBAccountBalance() {
    if (_isWaitInput) SetBetMoney(_betMoneyIndex);
}

void SlotController::LowerBetToBalance() {
    // Past these guards the first bet is affordable, so the loop ends on a bet within the balance.
    // From 500 in a list of 100, 200 and 500, a balance of 250 stops it at 200.
    if (Balance() >= _betMoney || _betMoneyList.empty() || Balance() < _betMoneyList.front()) return;
    while (_betMoney > Balance() && _betMoneyIndex > 0) SetBetIndex(_betMoneyIndex - 1);
    _windowSlotUi->updateMaxBet(false);
}

// Holds a copy of the notice until ChangeSlotBetMoney clears it. coMegaSpinReelAck waits for it as
// well.
void SlotController::OnCLGSChangeSlotBetMoney(const Ref<CLGSChangeSlotBetMoney>& notice) {
    DB::Packet().changeSlotBetMoney.set_value(New<CLGSChangeSlotBetMoney>(*notice));
}

bool SlotController::CheckChangeSlotBetMoney() {
    const Ref<CLGSChangeSlotBetMoney> notice = DB::Packet().changeSlotBetMoney.value();
    if (!notice) return false;
    // Taken as it is, without a look at the list, and the index does not move. The notice stays,
    // so ChangeSlotBetMoney can still apply it.
    _betMoney = BigInteger::Parse(notice->m_iTotalBet);
    _windowSlotUi->updateAverageBet(_betMoney);
    return true;
}

void SlotController::ChangeSlotBetMoney() {
    const Ref<CLGSChangeSlotBetMoney> notice = DB::Packet().changeSlotBetMoney.value();
    if (!notice) return;
    SetBetMoney(IndexOfBet(BigInteger::Parse(notice->m_iTotalBet)));
    DB::Packet().changeSlotBetMoney.set_value(nullptr);
}

void SlotController::FindNearBetMoney(Handle<UxLabel> label, const BigInteger& money) {
    if (!label) return;
    std::vector<BigInteger> bets;
    for (const Ref<SlotBet>& row : DB::Table().slotBets.items()) bets.push_back(row->slotBet);
    label->set_text(
        Utils::GetMoneyStringWithColor(label, RoomRules::NearestBet(bets, money), INCREASETYPE::CHIP_LONG));
}

Routine SlotController::OnBettingMoneyNotEnough() {
    OnClickAutoSpinForceStop();
    RoomTournament::OnSpinEnd();

    const bool hasTakenAllInReward =
        DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_ALL_IN_REWARD;
    // The remedies go in a fixed order: a lower bet if the balance covers the smallest one, then
    // the all-in reward if the login flags do not mark it as taken, then the rescue popup, and the
    // rest after that.
    if (Balance() >= _betMoneyList.at(0)) {
        MainScene::instance()->ShowMessageBox(
            GetTableText(Localize::SLOT_MINBET_LOWER_CHIP_ERR), GetTableText(Localize::BUTTON_OK),
            {this, [this] { _windowSlotUi->SetActiveEffectBet(true); }}, kBoxSeconds);
    } else if (!hasTakenAllInReward) {
        GameAccessControl::instance()->AllInReward({this, [](uint8_t result) { OnAllInReward(result); }});
    } else if (DB::Packet().clgsSlotPayAllInRewardNT.value()) {
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALLIN_RESCUE1);
    } else if (_slot->CheckSocialSlot) {
        // This is the one branch that leaves the room, so it returns before input is awaited
        // again.
        DB::Game().gameMovePossible.set_value(true);
        OnExit();
        co_return;
    } else {
        // The last special offer, once more.
        const auto window = WINDOW_SpecialOffer::Register();
        if (window && !window->isActive() && window->GetSOfferInfo()) ShowSpecialOffer(nullptr);
    }
    co_yield NextFrame;
    StartWaitInput();
}

// The mascot hands the chips over in the room. Once the player has left it, the chips reach the balance
// without her: opened on the way to the lobby, she would be hidden under it.
void SlotController::OnAllInReward(uint8_t result) {
    if (CLLSAllinRewardAck::ResultType{result} == CLLSAllinRewardAck::ResultType::SUCCESS)
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALL_IN_POPUP1);
}
