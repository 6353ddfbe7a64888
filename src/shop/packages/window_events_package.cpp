/*
 * Popups for one or two products of the event shop. The key decides everything: LobbyKey or
 * StoreKey picks it from the products, and kVariants gives its asset and class. The opener sets
 * the products before opening; the tier cards come through callbacks, and UPDATE_UI draws once its
 * parts are there. The common base handles the banner, the product labels and closing, which in
 * the lobby leads on to the next sale.
 */
#include "shop/packages/window_events_package.h"

#include "flow/shell/main_scene.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "lobby/window_lobby.h"
#include "model/define/localize.h"
#include "model/tables/shop_records.h"
#include "platform/render/sprite.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr std::string_view kEventsPack = "ui/windows/window_event_shop";

// Ties a window key to its asset in the pack and to the class that runs it.
struct Variant {
    WINDOW_KEY key;
    std::string_view asset;
    bool isOneProduct;
};

// Two-product popups exist only as add-on variants, so the lobby and the store share them. A key
// returned by LobbyKey or StoreKey needs a row here, or RegisterKey gives null.
constexpr Variant kVariants[] = {
    {WINDOW_KEY::event_1, "WINDOW_Event1", true},
    {WINDOW_KEY::event_3, "WINDOW_Event3", true},
    {WINDOW_KEY::event_1_addon, "WINDOW_Event1-2", true},
    {WINDOW_KEY::event_3_addon, "WINDOW_Event3-2", true},
    {WINDOW_KEY::event_2_addon, "WINDOW_Event2-2", false},
    {WINDOW_KEY::event_4_addon, "WINDOW_Event4-2", false},
};

const Variant* VariantOf(WINDOW_KEY key) {
    for (const Variant& variant : kVariants) {
        if (variant.key == key) return &variant;
    }
    return nullptr;
}

// One product with gems is enough: with 0 and 50 gems, the pair gets the layout with gems.
bool HasGems(const InAppPackageInfo& first, const InAppPackageInfo* second) {
    return first.baseGem != 0 || (second && second->baseGem != 0);
}

void CaptionTheBuyButton(Handle<Node> button) {
    // Not every button has this caption, so a missing one is passed over.
    if (const auto caption = button->FindDescendant("Lable2"))
        caption->GetComponent<UxLabel>()->set_text(Utils::GetTableText(Localize::TEXT_ONLY));
}

// Captions and icons beside a label follow it once its text has changed.
void FollowText(Handle<UxLabel> label, std::string_view child) {
    if (const auto beside = label->node()->FindChild(child)) {
        if (const auto rect = beside->GetComponent<UxRect>()) rect->UpdateAnchors();
    }
}

}  // namespace

// Both classes come from the same pack; isOneProduct alone decides which is created. An unknown
// key gives null.
Handle<WINDOW_Events_Package> WINDOW_Events_Package::RegisterKey(WINDOW_KEY key) {
    const Variant* variant = VariantOf(key);
    if (!variant) return nullptr;
    const auto gui = GUIController::instance();
    if (variant->isOneProduct)
        return gui->RegistWindow<WINDOW_Events_1_Package>(kEventsPack, variant->asset, key);
    return gui->RegistWindow<WINDOW_Events_2_Package>(kEventsPack, variant->asset, key);
}

// For example, a single product with 0 gems gets event_3_addon, and two products of which one has
// gems get event_2_addon.
WINDOW_KEY WINDOW_Events_Package::LobbyKey(const InAppPackageInfo& first, const InAppPackageInfo* second) {
    using enum WINDOW_KEY;
    if (second) return HasGems(first, second) ? event_2_addon : event_4_addon;
    return HasGems(first, nullptr) ? event_1_addon : event_3_addon;
}

// Differs from LobbyKey only for a single product, which gets the variant without an add-on here.
WINDOW_KEY WINDOW_Events_Package::StoreKey(const InAppPackageInfo& first, const InAppPackageInfo* second) {
    using enum WINDOW_KEY;
    if (second) return HasGems(first, second) ? event_2_addon : event_4_addon;
    return HasGems(first, nullptr) ? event_1 : event_3;
}

bool WINDOW_Events_Package::IsOneProductKey(WINDOW_KEY key) {
    const Variant* variant = VariantOf(key);
    // An unknown key answers false, the same as a two-product key.
    return variant && variant->isOneProduct;
}

// Called by both Init methods after the base's Init. The banner's sprite sits on the background
// node itself; _widgets is the same component, kept as a widget for its size.
void WINDOW_Events_Package::InitCommon(Handle<Node> bg) {
    _downloadImg = bg->GetComponent<Ux2DSprite>();
    _widgets = _downloadImg;
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Events_Package::OnButtonDown_Close},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void WINDOW_Events_Package::saveTexture2D(const Ref<Texture>& texture) {
    // Without a texture the background stays as it was. Before InitCommon there is no sprite to
    // fill, so the window has to be initialised first.
    if (!texture || !_downloadImg) return;
    _widgets->set_size(texture->size());
    _downloadImg->set_sprite2D(Sprite::Of(texture));
}

void WINDOW_Events_Package::ShowProduct(const InAppPackageInfo& product, Handle<UxLabel> chips,
                                        Handle<UxLabel> gems, Handle<UxLabel> price) {
    chips->set_text(GetChipsIncress(product.basechips));
    // Layouts without gems have no such label and pass null.
    if (gems) {
        gems->set_text(GetGemsIncress(product.baseGem));
        FollowText(gems, "Ico");
    }
    // The texts come first and FollowText after them, since the neighbours are placed by the
    // label's new extent.
    price->set_text(GetPrice(product.productname, product.priceusd));
    FollowText(price, "Lable2");
}

// In the lobby the next sale takes the place of this one; past the last, the lobby closes it.
void WINDOW_Events_Package::OnButtonDown_Close() {
    // A running purchase keeps the popup open, for the escape key too.
    if (isProcessing()) return;
    const auto gui = GUIController::instance();
    const Handle<WINDOW_LOBBY> lobby = WINDOW_LOBBY::Find();
    // Both must hold: a lobby object and a lobby window known to the controller. Otherwise, as in
    // the store, the popup simply closes.
    if (!lobby || !gui->GetWindow(WINDOW_KEY::lobby)) {
        gui->CloseWindow(key());
        return;
    }
    // A two-product popup closes itself before the lobby moves on. A one-product popup stays open
    // here and is left to ShowNextEventPopUp, which gets its key to find the next sale.
    if (!IsOneProductKey(key())) gui->CloseWindow(key());
    lobby->ShowNextEventPopUp(key());
}

void WINDOW_Events_1_Package::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    isClose = true;
    isDestroy = false;
    bg_trans = node()->Get("Bg");
    _tierCardRoot = bg_trans->Get("TierCard");
    // The card may come before the labels are found or the product is set; UPDATE_UI copes with a
    // missing product, and OpenWindow draws again.
    Utils::SetCardblueprint(_tierCardRoot, {this, &WINDOW_Events_1_Package::OnTierCard});
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    InitCommon(bg_trans);
    _RewordLabels[LABEL_CHIP] = bg_trans->Get<UxLabel>("Amounts/Label_Chips");
    // Variants without gems lack this node; the label then stays null and ShowProduct skips it.
    if (const auto gems = bg_trans->Find("Amounts/Label_Gems"))
        _RewordLabels[LABEL_GEM] = gems->GetComponent<UxLabel>();
    const Handle<Node> buy = bg_trans->Get("BtnBuy");
    _PricesLabel = buy->Get<UxLabel>("Label");
    UI::Button::Attach(buy, {this, &WINDOW_Events_1_Package::OnButtonDown_Buy}, {.addScaleAni = false});
    CaptionTheBuyButton(buy);
    if (const auto addOn = bg_trans->FindChild("AddOn")) CaptionTheBuyButton(addOn->Get("BtnBuy"));
}

void WINDOW_Events_1_Package::OnTierCard(Handle<TierCardInfo> card) {
    _tierCardInfo = card;
    UPDATE_UI();
}

void WINDOW_Events_1_Package::OpenWindow() {
    // Done first, so the circle also goes away when the popup closes at once for want of a
    // product.
    MainScene::instance()->SetActiveLoadingCircle(false);
    WINDOWBase_Package::OpenWindow();
    // The opener has to set package beforehand; with nothing to sell, the window closes again.
    if (!package) {
        GUIController::instance()->CloseWindow(key());
        return;
    }
    UPDATE_UI();
}

void WINDOW_Events_1_Package::UPDATE_UI() {
    if (!_tierCardInfo) return;
    if (Utils::getMyTierIndex() != INDEX_CURRENT_TIER_LVEL) {
        INDEX_CURRENT_TIER_LVEL = Utils::getMyTierIndex();
        _tierCardInfo->SetData(INDEX_CURRENT_TIER_LVEL, false);
    }
    // The card is drawn even without a product, but the labels have to wait for one.
    if (!package) return;
    ShowProduct(*package, _RewordLabels[LABEL_CHIP], _RewordLabels[LABEL_GEM], _PricesLabel);
    SetAddOn(bg_trans);
}

void WINDOW_Events_1_Package::OnButtonDown_Buy() {
    if (package) Buy(package);
}

void WINDOW_Events_2_Package::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    isClose = true;
    isDestroy = false;
    bg_trans = node()->Get("Bg");
    for (int item = ITEM_1; item < ITEM_MAX; ++item) {
        // The nodes are numbered from 1: item 0 is found under "1", item 1 under "2".
        _tfContent[item] = bg_trans->Get(std::to_string(item + 1));
        _tierCardRoot[item] = _tfContent[item]->Get("TierCard");
        // item is captured by value, so a card that comes after the loop has ended still lands in
        // its own slot.
        Utils::SetCardblueprint(_tierCardRoot[item], {this, [this, item](Handle<TierCardInfo> card) {
                                                          _tierCardInfo[item] = card;
                                                          UPDATE_UI();
                                                      }});
    }
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    InitCommon(bg_trans);
    for (int item = ITEM_1; item < ITEM_MAX; ++item) {
        const Handle<Node> part = _tfContent[item];
        _RewordChipLabels[item] = part->Get<UxLabel>("Amounts/Label_Chips");
        // Each half is checked by itself, so one product may have a gem label and the other none.
        if (const auto gems = part->Find("Amounts/Label_Gems"))
            _RewordGemLabels[item] = gems->GetComponent<UxLabel>();
        const Handle<Node> buy = part->Get("BtnBuy");
        _PricesLabel[item] = buy->Get<UxLabel>("Label");
        UI::Button::Attach(buy, {this, [this, item] { OnButtonDown_Buy(item); }}, {.addScaleAni = false});
        CaptionTheBuyButton(buy);
    }
    if (const auto addOn = bg_trans->FindChild("AddOn")) CaptionTheBuyButton(addOn->Get("BtnBuy"));
}

void WINDOW_Events_2_Package::OpenWindow() {
    MainScene::instance()->SetActiveLoadingCircle(false);
    WINDOWBase_Package::OpenWindow();
    UPDATE_UI();
}

void WINDOW_Events_2_Package::UPDATE_UI() {
    // Everything waits for both cards and both products. The cards may come in either order: the
    // first one's call returns here and the second one's draws the two together.
    if (!_tierCardInfo[ITEM_1] || !_tierCardInfo[ITEM_2] || !package[ITEM_1] || !package[ITEM_2]) return;
    if (Utils::getMyTierIndex() != INDEX_CURRENT_TIER_LVEL) {
        INDEX_CURRENT_TIER_LVEL = Utils::getMyTierIndex();
        // One stored tier serves both cards, so they must be redrawn together.
        for (const Handle<TierCardInfo>& card : _tierCardInfo) card->SetData(INDEX_CURRENT_TIER_LVEL, false);
    }
    for (int item = ITEM_1; item < ITEM_MAX; ++item)
        ShowProduct(*package[item], _RewordChipLabels[item], _RewordGemLabels[item], _PricesLabel[item]);
    SetAddOn(bg_trans);
}

void WINDOW_Events_2_Package::OnButtonDown_Buy(int item) {
    // at() throws for an item other than 0 or 1; a slot without a product does nothing.
    if (const Ref<InAppPackageInfo> product = package.at(item)) Buy(product);
}
