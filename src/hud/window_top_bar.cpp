/*
 * Runs the strip of balances and buttons, passing experience, VIP, reminders and notices on to
 * components that Init adds to its node. Opening redraws the balances from the account, and
 * closing drops the room's exit handlers and any reserved leave. The lobby button either tells the
 * lobby, asks the room through onExit, or changes scene directly. While a leave is reserved, a
 * pulsing sign takes the button's place, and pressing it cancels. The Update methods only draw,
 * while addGem and AddComp change the account first.
 */
#include "hud/window_top_bar.h"

#include "flow/access/game_access_control.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "hud/settings/window_setting.h"
#include "hud/top_bar/experience_bar.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/top_bar/reminders.h"
#include "hud/top_bar/vip_corner.h"
#include "model/db/account.h"
#include "model/db/scene.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_touch_shield.h"
#include "shop/store/window_buy_chip.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"

namespace {

constexpr std::string_view kPopupSound = "E_Casino_Com_Popup";
// Tab indices, handed to the store's SelectIndex.
constexpr int kChipTab = 0;
constexpr int kGemTab = 1;
constexpr float kBubbleSeconds = 5;
// One fade in or out; a whole pulse takes twice this, one second.
constexpr float kWaitingFadeSeconds = 0.5f;
// The second tap of a double tap on the lobby button lands on the sign that has just taken its place, which
// takes the leave back: for so long the sign presses nothing.
constexpr float kSecondTapSeconds = 0.4f;

void ShowAmount(Handle<UxLabel> label, const BigInteger& amount, INCREASETYPE form) {
    label->set_text(Utils::GetMoneyStringWithColor(label, amount, form));
}

void ReplayTweens(Handle<Node> node) {
    for (const Handle<UxTween>& tween : node->GetComponentsInChildren<UxTween>(Search::All)) tween->Replay();
}

void Play(std::string_view sound) {
    SoundController::instance()->PlaySFX(sound);
}

}  // namespace

Handle<WINDOW_TopBar> WINDOW_TopBar::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_TopBar>("ui/windows/window_ui", "WINDOW_UI",
                                                                  WINDOW_KEY::topbar);
}

Handle<WINDOW_TopBar> WINDOW_TopBar::Open() {
    const auto bar = Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::topbar);
    return bar;
}

Handle<WINDOW_TopBar> WINDOW_TopBar::Find() {
    return GUIController::instance()->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar);
}

ActionList<>& WINDOW_TopBar::onClickLobby() {
    // Created at the first call and kept for the whole run, independent of any bar. Unlike onExit
    // it is not cleared on closing, so a subscriber stays until it is removed.
    static ActionList<> event;
    return event;
}

ActionList<>& WINDOW_TopBar::onRefreshUILobby() {
    static ActionList<> event;
    return event;
}

Action<>& WINDOW_TopBar::onClickTournament() {
    // A single action, not a list: setting it replaces what was there.
    static Action<> action;
    return action;
}

void WINDOW_TopBar::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    TopBarBase::Init(key, parent, sortingLayerName);
    isClose = false;
    isDestroy = false;

    money = node()->Get<UxLabel>("Chip/Label");
    chips_trans = node()->Get("Chip/Ico");
    gem_label = node()->Get<UxLabel>("Gem/Label");
    gemIco = node()->Get<UxWidget>("Gem/Ico");
    comp = node()->Get<UxLabel>("Vorins/Label");
    compIco = node()->Get("Vorins/Ico");
    compBubble_ = node()->Get("Vorins/Bubble");
    level_trans = node()->Get("Level");
    lobbyButton_ = node()->Get("Btn_Lobby");
    waitingImage_ = node()->Get<UxWidget>("Btn_Waiting");
    crest_ = node()->Get("Crest");

    GUIController::instance()->RegistWindow<WINDOW_Setting>("ui/windows/window_setting", "WINDOW_Setting2",
                                                            WINDOW_KEY::setting);
    // The store is given the chip icon and label, so this has to follow the lookups above.
    if (const auto store = WINDOW_BuyChip::Register()) store->SetChipInfo(chips_trans, money);
    vip_ = node()->AddComponent<VipCorner>();
    experience_ = node()->AddComponent<ExperienceBar>();
    reminders_ = node()->AddComponent<Reminders>();
    notices_ = node()->AddComponent<NoticeQueue>();
    // The buttons and the comps label use nodes found above; both steps depend on those lookups.
    AttachButtons();
    updateComp();
}

void WINDOW_TopBar::AttachButtons() {
    using Self = WINDOW_TopBar;
    UI::Button::Attach(lobbyButton_, {this, &Self::OnExit},
                       {.addScaleAni = false, .colliderSize = {130, 64, 0}});
    UI::Button::Attach(waitingImage_->node(), {this, &Self::OnCancleExit});
    UI::Button::Attach(node()->Get("Btn_Menu"), {this, &Self::OnShowSetting}, {.colliderSize = {120, 64, 0}});
    UI::Button::Attach(node()->Get("Chip/Btn"), {this, &Self::OnShowShop}, {.colliderSize = {80, 64, 0}});
    UI::Button::Attach(node()->Get("Gem/Btn"), {this, &Self::OnClickGem}, {.colliderSize = {80, 64, 0}});
    UI::Button::Attach(node()->Get("Vorins"), {this, &Self::OnShowReward});
    UI::Button::Attach(compBubble_, {this, &Self::hideBubble}, {.addScaleAni = false});
}

void WINDOW_TopBar::OpenWindow() {
    TopBarBase::OpenWindow();
    reminders_->OnBarOpened();
    // The bar outlives scenes, and its labels may be out of date by the time it is opened again.
    UpdateChip(DB::Account().balance.value());
    UpdateGem(DB::Account().gem.value());
    UpdateLevel(DB::Account().level.value());
    updateComp();
    StartRoutine(vip_->Load_ICOTIER());
    Job::Make(experience_->LevelRefresh());
    notices_->OnBarOpened();
}

void WINDOW_TopBar::CloseWindow() {
    TopBarBase::CloseWindow();
    reminders_->OnBarClosed();
    vip_->OnBarClosed();
    // Without this the next room would open with the sign still in place of the lobby button. It
    // only resets the display: the cancel handlers are not raised.
    ShowLeaveReserved(false);
    // The handlers belong to the room being left. If they stayed, the next room's exit button
    // would raise them, and OnExit would not take its direct way out.
    onExit.Clear();
    onExitCancle.Clear();
}

// Its node lasts until the end of the frame, by when there may be another bar.
void WINDOW_TopBar::DestroyWindow() {
    notices_->Unsubscribe();
    reminders_->StopBuyNewIconTimer();
    TopBarBase::DestroyWindow();
}

// Escape does not close the bar; it only logs, and that only in the lobby while the slot list is
// active.
void WINDOW_TopBar::OnEscape() {
    const auto machines = GUIController::instance()->GetWindow(WINDOW_KEY::lobby_slot_ui);
    if (DB::Scene().currSceneName() == "LobbyScene" && machines && machines->isActive())
        Debug::Log("Slot Close");
}

void WINDOW_TopBar::SetTouchEnable(bool bEnable) {
    // Reaches every collider under the bar, so enabling also turns on one that had been switched
    // off separately.
    for (const auto& collider : node()->GetComponentsInChildren<BoxCollider>(Search::All))
        collider->set_enabled(bEnable);
}

void WINDOW_TopBar::UpdateChip(const BigInteger& chip) {
    ShowAmount(money, chip, INCREASETYPE::CHIP_TOPBAR);
}

void WINDOW_TopBar::UpdateGem(const BigInteger& gem) {
    ShowAmount(gem_label, gem, INCREASETYPE::CHIP_SHORT);
}

void WINDOW_TopBar::updateComp() {
    const BigInteger& comps = DB::Account().comp.value();
    // The same amount is written twice in different forms, in the bubble and on the strip.
    ShowAmount(compBubble_->Get<UxLabel>("Label2"), comps, INCREASETYPE::CHIP_SHORT);
    ShowAmount(comp, comps, INCREASETYPE::VORINS_THREE_SHORT);
}

void WINDOW_TopBar::addGem(const BigInteger& add) {
    const BigInteger total = DB::Account().gem.value() + add;
    DB::Account().gem.set_value(total);
    // A gain counts up and a loss is drawn at once. From 40 gems, adding 10 books 50 and counts up
    // to it; adding -10 just shows 30. The account is right before any animation starts.
    if (add <= 0) return UpdateGem(total);
    EffectManager::instance()->StartIncreaseEffect(add, total, INCREASETYPE::GEM_SHORT, gem_label);
    TurnOnGemEffect();
}

void WINDOW_TopBar::TurnOnGemEffect() {
    ReplayTweens(node()->Get("Gem/EffectIncrease"));
}

void WINDOW_TopBar::AddComp(const BigInteger& add) {
    const BigInteger before = DB::Account().comp.value();
    DB::Account().comp.set_value(before + add);
    if (add > 0) {
        // The push message is made only when comps go from zero to something; later gains just
        // replay the effect.
        if (before == 0) Reminders::MakeLocalPushMsg();
        ReplayTweens(node()->Get("Vorins/Effect"));
    }
    updateComp();
}

void WINDOW_TopBar::OnShowReward() {
    if (compBubble_->activeSelf()) return;
    // A touch may have closed the last bubble before its timer ran out. Opened at second 0, closed
    // at 2 and opened again at 3, the new bubble would vanish at 5, after only two seconds, if the
    // old call were left.
    CancelCalls({this, &WINDOW_TopBar::hideBubble});
    Play(UI::kButtonSound);
    updateComp();
    ReplayTweens(compBubble_);
    compBubble_->SetActive(true);
    // The routine ends as soon as it finds the bubble inactive, so it must start after the bubble
    // is switched on.
    StartRoutine(JustOneTouchPhaseClose());
    CallAfter(kBubbleSeconds, {this, &WINDOW_TopBar::hideBubble});
}

void WINDOW_TopBar::hideBubble() {
    compBubble_->SetActive(false);
}

// Looks once a frame for a new touch and closes the bubble, unless a window other than the lobby
// or its slot list is on top. It also ends when the timer or a tap on the bubble has hidden it.
Routine WINDOW_TopBar::JustOneTouchPhaseClose() {
    while (compBubble_->activeSelf()) {
        if (Reminders::IsTouchBeginning()) {
            const auto top = GUIController::instance()->GetFinalWindow();
            if (!top || top->key() == WINDOW_KEY::lobby || top->key() == WINDOW_KEY::lobby_slot_ui)
                hideBubble();
        }
        co_yield NextFrame;
    }
}

void WINDOW_TopBar::OnShowSetting() {
    Play(UI::kButtonSound);
    CloseBuyNalia();
    GUIController::instance()->OpenWindow(WINDOW_KEY::setting);
    Play(kPopupSound);
}

void WINDOW_TopBar::OnShowShop() {
    onShowBuyShop(kChipTab);
}

void WINDOW_TopBar::OnClickGem() {
    onShowBuyShop(kGemTab);
}

void WINDOW_TopBar::onShowBuyShop(int index) {
    // The wheel scene offers no store; the press is dropped before any sound.
    if (DB::Scene().curSceneType.value() == SCENE_NAME::DailyWheelScene) return;
    Play(UI::kButtonSound);
    Debug::LogFormat("OnShowShop index : {0}", index);
    CloseBuyNalia();
    const auto gui = GUIController::instance();
    const auto store = WINDOW_BuyChip::Register();
    // Without a store nothing opens, though the press has sounded and the mascot's bubble is
    // closed.
    if (!store) return;
    store->SelectIndex(index);
    // The chip label is drawn again from the account once the store closes.
    store->RegisterCloseCallback({this, [this] { UpdateChip(DB::Account().balance.value()); }});
    gui->OpenWindow(WINDOW_KEY::buy);
    Play(kPopupSound);
}

void WINDOW_TopBar::LobbyButton_Enable(bool value) {
    lobbyButton_->SetActive(value);
}

// In the lobby the press goes to the lobby's listeners. In a room with exit handlers it is a
// request: they are raised and the sign goes up. With no handlers the scene is left at once, and
// baccarat goes back to its own lobby.
void WINDOW_TopBar::OnExit() {
    const std::string scene = DB::Scene().currSceneName();
    if (scene == "LobbyScene") {
        Play(UI::kButtonSound);
        onClickLobby().Raise();
    } else if (!onExit.empty()) {
        onExit.Raise();
        ShowLeaveReserved(true);
    } else {
        reminders_->StopBuyNewIconTimer();
        const auto access = GameAccessControl::instance();
        scene == "BaccaratScene" ? access->GoToBaccaratGameLobbyScene() : access->GoToLobby();
    }
}

void WINDOW_TopBar::OnClickWait() {
    ShowLeaveReserved(true);
}

// The lobby button is back before the handlers run, so they find no leave reserved.
void WINDOW_TopBar::OnCancleExit() {
    ShowLeaveReserved(false);
    onExitCancle.Raise();
    InviteRejectCallBack();
}

bool WINDOW_TopBar::IsLeaveRoomReserve() const {
    // The sign's own active state is the only record of a reservation, so whatever switches the
    // sign also changes this answer.
    return waitingImage_->node()->activeSelf();
}

void WINDOW_TopBar::ShowLeaveReserved(bool isReserved) {
    // Reserving twice must not leave two pulses running on the same sign.
    waitingPulse_.Stop();
    lobbyButton_->SetActive(!isReserved);
    crest_->SetActive(!isReserved);
    waitingImage_->node()->SetActive(isReserved);
    // A pending call from an earlier reservation would lower the new shield too soon: reserved at
    // 0 and again at 0.3 seconds, the sign would become pressable at 0.4 instead of 0.7.
    CancelCalls({this, &WINDOW_TopBar::LowerWaitingShield});
    if (!isReserved) return LowerWaitingShield();
    UxTouchShield::Raise(waitingImage_->node());
    CallAfter(kSecondTapSeconds, {this, &WINDOW_TopBar::LowerWaitingShield});
    // The pulse needs an active bar; reserved while the bar is inactive, the sign is switched on
    // but does not fade.
    if (isActive()) waitingPulse_ = StartRoutine(LeaveRoomReserveAni());
}

void WINDOW_TopBar::LowerWaitingShield() {
    UxTouchShield::Lower(waitingImage_->node());
}

Routine WINDOW_TopBar::LeaveRoomReserveAni() {
    // The phase runs from 0 to 2 and the alpha follows it up and down: 0.5 gives 0.5, 1 gives 1,
    // 1.5 gives 0.5 again. fmod keeps the remainder when it wraps, so the rhythm does not depend
    // on the frame rate. The loop has no end of its own; ShowLeaveReserved stops it.
    for (float phase = 0;; phase = std::fmod(phase + Clock::deltaTime() / kWaitingFadeSeconds, 2.f)) {
        waitingImage_->set_alpha(phase < 1 ? phase : 2 - phase);
        co_yield NextFrame;
    }
}
