/*
 * Shows the tier icon with its mall button and plays the change to a new one. UPDATE_ICOTIER picks
 * between the blank look, a plain refresh and an animated change; BeginChange starts the
 * animation, and EndChange settles the nodes after a delay. Tutorial stages are compared by order,
 * so the values of ITEM_BUY_TUTO_TYPE have to follow the course of the tutorial. The tutorial
 * steps point at the bar through toolTip_, which OpenToolTipWindow sets.
 */
#include "hud/top_bar/vip_corner.h"

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "hud/top_bar/reminders.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/db/scene.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_widget.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

using enum ITEM_BUY_TUTO_TYPE;

constexpr std::string_view kChangeState = "VIP";
constexpr float kSettleSeconds = 0.5f;
constexpr float kPointAtMallSeconds = 0.5f;

ITEM_BUY_TUTO_TYPE Stage() {
    return DB::Lobby().itemBuyTutoStage.value();
}

}  // namespace

void VipCorner::OnCreated() {
    group_ = node()->Get("Gem/VIP");
    blank_ = node()->Get("Gem/VIP_Blank");
    mallButton_ = group_->Get("BtnVIP");
    disabledLook_ = mallButton_->Get("DS");
    highlight_ = mallButton_->Get<UxWidget>("BtnVIP2");
    node()->GetComponent<Animator>()->set_enabled(false);
    // icon_ is filled in by this callback; until then UPDATE_ICOTIER returns without running the
    // callback it was given.
    Utils::SetIcoBlueprint(group_->Get("IcoTier"),
                           {this, [this](Handle<IcoTierInfo> icon) { icon_ = icon; }});
}

Routine VipCorner::Load_ICOTIER() {
    co_yield WaitUntil([] { return !MainScene::instance() || !MainScene::instance()->IsLoading(); });
    UPDATE_ICOTIER(nullptr);
}

void VipCorner::UPDATE_ICOTIER(Action<> callback) {
    if (!icon_) return;
    const int tier = Utils::getMyTierIndex();
    // Called ahead of the branches, so the icon is given its tier even when the blank look stays.
    // A true result leads to the animated change further down.
    const bool isAnotherIcon = icon_->SetData(tier);
    if (Stage() >= TUTO_NALIA_BENEFIT) disabledLook_->SetActive(false);

    if (tier <= 0 && Stage() < TUTO_NALIA_BENEFIT) {
        callback();
        highlight_->set_alpha(0);
        blank_->SetActive(true);
        group_->SetActive(false);
        blank_->Get("BtnVIP")->set_localEulerAngles({});
        blank_->Get<UxWidget>("IcoTier")->set_alpha(1);
        return;
    }

    // isMallButtonReady_ starts out false, so the first pass to get here is animated even if the
    // icon is the same, and BeginChange attaches the mall button on the way.
    if (blank_->activeSelf() || isAnotherIcon || !isMallButtonReady_) {
        BeginChange(std::move(callback));
    } else {
        callback();
        highlight_->set_alpha(0);
    }
    if (Stage() >= TUTO_TOUCH_BUTTON_VIP) disabledLook_->SetActive(false);
}

void VipCorner::BeginChange(Action<> callback) {
    isChanging_ = true;
    group_->SetActive(true);
    const auto animator = node()->GetComponent<Animator>();
    animator->Rebind();
    animator->set_enabled(true);
    animator->Play(kChangeState);
    AttachMallButton();
    // For a state 1.5 seconds long, EndChange runs after 1.5 + 0.5 = 2 seconds.
    CallAfter(animator->stateLength() + kSettleSeconds, {this, [this, callback] { EndChange(callback); }});
}

void VipCorner::EndChange(const Action<>& callback) {
    // The bar has closed in the meantime. isMallButtonReady_ keeps its value, so a first change
    // that was cut short is played again by a later update.
    if (!isChanging_) return;
    callback();
    node()->GetComponent<Animator>()->set_enabled(false);
    highlight_->set_alpha(0);
    blank_->SetActive(false);
    mallButton_->SetActive(true);
    disabledLook_->SetActive(Stage() < TUTO_TOUCH_BUTTON_VIP);
    isMallButtonReady_ = true;
}

void VipCorner::AttachMallButton() {
    UI::Button::Attach(mallButton_, {this, &VipCorner::OnShowCharacterShop}, {.colliderSize = {140, 64, 0}});
}

void VipCorner::OnShowCharacterShop() {
    // Before this stage a press does nothing here. From then on it puts the mascot away even in
    // the mall itself, where it makes no sound and changes no scene.
    if (Stage() < TUTO_TOUCH_BUTTON_ITEM) return;
    node()->GetComponent<Reminders>()->CloseBuyNalia();
    if (DB::Scene().curSceneType.value() == SCENE_NAME::VipMallScene) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GameAccessControl::instance()->GoToVIPShopScene();
}

void VipCorner::OpenToolTipWindow() {
    toolTip_ = WINDOW_ToolTipController::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::tooltip);
}

// Returns the node that TouchToolTipOpen gives back, in which VorinEffect looks for its Effect.
// The black is switched off before the window opens, so ItemBuyTutorialGoVipMall switches it on
// again afterwards.
Handle<Node> VipCorner::ToolTipOpen(Handle<Node> target, TOOLTIPTYPE type) {
    WINDOW_ToolTipController::Register()->SetActiveBlack(false);
    OpenToolTipWindow();
    const Handle<Node> copy =
        toolTip_->TouchToolTipOpen(target, {}, {}, {}, Pivot::Center, true, false, type);
    toolTip_->SetBlackAlpha(1);
    return copy;
}

void VipCorner::CloseToolTip() {
    if (toolTip_) toolTip_->TooltipClose();
    GUIController::instance()->CloseWindow(WINDOW_KEY::tooltip);
}

void VipCorner::VorinEffect(Action<bool> callback) {
    const Handle<Node> effect = ToolTipOpen(node()->Get("Vorins"), TOOLTIPTYPE::REVERT_ARROW)->Get("Effect");
    effect->SetActive(true);
    const auto flash = effect->GetComponent<UxTweenAlpha>();
    flash->Replay();
    // Runs when the flash has lasted its full duration. The callback is passed on to the mascot's
    // popup and is not called here.
    const auto goOn = [this, callback] {
        SystemUIManager::instance()->WindowBlock(false);
        GameInfoControl::instance()->NaliaPopupOpen(NALIA_POPUP_TYPE::MILEAGE_TUTORIAL2, callback);
        CloseToolTip();
    };
    CallAfter(flash->duration, {this, goOn});
}

void VipCorner::ItemBuyTutorialGoVipMall(Action<> callback) {
    // Opened well before the pointer appears, because BuyTutoNextState ignores a press while
    // toolTip_ is unset.
    OpenToolTipWindow();
    disabledLook_->SetActive(false);
    const Action<> onPressed{this, [this, callback] { BuyTutoNextState(callback); }};
    Handle<Node> target = mallButton_;
    if (DB::Account().tierlevel.value() != 0) {
        highlight_->set_alpha(0);
        // Comes first so that there is a UI::Button to add the tutorial's callback to.
        AttachMallButton();
        target->GetComponent<UI::Button>()->AddCallback(onPressed);
    } else {
        target = blank_->Get("BtnVIP2");
        target->SetActive(true);
        target->GetComponent<UxButton>()->onClick->Add(onPressed);
    }

    const auto point = [this, target] {
        ToolTipOpen(target, TOOLTIPTYPE::CIRCLE);
        toolTip_->SetActiveBlack(true);
        SystemUIManager::instance()->WindowBlock(false);
    };
    CallAfter(kPointAtMallSeconds, {this, point});
}

void VipCorner::BuyTutoNextState(const Action<>& callback) {
    if (Stage() != TUTO_TOUCH_BUTTON_VIP || !toolTip_) return;
    CloseToolTip();
    // The stage moves on in the callback given to the scene change, not at the press. It captures
    // nothing of this component, so it does not depend on the bar still being there.
    const auto onGone = [callback] {
        DB::Lobby().itemBuyTutoStage.set_value(TUTO_NALIA_GEM);
        callback();
    };
    GameAccessControl::instance()->GoToVIPShopScene(0, {NoOwner, onGone});
}
