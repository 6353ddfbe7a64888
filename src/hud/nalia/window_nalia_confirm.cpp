/*
 * Carries out the confirm button: depending on the step on screen it opens the next one, starts a
 * tutorial, hands over to another part of the game, or collects a reward. Requests that she waits
 * for run as routines held in request_, which the next step stops; their rewards go through
 * ChipEffect or GemEffect, whose callbacks move the dialogue on. For a reward pushed by the lobby,
 * awaitedReward_ and leftTutorialRewards decide whether a step shows it or it goes straight to the
 * balance. Amounts already booked by the servers wait in unpaid_ until they are shown or PayUnpaid
 * credits them.
 */
#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/wait_call.h"
#include "hud/nalia/window_nalia.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/define/const_value.h"
#include "model/define/slot_enums.h"
#include "net/connections/lobby_server.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/answer.h"
#include "platform/core/clock.h"
#include "platform/core/scope_exit.h"
#include "shop/store/window_buy_chip.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

// What the confirm button does at each step, and the rewards that it collects.
//
// While the servers have a tap in hand, the loading circle turns round the collect button, clear of her
// message and the reward.

namespace {

using Popup = NALIA_POPUP_TYPE;
using enum NALIA_POPUP_TYPE;

// The pause between the landing of the chips and the callback that closes the window or opens the
// next step.
constexpr float kSecondsAfterChipsLand = 1;

BigInteger Money(const std::string& text) {
    // Text that is not a number counts as 0, which the callers that test the amount treat as no
    // reward.
    return BigInteger::TryParse(text).value_or(0);
}

template <class Notice>
void ForgetPaid(SubjectValue<Ref<Notice>>& stored, const QZPacketBase* paid) {
    // Cleared only while it still holds the very notice that was paid. A newer one that has taken
    // its place is kept, since its reward is still to come.
    if (stored.value().get() == paid) stored.set_value(nullptr);
}

void ForgetNotice(const QZPacketBase* paid) {
    // The caller need not know which kind of notice it holds: the one that does not match is left
    // as it is.
    ForgetPaid(DB::Packet().clgSSpecialBonusNt, paid);
    ForgetPaid(DB::Packet().clgsSlotPayAllInRewardNT, paid);
}

using LessonAnswer = Answer<Ref<CLLSTutorialCompleteAck>>;
// Awaited while the routine still waits, Owed once it has ended without an answer, Settled when
// the answer was taken or credited. An answer that finds Settled is ignored.
enum class LessonWait { Awaited, Owed, Settled };

// A lesson's reward that the lobby paid after she had stopped waiting for it: the top bar counts it up.
void CreditLateLesson(const CLLSTutorialCompleteAck& ack) {
    const BigInteger chips = Money(ack.m_iRewardMoney);
    if (chips > 0) {
        auto& balance = DB::Account().balance;
        balance.set_value(balance.value() + chips);
        EffectManager::instance()->StartIncreaseEffect(chips, balance.value(), INCREASETYPE::CHIP_TOPBAR);
    }
    if (ack.m_iRewardGem > 0) {
        auto& gem = DB::Account().gem;
        gem.set_value(gem.value() + ack.m_iRewardGem);
        EffectManager::instance()->StartIncreaseEffect(ack.m_iRewardGem, gem.value(),
                                                       INCREASETYPE::GEM_SHORT);
    }
}

// The blackjack lesson's table is on its way while the circle waits for the lobby; once it has given up, the
// player has gone on elsewhere.
Routine AwaitLessonTable(LessonAnswer answer, Ref<bool> givenUp) {
    // The wait ends with an answer or when the circle gives up, so whether one arrived is asked
    // again afterwards.
    co_yield LoadingCircleShown::Until([answer] { return answer.hasArrived(); });
    *givenUp = !answer.hasArrived();
}

bool IsStoreGuiding() {
    const auto store = GUIController::instance()->GetWindow<WINDOW_BuyChip>(WINDOW_KEY::buy);
    return store && store->isActive() && store->isTutorial();
}

}  // namespace

// Decides between her step and the balance for a pushed reward. A step on screen that waits for
// this tutorial comes first. Otherwise the free bonus depends on the store's guide, and another
// tutorial counts as hers until its bit in leftTutorialRewards is set, which happens when a step
// that waited for it is left.
bool WINDOW_Nalia::AwaitsTutorialReward(uint8_t tutorialType) {
    const auto window = GUIController::instance()->GetWindow<WINDOW_Nalia>(WINDOW_KEY::nalia);
    if (window && window->isActive() && window->awaitedReward_ == tutorialType) return true;
    // The store's free bonus ends its tutorial whenever it is first taken, also when no guide led there; only
    // the store's guide goes on to her step for it.
    if (tutorialType == Common::TUTORIAL_TYPE_FREEBONUS) return IsStoreGuiding();
    // The other rewards come as their lessons end, before her step for them opens.
    return !DB::Account().leftTutorialRewards.test(tutorialType);
}

void WINDOW_Nalia::SettleTutorialReward() {
    const Ref<CLLSTutorialRewardRq> push = DB::Packet().tutorialRewardRQ.value();
    // A push that a step will still collect stays stored, for TutorialRewardChipRQ to find.
    if (!push || AwaitsTutorialReward(push->byTutorialType)) return;
    // Removed before the balance changes, so that another call finds no push and cannot credit it
    // again.
    DB::Packet().tutorialRewardRQ.set_value(nullptr);
    const BigInteger chips = Money(push->m_iRewardMoney);
    if (chips <= 0) return;
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + chips);
    EffectManager::instance()->StartIncreaseEffect(chips, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

void WINDOW_Nalia::AwaitTutorialReward(uint8_t tutorialType) {
    // The new value is in place before SettleTutorialReward runs, because that asks
    // AwaitsTutorialReward, which reads it.
    const uint8_t left = std::exchange(awaitedReward_, tutorialType);
    // Opening a step for the same tutorial again is not leaving it. Going from a tutorial to 0, or
    // to another one, sets the bit of the old one, and a push already stored for it can then be
    // credited below.
    if (left != 0 && left != tutorialType) DB::Account().leftTutorialRewards.set(left);
    SettleTutorialReward();
}

void WINDOW_Nalia::LeaveTutorialReward() {
    AwaitTutorialReward(0);
}

void WINDOW_Nalia::TutorialRewardChip(uint8_t tutorialType) {
    // A wait already under way is stopped first, so that two routines do not wait for the same
    // push.
    request_.Stop();
    request_ = StartRoutine(TutorialRewardChipRQ(tutorialType));
}

void WINDOW_Nalia::NextNaliaPopup() {
    // This relies on the declared order of NALIA_POPUP_TYPE: a step that leads here needs its
    // successor right after it in the enum. The callback is handed on, so the whole chain reports
    // to whoever opened its first step.
    NaliaPopupOpen(Popup{static_cast<int>(_curType) + 1}, true, _bCallBack);
}

void WINDOW_Nalia::Confirm() {
    using namespace Common;
    // Held in locals because several cases close the window first and go on using them.
    const auto access = GameAccessControl::instance();
    const auto bar = _window_topbar;
    switch (_curType) {
        case SLOT_TUTORIAL1:
        case CHARACTER_TUTORIAL:
        case CHARACTER_TUTORIAL_REWARD:
        case FREEBONUS_TUTORIAL_REWARD:
        case MILEAGE_TUTORIAL2:
        case BACCARAT_TUTO_STEP1_COUNT_MSG1:
        case BACCARAT_TUTO_STEP1_END:
        case BACCARAT_TUTO_STEP2:
        case BACCARAT_TUTO_STEP2_END1:
        case BACCARAT_TUTO_STEP2_END2:
        case ALL_IN_POPUP1:
        case ALLIN_RESCUE1:
        case LEVEL_ITEM_TUTO1: return NextNaliaPopup();
        // The step that follows is named here instead of being reached by adding one to the
        // current type.
        case CHARACTER_CREATE: return NaliaPopupOpen(CHARACTER_TUTORIAL_REWARD, true, _bCallBack);

        case SLOT_TUTORIAL2: {
            const auto onPaid = [this](bool paid) {
                if (paid) NextNaliaPopup();
            };
            // Kept in request_ so that opening another step stops the wait. StartTutorial then
            // notes that the answer is still owed, and a late one is credited without moving this
            // dialogue on.
            request_ = StartRoutine(StartTutorial(TUTORIAL_TYPE_SLOTS, {this, onPaid}));
            return;
        }
        case SLOT_TUTORIAL3:
            SystemUIManager::instance()->WindowBlock(true);
            access->QuickEnter(GameAccessControl::kSlot, static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL), 1,
                               SLOT_ENTER_TYPE::NONE, false);
            return CloseWindow(false);
        case SLOT_INDUCE: return CallBackAndClose(false, true);

        case CHARACTER_CREATE_START:
            // The callback is handed over with the task, so the window closes without calling it.
            GameInfoControl::instance()->CharacterCreateTutorial(_bCallBack);
            return CloseWindow(false);
        case CHARACTER_CREATE_END: return TutorialRewardChip(TUTORIAL_TYPE_CHARACTER);

        case FACEBOOK_INDUCE: return ConnectFacebook();

        case BLACKJACK_TUTORIAL_START: {
            // She leaves at once; the circle stays until the table opens. An answer that comes after it gave
            // up takes nobody away from where they have gone meanwhile: the lesson, begun, is taken up again
            // from the lobby, as a lesson left half-way is, and its chips reach the top bar now.
            const LessonAnswer answer;
            // Shared by the reply handler and the waiting job, both of which outlive this call:
            // the job writes it and the handler reads it.
            const auto givenUp = New<bool>(false);
            const auto onReply = [arrived = answer.Receiver(),
                                  givenUp](const Ref<CLLSTutorialCompleteAck>& reply) {
                // Passed on before the amount is looked at, so that the circle stops turning also
                // when the amount cannot be read.
                arrived(reply);
                const auto money = BigInteger::TryParse(reply->m_iRewardMoney);
                if (!money) return Debug::Log("튜토리얼 진입 실패!");
                if (*givenUp) {
                    DB::Account().blackjackLessonBegunLate = true;
                    return CreditLateLesson(*reply);
                }
                GameAccessControl::instance()->MoveBlackJackTutorial(*money);
            };
            // Without an owner, because the window closes below and the reply still has to be
            // handled after that.
            access->sendStartTutorial(TUTORIAL_TYPE_BLACKJACK, {NoOwner, onReply}, 1);
            // A job and not request_, which the next step would stop.
            Job::Make(AwaitLessonTable(answer, givenUp));
            return CloseWindow(false);
        }
        case BLACKJACK_TUTORIAL_GOODLUCK:
        case BACCARAT_TUTO_START:
        case BACCARAT_TUTO_STEP1_COUNT_MSG2:
        case BACCARAT_TUTO_STEP1_NEXTSTEP:
        case BACCARAT_TUTO_STEP2_SCOREBOARD:
        case LEVEL_ITEM_TUTO2:
        case FREEBONUS_TUTORIAL:
        case CHANGE_MILEAGE_TO_CHIP: return CallBackAndClose(false);
        case BLACKJACK_TUTORIAL_COMPLETE: return TutorialRewardChip(TUTORIAL_TYPE_BLACKJACK);

        case SILVER_TUTO_START: {
            DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_VIP);
            CloseWindow(false);
            // Without a top bar there is nothing to lead the player on, so the callback is called
            // at once instead of after the guidance.
            if (!bar) return CallBack(false);
            SystemUIManager::instance()->WindowBlock(true);
            // Copied because it is called later and without an owner, when _bCallBack may belong
            // to another step.
            const Action<bool> callback = _bCallBack;
            return bar->ItemBuyTutorialGoVipMall({NoOwner, [callback] {
                                                      if (callback) callback(false);
                                                  }});
        }
        case SILVER_TUTO_GEM: {
            const auto onPaid = [this](bool paid) {
                if (paid) CallBackAndClose(false);
            };
            // Paid late, the lesson still goes on where the player is, if that is where she was asked.
            const auto goOn = [callback = _bCallBack] {
                if (callback) callback(false);
            };
            request_ = StartRoutine(StartTutorial(TUTORIAL_TYPE_SILVERTIER, {this, onPaid}, {NoOwner, goOn}));
            return;
        }
        case SILVER_TUTO_TIERCARD:
            DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_TIERCARD);
            return CallBackAndClose(false);
        case FREEBONUS_TUTORIAL_END: return TutorialRewardChip(TUTORIAL_TYPE_FREEBONUS);

        case MILEAGE_TUTORIAL1:
            CloseWindow(false);
            if (!bar) return CallBack(false);
            SystemUIManager::instance()->WindowBlock(true);
            return bar->VorinEffect(_bCallBack);
        case MILEAGE_TUTORIAL3:
        case FACEBOOK_INVITE_TUTORIAL:
        case FACEBOOK_INVITE_TUTORIAL_2:
        case LEVEL_BONUS2: {
            // Of the four steps here, the two invitations report true, MILEAGE_TUTORIAL3 and
            // LEVEL_BONUS2 report false.
            const bool value = _curType == FACEBOOK_INVITE_TUTORIAL || _curType == FACEBOOK_INVITE_TUTORIAL_2;
            // Closed before the callback: if that opens another step with a fade, the step's own
            // fade handler replaces the closing one. The other way round, this call would close
            // the new step.
            CloseWindow(false);
            return CallBack(value);
        }
        case MILEAGE_TUTORIAL_END: return TutorialRewardChip(TUTORIAL_TYPE_MILEAGEREWARD);
        case BACCARAT_TUTO_END_REWARD: return TutorialRewardChip(TUTORIAL_TYPE_BACCARAT);

        // This routine and the three below are held in request_ as well, so a step that opens in
        // the meantime ends the wait.
        case GOOGLE_REVIEW_REWARD: request_ = StartRoutine(ReviewReward()); return;
        case FACEBOOK_INVITE_TUTORIAL_1: request_ = StartRoutine(SocialInviteReward()); return;
        case VERSION_UPDATE_REWARD: request_ = StartRoutine(VersionUpdateReward()); return;
        case LEVEL_BONUS1: request_ = StartRoutine(LevelReward()); return;

        // The amount kept when she began to tell of it. Another table may ask again in the frame in which the
        // first answer lands, and the refusal of that ask sets the shared figure to 0 meanwhile.
        case ALL_IN_POPUP2:
            // Emptied before the flight sets off, so that PayUnpaid, which runs as a close
            // callback, finds nothing to pay a second time.
            return ChipEffect(std::exchange(unpaid_, 0), {this, [this] { CallBackAndClose(true); }});
        case ALLIN_RESCUE2: {
            const auto rescue = DB::Packet().clgsSlotPayAllInRewardNT.value();
            // The notice may have been paid and cleared already; then there is no amount left to
            // show.
            if (!rescue) return CallBackAndClose(false);
            // The flight takes over the credit from here. Left in place, the amount would be paid
            // again by PayUnpaid when the window closes.
            unpaid_ = 0;
            unpaidNotice_ = nullptr;
            // The flight credits the chips as it sets off: from then on the notice is paid, also when the
            // room closes before they land.
            ForgetNotice(rescue.get());
            return ChipEffect(Money(rescue->m_iRewardMoney), {this, [this] { CallBackAndClose(true); }});
        }
        case SPECIALUSER_MONEY: {
            const auto bonus = DB::Packet().clgSSpecialBonusNt.value();
            if (!bonus) return CloseWindow(false);
            unpaid_ = 0;
            unpaidNotice_ = nullptr;
            // She may be telling of the next bonus by the time these chips land.
            return ChipEffect(Money(bonus->m_bigSpecialBonusReward),
                              {this, [this, bonus, opening = opening_] {
                                   ForgetNotice(bonus.get());
                                   if (opening == opening_) CloseWindow(false);
                               }});
        }
        default: return CallBackAndClose(false);
    }
}

// The chain stops when the server gives nothing, or nothing in time; the callback hears whether it did. An
// answer that comes once she has stopped waiting, or has gone, is paid all the same: the server has.
Routine WINDOW_Nalia::StartTutorial(uint8_t tutorialType, Action<bool> onReply, Action<> onPaidLate) {
    const LessonAnswer answer;
    // Whether the answer to come is still hers to take, else still owed to the balance.
    const auto owed = New<LessonWait>(LessonWait::Awaited);
    // This runs however the routine ends, also when request_ is stopped while it waits. That is
    // what turns an unanswered ask into one that is still owed.
    const ScopeExit stopAwaiting([owed, answer] {
        if (*owed == LessonWait::Awaited)
            *owed = answer.hasArrived() ? LessonWait::Settled : LessonWait::Owed;
    });
    const auto onAnswer = [arrived = answer.Receiver(), owed,
                           onPaidLate](const Ref<CLLSTutorialCompleteAck>& ack) {
        // While she waits, the answer goes to the routine, which pays it with a flight from the
        // button.
        if (*owed == LessonWait::Awaited) return arrived(ack);
        // The exchange lets one late answer through. If she gave up and 5000 chips come
        // afterwards, the state goes from Owed to Settled and the 5000 are credited; a further
        // answer finds Settled and stops here.
        if (std::exchange(*owed, LessonWait::Settled) != LessonWait::Owed) return;
        CreditLateLesson(*ack);
        if (Money(ack->m_iRewardMoney) > 0 || ack->m_iRewardGem > 0) onPaidLate();
    };
    // No owner, so that the answer is heard even when the window has gone.
    GameAccessControl::instance()->sendStartTutorial(tutorialType, {NoOwner, onAnswer}, 1);
    co_yield LoadingCircleShown::Until([answer] { return answer.hasArrived(); }, btnPink_);
    // The circle also ends when its patience runs out. Leaving here makes the guard above mark the
    // answer as owed.
    if (!answer.hasArrived()) {
        Debug::LogFormat("No answer for tutorial {0}", tutorialType);
        co_return CloseWindow(false);
    }
    const Ref<CLLSTutorialCompleteAck> ack = answer.value();
    const BigInteger money = Money(ack->m_iRewardMoney);
    // An answer that brings nothing closes the window, and onReply is not called. It is called
    // with true from the flights below, once they have ended.
    if (money <= 0 && ack->m_iRewardGem <= 0) co_return CloseWindow(false);
    if (tutorialType == Common::TUTORIAL_TYPE_SILVERTIER)
        co_return GemEffect(ack->m_iRewardGem, {this, [onReply] { onReply(true); }});
    ChipEffect(money, {this, [onReply] { onReply(true); }});
}

// The server pushes the reward when it counts the tutorial as done. Only the last push is kept, and a reward
// is shown once.
Routine WINDOW_Nalia::TutorialRewardChipRQ(uint8_t tutorialType) {
    // The stored push may belong to another tutorial, so its type is compared as well.
    const auto isHere = [tutorialType] {
        const auto push = DB::Packet().tutorialRewardRQ.value();
        return push && push->byTutorialType == tutorialType;
    };
    // A fixed moment and not a countdown: a wait that starts at 100 s gives up at 130 s.
    const double giveUpAt = Clock::time() + kRewardPatience;
    {
        // The circle lasts as long as this block, so it is gone before the reward flies or the
        // window closes.
        const LoadingCircleShown waiting(btnPink_);
        co_yield WaitUntil([&] { return isHere() || Clock::time() >= giveUpAt; });
    }
    // One more yield after the push is seen, and then a second look, since the push may have been
    // taken or replaced in between.
    if (isHere()) co_yield nullptr;
    if (!isHere()) {
        Debug::LogFormat("No reward for tutorial {0}", tutorialType);
        // Closing also leaves the awaited reward, so a push that comes after this can go to the
        // balance.
        co_return CallBackAndClose(false);
    }
    const BigInteger money = Money(DB::Packet().tutorialRewardRQ.value()->m_iRewardMoney);
    // Cleared once the amount is read and before the flight. Closing the window calls
    // SettleTutorialReward, which would credit a push that was still stored.
    DB::Packet().tutorialRewardRQ.set_value(nullptr);
    ChipEffect(money, {this, [this] { CallBackAndClose(false); }});
}

Routine WINDOW_Nalia::ReviewReward() {
    auto reply = New<CLLSReviewRewardAck>();
    {
        const LoadingCircleShown waiting(btnPink_);
        co_yield LobbyServerUtil::Send_Routine(New<CLLSReviewRewardReq>(), reply);
    }
    if (!reply->answered() || reply->m_Result != CLLSReviewRewardAck::ResultType::SUCCESS)
        co_return CallBackAndClose(false);
    // The one flag is added to those held locally. No login answer may be stored, in which case
    // there is nothing to update.
    if (const auto login = DB::Packet().cllsLoginAck.value()) login->m_wGameFlag |= Common::GF_REVIEW_REWARD;
    // Stamped with the server's time, not the device's.
    DB::Account().LastReviewRewardTime.set_value(UTCTimer::instance().serverTime());
    GemEffect(reply->m_iGem, {this, [this] { CallBackAndClose(true); }});
}

Routine WINDOW_Nalia::SocialInviteReward() {
    auto reply = New<CLLSGameFlagCompleteAck>();
    {
        const LoadingCircleShown waiting(btnPink_);
        co_yield LobbyServerUtil::Send_Routine(New<CLLSGameFlagCompleteReq>(Common::GF_SOCIAL_FRIEND_REWARD),
                                               reply);
    }
    if (!reply->answered() || reply->m_Result != CLLSGameFlagCompleteAck::ResultType::SUCCESS)
        co_return CloseWindow(false);
    // Here the reply carries the whole set of flags, so it replaces the local one instead of being
    // added to it.
    if (const auto login = DB::Packet().cllsLoginAck.value()) login->m_wGameFlag = reply->m_wGameFlag;
    // The amount is the client's own constant; the reply is asked just for its result and the
    // flags.
    ChipEffect(Define::ConstValue::FACEBOOK_INVITE_REWARD, {this, [this] {
                                                                CloseWindow(false);
                                                                CallBack(true);
                                                            }});
}

Routine WINDOW_Nalia::VersionUpdateReward() {
    auto reply = New<CLLSUpdateRewardAck>();
    {
        const LoadingCircleShown waiting(btnPink_);
        co_yield LobbyServerUtil::Send_Routine(New<CLLSUpdateRewardReq>(), reply);
    }
    DB::Account().updateRewardMoney.set_value(0);
    if (reply->answered() && reply->m_Result != CLLSUpdateRewardAck::ResultType::SUCCESS)
        co_return CloseWindow(false);
    const auto money = BigInteger::TryParse(reply->m_iUpdateRewardMoney);
    if (!money) {
        CloseWindow(false);
        co_return CallBack(false);
    }
    ChipEffect(*money, {this, [this] {
                            CloseWindow(false);
                            CallBack(true);
                        }});
}

Routine WINDOW_Nalia::LevelReward() {
    auto reply = New<CLLSBettingRangeIndexUpdateAck>();
    {
        const LoadingCircleShown waiting(btnPink_);
        co_yield LobbyServerUtil::Send_Routine(New<CLLSBettingRangeIndexUpdateReq>(), reply);
    }
    if (!reply->answered() || reply->m_Result != CLLSBettingRangeIndexUpdateAck::ResultType::SUCCESS)
        co_return CloseWindow(false);
    // The new index is written into the stored login answer, so that code reading it from there
    // sees the change without another login.
    if (const auto login = DB::Packet().cllsLoginAck.value())
        login->m_byBettingRangeIndex = reply->m_byBettingRangeIndex;
    // The window stays open: the next step follows in place after the chips have landed, with the
    // same callback.
    ChipEffect(Money(reply->m_wszUpdateRewardMoney),
               {this, [this] { NaliaPopupOpen(LEVEL_BONUS2, true, _bCallBack); }});
}

void WINDOW_Nalia::ConnectFacebook() {
    // The listener gets the request only when no callback is set, because this path closes the
    // window without calling one.
    if (!onConnectFacebook().empty() && !_bCallBack) {
        onConnectFacebook().Raise();
        return CloseWindow(false);
    }
    // The answer comes after the window has closed, so the callback is copied and bound to no
    // owner.
    const Action<bool> callback = _bCallBack;
    FacebookHelper::instance().RequestFacebookButton(
        {NoOwner, [callback](bool isGoToIntro) {
             // Going back to the intro takes the place of the callback, which is not called in
             // that case.
             if (isGoToIntro) {
                 MainScene::instance()->GotoIntroScene();
                 GameAccessControl::instance()->SceneChange_Intro();
             } else if (callback) {
                 callback(false);
             }
         }});
    MainScene::instance()->SetActiveLoadingCircle(false);
    // Closed directly, without the fade that CloseWindow(bool) plays.
    GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
}

void WINDOW_Nalia::ChipEffect(BigInteger addMoney, Action<> callback) {
    const auto credit = [addMoney] {
        auto& balance = DB::Account().balance;
        // Added to the balance as it is when the flight sets off, so a credit made since the call
        // is not overwritten. The total handed to the effect below is worked out at the time of
        // the call.
        balance.set_value(balance.value() + addMoney);
    };
    // Neither this nor the credit has an owner, so both run even if the window has closed. The
    // callback keeps the owner that its caller gave it.
    const auto landed = [callback] { Utils::WaitCall(kSecondsAfterChipsLand, callback); };
    Job::Make(EffectManager::instance()->AddChipEffect(
        btnPink_, nullptr, SortingLayerName, addMoney, DB::Account().balance.value() + addMoney, nullptr,
        {.startCallback = {NoOwner, credit}, .endCallback = {NoOwner, landed}}));
}

void WINDOW_Nalia::PayUnpaid() {
    // It can be called more than once, on opening a step and on closing the window: after the
    // first payment the amount is 0 and nothing happens.
    if (unpaid_ <= 0) return;
    const BigInteger paid = std::exchange(unpaid_, 0);
    // The stored notice goes with the amount, or a table asking for the step again would find it
    // and have it told as a new reward.
    if (const auto notice = std::exchange(unpaidNotice_, nullptr)) ForgetNotice(notice.get());
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + paid);
    EffectManager::instance()->StartIncreaseEffect(paid, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

void WINDOW_Nalia::GemEffect(BigInteger addGem, Action<> callback) {
    // Nothing to fly, so the step goes on at once instead of waiting for an effect.
    if (addGem <= 0) return callback();
    const auto credit = [addGem] {
        auto& gem = DB::Account().gem;
        gem.set_value(gem.value() + addGem);
    };
    // The top bar may be missing; the effect then gets no label to count up.
    const auto bar = WINDOW_TopBar::Find();
    Job::Make(EffectManager::instance()->AddGemEffect(
        btnPink_, nullptr, SortingLayerName, addGem, DB::Account().gem.value() + addGem,
        bar ? bar->gem_label : nullptr,
        {.startCallback = {NoOwner, credit}, .endCallback = std::move(callback)}));
}
