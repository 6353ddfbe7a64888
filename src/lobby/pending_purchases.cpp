/*
 * Supplies the default source of pending purchases, which has none waiting and yields no receipt.
 * Callers share a single object, so the report in its constructor is made once, however often
 * Check is polled.
 */
#include "lobby/pending_purchases.h"

#include "platform/core/incidents.h"

namespace {

class StorePurchases final : public PendingPurchases {
public:
    // It is asked every frame, so the gap is reported here.
    StorePurchases() { NotBuilt("IAPPMgr::Check"); }

    bool Check() const override { return false; }

    std::optional<std::string> Process() override {
        NotBuilt("IAPPMgr::Process");
        return std::nullopt;
    }

    void LobbySendServer(const std::string&) override { NotBuilt("IAPPMgr::LobbySendServer"); }

    bool isProcessing() const override {
        NotBuilt("IAPPMgr::m_bProcessingPendingProducts");
        return false;
    }
};

}  // namespace

PendingPurchases& PendingPurchases::Default() {
    return Immortal<StorePurchases>();
}
