/*
 * Sells packages in a window that is either a pop-up of its own or embedded in the hub's event
 * tab, with mode_event set. setMoentEvent moves it between the two, and opening, closing and the
 * end of a purchase branch on that flag. A purchase goes from Buy to OnPurchaseFinished and, if
 * the store shows the result, on to SuccessBuy; buying_ holds the package meanwhile and blocks a
 * second one. The functions at the end look up products and work out prices and chip amounts.
 */
#include "ui/window_base_package.h"

#include <algorithm>
#include <optional>

#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/tiers.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/web_records.h"
#include "platform/assets/resources.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/storefront.h"

namespace {

// These fit the hub's event tab.
constexpr Vector3 kEmbeddedPosition{0, -32, 0};
constexpr Vector3 kEmbeddedScale{0.88f, 0.88f, 1};
// In the panel's own units, outside the scale: content 1000 wide takes up 880 of these 1096.
constexpr Vector2 kEmbeddedView{1096, 588};

constexpr std::string_view kPopupOnlyEffect = "fx_bat_nomal";
constexpr int kShownDigits = 4;

constexpr int kFirstLotteryReward = 10;
constexpr int kLastLotteryReward = 12;
constexpr int kEventReward = 15;

// Names the window that reports a purchase itself through BuyOK, in place of the store's result
// window. Type 11 gives the lottery; type 15 needs the event key as well, and with any key but the
// two below it gives nothing.
std::optional<WINDOW_KEY> WindowThatShowsOutcome(const InAppPackageInfo& info) {
    if (kFirstLotteryReward <= info.rewaredType && info.rewaredType <= kLastLotteryReward)
        return WINDOW_KEY::lottery;
    if (info.rewaredType == kEventReward && info.event_key == "vip_attendance")
        return WINDOW_KEY::attendance_vip;
    if (info.rewaredType == kEventReward && info.event_key == "vip_wheel") return WINDOW_KEY::dailywheel_vip;
    return std::nullopt;
}

void ReportRelaySteps(const std::string& productname) {
    // Loops over a copy, so the list may change while PutEvent runs. The state is the index of the
    // step to compare: with state 2 only items[2] counts, and a state outside the list is skipped.
    for (const Ref<Web_Event_Data>& event : std::vector(DB::Account().web_evnet_data)) {
        if (event->event_type != "Relay" || event->state < 0 || event->state >= std::ssize(event->items))
            continue;
        if (event->items[event->state] == productname)
            Storefront::Current().PutEvent(event->event_id, productname);
    }
}

void ShowIfPresent(Handle<Node> node, bool show) {
    if (node) node->SetActive(show);
}

}  // namespace

void WINDOWBase_Package::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    home_ = parent;
    setSceneNode(node(), node()->Find("Black"), node()->Find("Bg/BtnClose"));
    Storefront::Current().RegisterResultWindow();
}

void WINDOWBase_Package::setSceneNode(Handle<Node> panel, Handle<Node> black, Handle<Node> btnclose) {
    panel_ = panel->GetComponent<UxPanel>();
    black_ = black;
    btnClose_ = btnclose;
}

void WINDOWBase_Package::OpenWindow() {
    if (!mode_event) return WINDOWBase::OpenWindow();
    // An animator left running could go on driving the scale and alpha that are set below.
    if (const auto animator = node()->GetComponent<Animator>()) animator->set_enabled(false);
    node()->SetActive(true);
    if (windowBlack) windowBlack->set_alpha(1);
    // As it stands when no opening or closing has moved it.
    if (windowBg) {
        windowBg->set_alpha(1);
        windowBg->node()->set_localScale(Vector3::All(1));
    }
}

void WINDOWBase_Package::CloseWindow() {
    addOn_ = nullptr;
    if (mode_event) {
        node()->SetActive(false);
    } else {
        WINDOWBase::CloseWindow();
    }
    BuySuccessCallBack = nullptr;
}

void WINDOWBase_Package::setMoentEvent(bool ismode) {
    mode_event = ismode;
    Debug::LogErrorFormat("modeTogel_panel - {0}", ismode);
    if (ismode) {
        Embed();
    } else {
        Unembed();
    }
    ShowIfPresent(btnClose_, !ismode);
    ShowIfPresent(black_, !ismode);
    isClose = !ismode;
}

void WINDOWBase_Package::Embed() {
    // scaled_ doubles as the mark of being embedded, so a second call does not wrap the children
    // again.
    if (scaled_) return;
    node()->set_localPosition(kEmbeddedPosition);
    ShowIfPresent(node()->FindChild(kPopupOnlyEffect), false);

    // Listed before the wrapper exists, or it would be among the children and be made its own
    // parent.
    const auto children = node()->children();
    scaled_ = Node::Create("fix_scale", node());
    scaled_->AddComponent<Ux2DSprite>()->set_sprite2D(Resources::Load<Sprite>("empty"));
    for (const Handle<Node>& child : children) child->SetParent(scaled_);
    scaled_->set_localScale(kEmbeddedScale);

    panel_->clipping = UxPanel::Clipping::Soft;
    panel_->clipSoftness = {};
    panel_->set_clipRegion(Rect::Around({}, kEmbeddedView));
}

void WINDOWBase_Package::Unembed() {
    // Emptying scaled_ lets Embed work again later. The effect moved into the wrapper with the
    // other children, so it is looked up there, before they move back.
    if (const Handle<Node> scaled = std::exchange(scaled_, nullptr)) {
        ShowIfPresent(scaled->FindChild(kPopupOnlyEffect), true);
        for (const Handle<Node>& child : scaled->children()) child->SetParent(node());
        // Entering again within the frame must not adopt it.
        scaled->SetParent(nullptr);
        scaled->Destroy();
    }
    if (home_) node()->SetParent(home_);
    node()->set_localPosition({});
    node()->set_localScale(Vector3::All(1));
    panel_->clipping = UxPanel::Clipping::None;
    SuccessCallback = nullptr;
}

void WINDOWBase_Package::SetAddOn(Handle<Node> root) {
    const Handle<Node> part = addOn_ ? root->FindChild("AddOn") : nullptr;
    if (!part) return;
    part->SetActive(true);
    part->Get<UxLabel>("Label_Chips")->set_text(GetChipsIncress(addOn_->basechips));
    part->Get<UxLabel>("BtnBuy/Label")->set_text(GetPrice(addOn_->productname, addOn_->priceusd));
    UI::Button::Attach(part->Get("BtnBuy"), {this, &WINDOWBase_Package::BuyAddOn}, {.addScaleAni = false});
}

// Reads addOn_ at the click, not when the button was attached, so after CloseWindow it does
// nothing.
void WINDOWBase_Package::BuyAddOn() {
    if (addOn_) Buy(addOn_);
}

void WINDOWBase_Package::Buy(Ref<InAppPackageInfo> info) {
    Debug::Log("Buy");
    if (buying_) return;
    if (purchase_.Start({this, &WINDOWBase_Package::OnPurchaseFinished}, info->productname, 0))
        buying_ = info;
}

void WINDOWBase_Package::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply) {
    if (!purchase_.Takes()) return;
    Storefront& store = Storefront::Current();
    const std::optional<WINDOW_KEY> owner = WindowThatShowsOutcome(*buying_);
    if (success && !owner) {
        // buying_ stays set while the result is shown: SuccessBuy needs it, and it keeps Buy from
        // starting another purchase.
        store.onSuccessBuyItem.Add(this, &WINDOWBase_Package::SuccessBuy);
        store.ShowBuyResult(reply);
        return;
    }

    const Ref<InAppPackageInfo> info = std::exchange(buying_, nullptr);
    if (owner) {
        if (const auto window = GUIController::instance()->GetWindow<WINDOWBase_Package>(*owner))
            window->BuyOK(success);
    } else if (!mode_event) {
        CloseSelf();
        if (!info->rePurchase) EventPayListRemove(info->productname);
    }
}

void WINDOWBase_Package::SuccessBuy() {
    const Ref<InAppPackageInfo> info = std::exchange(buying_, nullptr);
    // Listens for one result only. If it stayed, a later success reported by the store would call
    // it with buying_ empty.
    Storefront::Current().onSuccessBuyItem.Remove(this, &WINDOWBase_Package::SuccessBuy);
    ReportRelaySteps(info->productname);
    if (!info->rePurchase) EventPayListRemove(info->productname);

    // A pop-up is done after the sale. An embedded window tells its host, stays if the package can
    // be bought again, and has the store show the event tab.
    if (!mode_event) return CloseSelf();
    SuccessCallback(true, key());
    if (!info->rePurchase) CloseSelf();
    Storefront::Current().ShowEventTab();
}

void WINDOWBase_Package::EventPayListRemove(std::string_view productid) {
    auto& banners = DB::Account().eventPayList;
    for (const Ref<EVENT_SHOP_INFO>& banner : banners.items()) {
        // One match is enough, so buying either product or the add-on takes the whole banner away.
        if (banner->AddOnProductId == productid || banner->ProductId1 == productid ||
            banner->ProductId2 == productid)
            banners.Remove(banner);
    }
}

Ref<InAppPackageInfo> WINDOWBase_Package::getProduct(int id) {
    return DB::Table().inapppackageinfo[id];
}

Ref<InAppPackageInfo> WINDOWBase_Package::findTableInAppItem(std::string_view sku) {
    const int index = findTableInAppItemIndex(sku);
    return index < 0 ? nullptr : getProduct(index);
}

// Gives the first row with exactly that name, or -1; the result is an index for getProduct.
int WINDOWBase_Package::findTableInAppItemIndex(std::string_view sku) {
    for (int i = 0; i < DB::Table().inapppackageinfo.count(); ++i) {
        if (getProduct(i)->productname == sku) return i;
    }
    return -1;
}

// The product name takes no part: the text is USD and the given number.
std::string WINDOWBase_Package::GetPrice(std::string_view, float priceusd) {
    return Format("{0}{1}", USD, priceusd);
}

std::string WINDOWBase_Package::findGoogleItem(std::string_view, std::string_view,
                                               std::string_view priceusd) {
    return Format("{0}{1}", USD, priceusd);
}

float WINDOWBase_Package::GetCashPointIncress() {
    return Utils::GetMyCashPoint();
}

float WINDOWBase_Package::GetTierIncress() {
    return Utils::getTierTable(DB::Account().tierlevel.value())->FloatBuyChips();
}

BigInteger WINDOWBase_Package::RateMultiplication(const BigInteger& baseChip, float BuyChip) {
    // Going through text tells whole rates from others: 2 prints as "2" and multiplies exactly,
    // while 1.5 does not parse as an integer and takes the fractional path.
    const std::optional<int> whole = TryParseInt(Format("{0}", BuyChip));
    return whole ? baseChip * *whole : Utils::RateMultiplicationF(baseChip, BuyChip);
}

// The two rates compound: 1000 chips at 2 and then at 1.5 come to 3000.
BigInteger WINDOWBase_Package::GetChipsIncressChipNoTruncate(const BigInteger& chip) {
    return RateMultiplication(RateMultiplication(chip, GetCashPointIncress()), GetTierIncress());
}

BigInteger WINDOWBase_Package::GetChipsIncressChip(const BigInteger& chip) {
    // Cut as decimal text and parsed back, after both rates are applied, so that only the final
    // amount is shortened.
    return BigInteger::Parse(
        Utils::MathTruncate(GetChipsIncressChipNoTruncate(chip).ToString(), kShownDigits));
}

std::string WINDOWBase_Package::GetChipsNoBold(const BigInteger& chip) {
    return Utils::GetMoneyStringWithColor(nullptr, chip, INCREASETYPE::CHIP_LONG);
}

std::string WINDOWBase_Package::GetGemsIncress(const BigInteger& gem) {
    return "[b]" + Utils::GetMoneyStringWithColor(nullptr, gem, INCREASETYPE::GEM_SHORT);
}
