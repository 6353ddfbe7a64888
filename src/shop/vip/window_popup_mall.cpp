/*
 * Runs the item grid as a popup that can time itself out. OpenWindow subscribes to the balance and
 * to purchases and, outside the three scenes it tests, starts the idle timer; OnFrame restarts
 * that timer on a drag or, while a close is waiting, on a touch. Taps on Black, the close button,
 * the back key and the timer all meet in Close, which may put the close off, and CloseWindow does
 * the clean-up. A purchase cancels the pending close, and OnPurchasePresented then closes the
 * popup.
 */
#include "shop/vip/window_popup_mall.h"

#include "avatar/closet/scroll_shop_item.h"
#include "avatar/closet/window_buy_item.h"
#include "flow/info/game_info_control.h"
#include "framework/scenes/scene_name.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/scene.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

Handle<WINDOW_PopupMall> WINDOW_PopupMall::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_PopupMall>("ui/windows/window_popmall",
                                                                     "WINDOW_PopMall", WINDOW_KEY::popmall);
}

void WINDOW_PopupMall::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_PopupMall::Close}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg"), {this, &WINDOW_PopupMall::OnClickBg}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_PopupMall::OnClickBtnClose});
    _shopScroll = UI::Scroll::AttachBase<Scroll_ShopItem>(
        node()->Get("Bg/Scroll View"), {.rowCount = 3, .columnCount = 3, .pivot = Pivot::TopLeft});
    node()->Get<UxLabel>("Bg/Title")->set_text(Utils::GetTableText(Localize::BUTTON_VIPMALL));
}

void WINDOW_PopupMall::OpenWindow() {
    WINDOWBase::OpenWindow();
    isBuy = false;
    DB::Account().balance.onNotify.Add(this, &WINDOW_PopupMall::UpdateItemData);
    WINDOW_BuyItem::onBuy().Add(this, &WINDOW_PopupMall::BuyItemSuccess);
    GameInfoControl::BuyNaliaItemSetting(true);
    _shopScroll->UpdateAllScrollItemsData(true);
    isWaiting_ = false;
    sinceActed_ = UxCamera::sincePlayerActed();
    const SCENE_NAME scene = DB::Scene().curSceneType.value();
    if (scene != SCENE_NAME::LobbyScene && scene != SCENE_NAME::CharacterScene &&
        scene != SCENE_NAME::VipMallScene)
        RestartTimer();
}

void WINDOW_PopupMall::RestartTimer() {
    // One close at most is pending: without the cancel, a timer begun 5 seconds ago would still
    // close the popup 3 seconds from now, whatever the player did since.
    CancelAllCalls();
    CallAfter(kIdleSeconds, {this, &WINDOW_PopupMall::Close});
    isWaiting_ = true;
}

void WINDOW_PopupMall::OnFrame() {
    WINDOWBase::OnFrame();
    // The grid that is dragged, or still moves after a drag, puts the close off; in the lobby too, which then
    // begins to wait. So does a touch on the popup, as on a colour to try on: the player is at it, and were
    // it to go from under the finger, the next tap would fall on what it covered, such as a room's reels.
    const bool isDragged = _shopScroll && _shopScroll->isDragUpdate();
    // Read in each frame, even when no close is waiting, so that sinceActed_ keeps up and an old
    // touch is not taken for a new one later.
    const bool isTouched = IsTouchedAnew();
    if (isDragged || (isWaiting_ && isTouched)) RestartTimer();
}

bool WINDOW_PopupMall::IsTouchedAnew() {
    // Nought while a touch is held; it starts again from nought at each press and release.
    const double sinceActed = UxCamera::sincePlayerActed();
    // A drop in the idle time means a press or a release since the last frame: 3.2 stored and 0.1
    // read counts, 3.2 and then 3.3 does not. At nought the exchange is skipped, so the value from
    // before the press stays stored, and the first reading after the release, say 0.02 against
    // 3.2, still counts.
    const bool hasActed = sinceActed == 0 || sinceActed < std::exchange(sinceActed_, sinceActed);
    const Handle<Node> touched = UxCamera::selectedObject();
    return hasActed && touched && touched->IsInside(node());
}

void WINDOW_PopupMall::Close() {
    const auto buyWindow = WINDOW_BuyItem::Register();
    // With the buy window open and nothing bought, the close is put off by another kIdleSeconds;
    // after a purchase isBuy lets it through.
    if (buyWindow->isActive() && !isBuy) return RestartTimer();
    DB::Window().buyitemPossible.set_value(true);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_PopupMall::OnClickBtnClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    Close();
}

void WINDOW_PopupMall::BuyItemSuccess(int index, bool bAutoOn, bool isTierUp) {
    // The pending close is dropped so that it cannot cut the presentation short, and isWaiting_
    // goes with it, or a mere touch would start the timer again.
    CancelAllCalls();
    isWaiting_ = false;
    isBuy = true;
    _shopScroll->UpdateAllScrollItemsData(true);
    GameInfoControl::instance()->BuyItemSuccess(index, bAutoOn, isTierUp,
                                                {this, &WINDOW_PopupMall::OnPurchasePresented});
}

void WINDOW_PopupMall::OnPurchasePresented() {
    GameInfoControl::instance()->UpdateTopBarByTierUp();
    Close();
}

void WINDOW_PopupMall::UpdateItemData(BigInteger) {
    _shopScroll->UpdateAllScrollItemsData(true);
}

void WINDOW_PopupMall::CloseWindow() {
    WINDOWBase::CloseWindow();
    CancelAllCalls();
    isWaiting_ = false;
    DB::Account().balance.onNotify.Remove(this, &WINDOW_PopupMall::UpdateItemData);
    WINDOW_BuyItem::onBuy().Remove(this, &WINDOW_PopupMall::BuyItemSuccess);
    if (DB::Scene().currSceneName() == EnumName(SCENE_NAME::LobbyScene))
        DB::Window().buyNaliaOpenPossible.set_value(false);
    GUIController::instance()->CloseWindow(WINDOW_KEY::buyitem);
}
