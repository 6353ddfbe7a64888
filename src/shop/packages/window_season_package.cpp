/*
 * Carries a seasonal package from display to granted items, while subclasses supply the product
 * name, their own nodes and the gift value. Opening looks up the product row, which the labels,
 * the thumbnails and the buy button all depend on. A successful purchase keeps its reply in
 * BUY_RESULT and opens the result window; SuccessBuy later turns that reply into inventory
 * entries. The wear-now toggle then decides whether the window closes at once or waits for the
 * gift window.
 */
#include "shop/packages/window_season_package.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/lobby/store.h"
#include "net/records/account_records.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "shop/packages/window_christmas.h"
#include "shop/packages/window_christmas_countdown.h"
#include "shop/packages/window_halloween.h"
#include "shop/purchase/iapp_mgr.h"
#include "shop/purchase/window_success_buy.h"
#include "shop/window_free_gift.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"
#include "ui/top_bar_base.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr int kSecondsADay = 86400;

// Registers the concrete class but returns a handle to the base, so that every case of the switch
// below yields the same type.
template <class Window>
Handle<WINDOW_SeasonPackage> RegisterAs(std::string_view pack, std::string_view asset, WINDOW_KEY key) {
    return GUIController::instance()->RegistWindow<Window>(pack, asset, key);
}

}  // namespace

Handle<WINDOW_SeasonPackage> WINDOW_SeasonPackage::Register(WINDOW_KEY key) {
    constexpr std::string_view kChristmas = "ui/windows/window_christmas";
    constexpr std::string_view kHalloween = "ui/windows/halloween";
    switch (key) {
        case WINDOW_KEY::christmas_1:
            return RegisterAs<WINDOW_Christmas_1>(kChristmas, "WINDOW_Christmas1", key);
        case WINDOW_KEY::christmas_2:
            return RegisterAs<WINDOW_Christmas_2>(kChristmas, "WINDOW_Christmas2", key);
        case WINDOW_KEY::christmas_3:
            return RegisterAs<WINDOW_Christmas_3>(kChristmas, "WINDOW_Christmas3", key);
        case WINDOW_KEY::christmasG:
            return RegisterAs<WINDOW_ChristmasG>(kChristmas, "WINDOW_ChristmasG", key);
        case WINDOW_KEY::christmasR:
            return RegisterAs<WINDOW_ChristmasR>(kChristmas, "WINDOW_ChristmasR", key);
        case WINDOW_KEY::christmasB:
            return RegisterAs<WINDOW_ChristmasB>(kChristmas, "WINDOW_ChristmasB", key);
        case WINDOW_KEY::halloween_makeup:
            return RegisterAs<WINDOW_Halloween>(kHalloween, "WINDOW_Holloween", key);
        case WINDOW_KEY::halloween_set:
            return RegisterAs<WINDOW_HalloweenSet>(kHalloween, "WINDOW_HolloweenSet", key);
        default: return nullptr;
    }
}

void WINDOW_SeasonPackage::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    isClose = true;
    // PRODUCT_NAME is virtual, so each subclass leads to its own row. A negative number leaves the
    // package null, and the window then has nothing to sell.
    PRODUCT_ID = findTableInAppItemIndex(PRODUCT_NAME());
    _tf_bg = node()->Get("Bg");
    _tierCardRoot = _tf_bg->Get("TierCard");
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_SeasonPackage::OnTierCard});
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    // Subclasses look up their nodes here, after the base class is set up and before the window is
    // first opened.
    InitOwn();

    _RewordLabels = _tf_bg->Get<UxLabel>("Contents/Label_Chip");
    _PricesLabel = _tf_bg->Get<UxLabel>("BtnBuy/Label");
    _toggleImmediately = _tf_bg->Get<UxToggle>("PutOn/Toggle");
    // The toggle is switched on before PlaySound is attached, so that this preset makes no button
    // sound.
    if (!_toggleImmediately->value()) _toggleImmediately->set_value(true);
    _toggleImmediately->onChange.Add(this, &WINDOW_SeasonPackage::PlaySound);

    UI::Button::Attach(_tf_bg->Get("BtnClose"), {this, &WINDOW_SeasonPackage::OnButtonDown_Close},
                       {.addScaleAni = false});
    UI::Button::Attach(_tf_bg->Get("BtnBuy"), {this, &WINDOW_SeasonPackage::OnButtonDown_Buy},
                       {.addScaleAni = false});
    _tf_bg->Get<UxLabel>("BtnBuy/Label/Lable2")->set_text(Utils::GetTableText(Localize::TEXT_ONLY));
    _tf_bg->Get<UxLabel>("PutOn/Label")->set_text(Utils::GetTableText(Localize::PUT_ON_IMMEDIATELY));
}

void WINDOW_SeasonPackage::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    UPDATE_UI();
}

void WINDOW_SeasonPackage::PlaySound(bool) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_SeasonPackage::OpenWindow() {
    // The row is fetched once and kept for later openings. It must be there before OnOpened and
    // UPDATE_UI, since ItemForGender returns 0 and the labels stay unchanged without it.
    if (!package && PRODUCT_ID >= 0) package = getProduct(PRODUCT_ID);
    WINDOWBase_Package::OpenWindow();
    OnOpened();
    _bProcessing = false;
    UPDATE_UI();
}

void WINDOW_SeasonPackage::CloseWindow() {
    WINDOWBase_Package::CloseWindow();
    _bProcessing = false;
}

// This can run from OnTierCard before Init has found the labels or OpenWindow the package, so each
// step checks for what it needs and skips the rest.
void WINDOW_SeasonPackage::UPDATE_UI() {
    if (_tierCardInfo) _tierCardInfo->SetData(Utils::getMyTierIndex(), false);
    UPDATE_THUMBNAIL();
    UPDATE_CHIPS();
    UPDATE_NATION();
}

void WINDOW_SeasonPackage::UPDATE_CHIPS() {
    if (package && _RewordLabels) _RewordLabels->set_text(GetChipsIncress(package->basechips));
}

void WINDOW_SeasonPackage::UPDATE_NATION() {
    if (package && _PricesLabel) _PricesLabel->set_text(GetPrice(package->productname, package->priceusd));
}

int WINDOW_SeasonPackage::ItemForGender() const {
    if (!package) return 0;
    const std::vector<std::string> entries = Split(package->packageitemindex, ',');
    const size_t gender = DB::Account().gender.value();
    // The gender is the position in the comma-separated list. For "0, 34, 56", gender 1 picks "
    // 34", which is trimmed and read as 34. A position past the end or an entry that is no number
    // gives 0, and so does a negative gender, which becomes a huge size_t.
    return gender < entries.size() ? TryParseInt(Trim(entries[gender])).value_or(0) : 0;
}

void WINDOW_SeasonPackage::ShowItemIcon(Handle<Node> thumbnail, int itemIndex) {
    const std::string name = std::to_string(itemIndex);
    const Ref<SpriteAtlas> atlas = UI::SpriteLoadHelper::GetItemAtlas(name);
    if (!atlas || !thumbnail) return;
    // Sprites are named after the item number in decimal, so item 107000301 is looked for as
    // "107000301".
    const auto found =
        std::ranges::find_if(atlas->sprites, [&](const auto& each) { return each->name == name; });
    if (found == atlas->sprites.end()) return;
    thumbnail->GetComponent<Ux2DSprite>()->set_sprite2D(*found);
}

void WINDOW_SeasonPackage::ShowSet(int setNumber, const std::map<eParts, Handle<Node>>& thumbnails) const {
    if (setNumber == 0) return;
    const auto members = DB::Table().SetItems.Find(setNumber);
    if (!members) return;
    for (const Ref<VIPCharacterItem>& item : *members) {
        // Categories count from one and eParts from zero: category 3 looks for the part with value
        // 2. Pieces whose part has no thumbnail in the map are passed over.
        const auto part = thumbnails.find(static_cast<eParts>(item->category - 1));
        if (part != thumbnails.end()) ShowItemIcon(part->second, item->itemIndex);
    }
}

void WINDOW_SeasonPackage::OnButtonDown_Buy() {
    // Without a package there is no product name to buy, so the press is ignored.
    if (_bProcessing || !package) return;
    _bProcessing =
        packagePurchase_.Start({this, &WINDOW_SeasonPackage::OnPurchaseFinished}, package->productname, 0);
}

void WINDOW_SeasonPackage::OnPurchaseFinished(bool bSucPurchase, Ref<CLLSBuyItemAck> ack) {
    if (!packagePurchase_.Takes()) return;
    Debug::LogFormat("{0} purchase: {1}", PRODUCT_NAME(), bSucPurchase);
    if (!bSucPurchase) {
        _bProcessing = false;
        return close(false);
    }
    // The items are granted only in SuccessBuy, so the reply has to be kept until then.
    // _bProcessing also stays set, which holds off a second purchase and the close button in the
    // meantime.
    BUY_RESULT = ack;
    WINDOW_SuccessBuy::onSuccessBuyItem().Add(this, &WINDOW_SeasonPackage::SuccessBuy);
    const Handle<TopBarBase> bar = TopBarBase::Find();
    WINDOW_SuccessBuy::Register()->SetBuyResult(-1, ack, bar ? bar->chips_trans : nullptr,
                                                bar ? bar->money : nullptr, {this, [] {}}, "", false);
    GUIController::instance()->OpenWindow(WINDOW_KEY::successbuy);
}

void WINDOW_SeasonPackage::SuccessBuy() {
    _bProcessing = false;
    // The event is shared by all purchases, so the handler leaves it at once; otherwise the next
    // purchase from another window would run this one again.
    WINDOW_SuccessBuy::onSuccessBuyItem().Remove(this, &WINDOW_SeasonPackage::SuccessBuy);
    DB::Account().onlyOnePackageList.Add(ToLower(PRODUCT_NAME()));

    // The value stays 0 if no granted item is found in the table. Further down, a set number of 0
    // is ruled out before the comparison because ItemForGender also uses 0 for none.
    int giftValue = 0;
    Ref<VIPCharacterItem> last;
    const int32_t now = UTCTimer::instance().serverTime();
    // A missing reply counts as an empty list, so the package is still marked as bought and the
    // window still closes or opens the gift window.
    for (const int itemIndex : BUY_RESULT ? BUY_RESULT->m_itemList : std::vector<int32_t>{}) {
        // An item that the table lacks is left out, so that the rest are not lost with it.
        const Ref<VIPCharacterItem> item = DB::Table().vipCharacterItems.Find(itemIndex);
        if (!item) {
            Debug::LogError(Format("No item {0} in the item table", itemIndex));
            continue;
        }
        // The end of validity is counted from the server's time, not the device's: a usetime of 7
        // adds 7 * 86400 = 604800 seconds.
        DB::Account().inventoryInfos.Add(
            New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item->itemIndex,
                                               .m_byIsGift = static_cast<uint8_t>(item->isGift),
                                               .m_nValidityDate = now + item->usetime * kSecondsADay}));
        // Each item found overwrites the value, so the last one in the reply decides what the gift
        // window receives.
        giftValue = GiftValue(*item);
        last = item;
    }
    // Once used, the reply is dropped, so that another call cannot grant the same items twice.
    BUY_RESULT = nullptr;
    // A package that sells a whole set has the gift window put on the set, not only its last piece.
    if (last && last->setitemindex != 0 && last->setitemindex == ItemForGender())
        giftValue = last->setitemindex;

    // With the toggle off the window ends here, and BuySuccessCallBack does not run. With it on,
    // closing is left to OnGiftClosed, which runs that callback first.
    if (!_toggleImmediately->value()) return close(true);
    WINDOW_FreeGift::Open()->SetItemInfo(giftValue, {this, &WINDOW_SeasonPackage::OnGiftClosed});
}

void WINDOW_SeasonPackage::OnGiftClosed() {
    if (BuySuccessCallBack) BuySuccessCallBack();
    close(true);
}

void WINDOW_SeasonPackage::close(bool isSuccess) {
    // Outside event mode the window closes itself. In event mode it only reports the outcome and
    // its key, and closing is up to the receiver.
    if (!mode_event) {
        GUIController::instance()->CloseWindow(key());
    } else if (SuccessCallback) {
        SuccessCallback(isSuccess, key());
    }
}

void WINDOW_SeasonPackage::OnButtonDown_Close() {
    if (_bProcessing) return;
    // This hook lets a subclass tell its opener that the player left. A failed purchase goes
    // through close(false) instead and does not call it.
    BeforeClose();
    GUIController::instance()->CloseWindow(key());
}
