/*
 * Fills the shop's hot sale tab with the packages on offer and shows one of them at a time.
 * UPDATE_TAP3 rebuilds _packageViewLists from the account's data, and CURRENT_EVENT_INDEX picks
 * the entry that showEventView opens. Plain packages open at once; event shop packages wait for a
 * picture, after which OnEventBanner checks that their entry is still the current one. The arrows
 * move the index, and a successful purchase rebuilds the list. InitHotSale has to run first,
 * because the rebuild uses the nodes that it looks up.
 */
#include <algorithm>

#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utc_timer.h"
#include "framework/utils/offers.h"
#include "framework/utils/texts.h"
#include "framework/web/web_texture_cache.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "model/web_records.h"
#include "net/records/account_records.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "shop/packages/window_events_package.h"
#include "shop/packages/window_one_time_only_package.h"
#include "shop/packages/window_season_package.h"
#include "shop/store/window_buy_chip.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/window_base_package.h"

namespace {

// The packages of the tab that have a sale period, in the order in which the tab lists them.
struct SeasonalPackage {
    std::string_view product;
    WINDOW_KEY key;
};

constexpr SeasonalPackage kSeasonalPackages[] = {
    {"viduvedizu_inapp_christmas_3", WINDOW_KEY::christmas_3},
    {"viduvedizu_inapp_christmas_2", WINDOW_KEY::christmas_2},
    {"viduvedizu_inapp_christmas_1", WINDOW_KEY::christmas_1},
    {"halloween_special_package_1", WINDOW_KEY::halloween_set},
    {"halloween_special_package_2", WINDOW_KEY::halloween_makeup},
};

// The event shop's packages, which are shown only once their banner has come.
constexpr WINDOW_KEY kEventShopKeys[] = {WINDOW_KEY::event_1, WINDOW_KEY::event_2, WINDOW_KEY::event_3,
                                         WINDOW_KEY::event_2_addon, WINDOW_KEY::event_4_addon};
// The packages that open as they are.
constexpr WINDOW_KEY kPlainKeys[] = {
    WINDOW_KEY::onetimeonlypackage, WINDOW_KEY::christmasG,       WINDOW_KEY::christmasR,
    WINDOW_KEY::christmasB,         WINDOW_KEY::halloween_makeup, WINDOW_KEY::halloween_set,
    WINDOW_KEY::christmas_1,        WINDOW_KEY::christmas_2,      WINDOW_KEY::christmas_3};

constexpr Color kArrowOn{1, 1, 1, 1};
// The f suffix matters: 98 / 255 in integers would be 0, while 98 / 255.f is about 0.38.
constexpr Color kArrowOff{98 / 255.f, 98 / 255.f, 98 / 255.f, 1};

// This list and kPlainKeys share no key, so callers may test the two in either order.
bool IsEventShopKey(WINDOW_KEY key) {
    return std::ranges::find(kEventShopKeys, key) != std::end(kEventShopKeys);
}

bool IsPlainKey(WINDOW_KEY key) {
    return std::ranges::find(kPlainKeys, key) != std::end(kPlainKeys);
}

bool IsBought(std::string_view product) {
    const auto& bought = DB::Account().onlyOnePackageList.items();
    return std::ranges::find(bought, product) != bought.end();
}

}  // namespace

void WINDOW_BuyChip::InitHotSale() {
    const Handle<Node> hotSale = _tapContent[TAP_HOT_SALE];
    hotSaleArea_ = hotSale->Get("Area");
    hotSaleEmpty_ = hotSale->Get<UxLabel>("Empty");
    hotSaleEmpty_->set_text(Utils::GetTableText(Localize::BUY_NO_EVENT_LSIT));
    btnNext_ = hotSale->Get("BtnNext");
    btnPrev_ = hotSale->Get("BtnPrev");
}

Ref<InAppPackageInfo> WINDOW_BuyChip::findTableInAppItem(std::string_view productId) {
    return WINDOWBase_Package::findTableInAppItem(productId);
}

// The first record with the product's id wins. Null means that the account has no sale period for
// it, which isShowLimitItem treats as not on sale.
Ref<LIMIT_TIME_ITEM_INFO> WINDOW_BuyChip::findLimitTimeItem(std::string_view productId) {
    for (const Ref<LIMIT_TIME_ITEM_INFO>& item : DB::Account().limitTimePakages.items()) {
        if (item->m_szProductId == productId) return item;
    }
    return nullptr;
}

bool WINDOW_BuyChip::isShowLimitItem(std::string_view productId) {
    const Ref<LIMIT_TIME_ITEM_INFO> item = findLimitTimeItem(productId);
    return item && isShowCheckTime(item->m_tLimitStartTime, item->m_tLimitEndTime);
}

// Both ends are exclusive: with start 100 and end 200 the sale shows from 101 to 199. A zero at
// either end counts as no period at all. The clock is the server's, so changing the device's time
// does not open a sale.
bool WINDOW_BuyChip::isShowCheckTime(int64_t start, int64_t end) {
    const int64_t now = UTCTimer::instance().serverTime();
    return start != 0 && end != 0 && start < now && now < end;
}

// Empty handles are dropped here, which is why UPDATE_TAP3 can use EventItem of the new entries
// without a test.
void WINDOW_BuyChip::AddPackage(WINDOW_KEY key, Handle<WINDOWBase_Package> window) {
    if (window) _packageViewLists.push_back({key, window});
}

void WINDOW_BuyChip::UPDATE_TAP3() {
    // The old list is kept aside so that, after the rebuild, the windows that fell out of it can
    // be found and closed.
    const std::vector<BuyEventList> before = std::exchange(_packageViewLists, {});
    const auto gui = GUIController::instance();

    if (DB::Account().eventPayList.count() > 0) {
        // Kept in the member because openEvent reads the product ids and picture links from it
        // later.
        m_EventShopInfo = Utils::ExtractFitConditionEvent();
        const bool isOneProduct = m_EventShopInfo->ProductId2.empty();
        const Ref<InAppPackageInfo> first = findTableInAppItem(m_EventShopInfo->ProductId1);
        const Ref<InAppPackageInfo> second =
            isOneProduct ? nullptr : findTableInAppItem(m_EventShopInfo->ProductId2);
        // A sale of two products needs both records; if either is missing from the table, nothing
        // is added. For a single product, second stays null and StoreKey is given that null.
        if (first && (isOneProduct || second)) {
            const WINDOW_KEY key = WINDOW_Events_Package::StoreKey(*first, second.get());
            AddPackage(key, WINDOW_Events_Package::RegisterKey(key));
        }
    }

    if (DB::Account().gender.value() != 0) {
        for (const SeasonalPackage& package : kSeasonalPackages) {
            if (!IsBought(package.product) && isShowLimitItem(package.product))
                AddPackage(package.key, WINDOW_SeasonPackage::Register(package.key));
        }
    }

    // Has no sale period: it is listed, after the others, until the account's list of bought
    // packages contains it.
    if (!IsBought(WINDOW_OneTimeOnlyPackage::PRODUCT_NAME_ONE_TIEM_ONLY_PAKAGE))
        AddPackage(WINDOW_KEY::onetimeonlypackage, WINDOW_OneTimeOnlyPackage::Register());

    for (const BuyEventList& entry : _packageViewLists) {
        entry.EventItem->RegisterSuccessCallback({this, &WINDOW_BuyChip::SuccessCallback});
        entry.EventItem->node()->SetParent(hotSaleArea_);
        // Set after the new parent, so that the local scale ends at 1 whatever the move did to it.
        entry.EventItem->node()->set_localScale(Vector3::All(1));
        entry.EventItem->setMoentEvent(true);
    }
    // A package that the tab no longer lists must neither stay on it nor stay in event mode.
    for (const BuyEventList& old : before) {
        // Entries are matched by key. If the tab held christmas_1 and onetimeonlypackage and now
        // holds only the latter, christmas_1 alone is closed.
        const bool isListed = std::ranges::any_of(
            _packageViewLists, [&](const BuyEventList& entry) { return entry.key == old.key; });
        if (isListed || !old.EventItem) continue;
        gui->CloseWindow(old.key);
        old.EventItem->setMoentEvent(false);
    }

    const int count = static_cast<int>(_packageViewLists.size());
    if (count == 0) {
        hotSaleEmpty_->node()->SetActive(true);
        return UPDATE_BTN();
    }
    // The index outlives a rebuild, so it may point past a shorter list: at index 2, a list cut
    // from three entries to two starts again at 0. An index still in range stays, even if another
    // package now has that place.
    if (CURRENT_EVENT_INDEX < 0 || CURRENT_EVENT_INDEX >= count) CURRENT_EVENT_INDEX = 0;
    showEventView(_packageViewLists[CURRENT_EVENT_INDEX].key);
    hotSaleEmpty_->node()->SetActive(false);
    UPDATE_BTN();
}

// Closes the window before opening it, so a package already on show is opened anew. A key found in
// neither list is just closed.
void WINDOW_BuyChip::showEventView(WINDOW_KEY key) {
    const auto gui = GUIController::instance();
    gui->CloseWindow(key);
    if (IsEventShopKey(key)) return openEvent(key);
    if (IsPlainKey(key)) gui->OpenWindow(key);
}

// The banner comes first: without it the package does not show.
void WINDOW_BuyChip::openEvent(WINDOW_KEY key) {
    const Ref<EVENT_SHOP_INFO> sale = m_EventShopInfo;
    if (!sale) return;
    const Handle<WINDOW_Events_Package> popup = WINDOW_Events_Package::RegisterKey(key);
    // Turned off again in OnEventBanner, so nothing between here and the request may return early.
    MainScene::instance()->SetActiveLoadingCircle(true);
    std::string banner = sale->ImgLink;
    if (const auto one = popup.As<WINDOW_Events_1_Package>()) {
        one->package = findTableInAppItem(sale->ProductId1);
    } else if (const auto two = popup.As<WINDOW_Events_2_Package>()) {
        two->package = {findTableInAppItem(sale->ProductId1), findTableInAppItem(sale->ProductId2)};
        two->SetAddOnInAppPackageInfo(findTableInAppItem(sale->AddOnProductId));
        // A popup for two products shows the add-on's picture instead of the sale's own.
        banner = sale->AddOnImgLink;
    }
    // The key is captured by value because the player may leaf to another package while the
    // picture loads.
    Job::Make(WebTextureCache::instance()->GetTexture(
        banner, {this, [this, key](const Ref<Texture>& picture) { OnEventBanner(key, picture); }}));
}

void WINDOW_BuyChip::OnEventBanner(WINDOW_KEY key, const Ref<Texture>& banner) {
    // Comes before the tests below, so that the circle goes away even when the package is not
    // opened.
    MainScene::instance()->SetActiveLoadingCircle(false);
    // The test for an empty list must stay first: the clamp's upper bound would be -1, below its
    // lower bound, which std::clamp does not allow.
    const bool isStillShown =
        !_packageViewLists.empty() &&
        _packageViewLists.at(std::clamp<int>(CURRENT_EVENT_INDEX, 0, std::ssize(_packageViewLists) - 1))
                .key == key;
    if (!banner || !isStillShown || !GUIController::instance()->GetWindow(WINDOW_KEY::buy)) return;
    const Handle<WINDOW_Events_Package> popup = WINDOW_Events_Package::RegisterKey(key);
    popup->saveTexture2D(banner);
    GUIController::instance()->OpenWindow(key);
}

// The handlers are attached anew because the press animation depends on the count too. With fewer
// than two packages the arrows are grey, and a press returns without effect.
void WINDOW_BuyChip::UPDATE_BTN() {
    const bool canLeaf = _packageViewLists.size() >= 2;
    for (const Handle<Node>& arrow : {btnNext_, btnPrev_}) {
        arrow->GetComponent<UxWidget>()->set_color(canLeaf ? kArrowOn : kArrowOff);
        arrow->Get("Arrow2")->SetActive(canLeaf);
    }
    UI::Button::Attach(btnNext_, {this, &WINDOW_BuyChip::OnButtonDown_Next}, {.addScaleAni = canLeaf});
    UI::Button::Attach(btnPrev_, {this, &WINDOW_BuyChip::OnButtonDown_Prev}, {.addScaleAni = canLeaf});
}

void WINDOW_BuyChip::OnButtonDown_Next() {
    const int count = static_cast<int>(_packageViewLists.size());
    if (count <= 1) return;
    GUIController::instance()->CloseWindow(_packageViewLists.at(CURRENT_EVENT_INDEX).key);
    // Wraps at the end: with three packages, index 2 goes to 0.
    CURRENT_EVENT_INDEX = (CURRENT_EVENT_INDEX + 1) % count;
    showEventView(_packageViewLists[CURRENT_EVENT_INDEX].key);
}

void WINDOW_BuyChip::OnButtonDown_Prev() {
    const int count = static_cast<int>(_packageViewLists.size());
    if (count <= 1) return;
    GUIController::instance()->CloseWindow(_packageViewLists.at(CURRENT_EVENT_INDEX).key);
    // Adding count first keeps the remainder from going negative: from index 0 of three, (0 + 3 -
    // 1) % 3 is 2, whereas -1 % 3 is -1 in C++.
    CURRENT_EVENT_INDEX = (CURRENT_EVENT_INDEX + count - 1) % count;
    showEventView(_packageViewLists[CURRENT_EVENT_INDEX].key);
}

void WINDOW_BuyChip::SuccessCallback(bool success, WINDOW_KEY key) {
    if (!success) return;
    if (IsEventShopKey(key)) {
        UPDATE_TAP3();
    } else if (IsPlainKey(key)) {
        // The rebuild drops the entry of a package bought once, and takes the window out of the tab.
        UPDATE_TAP3();
        GUIController::instance()->CloseWindow(key);
    } else {
        return;
    }
    if (getMoveChipsIndex() != CURRENT_MOVE_INDEX) UPDATE_INAPP_INFO_LIST();
    UPDATE_UI();
}

void WINDOW_BuyChip::tap3_CloseAll() {
    isCloseAllScheduled_ = false;
    const auto gui = GUIController::instance();
    // The member is emptied before the windows close, so a banner that arrives afterwards finds no
    // entry and opens nothing.
    for (const BuyEventList& entry : std::exchange(_packageViewLists, {})) {
        if (!entry.EventItem) continue;
        gui->CloseWindow(entry.key);
        entry.EventItem->setMoentEvent(false);
    }
}
