/*
 * Offers one random shop item and passes a purchase on to the item buy window. GetRandomItem picks
 * the item on opening; Get hands it to WINDOW_BuyItem, whose purchase event comes back to
 * BuyItemSuccess, and OnPurchasePresented ends the offer after the presentation. The end callback
 * has one holder at a time: a path that finishes takes it out of _endCallback with std::exchange,
 * so CloseWindow runs it only if neither the mall nor a purchase has taken it. In the tutorial the
 * timer accepts the offer instead of closing it.
 */
#include "shop/window_buy_nalia.h"

#include "avatar/closet/item_offer.h"
#include "avatar/closet/window_buy_item.h"
#include "flow/info/game_info_control.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/vipshop_iteminfo.h"
#include "platform/core/random.h"
#include "shop/vip/window_popup_mall.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

constexpr float kPointerDelay = 0.5f;
constexpr float kAutoGetSeconds = 15;
constexpr float kAutoCloseSeconds = 8;

bool IsTutorial() {
    return DB::Game().isItemBuyTuto.value();
}

bool HoldsUpPlay() {
    const SCENE_NAME scene = DB::Scene().curSceneType.value();
    return scene != SCENE_NAME::LobbyScene && scene != SCENE_NAME::CharacterScene &&
           scene != SCENE_NAME::VipMallScene;
}

void SpareLobbyFurtherOffers() {
    if (DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene)
        DB::Window().buyNaliaOpenPossible.set_value(false);
}

void ShowTierCard(Handle<Node> holder, int tierLevel) {
    Utils::SetCardblueprint(
        holder, {NoOwner, [tierLevel](Handle<TierCardInfo> card) { card->SetData(tierLevel, false); }});
}

}  // namespace

void WINDOW_BuyNalia::Open(Action<> endCallback) {
    const auto gui = GUIController::instance();
    gui->RegistWindow<WINDOW_BuyNalia>("ui/windows/window_buynalia", "WINDOW_BuyNalia", WINDOW_KEY::buynalia)
        ->_endCallback = std::move(endCallback);
    gui->OpenWindow(WINDOW_KEY::buynalia);
}

void WINDOW_BuyNalia::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _goBuyBtn = node()->Get("Bg/BtnGet");
    UI::Button::Attach(_goBuyBtn, {this, &WINDOW_BuyNalia::OnClickBtnGet});
    UI::Button::Attach(node()->Get("Bg/BtnMore"), {this, &WINDOW_BuyNalia::OnClickBtnMore});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BuyNalia::OnClickBtnClose});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_BuyNalia::OnEscape}, {.addScaleAni = false});
}

void WINDOW_BuyNalia::OpenWindow() {
    WINDOWBase::OpenWindow();
    node()->Get("Bg/BtnClose")->SetActive(!IsTutorial());
    node()->Get("Bg/BtnMore")->SetActive(!IsTutorial());
    if (IsTutorial()) {
        pointer_ = StartRoutine(PointAtGetButton());
        CallAfter(kAutoGetSeconds, {this, &WINDOW_BuyNalia::OnClickBtnGet});
    } else if (HoldsUpPlay()) {
        CallAfter(kAutoCloseSeconds, {this, &WINDOW_BuyNalia::CloseSelf});
    }
    isBuy = false;
    GetRandomItem();
    WINDOW_BuyItem::onBuy().Add(this, &WINDOW_BuyNalia::BuyItemSuccess);
}

Routine WINDOW_BuyNalia::PointAtGetButton() {
    SystemUIManager::instance()->WindowBlock(true);
    co_yield Seconds(kPointerDelay);
    SystemUIManager::instance()->WindowBlock(false);
    WINDOW_ToolTipController::ToolTipOpen(_goBuyBtn, false);
    isPointing_ = true;
}

// Stopped in its first half second, PointAtGetButton never reaches its own unblocking, so that is
// done here. Once the routine has run out, the block is already lifted and only the tooltip is
// left to close. A second call in a row does nothing, so both OnClickBtnGet and CloseWindow may
// make it.
void WINDOW_BuyNalia::EndPointer() {
    // Until the pointer shows, it holds the input block.
    if (pointer_.isRunning()) {
        pointer_.Stop();
        SystemUIManager::instance()->WindowBlock(false);
    }
    if (std::exchange(isPointing_, false)) WINDOW_ToolTipController::ToolTipClose();
}

void WINDOW_BuyNalia::GetRandomItem() {
    auto& lastOffered = DB::Window().beforeBuyNaliaItemIndex;
    // A copy, so that shopItemList keeps the item left out here. With 11, 12 and 13 on the list
    // and 12 offered last, the choice is between 11 and 13; a single item is offered again rather
    // than leaving nothing to choose from.
    auto offers = DB::Window().shopItemList.items();
    if (offers.size() > 1)
        std::erase_if(offers, [&](const auto& each) { return each->nIndex == lastOffered.value(); });
    const int index = offers.at(Random::Range(0, static_cast<int>(offers.size())))->nIndex;
    lastOffered.set_value(index);

    // The index must have a row in vipCharacterItems: the row is used at once, and again when Get
    // is pressed.
    _itemInfo = DB::Table().vipCharacterItems.Find(index);
    ShowItemOffer(node()->Get("Bg/BgContents/Item"), _itemInfo);
    _goBuyBtn->Get("ChipBubble")->SetActive(_itemInfo->rewardChip != 0);
    ShowTierCard(node()->Get("Bg/BgContents/Tier/TierCard_Old/TierCard"), Utils::getMyTierIndex());
    ShowTierCard(node()->Get("Bg/BgContents/Tier/TierCard/MaskingLine"), Utils::AddTierLevel(1));
}

void WINDOW_BuyNalia::OnClickBtnGet() {
    // A tap and the tutorial's timer both end up here, and only the first goes on; isBuy then also
    // shuts OnClickBtnMore.
    if (std::exchange(isBuy, true)) return;
    CancelAllCalls();
    node()->SetActive(false);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    EndPointer();

    const auto purchase = WINDOW_BuyItem::Register();
    purchase->BuyItem(_itemInfo->itemIndex);
    purchase->EndCallback({this, &WINDOW_BuyNalia::CloseSelf});
    GUIController::instance()->OpenWindow(WINDOW_KEY::buyitem);
}

void WINDOW_BuyNalia::OnClickBtnMore() {
    if (isBuy) return;
    // The item mall's close takes over the end callback.
    WINDOW_PopupMall::Register();
    // If the mall opened, the callback is now with it, and the CloseSelf below does not tell the
    // opener anything yet. If it did not, the callback stays here and CloseWindow runs it.
    if (const auto mall = GUIController::instance()->OpenWindow(WINDOW_KEY::popmall))
        mall->RegisterCloseCallback(std::exchange(_endCallback, nullptr));
    CancelAllCalls();
    CloseSelf();
}

void WINDOW_BuyNalia::OnClickBtnClose() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    SpareLobbyFurtherOffers();
    CloseSelf();
}

void WINDOW_BuyNalia::OnEscape() {
    // Black is wired to this too, so in the tutorial neither it nor the back key declines the
    // offer.
    if (!IsTutorial()) OnClickBtnClose();
}

void WINDOW_BuyNalia::BuyItemSuccess(int index, bool bAutoOn, bool isTierUp) {
    isBuy = true;
    GameInfoControl::instance()->BuyItemSuccess(index, bAutoOn, isTierUp,
                                                {this, &WINDOW_BuyNalia::OnPurchasePresented});
}

void WINDOW_BuyNalia::OnPurchasePresented() {
    // Taken out before CloseSelf, since CloseWindow would otherwise run it ahead of the top bar's
    // update. The lambda carries it instead, and first lifts the input block that is set below for
    // the time of that update.
    const auto finish = [endCallback = std::exchange(_endCallback, nullptr)] {
        SpareLobbyFurtherOffers();
        SystemUIManager::instance()->WindowBlock(false);
        endCallback();
    };
    DB::Game().isItemBuyTuto.set_value(false);
    CloseSelf();
    SystemUIManager::instance()->WindowBlock(true);
    GameInfoControl::instance()->UpdateTopBarByTierUp({this, finish});
}

void WINDOW_BuyNalia::CloseWindow() {
    WINDOWBase::CloseWindow();
    CancelAllCalls();
    WINDOW_BuyItem::onBuy().Remove(this, &WINDOW_BuyNalia::BuyItemSuccess);
    GUIController::instance()->CloseWindow(WINDOW_KEY::buyitem);
    // However it closes, by its opener or the room too, the tutorial's pointer goes with it, and only that:
    // the window's routines run on while it plays its close, so the pointer could still come up over the
    // screen and stand in the way of the next opening's.
    EndPointer();
    DB::Window().buyitemPossible.set_value(true);
    // Runs last, with the timers and the subscription gone, and after the member has been emptied:
    // a callback that opens the offer again can store a new one without losing it.
    std::exchange(_endCallback, nullptr)();
}
