/*
 * Connects the shop to callers that know only the Storefront and PendingPurchases interfaces, by
 * forwarding to IAPPMgr and the windows. A left-over purchase goes through Check, Process and
 * LobbySendServer in that order, and isProcessing reports when the manager is done with it. The
 * adapters keep no state; progress lives in the manager.
 */
#include "framework/jobs/job.h"
#include "hud/proc_event.h"
#include "lobby/pending_purchases.h"
#include "platform/core/immortal.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "shop/store/window_buy_chip.h"
#include "ui/gui_controller.h"
#include "ui/storefront.h"

namespace {

class GameStorefront final : public Storefront {
public:
    bool BuyProductPurchase(const std::string& productname, int gameNumber) override {
        // The number is narrowed to a byte, so it must lie within 0 to 255; 256 would arrive as 0.
        return IAPPMgr::instance()->BuyProductPurchase(productname, static_cast<uint8_t>(gameNumber));
    }

    void RegisterResultWindow() override { WINDOW_SuccessBuy::Register(); }

    void ShowBuyResult(Ref<CLLSBuyItemAck> reply) override { WINDOW_SuccessBuy::Show(reply); }

    void ShowEventTab() override {
        const auto store = GUIController::instance()->OpenWindow(WINDOW_KEY::buy).As<WINDOW_BuyChip>();
        if (!store) return;
        store->HotSaleTabEffectOff();
        store->SelectIndex(WINDOW_BuyChip::TAP_HOT_SALE);
    }

    void PutEvent(const std::string& eventId, const std::string& item) override {
        Job::Make(ProcEvent::PutEvent(eventId, item));
    }
};

class StorePurchases final : public PendingPurchases {
public:
    bool Check() const override { return IAPPMgr::instance()->Check(); }

    std::optional<std::string> Process() override {
        const Handle<IAPPMgr> manager = IAPPMgr::instance();
        manager->Process();
        // The manager's Process returns nothing, so its flag and current purchase show whether
        // there is a receipt to send.
        if (!manager->m_bProcessingPendingProducts || !manager->current()) return std::nullopt;
        return manager->current()->receipt;
    }

    void LobbySendServer(const std::string&) override {
        const Handle<IAPPMgr> manager = IAPPMgr::instance();
        // The receipt argument is ignored, as the manager sends the purchase it holds. This flag
        // makes Check refuse further purchases, which leaves the rest for a later run.
        manager->is_puchasing = true;
        manager->LobbySendServer();
    }

    bool isProcessing() const override { return IAPPMgr::instance()->m_bProcessingPendingProducts; }
};

}  // namespace

Storefront& Storefront::Default() {
    return Immortal<GameStorefront>();
}

PendingPurchases& PendingPurchases::Default() {
    return Immortal<StorePurchases>();
}
