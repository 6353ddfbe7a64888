#include "hud/nalia/window_nalia.h"

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "model/define/slot_enums.h"
#include "model/tables/progress_records.h"
#include "net/connections/lobby_server.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_tooltip_controller.h"

using Utils::GetTableText;

namespace {

using Popup = NALIA_POPUP_TYPE;
using enum NALIA_POPUP_TYPE;

constexpr float kLighterBackdrop = 0.5882353f;
constexpr float kSecondsAfterChipsLand = 1;
constexpr int kShownDigits = 4;
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr std::string_view kShownKey = "";
constexpr std::string_view kConfirmedKey = "_OK";

int ValueOf(Popup type) {
    return static_cast<int>(type);
}

int TutoReward(int tutorialType) {
    return Define::ConstValue::TUTO_REWARD.at(tutorialType);
}

void Block(bool value) {
    SystemUIManager::instance()->WindowBlock(value);
}

Ref<CLLSLoginAck> Login() {
    return DB::Packet().cllsLoginAck.value();
}

BigInteger Money(const std::string& text) {
    return BigInteger::TryParse(text).value_or(0);
}

// The rescue's amount as it is shown: its first digits, the others zero.
BigInteger Rounded(std::string text) {
    for (size_t i = kShownDigits; i < text.size(); ++i) text[i] = '0';
    return Money(text);
}

Ref<LevelMinBetUp> LevelBonusRow() {
    const auto login = Login();
    const int index = login ? login->m_byBettingRangeIndex : 0;
    const auto& rows = DB::Table().levelMINBETUp;
    return index < rows.count() ? rows[index] : nullptr;
}

// A notice that came while the paid one's chips flew is still to be told.
template <class Notice>
void ForgetPaid(SubjectValue<Ref<Notice>>& stored, const QZPacketBase* paid) {
    if (stored.value().get() == paid) stored.set_value(nullptr);
}

void ForgetNotice(const QZPacketBase* paid) {
    ForgetPaid(DB::Packet().clgSSpecialBonusNt, paid);
    ForgetPaid(DB::Packet().clgsSlotPayAllInRewardNT, paid);
}

// The stored notice of a reward that the game server paid as it told of it, which the step tells of.
Ref<QZPacketBase> PaidNotice(Popup type) {
    switch (type) {
        case SPECIALUSER_MONEY: return DB::Packet().clgSSpecialBonusNt.value();
        case ALLIN_RESCUE1:
        case ALLIN_RESCUE2: return DB::Packet().clgsSlotPayAllInRewardNT.value();
        default: return nullptr;
    }
}

BigInteger RewardOf(const QZPacketBase& notice) {
    if (const auto* bonus = dynamic_cast<const CLGSSpecialBonusNt*>(&notice))
        return Money(bonus->m_bigSpecialBonusReward);
    return Money(dynamic_cast<const CLGSSlotPayAllInRewardNT&>(notice).m_iRewardMoney);
}

}  // namespace

ActionList<>& WINDOW_Nalia::onConnectFacebook() {
    struct Event : ActionList<> {};
    return Immortal<Event>();
}

void WINDOW_Nalia::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _window_topbar = WINDOW_TopBar::Register();

    fade_ = node()->GetComponent<UxTweenAlpha>();
    black_ = node()->Get<UxTexture>("Black");
    const Handle<Node> alpha = node()->Get("Bg/Message/Alpha");
    messageAlpha_ = alpha->GetComponent<UxTweenAlpha>();
    messageSlide_ = alpha->GetComponent<UxTweenPosition>();
    message_ = alpha->Get<UxLabel>("Label");
    alpha->Get<UxLabel>("Name")->set_text(GetTableText(Localize::NALIA_NAME));
    btnRed_ = alpha->Get("BtnRed");
    btnBlue_ = alpha->Get("BtnBlue");
    btnPink_ = alpha->Get("BtnPink");
    reward_ = alpha->Get<UxLabel>("ChipLabel");
    icoChip_ = alpha->Get("ChipLabel/IcoChip");
    icoGem_ = alpha->Get("ChipLabel/IcoGem");
    banner_ = node()->Get("Bg/Message/GetFree3MChips");
    reward_->set_text("");
    reward_->node()->SetActive(false);

    UI::Button::Attach(btnRed_, {this, &WINDOW_Nalia::OnButtonDown_BtnLeft});
    UI::Button::Attach(btnBlue_, {this, &WINDOW_Nalia::OnButtonDown_BtnRight});
    UI::Button::Attach(btnPink_, {this, &WINDOW_Nalia::OnButtonDown_BtnRight});
}

void WINDOW_Nalia::OpenWindow() {
    WINDOWBase::OpenWindow();
    node()->GetComponent<UxPanel>()->set_alpha(0);
}

void WINDOW_Nalia::NaliaPopupOpen(Popup type, bool isNext, Action<bool> callback) {
    // The servers have paid the all-in reward before she tells of it. Whatever ends her telling, it reaches
    // the balance.
    // So has the game server paid the special bonus and the rescue, which she may tell of over two steps, or
    // again when a table asks her to.
    const Ref<QZPacketBase> notice = PaidNotice(type);
    const bool isStillTelling = notice && notice == unpaidNotice_;
    if (type != ALL_IN_POPUP2 && !isStillTelling) PayUnpaid();
    if (type == ALL_IN_POPUP1) unpaid_ = Define::ConstValue::ALL_IN_REWARD;
    if (notice && !isStillTelling) {
        unpaidNotice_ = notice;
        unpaid_ = RewardOf(*notice);
    }
    if (unpaid_ > 0) RegisterCloseCallback({this, &WINDOW_Nalia::PayUnpaid});
    _curType = type;
    _bCallBack = std::move(callback);
    ++opening_;
    request_.Stop();
    for (const Handle<Node>& button : {btnRed_, btnBlue_, btnPink_}) button->SetActive(false);
    EnableButtons(false);
    messageAlpha_->Replay();
    messageAlpha_->set_enabled(false);
    messageSlide_->Replay();
    messageSlide_->set_enabled(false);
    message_->set_text("");
    message_->set_color(kBlack);
    black_->set_alpha(
        type == BLACKJACK_TUTORIAL_GOODLUCK || type == BLACKJACK_TUTORIAL_COMPLETE ? kLighterBackdrop : 1.f);

    const auto slideIn = [this] {
        messageAlpha_->PlayForward();
        messageSlide_->PlayForward();
        SetNaliaPopup();
        messageSlide_->onFinished.Set(this, [this] { EnableButtons(true); });
    };
    if (isNext) return slideIn();
    fade_->Replay();
    fade_->onFinished.Set(this, slideIn);
}

void WINDOW_Nalia::EnableButtons(bool enabled) {
    for (const Handle<Node>& button : {btnRed_, btnBlue_, btnPink_})
        button->GetComponent<BoxCollider>()->set_enabled(enabled);
}

WINDOW_Nalia::Buttons WINDOW_Nalia::ButtonsOf(Popup type) {
    switch (type) {
        case SLOT_TUTORIAL1:
        case CHARACTER_CREATE:
        case CHARACTER_TUTORIAL:
        case CHARACTER_CREATE_START:
        case SILVER_TUTO_START:
        case SILVER_TUTO_TIERCARD:
        case FREEBONUS_TUTORIAL_REWARD:
        case MILEAGE_TUTORIAL1:
        case MILEAGE_TUTORIAL2:
        case BACCARAT_TUTO_STEP1_COUNT_MSG1:
        case BACCARAT_TUTO_STEP1_END:
        case BACCARAT_TUTO_STEP2:
        case BACCARAT_TUTO_STEP2_END1:
        case BACCARAT_TUTO_STEP2_END2:
        case ALL_IN_POPUP1:
        case FACEBOOK_INVITE_TUTORIAL:
        case ALLIN_RESCUE1:
        case LEVEL_ITEM_TUTO1:
        case LEVEL_ITEM_TUTO2: return Buttons::Next;
        case SLOT_TUTORIAL3:
        case SLOT_INDUCE:
        case CHARACTER_TUTORIAL_REWARD:
        case BLACKJACK_TUTORIAL_START:
        case BLACKJACK_TUTORIAL_GOODLUCK:
        case MILEAGE_TUTORIAL3:
        case BACCARAT_TUTO_START:
        case BACCARAT_TUTO_STEP1_COUNT_MSG2:
        case BACCARAT_TUTO_STEP1_NEXTSTEP:
        case BACCARAT_TUTO_STEP2_SCOREBOARD:
        case FACEBOOK_INVITE_TUTORIAL_2:
        case SPECIALUSER_MONEY:
        case LEVEL_BONUS2: return Buttons::Ok;
        case SLOT_TUTORIAL2:
        case CHARACTER_CREATE_END:
        case BLACKJACK_TUTORIAL_COMPLETE:
        case SILVER_TUTO_GEM:
        case FREEBONUS_TUTORIAL_END:
        case MILEAGE_TUTORIAL_END:
        case GOOGLE_REVIEW_REWARD:
        case BACCARAT_TUTO_END_REWARD:
        case ALL_IN_POPUP2:
        case FACEBOOK_INVITE_TUTORIAL_1:
        case VERSION_UPDATE_REWARD:
        case ALLIN_RESCUE2:
        case LEVEL_BONUS1: return Buttons::Collect;
        case FACEBOOK_INDUCE: return Buttons::LaterOrConnect;
        default: return Buttons::None;
    }
}

bool WINDOW_Nalia::PaysGems(Popup type) {
    return type == SILVER_TUTO_GEM || type == GOOGLE_REVIEW_REWARD;
}

BigInteger WINDOW_Nalia::AmountOf(Popup type) {
    using namespace Common;
    namespace Const = Define::ConstValue;
    switch (type) {
        case SLOT_TUTORIAL2: return TutoReward(TUTORIAL_TYPE_SLOTS);
        case CHARACTER_TUTORIAL_REWARD:
        case CHARACTER_CREATE_END: return TutoReward(TUTORIAL_TYPE_CHARACTER);
        case BLACKJACK_TUTORIAL_START:
        case BLACKJACK_TUTORIAL_COMPLETE: return TutoReward(TUTORIAL_TYPE_BLACKJACK);
        case SILVER_TUTO_GEM: return Const::SILVER_TUTO_MONEY;
        case FREEBONUS_TUTORIAL_REWARD:
        case FREEBONUS_TUTORIAL_END: return TutoReward(TUTORIAL_TYPE_FREEBONUS);
        case MILEAGE_TUTORIAL1:
        case MILEAGE_TUTORIAL_END: return TutoReward(TUTORIAL_TYPE_MILEAGEREWARD);
        case GOOGLE_REVIEW_REWARD: return Const::GOOGLE_REVIEW_REWARD;
        case BACCARAT_TUTO_END_REWARD: return TutoReward(TUTORIAL_TYPE_BACCARAT);
        case ALL_IN_POPUP2: return Const::ALL_IN_REWARD;
        case FACEBOOK_INVITE_TUTORIAL_1: return Const::FACEBOOK_INVITE_REWARD;
        case VERSION_UPDATE_REWARD: return DB::Account().updateRewardMoney.value();
        case ALLIN_RESCUE2: {
            const auto rescue = DB::Packet().clgsSlotPayAllInRewardNT.value();
            return rescue ? Rounded(rescue->m_iRewardMoney) : 0;
        }
        case SPECIALUSER_MONEY: {
            const auto bonus = DB::Packet().clgSSpecialBonusNt.value();
            return bonus ? Money(bonus->m_bigSpecialBonusReward) : 0;
        }
        case LEVEL_BONUS1: {
            const auto row = LevelBonusRow();
            return row ? Money(row->reward) : 0;
        }
        default: return 0;
    }
}

void WINDOW_Nalia::SetNaliaPopup() {
    StoredSettings::SetInt(GameInfoControl::NaliaPopupKey(_curType, kShownKey), 0);
    for (const Handle<Node>& each : {btnRed_, btnBlue_, btnPink_, banner_, icoChip_, icoGem_})
        each->SetActive(false);
    reward_->set_text("");
    reward_->node()->SetActive(false);

    const BigInteger amount = AmountOf(_curType);
    ShowButtons(ButtonsOf(_curType), amount);
    if (_curType == FREEBONUS_TUTORIAL && _window_topbar) PointAtFreeBonus();
    SetMessage(amount);
}

void WINDOW_Nalia::ShowButtons(Buttons buttons, const BigInteger& amount) {
    const auto show = [](Handle<Node> button, Localize text) {
        button->SetActive(true);
        button->Get<UxLabel>("Label")->set_text(GetTableText(text));
    };
    switch (buttons) {
        case Buttons::Next: return show(btnBlue_, Localize::BUTTON_NEXT);
        case Buttons::Ok: return show(btnBlue_, Localize::BUTTON_OK);
        case Buttons::Collect:
            show(btnPink_, Localize::BUTTON_COLLECT);
            reward_->node()->SetActive(true);
            reward_->set_text(Utils::GetMoneyString(amount));
            (PaysGems(_curType) ? icoGem_ : icoChip_)->SetActive(true);
            return;
        case Buttons::LaterOrConnect:
            show(btnRed_, Localize::BUTTON_LATER);
            show(btnBlue_, Localize::BUTTON_FACEBOOK_CONNECT);
            banner_->SetActive(true);
            return;
        case Buttons::None: return;
    }
}

void WINDOW_Nalia::SetMessage(const BigInteger& amount) {
    const int value = ValueOf(_curType);
    if (value >= 1 && value <= ValueOf(LEVEL_ITEM_TUTO2)) {
        const std::string text = GetTableText(Localize{value});
        if (amount <= 0) return message_->set_text(text);
        const INCREASETYPE form = PaysGems(_curType) ? INCREASETYPE::GEM_SHORT : INCREASETYPE::CHIP_LONG;
        return message_->set_text(Format(text, Utils::GetMoneyStringWithColor(nullptr, amount, form)));
    }
    if (_curType == SPECIALUSER_MONEY) {
        message_->set_color(kWhite);
        return message_->set_text(
            Format(GetTableText(Localize::SPECIALUSER_MONEY),
                   Utils::GetMoneyStringWithColor(nullptr, amount, INCREASETYPE::CHIP_LONG)));
    }
    if (_curType == LEVEL_BONUS1) {
        message_->set_color(kWhite);
        const auto row = LevelBonusRow();
        const std::string level = Format("[ff2285]{0}[000000]", row ? row->level : 0);
        const std::string money = "[ff2285]" + Utils::Get_LongMoneyString(amount, false, false) + "[000000]";
        return message_->set_text(
            Format("[000000]" + GetTableText(Localize::CHANNEL_CLOSETUTORIAL_1), level, money));
    }
    if (_curType == LEVEL_BONUS2) {
        message_->set_color(kWhite);
        return message_->set_text("[000000]" + GetTableText(Localize::CHANNEL_CLOSETUTORIAL_2));
    }
    if (_curType != END) Debug::LogError("텍스트 인덱스 에러!!!!");
}

// The chip button of the top bar is circled, and a tap on it ends the step.
void WINDOW_Nalia::PointAtFreeBonus() {
    _window_topbar->CloseBuyNalia();
    _freebonusButtonObj = _window_topbar->node()->Get("Chip/Btn");
    _comTooltipController = WINDOW_ToolTipController::Register();
    _comTooltipController->SetBlackAlpha(1);
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
    _comTooltipController->node()->Get("Black")->SetActive(false);
    _comTooltipController->TouchToolTipOpen(_freebonusButtonObj, {}, {}, "", Pivot::Center, true, false,
                                            TOOLTIPTYPE::CIRCLE);
    if (const auto button = _freebonusButtonObj->GetComponent<UI::Button>())
        button->onClick->AddOnce(this, &WINDOW_Nalia::FreebonusTutorialStart);
}

void WINDOW_Nalia::FreebonusTutorialStart() {
    if (_comTooltipController) {
        _comTooltipController->TooltipClose();
        _comTooltipController->node()->Get("Black")->SetActive(true);
    }
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
    CallBackAndClose(false);
}

void WINDOW_Nalia::OnButtonDown_BtnLeft() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    EnableButtons(false);
    CallBackAndClose(false, true);
}

void WINDOW_Nalia::OnButtonDown_BtnRight() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    EnableButtons(false);
    StoredSettings::SetInt(GameInfoControl::NaliaPopupKey(_curType, kConfirmedKey), 0);
    Confirm();
}

void WINDOW_Nalia::CallBack(bool value) {
    if (const Action<bool> callback = _bCallBack) callback(value);
}

void WINDOW_Nalia::CallBackAndClose(bool value, bool isNextCheck) {
    CallBack(value);
    CloseWindow(isNextCheck);
}

void WINDOW_Nalia::TutorialRewardChip(uint8_t tutorialType) {
    request_.Stop();
    request_ = StartRoutine(TutorialRewardChipRQ(tutorialType));
}

void WINDOW_Nalia::NextNaliaPopup() {
    NaliaPopupOpen(Popup{ValueOf(_curType) + 1}, true, _bCallBack);
}

void WINDOW_Nalia::Confirm() {
    using namespace Common;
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
        case CHARACTER_CREATE: return NaliaPopupOpen(CHARACTER_TUTORIAL_REWARD, true, _bCallBack);

        case SLOT_TUTORIAL2:
            return StartTutorial(TUTORIAL_TYPE_SLOTS, {this, [this](bool paid) {
                                                           if (paid) NextNaliaPopup();
                                                       }});
        case SLOT_TUTORIAL3:
            Block(true);
            access->QuickEnter(GameAccessControl::kSlot, static_cast<int>(SLOT_GAME_ID::NALIAS_WHEEL), 1,
                               SLOT_ENTER_TYPE::NONE, false);
            return CloseWindow(false);
        case SLOT_INDUCE: return CallBackAndClose(false, true);

        case CHARACTER_CREATE_START:
            GameInfoControl::instance()->CharacterCreateTutorial(_bCallBack);
            return CloseWindow(false);
        case CHARACTER_CREATE_END: return TutorialRewardChip(TUTORIAL_TYPE_CHARACTER);

        case FACEBOOK_INDUCE: return ConnectFacebook();

        case BLACKJACK_TUTORIAL_START: {
            const auto onReply = [](const Ref<CLLSTutorialCompleteAck>& reply) {
                const auto money = BigInteger::TryParse(reply->m_iRewardMoney);
                if (!money) return Debug::Log("튜토리얼 진입 실패!");
                GameAccessControl::instance()->MoveBlackJackTutorial(*money);
            };
            access->sendStartTutorial(TUTORIAL_TYPE_BLACKJACK, {NoOwner, onReply}, 1);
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
            if (!bar) return CallBack(false);
            Block(true);
            const Action<bool> callback = _bCallBack;
            return bar->ItemBuyTutorialGoVipMall({NoOwner, [callback] {
                                                      if (callback) callback(false);
                                                  }});
        }
        case SILVER_TUTO_GEM:
            return StartTutorial(TUTORIAL_TYPE_SILVERTIER, {this, [this](bool paid) {
                                                                if (paid) CallBackAndClose(false);
                                                            }});
        case SILVER_TUTO_TIERCARD:
            DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_TIERCARD);
            return CallBackAndClose(false);
        case FREEBONUS_TUTORIAL_END: return TutorialRewardChip(TUTORIAL_TYPE_FREEBONUS);

        case MILEAGE_TUTORIAL1:
            CloseWindow(false);
            if (!bar) return CallBack(false);
            Block(true);
            return bar->VorinEffect(_bCallBack);
        case MILEAGE_TUTORIAL3:
        case FACEBOOK_INVITE_TUTORIAL:
        case FACEBOOK_INVITE_TUTORIAL_2:
        case LEVEL_BONUS2: {
            const bool value = _curType == FACEBOOK_INVITE_TUTORIAL || _curType == FACEBOOK_INVITE_TUTORIAL_2;
            CloseWindow(false);
            return CallBack(value);
        }
        case MILEAGE_TUTORIAL_END: return TutorialRewardChip(TUTORIAL_TYPE_MILEAGEREWARD);
        case BACCARAT_TUTO_END_REWARD: return TutorialRewardChip(TUTORIAL_TYPE_BACCARAT);

        case GOOGLE_REVIEW_REWARD: request_ = StartRoutine(ReviewReward()); return;
        case FACEBOOK_INVITE_TUTORIAL_1: request_ = StartRoutine(SocialInviteReward()); return;
        case VERSION_UPDATE_REWARD: request_ = StartRoutine(VersionUpdateReward()); return;
        case LEVEL_BONUS1: request_ = StartRoutine(LevelReward()); return;

        case ALL_IN_POPUP2:
            unpaid_ = 0;
            return ChipEffect(Define::ConstValue::ALL_IN_REWARD, {this, [this] { CallBackAndClose(true); }});
        case ALLIN_RESCUE2: {
            const auto rescue = DB::Packet().clgsSlotPayAllInRewardNT.value();
            if (!rescue) return CallBackAndClose(false);
            unpaid_ = 0;
            unpaidNotice_ = nullptr;
            return ChipEffect(Money(rescue->m_iRewardMoney), {this, [this, rescue] {
                                                                  ForgetNotice(rescue.get());
                                                                  CallBackAndClose(true);
                                                              }});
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

// The chain stops when the server gives nothing; the callback hears whether it did.
void WINDOW_Nalia::StartTutorial(uint8_t tutorialType, Action<bool> onReply) {
    const auto onAck = [this, tutorialType, onReply,
                        opening = opening_](const Ref<CLLSTutorialCompleteAck>& ack) {
        if (opening != opening_) return;
        const BigInteger money = Money(ack->m_iRewardMoney);
        if (money <= 0 && ack->m_iRewardGem <= 0) return CloseWindow(false);
        if (tutorialType == Common::TUTORIAL_TYPE_SILVERTIER)
            return GemEffect(ack->m_iRewardGem, {this, [onReply] { onReply(true); }});
        ChipEffect(money, {this, [onReply] { onReply(true); }});
    };
    GameAccessControl::instance()->sendStartTutorial(tutorialType, {this, onAck}, 1);
}

// The server pushes the reward when it counts the tutorial as done. Only the last push is kept, and a reward
// is shown once.
Routine WINDOW_Nalia::TutorialRewardChipRQ(uint8_t tutorialType) {
    const auto isHere = [tutorialType] {
        const auto push = DB::Packet().tutorialRewardRQ.value();
        return push && push->byTutorialType == tutorialType;
    };
    const double giveUpAt = Clock::time() + kRewardPatience;
    co_yield WaitUntil([&] { return isHere() || Clock::time() >= giveUpAt; });
    if (isHere()) co_yield nullptr;
    if (!isHere()) {
        Debug::LogFormat("No reward for tutorial {0}", tutorialType);
        co_return CallBackAndClose(false);
    }
    const BigInteger money = Money(DB::Packet().tutorialRewardRQ.value()->m_iRewardMoney);
    DB::Packet().tutorialRewardRQ.set_value(nullptr);
    ChipEffect(money, {this, [this] { CallBackAndClose(false); }});
}

Routine WINDOW_Nalia::ReviewReward() {
    auto reply = New<CLLSReviewRewardAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSReviewRewardReq>(), reply);
    if (!reply->answered() || reply->m_Result != CLLSReviewRewardAck::ResultType::SUCCESS)
        co_return CallBackAndClose(false);
    if (const auto login = Login()) login->m_wGameFlag |= Common::GF_REVIEW_REWARD;
    DB::Account().LastReviewRewardTime.set_value(UTCTimer::instance().serverTime());
    GemEffect(reply->m_iGem, {this, [this] { CallBackAndClose(true); }});
}

Routine WINDOW_Nalia::SocialInviteReward() {
    auto reply = New<CLLSGameFlagCompleteAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGameFlagCompleteReq>(Common::GF_SOCIAL_FRIEND_REWARD),
                                           reply);
    if (!reply->answered() || reply->m_Result != CLLSGameFlagCompleteAck::ResultType::SUCCESS)
        co_return CloseWindow(false);
    if (const auto login = Login()) login->m_wGameFlag = reply->m_wGameFlag;
    ChipEffect(Define::ConstValue::FACEBOOK_INVITE_REWARD, {this, [this] {
                                                                CloseWindow(false);
                                                                CallBack(true);
                                                            }});
}

Routine WINDOW_Nalia::VersionUpdateReward() {
    auto reply = New<CLLSUpdateRewardAck>();
    co_yield LobbyServerUtil::Send_Routine(New<CLLSUpdateRewardReq>(), reply);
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
    co_yield LobbyServerUtil::Send_Routine(New<CLLSBettingRangeIndexUpdateReq>(), reply);
    if (!reply->answered() || reply->m_Result != CLLSBettingRangeIndexUpdateAck::ResultType::SUCCESS)
        co_return CloseWindow(false);
    if (const auto login = Login()) login->m_byBettingRangeIndex = reply->m_byBettingRangeIndex;
    ChipEffect(Money(reply->m_wszUpdateRewardMoney),
               {this, [this] { NaliaPopupOpen(LEVEL_BONUS2, true, _bCallBack); }});
}

void WINDOW_Nalia::ConnectFacebook() {
    if (!onConnectFacebook().empty() && !_bCallBack) {
        onConnectFacebook().Raise();
        return CloseWindow(false);
    }
    const Action<bool> callback = _bCallBack;
    FacebookHelper::instance().RequestFacebookButton(
        {NoOwner, [callback](bool isGoToIntro) {
             if (isGoToIntro) {
                 MainScene::instance()->GotoIntroScene();
                 GameAccessControl::instance()->SceneChange_Intro();
             } else if (callback) {
                 callback(false);
             }
         }});
    MainScene::instance()->SetActiveLoadingCircle(false);
    GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
}

void WINDOW_Nalia::CloseWindow(bool isNextCheck) {
    if (_freebonusButtonObj) {
        if (const auto button = _freebonusButtonObj->GetComponent<UI::Button>())
            button->onClick->Remove(this, &WINDOW_Nalia::FreebonusTutorialStart);
    }
    fade_->PlayReverse();
    fade_->ResetToBeginning();
    fade_->onFinished.Set(this, [isNextCheck] {
        GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
        if (isNextCheck) GameInfoControl::instance()->NaliaConditionCheck(NONE);
    });
}

void WINDOW_Nalia::ChipEffect(BigInteger addMoney, Action<> callback) {
    const auto credit = [addMoney] {
        auto& balance = DB::Account().balance;
        balance.set_value(balance.value() + addMoney);
    };
    const auto landed = [callback] { Utils::WaitCall(kSecondsAfterChipsLand, callback); };
    Job::Make(EffectManager::instance()->AddChipEffect(
        btnPink_, nullptr, SortingLayerName, addMoney, DB::Account().balance.value() + addMoney, nullptr,
        {.startCallback = {NoOwner, credit}, .endCallback = {NoOwner, landed}}));
}

void WINDOW_Nalia::PayUnpaid() {
    if (unpaid_ <= 0) return;
    const BigInteger paid = std::exchange(unpaid_, 0);
    if (const auto notice = std::exchange(unpaidNotice_, nullptr)) ForgetNotice(notice.get());
    auto& balance = DB::Account().balance;
    balance.set_value(balance.value() + paid);
    EffectManager::instance()->StartIncreaseEffect(paid, balance.value(), INCREASETYPE::CHIP_TOPBAR);
}

void WINDOW_Nalia::GemEffect(BigInteger addGem, Action<> callback) {
    if (addGem <= 0) return callback();
    const auto credit = [addGem] {
        auto& gem = DB::Account().gem;
        gem.set_value(gem.value() + addGem);
    };
    const auto bar = WINDOW_TopBar::Find();
    Job::Make(EffectManager::instance()->AddGemEffect(
        btnPink_, nullptr, SortingLayerName, addGem, DB::Account().gem.value() + addGem,
        bar ? bar->gem_label : nullptr,
        {.startCallback = {NoOwner, credit}, .endCallback = std::move(callback)}));
}
