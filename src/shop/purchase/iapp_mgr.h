#pragma once

#include <deque>
#include <optional>
#include <string>

#include "framework/singleton.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/device/store.h"

struct CLLSBuyItemAck;
struct CLLSCreateDeveloperPayloadAck;

// The one place that talks to the device's store. It starts purchases for the windows, hands each receipt to
// the lobby server, which judges it, tells the buying window the verdict, and only then confirms the purchase
// to the store. Chips and gems are added to the model by the result window, never here.
//
// A window buys through an OwnPurchase, which hears only the outcome of its own purchase:
//
//     buying_ = purchase_.Start({this, &Window::OnPurchaseFinished}, productname, 0);
class IAPPMgr final : public ComponentSingleton<IAPPMgr> {
public:
    // After a send, how long the manager waits for the server's verdict; and once the store has nothing more
    // to do, how long it waits for the store to deliver or fail the purchase.
    static constexpr float kVerdictSeconds = 30;
    static constexpr size_t kLongReceipt = 7000;

    // The verdict of a purchase started in this run. There is no reply when it did not reach the server.
    static ActionList<bool, Ref<CLLSBuyItemAck>>& OnChangeEventPurchase();
    // The same with the chips added and the product, which is empty unless it succeeded.
    static ActionList<bool, BigInteger, std::string>& OnChangeEventPurchaseitemName();

    void InitializePurchasing();
    bool IsInitialized() const { return Store::Current().isInitialized(); }

    // False when no purchase started: the store is not ready (which the player is told), or does not sell
    // the product.
    bool BuyProductPurchase(const std::string& productId, uint8_t gameNumber);
    // A special offer's, with its chips in decimal text.
    bool BuyProductPurchase(const std::string& productId, const std::string& addMoney);
    bool BuyProductpurchase(const std::string& productId, uint8_t offerStep, uint8_t offerNumber,
                            uint8_t offerItemNumber, const std::string& addMoney);
    void SetOfferData(uint8_t step, uint8_t number, uint8_t itemNumber, std::string addMoney);
    void initOfferData();

    // The server's answers, from the lobby scene's standing handlers.
    void ProductReceipt_Result(Ref<CLLSBuyItemAck> reply);
    void PayloadAck_Result(Ref<CLLSCreateDeveloperPayloadAck> reply);

    // Purchases that an earlier run left unconfirmed, which the lobby hands to the server one a run.
    bool Check() const { return !is_puchasing && !purchases.empty(); }
    void Process();
    // Sends the current purchase.
    void LobbySendServer();
    void ProcessPendingProducts(Ref<CLLSBuyItemAck> reply);
    void CompletePendingProduct();

    void RestorePurchase();
    void SetiOSAddress_City(std::string city);
    void SetiOSAddress_RegionName(std::string regionName);
    void OnOpenWithUrl(std::string url);

    // The last product whose purchase was started in this run.
    const std::string& SKU() const { return _SKU; }
    const std::optional<StorePurchase>& current() const { return _eventArgs; }

    std::deque<StorePurchase> purchases;
    bool m_bProcessingPendingProducts = false;
    bool is_puchasing = false;
    int32_t m_nShowItemIndex = 0;

private:
    bool Start(const std::string& productId);
    void ProductPurchase(const std::string& productId);

    void OnInitialized();
    void OnInitializeFailed(Store::InitializationFailure reason, std::string message);
    Store::ProcessingResult ProcessPurchase(StorePurchase purchase);
    void OnPurchaseFailed(std::string productId, Store::PurchaseFailure reason);

    void Confirm();
    void SendWaiting();
    // Ends the wait for a verdict, once it came or its time ran out.
    void EndAwaiting();
    Routine AwaitVerdict(int sendNumber);
    // Gives the purchase up for its window, as a failure, when the store keeps its answer back.
    Routine AwaitStoreAnswer(int startNumber);
    // Raises OnChangeEventPurchase with the product that the outcome is of; true when its window took it.
    static bool RaiseOutcome(const std::string& productId, bool isSuccess, Ref<CLLSBuyItemAck> reply);
    // A granted purchase whose window did not take the verdict: what only that window gives is still owed.
    // A grant that is new, not one an earlier run had, opens that window for it once its thank-you closes.
    void OweWhatNoWindowTook(const std::string& productId, bool isNewGrant);
    void OpenOwedSpin();
    void ShowResultItself(Ref<CLLSBuyItemAck> reply, bool isAlreadyPurchased);
    void RemoveOfferBadge() const;

    std::string _SKU;
    std::optional<StorePurchase> _eventArgs;
    // Deliveries that came while a receipt awaited its verdict; one is in flight at a time.
    std::deque<StorePurchase> waiting_;
    bool isAwaitingVerdict_ = false;
    int sendCount_ = 0;
    bool isAwaitingStore_ = false;
    int startCount_ = 0;

    uint8_t offerStep = 0;
    uint8_t offerNumber = 0;
    uint8_t offerItemNumber = 0;
    std::string offerMoney;
    uint8_t offerGameNO = 0;
};
