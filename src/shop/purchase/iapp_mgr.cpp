/*
 * Carries a purchase from a window's request to the store's confirmation. Start opens it with the
 * store, ProcessPurchase receives the payment, LobbySendServer sends the receipt, and
 * ProductReceipt_Result applies the verdict, tells the window and confirms. _eventArgs holds the
 * receipt being handled; deliveries that come during its wait queue in waiting_, while those that
 * come before this run has started a purchase go to purchases, for the lobby to take through
 * Process. ProcessPurchase answers Pending in every case, so a purchase stays open with the store
 * until Confirm. Timers bound the waits for the store and the server.
 */
#include "shop/purchase/iapp_mgr.h"

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/app/ios_mgr.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "net/lobby/store.h"
#include "net/records/account_records.h"
#include "net/records/common.h"
#include "platform/core/incidents.h"
#include "platform/core/scheduler.h"
#include "platform/core/waits.h"
#include "shop/events/window_attendance_pass.h"
#include "shop/events/window_daily_wheel_vip.h"
#include "shop/offers/mini_offer.h"
#include "shop/purchase/store_receipt.h"
#include "shop/purchase/window_success_buy.h"
#include "shop/store/window_buy_chip.h"
#include "shop/window_free_gift.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"
#include "ui/storefront.h"

namespace {

constexpr uint8_t kGooglePlay = 1;
constexpr int kBoxFontSize = 36;
// The products of the timed offers, whose badge a slot room shows.
constexpr std::string_view kOfferStems[] = {"viduvedizu_vorin_item", "viduvedizu_nalias_hot_item",
                                            "viduvedizu_special_item"};

// Text that does not parse counts as zero chips, so that a reply without a usable amount is still
// handled to its end.
BigInteger AddedChips(const CLLSBuyItemAck& reply) {
    return BigInteger::TryParse(reply.m_iAddMoney).value_or(BigInteger());
}

void ShowLoadingCircle(bool isShown) {
    MainScene::instance()->SetActiveLoadingCircle(isShown);
}

}  // namespace

ActionList<bool, Ref<CLLSBuyItemAck>>& IAPPMgr::OnChangeEventPurchase() {
    return Storefront::Current().OnChangeEventPurchase;
}

ActionList<bool, BigInteger, std::string>& IAPPMgr::OnChangeEventPurchaseitemName() {
    static ActionList<bool, BigInteger, std::string> event;
    return event;
}

bool IAPPMgr::RaiseOutcome(const std::string& productId, bool isSuccess, Ref<CLLSBuyItemAck> reply) {
    return Storefront::Current().RaiseOutcome(productId, isSuccess, std::move(reply));
}

void IAPPMgr::InitializePurchasing() {
    // Once the store is ready a repeated call does nothing; before that, each call builds the
    // catalogue and initializes again.
    if (IsInitialized()) return;
    std::vector<StoreProductDefinition> catalogue;
    // productname is the id that purchases and verdicts go by; packagename is the title that the
    // result window shows.
    for (const Ref<InAppPackageInfo>& row : DB::Table().inapppackageinfo.items())
        catalogue.push_back({row->productname, row->packagename, row->priceusd});
    Store::Current().Initialize(std::move(catalogue),
                                {.onInitialized = {this, &IAPPMgr::OnInitialized},
                                 .onInitializeFailed = {this, &IAPPMgr::OnInitializeFailed},
                                 .processPurchase = {this, &IAPPMgr::ProcessPurchase},
                                 .onPurchaseFailed = {this, &IAPPMgr::OnPurchaseFailed}});
}

void IAPPMgr::OnInitialized() {
    Debug::Log("OnInitialized: PASS");
}

void IAPPMgr::OnInitializeFailed(Store::InitializationFailure reason, std::string message) {
    Debug::LogFormat("OnInitializeFailed InitializationFailureReason: {0} {1}", EnumName(reason), message);
}

// The offer fields outlive a purchase, so they are cleared first; otherwise LobbySendServer would
// send an earlier offer's step and chips with this product.
bool IAPPMgr::BuyProductPurchase(const std::string& productId, uint8_t gameNumber) {
    initOfferData();
    offerGameNO = gameNumber;
    return Start(productId);
}

// No earlier mega spin's machine goes with it.
bool IAPPMgr::BuyProductPurchase(const std::string& productId, const std::string& addMoney) {
    initOfferData();
    offerGameNO = 0;
    offerMoney = addMoney;
    return Start(productId);
}

bool IAPPMgr::BuyProductpurchase(const std::string& productId, uint8_t offerStep, uint8_t offerNumber,
                                 uint8_t offerItemNumber, const std::string& addMoney) {
    SetOfferData(offerStep, offerNumber, offerItemNumber, addMoney);
    return Start(productId);
}

void IAPPMgr::SetOfferData(uint8_t step, uint8_t number, uint8_t itemNumber, std::string addMoney) {
    offerStep = step;
    offerNumber = number;
    offerItemNumber = itemNumber;
    offerMoney = std::move(addMoney);
}

// offerGameNO is not among the fields reset here; both BuyProductPurchase overloads write it
// themselves.
void IAPPMgr::initOfferData() {
    SetOfferData(0, 0, 0, {});
}

// True means only that the store was asked; the outcome follows through OnChangeEventPurchase.
// After false no outcome is raised, so the return value is all that the caller hears.
bool IAPPMgr::Start(const std::string& productId) {
    if (!IsInitialized()) {
        Debug::Log("BuyProductID FAIL. Not initialized.");
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::GOOGLE_LOGIN_GO),
                                              Utils::GetTableText(Localize::BUTTON_OK), nullptr, 0,
                                              kBoxFontSize);
        return false;
    }
    const auto product = Store::Current().FindProduct(productId);
    // A window whose purchase never starts must be told so, or it could never be closed.
    if (!product || !product->availableToPurchase) {
        Debug::Log("BuyProductID: FAIL. Not purchasing product, either is not found or is not available");
        return false;
    }
    try {
        ProductPurchase(productId);
        return true;
    } catch (const std::exception& error) {
        ShowLoadingCircle(false);
        Debug::LogFormat("BuyProductID: FAIL. Exception during purchase. {0}", error.what());
        return false;
    }
}

// _SKU is set before the store is asked, because ProcessPurchase takes an empty _SKU to mean that
// this run has started no purchase, and would file the payment in purchases. If InitiatePurchase
// throws, the flag and the timer below are never set, and Start returns false.
void IAPPMgr::ProductPurchase(const std::string& productId) {
    _SKU = productId;
    Debug::LogFormat("Purchasing product asychronously: '{0}'", productId);
    Store::Current().InitiatePurchase(productId);
    ShowLoadingCircle(true);
    isAwaitingStore_ = true;
    // The number ties the timer to this start. If the timer of start 1 wakes after start 2 began,
    // 1 differs from startCount_, which is 2, and it ends without failing the newer purchase.
    Job::Make(AwaitStoreAnswer(++startCount_));
}

// A store may hold a payment back, to deliver it later in the run or at a later start, and say nothing
// meanwhile; its sheet and its own server take the time they take before that.
Routine IAPPMgr::AwaitStoreAnswer(int startNumber) {
    co_yield WaitUntil([] { return !Store::Current().isBusy(); });
    co_yield Seconds(kVerdictSeconds);
    if (!isAwaitingStore_ || startNumber != startCount_) co_return;
    // Only the window's wait ends here. The payment is not refused: a later delivery still passes
    // through ProcessPurchase and goes to the server.
    isAwaitingStore_ = false;
    Debug::Log("The store holds the purchase back; it is judged whenever the store delivers it");
    ShowLoadingCircle(false);
    RaiseOutcome(_SKU, false, nullptr);
}

Store::ProcessingResult IAPPMgr::ProcessPurchase(StorePurchase purchase) {
    // Nothing was bought in this run yet, so this delivery is left over from an earlier one and no
    // window waits for it. It is kept until the lobby calls Process.
    if (_SKU.empty()) {
        purchases.push_back(std::move(purchase));
        return Store::ProcessingResult::Pending;
    }
    isAwaitingStore_ = false;
    ShowLoadingCircle(false);
    // The next verdict belongs to the receipt in flight, so this one waits for it.
    if (isAwaitingVerdict_) {
        waiting_.push_back(std::move(purchase));
        return Store::ProcessingResult::Pending;
    }
    _eventArgs = std::move(purchase);
    LobbySendServer();
    return Store::ProcessingResult::Pending;
}

void IAPPMgr::OnPurchaseFailed(std::string productId, Store::PurchaseFailure reason) {
    Debug::LogFormat("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId,
                     EnumName(reason));
    // The flag is lowered before the failure is raised, so that AwaitStoreAnswer does not report
    // the same purchase as failed again.
    isAwaitingStore_ = false;
    ShowLoadingCircle(false);
    RaiseOutcome(productId, false, nullptr);
    MainScene::instance()->ShowMessageBox(
        Format(Utils::GetTableText("IAP_ERROR_MESSAGE"), static_cast<int>(reason)),
        Utils::GetTableText(Localize::BUTTON_OK), nullptr, 0, kBoxFontSize);
}

// Sends the purchase in _eventArgs and starts the wait for its verdict. If the receipt cannot be
// read or the send fails, no verdict will come, so the failure is settled at once: a queued
// purchase lowers its flag to let the lobby go on, and a window's purchase gets a failed outcome
// without a reply. The purchase stays unconfirmed in both cases.
void IAPPMgr::LobbySendServer() {
    if (!_eventArgs) return;
    const StorePurchase& purchase = *_eventArgs;
    const std::optional<StoreReceipt> receipt = ReadStoreReceipt(purchase.receipt);
    if (!receipt) {
        Debug::LogFormat("The receipt of {0} cannot be read", purchase.productId);
        if (m_bProcessingPendingProducts)
            m_bProcessingPendingProducts = false;
        else
            RaiseOutcome(purchase.productId, false, nullptr);
        return;
    }
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    if (purchase.receipt.size() > kLongReceipt)
        lobby->Send(New<CLLSClientLogNt>(static_cast<int32_t>(purchase.receipt.size())));

    const auto request = New<CLLSBuyItemReq>();
    request->m_byMarketType = kGooglePlay;
    request->m_szProductId = purchase.productId;
    request->m_szPurchaseState = "0";
    request->m_szDeveloperPayload = receipt->orderId;
    request->m_szPurchaseSignature = receipt->payload;
    request->m_byOfferStep = offerStep;
    // Number and item count only together with a step: with step 0 and number 3, the request
    // carries 0.
    request->m_byOfferNumber = offerStep != 0 ? offerNumber : 0;
    request->m_byOfferSubType = offerStep != 0 ? offerItemNumber : 0;
    request->m_byGameNO = offerGameNO;
    request->m_iAddMoney = offerMoney;
    if (!lobby->Send(request)) {
        if (m_bProcessingPendingProducts)
            m_bProcessingPendingProducts = false;
        else
            RaiseOutcome(purchase.productId, false, nullptr);
        return;
    }
    isAwaitingVerdict_ = true;
    Job::Make(AwaitVerdict(++sendCount_));
}

// Works like AwaitStoreAnswer, with sendCount_ telling an old send's timer from the current one.
// _eventArgs is left in place, so a verdict that arrives after the time ran out can still be
// applied while no other purchase has replaced it.
Routine IAPPMgr::AwaitVerdict(int sendNumber) {
    co_yield Seconds(kVerdictSeconds);
    if (!isAwaitingVerdict_ || sendNumber != sendCount_) co_return;
    Debug::Log("No verdict came for the receipt; the purchase stays unconfirmed");
    ShowLoadingCircle(false);
    if (m_bProcessingPendingProducts) {
        // The lobby goes on; the store delivers the purchase again at the next start.
        m_bProcessingPendingProducts = false;
    } else {
        RaiseOutcome(_eventArgs ? _eventArgs->productId : _SKU, false, nullptr);
    }
    // This comes after the outcome was raised, because it may move the next waiting purchase into
    // _eventArgs, and the failure would then name the wrong product.
    EndAwaiting();
}

void IAPPMgr::EndAwaiting() {
    isAwaitingVerdict_ = false;
    SendWaiting();
}

// Takes the oldest waiting delivery. Its own verdict or timeout leads back here, which keeps one
// receipt in flight at a time.
void IAPPMgr::SendWaiting() {
    if (waiting_.empty()) return;
    _eventArgs = std::move(waiting_.front());
    waiting_.pop_front();
    LobbySendServer();
}

void IAPPMgr::ProductReceipt_Result(Ref<CLLSBuyItemAck> reply) {
    // A verdict without a held purchase is dropped, as happens to a repeated one once Confirm has
    // emptied _eventArgs.
    if (!_eventArgs) return;
    // The connection reads the next verdict into the same reply, and the windows keep this one.
    reply = New<CLLSBuyItemAck>(*reply);
    using enum CLLSBuyItemAck::ResultType;
    Debug::LogFormat("ProductReceipt_Result : {0}", EnumName(reply->m_Result));
    // The old value tells a timely verdict from a late one: false means that AwaitVerdict has
    // already ended the wait and reported a failure.
    const bool wasAwaited = std::exchange(isAwaitingVerdict_, false);
    const bool isQueued = m_bProcessingPendingProducts;
    const BigInteger chips = AddedChips(*reply);

    if (reply->m_Result == SUCCESS) {
        auto& account = DB::Account();
        // These three are overwritten with the server's values, not added to, so a verdict that
        // comes late does not count the purchase twice.
        account.cashPoint.set_value(reply->m_nTotalCashPoint);
        account.m_cumulativePaymentBuffPercent.set_value(reply->m_cumulativePaymentBuffPercent);
        account.m_nTotalUseCash.set_value(reply->m_nTotalUseCash);
        if (const auto store = GUIController::instance()->GetWindow<WINDOW_BuyChip>(WINDOW_KEY::buy))
            store->UPDATE_UI();
        // A queued purchase has no buying window, so its items are granted here. Otherwise the
        // window is offered the verdict, but only a timely one: for a late verdict the condition
        // below stops before RaiseOutcome, because the window was already told of a failure.
        if (isQueued) {
            OweWhatNoWindowTook(_eventArgs->productId, true);
            ProcessPendingProducts(reply);
        } else if (!wasAwaited || !RaiseOutcome(_eventArgs->productId, true, reply)) {
            // Its window gave up waiting, or has gone: the chips still reach the player.
            OweWhatNoWindowTook(_eventArgs->productId, true);
            ShowResultItself(reply, false);
        } else {
            if (!OnChangeEventPurchaseitemName().empty())
                OnChangeEventPurchaseitemName().Raise(true, chips, _eventArgs ? _eventArgs->productId : _SKU);
        }
        // Confirming comes after the grant was handed on, because it empties _eventArgs, which the
        // branches above read.
        Confirm();
    } else {
        // The server has granted this receipt before, so the items are shown but not added again.
        // Any other refusal of a queued purchase just lowers the flag that keeps the lobby
        // waiting.
        if (reply->m_Result == RET_BUY_ITEM_ACK_ERR_ALREADY_BUY_ITEM && isQueued) {
            // Granted in a run that may have ended before its window heard so.
            OweWhatNoWindowTook(_eventArgs->productId, false);
            ProcessPendingProducts(reply);
        } else if (isQueued)
            m_bProcessingPendingProducts = false;
        RaiseOutcome(_eventArgs->productId, false, reply);
        if (!OnChangeEventPurchaseitemName().empty())
            OnChangeEventPurchaseitemName().Raise(false, chips, std::string());
        // Among the refusals, only a queued purchase that was already granted is closed with the
        // store. RaiseOutcome needs _eventArgs, so this stands after it.
        if (reply->m_Result == RET_BUY_ITEM_ACK_ERR_ALREADY_BUY_ITEM && isQueued) Confirm();
    }
    ShowLoadingCircle(false);
    // This must be last, since it can replace _eventArgs with the next purchase.
    SendWaiting();
}

void IAPPMgr::Confirm() {
    if (!_eventArgs) return;
    const std::string productId = _eventArgs->productId;
    // The badge check reads the product from _eventArgs, so it has to run before the reset below.
    RemoveOfferBadge();
    Store::Current().ConfirmPendingPurchase(productId);
    _eventArgs.reset();
}

// Needs a purchase in _eventArgs. The stem may stand anywhere in the id, so
// "viduvedizu_special_item" followed by a suffix still counts as an offer.
void IAPPMgr::RemoveOfferBadge() const {
    const std::string& productId = _eventArgs->productId;
    const bool isOffer = std::ranges::any_of(
        kOfferStems, [&](std::string_view stem) { return productId.find(stem) != std::string::npos; });
    if (!isOffer) return;
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    if (hud && hud->miniOffer) hud->miniOffer->DestoryMiniofferByIAP();
}

// Success sends whatever _eventArgs holds and does nothing if it is empty. Of the refusals, only
// the purchase limit is shown to the player.
void IAPPMgr::PayloadAck_Result(Ref<CLLSCreateDeveloperPayloadAck> reply) {
    using enum CLLSCreateDeveloperPayloadAck::ResultType;
    if (reply->m_Result == SUCCESS) return LobbySendServer();
    if (reply->m_Result == RET_CREATE_DEVELOPER_PAYLOAD_ACK_ERR_CANNOT_BUY_ITEM_MORE)
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::SHOP_ITEM_1),
                                              Utils::GetTableText(Localize::BUTTON_OK));
}

// Moves the oldest left-over purchase into _eventArgs without sending it; the caller does that
// through LobbySendServer. The flag then stays up until the purchase fails, times out or has been
// shown to the player.
void IAPPMgr::Process() {
    if (!Check()) return;
    m_bProcessingPendingProducts = true;
    _eventArgs = std::move(purchases.front());
    purchases.pop_front();
}

void IAPPMgr::ProcessPendingProducts(Ref<CLLSBuyItemAck> reply) {
    const bool isAlreadyPurchased =
        reply->m_Result == CLLSBuyItemAck::ResultType::RET_BUY_ITEM_ACK_ERR_ALREADY_BUY_ITEM;
    for (const int32_t index : reply->m_itemList) {
        // An item that this client does not know is skipped, or the purchase would fail at every start.
        const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(index);
        if (!item) {
            Debug::LogFormat("The purchase granted item {0}, which the table lacks", index);
            continue;
        }
        // An earlier grant already had its items, so adding them again would double them. For a
        // new one, a usetime of 7 sets the expiry to the server's time plus 7 times ONE_DAY.
        if (!isAlreadyPurchased) {
            DB::Account().inventoryInfos.Add(New<INVENTORY_INFO>(
                INVENTORY_INFO{item->itemIndex, item->isGift,
                               UTCTimer::instance().serverTime() + item->usetime * Common::ONE_DAY}));
        }
        // A set is shown in place of its single item: setitemindex 40 gives 40, while 0 falls back
        // to itemIndex. With several items, the last one the table knows is shown.
        m_nShowItemIndex = item->setitemindex != 0 ? item->setitemindex : item->itemIndex;
    }
    // Subscribed before the window is shown, so that closing it continues in
    // CompletePendingProduct.
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &IAPPMgr::CompletePendingProduct);
    WINDOW_SuccessBuy::Show(reply, isAlreadyPurchased);
}

void IAPPMgr::OweWhatNoWindowTook(const std::string& productId, bool isNewGrant) {
    WINDOW_AttendancePass::OweOpening(productId);
    // OweSpin stands first in the condition below, so it is called for an old grant as well;
    // isNewGrant only decides whether the wheel is opened afterwards.
    if (productId != WINDOW_DailyWheelVIP::ITEM_PID) return;
    // With no offer open to play it, the wheel opens for the spin as soon as the thank-you closes: a payment
    // that the store took late comes at the next start, after that day's wheel, and the next is a day away.
    if (WINDOW_DailyWheelVIP::OweSpin() || !isNewGrant) return;
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &IAPPMgr::OpenOwedSpin);
}

void IAPPMgr::OpenOwedSpin() {
    // Removed first, so that the next thank-you window does not open the wheel again.
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &IAPPMgr::OpenOwedSpin);
    WINDOW_DailyWheelVIP::OpenForOwedSpin();
}

void IAPPMgr::ShowResultItself(Ref<CLLSBuyItemAck> reply, bool isAlreadyPurchased) {
    WINDOW_SuccessBuy::Show(reply, isAlreadyPurchased);
}

// Second half of ProcessPendingProducts, run when the thank-you window is done. Index 0 means
// there is no item to show, and the purchase is finished at once. Otherwise the flag stays up
// until the gift window calls back, so the lobby keeps waiting while the item is on screen.
void IAPPMgr::CompletePendingProduct() {
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &IAPPMgr::CompletePendingProduct);
    if (m_nShowItemIndex == 0) {
        m_bProcessingPendingProducts = false;
        return;
    }
    WINDOW_FreeGift::Open()->SetItemInfo(m_nShowItemIndex,
                                         {this, [this] {
                                              m_bProcessingPendingProducts = false;
                                              GUIController::instance()->CloseWindow(WINDOW_KEY::successbuy);
                                          }});
}

void IAPPMgr::RestorePurchase() {
    Store::Current().RestoreTransactions(
        {this, [](bool restored) { Debug::LogFormat("RestorePurchases continuing: {0}", restored); }});
}

void IAPPMgr::SetiOSAddress_City(std::string city) {
    IosMgr::instance()->SetiOSAddress_City(std::move(city));
}

void IAPPMgr::SetiOSAddress_RegionName(std::string regionName) {
    IosMgr::instance()->SetiOSAddress_RegionName(std::move(regionName));
}

void IAPPMgr::OnOpenWithUrl(std::string url) {
    IosMgr::instance()->SetiOSLaunchURLData(url);
}
