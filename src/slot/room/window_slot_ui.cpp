/*
 * Connects the controls of the bar to events and draws the state that callers hand in. Init finds
 * the nodes and attaches the buttons, and the other methods work on the handles it stores, so it
 * has to run first. A press travels from a button to a handler or lambda here, which raises an
 * event for its listeners; the answer comes back through the methods that switch, dim or relabel
 * the controls. The spin button and the list of automatic spins are tied together by a flag that
 * tells a long press from a click.
 */
#include "slot/room/window_slot_ui.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/tables/slot_records.h"
#include "net/game/slot.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "shop/offers/mini_offer.h"
#include "slot/features/jackpot/jackpot_manager.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/room/slot_controller.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

constexpr std::string_view kBetSound = "E_Slot_Com_Betdown";
constexpr std::string_view kEndless = "∞";
// The position in this array picks the choice node: the first entry, endless, belongs to "Bg/1"
// and 25 to "Bg/5". Reordering it changes what each choice raises.
constexpr std::array kAutoSpinCounts{SlotController::kEndlessSpins, 200, 100, 50, 25};
constexpr int kWinPanelAbove = 500;
constexpr int kListPanelAbove = 600;
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};

SLOT_GAME_ID CurrentGame() {
    const Handle<SlotController> room = SlotController::instance();
    return room ? room->slotGameId() : SLOT_GAME_ID::NONE;
}

// A tournament entry rules the sale out before the table is searched. With no entry the table
// alone decides, by a row that has both this machine's number and the mega spin mark.
bool SellsMegaSpins() {
    const auto entry = DB::Packet().enterSlotRoomAck.value();
    if (entry && entry->m_bTournament) return false;
    return std::ranges::any_of(DB::Table().slotButtonInfos.items(), [](const Ref<SlotButtonInfo>& info) {
        return info->slotNumber == static_cast<int>(CurrentGame()) && info->megaspin;
    });
}

void SetTouchable(Handle<Node> button, bool isTouchable) {
    button->GetComponent<BoxCollider>()->set_enabled(isTouchable);
}

// The collider and the "DS" child move in opposite directions: a disabled button takes no touches
// and shows that child.
void SetEnabled(Handle<Node> button, bool isEnabled) {
    SetTouchable(button, isEnabled);
    button->Get("DS")->SetActive(!isEnabled);
}

void PlaceAt(Handle<UxPanel> panel, int depth) {
    panel->set_depth(depth);
    panel->set_sortingOrder(depth);
}

void PlaySound(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

void WINDOW_Slot_UI::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOW_CommonBottomUI::Init(key, parent, sortingLayerName);
    isClose = false;
    _windowSlotJackpot = WINDOW_Slot_Jackpot::Register();

    // Has to come before the helpers below, which look their nodes up under it.
    // SetActiveMegaSpinBtn in turn needs the node that InitSideButtons finds.
    _slot_UI = node()->Get("Slot_UI");
    _Pos_EmoticonWindow = _slot_UI->Get("BtnEmoticon/EmoticonPos");
    InitSeats();
    InitMoney();
    InitSpinButton();
    InitAutoSpinList();
    InitSideButtons();
    SetActiveMegaSpinBtn();
    _jpManager = node()->AddComponent<JackPotManager>();
}

void WINDOW_Slot_UI::InitSpinButton() {
    _btn_Spin = _slot_UI->Get("BtnSpin");
    _btn_Spin_Normal = _btn_Spin->Get("BtnSpin");
    _btn_Spin_Free = _btn_Spin->Get("BtnFree");
    _btn_Spin_Auto = _btn_Spin->Get("BtnAuto");
    _touchSpin = _slot_UI->Get("TouchSpin");
    SetButtonSpinDSActive(false);
    spinButton_ = UI::Button::Attach(_btn_Spin, {this, &WINDOW_Slot_UI::OnClickSpin},
                                     {this, &WINDOW_Slot_UI::OnPressSpin},
                                     {this, &WINDOW_Slot_UI::OnLongPressSpin}, false, {.addScaleAni = true});
    // This second area spins on a click too, and its press resets the long press flag like the
    // button's, but it is given no long press handler, so it does not open the list.
    UI::Button::Attach(_touchSpin, {this, &WINDOW_Slot_UI::OnClickSpin})
        ->onPress.Add(this, &WINDOW_Slot_UI::OnPressSpin);
}

void WINDOW_Slot_UI::InitAutoSpinList() {
    _black = _slot_UI->Get("Black");
    pn_list = _slot_UI->Get<UxPanel>("ListPanel");
    _btn_AutoSpinList = pn_list->node()->Get("List");
    UI::Button::Attach(_black, {this, &WINDOW_Slot_UI::HideAutoSpinList}, {.addScaleAni = false});
    for (int number = 1; const int count : kAutoSpinCounts) {
        const Handle<Node> choice = _btn_AutoSpinList->Get(Format("Bg/{0}", number++));
        UI::Button::Attach(choice, {this, [this, count] { onClickAutoSpinCount.Raise(count); }},
                           {.addScaleAni = false, .buttonsound = kBetSound})
            ->onPress.Add(this, [choice](bool isPressed) { choice->Get("Select")->SetActive(isPressed); });
    }
}

void WINDOW_Slot_UI::InitSideButtons() {
    // Takes a pointer to the member event, so one lambda body serves all these buttons. Both
    // captures are copies, because the lambda outlives this call.
    const auto attach = [this](std::string_view path, ActionList<> WINDOW_Slot_UI::* event,
                               std::string_view sound) {
        const Handle<Node> button = _slot_UI->Get(path);
        UI::Button::Attach(button, {this, [this, event] { (this->*event).Raise(); }}, {.buttonsound = sound});
        return button;
    };
    _btn_Speed = attach("BtnSpeed", &WINDOW_Slot_UI::onClickSpeed, UI::kButtonSound);
    _bet_Plus = attach("Bet/BtnPlus", &WINDOW_Slot_UI::onClickBetUp, kBetSound);
    _bet_Minus = attach("Bet/BtnMinus", &WINDOW_Slot_UI::onClickBetDown, kBetSound);
    _btn_payTable = attach("PayTable", &WINDOW_Slot_UI::onClickPayTable, UI::kButtonSound);
    _btn_Mega_Spin = attach("MegaSpins/MegaSpins", &WINDOW_Slot_UI::onClickMegaSpin, {});
    // The parent is what gets shown or hidden; the button below it carries the collider and the
    // animator.
    _obj_Mega_Spin = _btn_Mega_Spin->parent();
    for (int number = 1; Handle<Ux2DSprite> & arrow : speedArrows_)
        arrow = _btn_Speed->Get<Ux2DSprite>(Format("Arrow{0}", number++));
}

void WINDOW_Slot_UI::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    // At depth 20 the win panel goes to 520 and the list to 620, so the open list lies above the
    // win. Both are placed again on each call, to keep these distances when the window moves.
    SetWinPanelDepth(depth + kWinPanelAbove);
    PlaceAt(pn_list, depth + kListPanelAbove);
}

void WINDOW_Slot_UI::SetWinPanelDepth(int order) {
    PlaceAt(_win_PanelLabel, order);
}

void WINDOW_Slot_UI::OpenWindow() {
    WINDOW_CommonBottomUI::OpenWindow();
    _jpManager->JackPotManagerInit();
    OpenSeats();
}

void WINDOW_Slot_UI::CloseWindow() {
    WINDOW_CommonBottomUI::CloseWindow();
    CloseSeats();
}

void WINDOW_Slot_UI::DestroyWindow() {
    for (ActionList<>* event :
         {&onClickSetting, &onClickBuy, &onClickLobby, &onClickSpin, &onClickAutoSpin, &onClickSpeed,
          &onClickBetUp, &onClickBetDown, &onClickPayTable, &onClickMegaSpin})
        event->Clear();
    onClickAutoSpinCount.Clear();
    vorinHelper = nullptr;
    // The member is emptied before the badge is destroyed, so nothing that runs meanwhile can
    // reach it through this window, and a second call finds nothing to destroy.
    if (const Ref<Mini_Offer> badge = std::exchange(miniOffer, nullptr)) badge->DestroyMiniOffer();
    WINDOWBase::DestroyWindow();
}

void WINDOW_Slot_UI::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Method("OnClick_Setting", this, &WINDOW_Slot_UI::OnClick_Setting);
    fields.Method("OnClick_Shop", this, &WINDOW_Slot_UI::OnClick_Shop);
    fields.Method("OnClick_Lobby", this, &WINDOW_Slot_UI::OnClick_Lobby);
}

void WINDOW_Slot_UI::OnClick_Setting() {
    PlaySound(UI::kButtonSound);
    onClickSetting.Raise();
}

void WINDOW_Slot_UI::OnClick_Shop() {
    PlaySound(UI::kButtonSound);
    onClickBuy.Raise();
}

void WINDOW_Slot_UI::OnClick_Lobby() {
    // While the jackpot window exists the press is dropped without a sound, and the room hears
    // nothing of it.
    if (GUIController::instance()->GetWindow(WINDOW_KEY::slot_jackpot)) return;
    PlaySound(UI::kButtonSound);
    onClickLobby.Raise();
}

void WINDOW_Slot_UI::ShowBottomUI(bool isShown) {
    // Showing also wakes the window's own node, but hiding switches off only the controls listed
    // below and leaves that node active.
    if (isShown) node()->SetActive(true);
    for (const Handle<Node>& control :
         {_bet_Mom, _last_Win_Mom, _btn_payTable, _btn_Speed, _btn_Spin, _touchSpin})
        control->SetActive(isShown);
    HideAutoSpinList();
}

void WINDOW_Slot_UI::OnClickSpin() {
    // Letting go after a long press is a click too, and must not spin and close the list again.
    if (hasPressOpenedList_) return;
    onClickSpin.Raise();
    if (_btn_AutoSpinList->activeSelf()) HideAutoSpinList();
}

// A new press ends the effect of an earlier long press. If a long press opened the list, the click
// on release is swallowed; the next press clears the flag, and its click spins and closes the
// list.
void WINDOW_Slot_UI::OnPressSpin(bool isPressed) {
    if (isPressed) hasPressOpenedList_ = false;
}

void WINDOW_Slot_UI::OnLongPressSpin() {
    if (onClickAutoSpin.empty()) return;
    spinButton_->SetAnimation(false);
    onClickAutoSpin.Raise();
    spinButton_->SetAnimation(true);
    // Read after the event, because a listener decides whether the list opens. If it stayed
    // closed, the flag is false and letting go counts as an ordinary click.
    hasPressOpenedList_ = _btn_AutoSpinList->activeSelf();
}

// The count is used only for automatic and free spins. The normal look ignores it and leaves the
// list as it is.
void WINDOW_Slot_UI::ChangeSpinButton(SPIN_BUTTON_TYPE buttonType, int count) {
    const bool isAuto = buttonType == SPIN_BUTTON_TYPE::AUTOSPIN;
    const bool isFree = buttonType == SPIN_BUTTON_TYPE::FREESPIN;
    _btn_Spin_Auto->SetActive(isAuto);
    _btn_Spin_Free->SetActive(isFree);
    _btn_Spin_Normal->SetActive(!isAuto && !isFree);
    if (isAuto) SetAutoSpinCountLabel(count);
    if (isFree) SetFreeSpinCountSprite(count);
    if (isAuto || isFree) HideAutoSpinList();
}

void WINDOW_Slot_UI::SetAutoSpinCountLabel(int count) {
    const bool isEndless = count == SlotController::kEndlessSpins;
    _btn_Spin_Auto->Get<UxLabel>("Num")->set_text(isEndless ? std::string(kEndless) : ToText(count));
}

void WINDOW_Slot_UI::SetFreeSpinCountSprite(int count) {
    // Here the machine's rules decide, not the number: on a machine with endless free spins the
    // count passed in is ignored. Automatic spins use a special count instead.
    const bool isEndless = SlotRoomRules::Of(CurrentGame()).endlessFreeSpins;
    _btn_Spin_Free->Get<UxLabel>("Num")->set_text(isEndless ? std::string(kEndless) : ToText(count));
}

void WINDOW_Slot_UI::ShowAutoSpinList() {
    PlaySound("E_Slot_Com_Autospinpopup");
    _black->SetActive(true);
    UxExtensions::ResetUxTweenAll(_btn_AutoSpinList);
    _btn_AutoSpinList->SetActive(true);
}

// Also lets go of a forced press on the spin button. It only sets states to off, so calling it
// with the list already closed changes nothing further.
void WINDOW_Slot_UI::HideAutoSpinList() {
    ChangeForceButtonPressState(false);
    _btn_AutoSpinList->SetActive(false);
    _black->SetActive(false);
}

void WINDOW_Slot_UI::ChangeForceButtonPressState(bool isPressed) {
    spinButton_->isPressed = isPressed;
}

// The touch area is switched off as a node, while the button stays visible and loses only its
// collider.
void WINDOW_Slot_UI::EnableSpinButton(bool isEnabled) {
    _touchSpin->SetActive(isEnabled);
    SetTouchable(_btn_Spin, isEnabled);
}

void WINDOW_Slot_UI::SetButtonSpinDSActive(bool isActive) {
    _btn_Spin_Normal->Get("DS")->SetActive(isActive);
}

void WINDOW_Slot_UI::SetSlotSpeed(int speed) {
    if (speed < 1 || speed > std::ssize(speedArrows_)) return;
    // Speed 2 lights the arrows at 0 and 1 and turns off the one at 2.
    for (int i = 0; i < std::ssize(speedArrows_); ++i) speedArrows_[i]->node()->SetActive(i < speed);
}

void WINDOW_Slot_UI::EnableSpeedButton(bool isEnabled) {
    _btn_Speed->GetComponent<Ux2DSprite>()->set_color(isEnabled ? Color::White() : kDimmed);
    SetTouchable(_btn_Speed, isEnabled);
    for (const Handle<Ux2DSprite>& arrow : speedArrows_) arrow->set_alpha(isEnabled ? 1 : 0.5f);
}

// DOWN changes only the minus button, UP only the plus button, and ALL both. The maximum bet flag
// is read for UP alone.
void WINDOW_Slot_UI::EnableBettingButton(BET_BUTTON_TYPE type, bool bEnable, bool isMaxBet) {
    if (type != BET_BUTTON_TYPE::UP) SetEnabled(_bet_Minus, bEnable);
    if (type != BET_BUTTON_TYPE::DOWN) SetEnabled(_bet_Plus, bEnable);
    if (type == BET_BUTTON_TYPE::UP) {
        // Must follow SetEnabled, which has just switched the collider off if the button is
        // disabled. The dimmed look stays, and only the touch comes back.
        SetTouchable(_bet_Plus, true);
        updateMaxBet(isMaxBet);
    }
}

void WINDOW_Slot_UI::EnablePayTableButton(bool isEnabled) {
    SetEnabled(_btn_payTable, isEnabled);
}

void WINDOW_Slot_UI::SetPayTableLines(int count) {
    // The wording is chosen when this runs, so ChangePayTableLineView has to be called first;
    // changing the view later does not rewrite the label.
    const Localize text = _isAllLineSlot ? Localize::SLOT_PAYLINE_WAYS : Localize::SLOT_PAYLINE_LINES;
    _btn_payTable->Get<UxLabel>("Label")->set_text(Format(Utils::GetTableText(text), count));
}

void WINDOW_Slot_UI::ChangePayTableLineView(bool isAllLineSlot) {
    _isAllLineSlot = isAllLineSlot;
    _btn_payTable->SetActive(true);
}

void WINDOW_Slot_UI::SetActiveMegaSpinBtn() {
    _obj_Mega_Spin->SetActive(SellsMegaSpins());
}

void WINDOW_Slot_UI::EnableMegaSpinButton(bool isEnabled) {
    // A hidden button keeps its old state, so one that is shown later needs another call to match
    // the room.
    if (!_obj_Mega_Spin->activeSelf()) return;
    SetTouchable(_btn_Mega_Spin, isEnabled);
    _btn_Mega_Spin->GetComponent<Animator>()->Play(isEnabled ? "megaspin_btn_ani" : "megaspin_btnoff_ani");
}
