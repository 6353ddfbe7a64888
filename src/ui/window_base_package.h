#pragma once

#include <string>
#include <string_view>

#include "platform/core/big_integer.h"
#include "platform/core/ref.h"
#include "ui/own_purchase.h"
#include "ui/window_base.h"

class UxPanel;
struct CLLSBuyItemAck;
struct InAppPackageInfo;

// The base of the windows that sell a product of the store, or a few. One is a pop-up or, in event mode, is
// embedded in the store hub's event tab, without its dim, close button and animation.
class WINDOWBase_Package : public WINDOWBase {
public:
    static constexpr std::string_view USD = "$ ";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    bool IsPackage() const override { return true; }
    WINDOW_KEY getWindowkey() const { return key(); }

    // For a blueprint that has these parts elsewhere.
    void setSceneNode(Handle<Node> panel, Handle<Node> black, Handle<Node> btnclose);
    // Enters or leaves event mode. While in it, the window's children lie under "fix_scale".
    void setMoentEvent(bool ismode);
    // For a purchase in event mode, until that ends.
    void RegisterSuccessCallback(Action<bool, WINDOW_KEY> callback) { SuccessCallback = std::move(callback); }

    // Until the window closes. SetAddOn shows it in the child "AddOn" of `root`.
    void SetAddOnInAppPackageInfo(Ref<InAppPackageInfo> info) { addOn_ = std::move(info); }
    void SetAddOn(Handle<Node> root);

    // Ignored while a purchase of this window is under way.
    void Buy(Ref<InAppPackageInfo> info);
    // The lottery, the VIP pass and the VIP wheel get the outcome here, and show no result window.
    virtual void BuyOK(bool /*success*/) {}

    static Ref<InAppPackageInfo> getProduct(int id);
    // None and -1 for a product that the table lacks.
    static Ref<InAppPackageInfo> findTableInAppItem(std::string_view sku);
    static int findTableInAppItemIndex(std::string_view sku);

    // Prices are in dollars, whatever the product and the country.
    static std::string GetPrice(std::string_view productname, float priceusd);
    static std::string findGoogleItem(std::string_view itemName, std::string_view nation,
                                      std::string_view priceusd);
    static std::string getNationCode() { return std::string(USD); }

    // What earlier purchases and the VIP tier multiply a package's chips by.
    static float GetCashPointIncress();
    static float GetTierIncress();
    static BigInteger RateMultiplication(const BigInteger& baseChip, float BuyChip);
    static BigInteger GetChipsIncressChipNoTruncate(const BigInteger& chip);
    // Kept to its first four digits.
    static BigInteger GetChipsIncressChip(const BigInteger& chip);

    static std::string GetChipsIncress(const BigInteger& chip) { return "[b]" + GetChipsIncressNoBold(chip); }
    static std::string GetChipsIncressNoBold(const BigInteger& chip) {
        return GetChipsNoBold(GetChipsIncressChip(chip));
    }
    // These two apply no rates.
    static std::string GetChipsNoBold(const BigInteger& chip);
    static std::string GetGemsIncress(const BigInteger& gem);

    Action<> BuySuccessCallBack;  // for subclasses to run; cleared at every close
    Action<bool, WINDOW_KEY> SuccessCallback;
    bool mode_event = false;

protected:
    // Drops the sale banners that offer the product.
    static void EventPayListRemove(std::string_view productid);

    Ref<InAppPackageInfo> addOn_;
    Ref<InAppPackageInfo> buying_;  // none while idle

private:
    void Embed();
    void Unembed();
    void BuyAddOn();
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);
    void SuccessBuy();

    OwnPurchase purchase_;
    Handle<Node> home_;
    Handle<UxPanel> panel_;
    Handle<Node> black_;
    Handle<Node> btnClose_;
    Handle<Node> scaled_;
};
