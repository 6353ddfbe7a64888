#include "chat/drinks/window_free_send_drink.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/tiers.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/game/account.h"
#include "net/game/slot.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "net/records/slot_codes.h"
#include "platform/core/answer.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "shop/offer_info.h"
#include "shop/offers/mini_offer.h"
#include "shop/offers/window_special_offer.h"
#include "slot/bonus/tutorial/zuzuvi_virev_tutorial.h"
#include "slot/engine/slot_base.h"
#include "slot/room/drink_suggestion.h"
#include "slot/room/room_tournament.h"
#include "slot/room/slot_controller.h"
#include "slot/room/slot_room_presence.h"
#include "slot/room/window_slot_ui.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"
#include "ui/system/system_ui_manager.h"

// Between two spins the experience is booked, and then level-ups, the mascot, a reserved leave and the
// suggestion of drinks each take their turn. Whichever takes over calls back to go on.

namespace {

int SlotTutorialStage() {
    return DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage;
}

Routine InviteToMoreSlots() {
    SystemUIManager::instance()->WindowBlock(false);
    const Answer<bool> closed;
    if (GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::SLOT_INDUCE, closed.Receiver()))
        co_yield closed.Arrival();
}

// The server tells a level-up with the spin's result; one it has not told by then it will not tell.
constexpr double kLevelUpNoticeSeconds = 10;

void AddExperience(int64_t amount) {
    DB::Account().exp.set_value(DB::Account().exp.value() + amount);
}

// Chips still flying to the bar, such as the free spins' sum, count up to the balance as they land: shown
// before them, their sum would drop off the bar and be counted onto it again.
void ShowBalanceUnlessChipsFly(const Handle<WINDOW_TopBar>& bar) {
    if (!EffectManager::instance()->AreChipsFlyingToTheBalance())
        bar->UpdateChip(DB::Account().balance.value());
}

}  // namespace

void SlotController::OnSlotGameResultNT(const Ref<SlotGameResultNT>& notice) {
    _slotGameResultNT = New<SlotGameResultNT>(*notice);
}

void SlotController::OnCLGSUserLevelUpNt(const Ref<CLGSUserLevelUpNt>& notice) {
    if (notice->m_usn == DB::Account().usn.value()) _clgsUserLevelUpNt = New<CLGSUserLevelUpNt>(*notice);
}

void SlotController::StartWaitSlotGameResultNT() {
    jobs_.StopAndMake(_WaitSlotResultNt, WaitSlotGameResultNT());
}

Routine SlotController::WaitSlotGameResultNT() {
    co_yield WaitUntil([this] { return static_cast<bool>(_slotGameResultNT); });
    // The spin's win is in the balance by now. The bar shows it before the mascot's word or a level-up
    // window takes the screen, where it stayed short of the win for as long as they stood.
    ShowBalanceUnlessChipsFly(_windowTopbar);
    if (SlotTutorialStage() == Common::TUTORIAL_MAX_STAGE_SLOTS && DB::Game().slotTutorialEndNalia.value())
        co_yield InviteToMoreSlots();

    const RESULT_SLOT_GAME gain = _slotGameResultNT->m_ResultSlotGame;
    const auto progress =
        Utils::CalculateExp(DB::Account().level.value(), DB::Account().exp.value() + gain.m_iAddExp);
    Job::Make(EffectManager::instance()->AddExpEffect(_windowSlotUi->GetSpinButtonObject(), nullptr));
    if (_enterSlotRoomAck->m_bTournament) RoomTournament::OnResultBooked();

    int levelsReached = 0;
    if (!progress.levelUps.empty()) {
        _slot->PlayBGM(false);
        const double giveUpAt = Clock::time() + kLevelUpNoticeSeconds;
        co_yield WaitUntil([this, giveUpAt] { return _clgsUserLevelUpNt || Clock::time() >= giveUpAt; });
        if (_clgsUserLevelUpNt) {
            toldLevel_.emplace(gain.m_iAddExp, _clgsUserLevelUpNt->m_sLevel);
            levelUpComps_ = BigInteger::Parse(gain.m_iAddComp);
            _windowTopbar->AddLevelUp(
                progress.levelUps, progress.endExpRate, &SlotController::OnEachLevelUp,
                {this, [this](int count, float rate) { jobs_.Make(OnLevelUpEnd(count, rate)); }},
                _clgsUserLevelUpNt->m_RewardItemList);
            co_return;
        }
        // The server had these levels already, and paid them then: this room only knew less experience. They
        // are taken without a second reward, so that the next spin does not wait for them again.
        Debug::LogWarningFormat("No level-up was told for level {0}; the spin goes on without one",
                                DB::Account().level.value() + static_cast<int>(progress.levelUps.size()));
        _slot->PlayBGM(true);
        levelsReached = static_cast<int>(progress.levelUps.size());
    }
    AddExperience(gain.m_iAddExp);
    if (levelsReached > 0)
        DB::Account().level.set_value(static_cast<int16_t>(DB::Account().level.value() + levelsReached));
    ShowBalanceUnlessChipsFly(_windowTopbar);
    CompChange(BigInteger::Parse(gain.m_iAddComp), false);
    co_yield _windowTopbar->ExpIncreaseStart(levelsReached, progress.endExpRate, false);
}

void SlotController::OnEachLevelUp(const BigInteger& reword) {
    auto& balance = DB::Account().balance;
    balance.Set(balance.value() + reword, false);
}

Routine SlotController::OnLevelUpEnd(int levelUpsCount, float endExpRate) {
    _spinReserved = false;
    _slot->PlayBGM(true);
    if (!_clgsUserLevelUpNt->m_RewardItemList.empty()) presence_->OnOwnLevelUpRewarded();
    co_yield _windowTopbar->ExpIncreaseStart(levelUpsCount, endExpRate, false);

    StoreToldLevel();
    co_yield InitBetMoney();
    CompChange(std::exchange(levelUpComps_, std::nullopt).value_or(0), true);
}

// Also when the room ends before its level-up chain has, or the next level-up would be reckoned from the old
// level and experience and pay other levels' rewards than the server does.
void SlotController::StoreToldLevel() {
    const auto told = std::exchange(toldLevel_, std::nullopt);
    if (!told) return;
    AddExperience(told->first);
    DB::Account().level.set_value(told->second);
}

// The room's end books them as the level-up's end would, through the top bar, which also schedules the
// comp reward's reminder for a player who had none.
void SlotController::StoreLevelUpComps() {
    const auto comps = std::exchange(levelUpComps_, std::nullopt);
    if (!comps) return;
    if (_windowTopbar) return _windowTopbar->AddComp(*comps);
    DB::Account().comp.set_value(DB::Account().comp.value() + *comps);
}

void SlotController::CompChange(const BigInteger& increaseComp, bool isLevelUp) {
    if (_freeSpinCountTemp <= 0) ShowPaidSpinButton();
    _windowTopbar->AddComp(increaseComp);
    OnCompChangeEnd(isLevelUp);
}

void SlotController::OnCompChangeEnd(bool isLevelUp) {
    if (_slot->CheckSocialSlot) return OnNaliaConditionCheckEnd(false);

    // Below the tutorial's first level the check answers false before it returns, and the chain goes on here.
    const Ref<bool> hasTakenOver = New<bool>(false);
    const Action<bool> afterTutorial{this, [this, hasTakenOver](bool goesOn) {
                                         if (goesOn) return OnNaliaConditionCheckEnd(false);
                                         if (*hasTakenOver)
                                             jobs_.StopAndMake(_WaitInputJob, WaitInputUnlessLeaving());
                                     }};
    if (GameInfoControl::instance()->ItemBuyTutorialCheck(afterTutorial)) {
        *hasTakenOver = true;
        return;
    }
    if (!isLevelUp) return OnNaliaConditionCheckEnd(false);
    GameInfoControl::instance()->BuyNaliaConditionCheck({this, &SlotController::OnMascotShopEnd});
}

// The tutorial has ended the chain after a spin. A step of it that takes the player out of the room, as the
// silver tier's lesson does, starts the leave in the same call; else, as after an avatar made over the reels,
// the reels are the player's again.
Routine SlotController::WaitInputUnlessLeaving() {
    co_yield NextFrame;
    if (_term || _isLeaving) co_return;
    co_yield WaitInput();
}

void SlotController::OnMascotShopEnd() {
    const Action<bool> goOn{this, &SlotController::OnNaliaConditionCheckEnd};
    if (!GameInfoControl::instance()->NaliaConditionCheck(NALIA_POPUP_TYPE::NONE, goOn)) goOn(false);
}

void SlotController::OnNaliaConditionCheckEnd(bool isGoToLobby) {
    if (!DB::Packet().clgsSlotPayAllInRewardNT.value()) return NextSpinCheck(isGoToLobby);
    GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::ALLIN_RESCUE1,
                                                {this, [this, isGoToLobby] { NextSpinCheck(isGoToLobby); }});
}

void SlotController::NextSpinCheck(bool isGoToLobby) {
    if (_term) return;
    Job::Stop(_jobCountDown);
    RoomTournament::OnSpinEnd();
    if (isGoToLobby) return GoToLobbyAsForced();
    if (Exit() || RoomTournament::IsShowingResult()) return;
    CheckBeverageRecommendTime({this, &SlotController::NextSpinStateBehavior});
}

void SlotController::CheckBeverageRecommendTime(Action<> endCallback) {
    AccountSection& account = DB::Account();
    if (account.DailyMaxMoney.value() < account.balance.value())
        account.DailyMaxMoney.set_value(account.balance.value());

    // An offer that the room has just shown takes the place of the drink.
    if (_windowSlotUi && _windowSlotUi->miniOffer && _windowSlotUi->miniOffer->GetCheckOffer())
        _bBigwin = false;
    const bool hasCompany = DB::Game().currentRoomUsnList.count() != 1 && !DB::Game().isTutorialEnter.value();
    if (!std::exchange(_bBigwin, false) || !hasCompany || !DrinkSuggestion::TakeTurn()) return endCallback();

    MainScene::instance()->HideMessageBox();
    WINDOW_FreeSendDrink::Regist()->RegisterCallback(endCallback, endCallback);
    GUIController::instance()->OpenWindow(WINDOW_KEY::freedrinksend);
}

void SlotController::NextSpinStateBehavior() {
    using enum SOCIAL_FREE_SPIN_STATE;
    if (_term) return;
    if (hasSocialFreeSpins() &&
        (socialState() == eSOCIAL_FREE_SPIN_STATE_WAIT || socialState() == eSOCIAL_FREE_SPIN_STATE_START)) {
        jobs_.StopAndMake(_SocialJob, WaitSocialFreeSpinPopup());
        return;
    }
    _socialSlotStateBr = nullptr;

    if (_autoSpinCountTemp < 1) return StartWaitInput();
    _slot->SetPayBlackOff();
    SpinStart();
}

void SlotController::CheckSlotTutorial(bool isInit, bool /*isNormalSpin*/) {
    if (_slotGameId != SLOT_GAME_ID::NALIAS_WHEEL || SlotTutorialStage() >= Common::TUTORIAL_MAX_STAGE_SLOTS)
        return;
    if (isInit) {
        _windowSlotUi->SetSlotSpeed(static_cast<int>(SLOT_SPEED_TYPE::SLOW));
        ZuzuviVirevTutorial::Instance()->initSlotTutorial(_windowSlotUi->node());
    } else {
        SetSlotSpeedLevel(static_cast<int>(SLOT_SPEED_TYPE::NORMAL));
        ZuzuviVirevTutorial::StartTutorial();
    }
}

void SlotController::OfferSpecialNt(const Ref<CLLSOfferSpecialNt>& notice) {
    if (!notice) return Log(LogTypeEx::Error, "____ !!! Err CLLSOfferSpecialNt Null !!!!");
    ShowSpecialOffer(New<SOfferInfo>(notice.get()));
}

// Closed without buying, it leads to the store.
void SlotController::ShowSpecialOffer(Ref<SOfferInfo> offer) {
    const auto window = WINDOW_SpecialOffer::Register();
    if (!window) return;
    window->RegistCallBack({this, [](bool isUnbought) {
                                if (const auto bar = WINDOW_TopBar::Find(); bar && isUnbought)
                                    bar->OnShowShop();
                            }});
    if (offer) window->SetParameter(New<Parameter>("SOfferInfo", offer));
    GUIController::instance()->OpenWindow(WINDOW_KEY::special_offer);
}

void SlotController::OfferHotNt(const Ref<CLLSOfferHotNt>& notice) {
    if (!notice) return Log(LogTypeEx::Error, "____ !!! Err CLLSOfferHotNt Null !!!!");
    const auto offer = New<SOfferInfo>(notice.get());
    DB::Packet().sHotOfferInfo.set_value(offer);
    if (_windowSlotUi) _windowSlotUi->UpdateOffer(offer);
}

void SlotController::OfferVorinNt(const Ref<CLLSOfferVorinNt>& notice) {
    if (!notice) return Log(LogTypeEx::Error, "____ !!! Err CLLSOfferVorinNt Null !!!!");
    const auto offer = New<SOfferInfo>(notice.get());
    DB::Packet().sVorinOfferInfo.set_value(offer);
    if (_windowSlotUi) _windowSlotUi->UpdateOffer(offer);
}
