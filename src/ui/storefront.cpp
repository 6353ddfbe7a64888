#include "ui/storefront.h"

#include "framework/jobs/job.h"
#include "hud/proc_event.h"
#include "platform/core/immortal.h"
#include "platform/core/incidents.h"
#include "ui/gui_controller.h"

namespace {

class GameStorefront final : public Storefront {
public:
    bool BuyProductPurchase(const std::string&, int) override {
        NotBuilt("IAPPMgr::BuyProductPurchase");  // whose outcomes raise OnChangeEventPurchase
        return false;
    }

    void RegisterResultWindow() override {
        // "WINDOW_SuccessBuy" of "ui/windows/window_buy", as `successbuy`; its closing raises
        // onSuccessBuyItem.
        NotBuilt("GUIController::RegistWindow<WINDOW_SuccessBuy>");
    }

    void ShowBuyResult(Ref<CLLSBuyItemAck>) override {
        RegisterResultWindow();
        NotBuilt("WINDOW_SuccessBuy::SetBuyResult");  // index 0, the top bar's chips_trans and money
        GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
    }

    void ShowEventTab() override {
        if (!GUIController::instance()->OpenWindow(WINDOW_KEY::buy)) return;
        NotBuilt("WINDOW_BuyChip::HotSaleTabEffectOff");
        NotBuilt("WINDOW_BuyChip::SelectIndex");  // 2
    }

    void PutEvent(const std::string& eventId, const std::string& item) override {
        Job::Make(ProcEvent::PutEvent(eventId, item));
    }
};

}  // namespace

Storefront& Storefront::Default() {
    return Immortal<GameStorefront>();
}
