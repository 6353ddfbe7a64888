/*
 * Adds a sale's end to the season packages. Opening looks up the end time, opens the base window
 * and joins the UTC clock, whose runs of LimitTime refresh the label and close the window once the
 * time is up; closing leaves the clock. The subclasses choose the index for the gift window, and
 * two of them also tell their opener on closing.
 */
#include "shop/packages/window_christmas_countdown.h"

#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "model/tables/avatar_records.h"
#include "net/records/account_records.h"
#include "platform/widgets/ux_label.h"
#include "shop/packages/time_left.h"
#include "ui/gui_controller.h"

void WINDOW_ChristmasCountdown::InitOwn() {
    _ulLabelLimitSec = node()->Get<UxLabel>("Bg/Time_Label");
    const Handle<Node> items = node()->Get("Bg/Contents/Item");
    items->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::THIRTY_DAY_USE_ONLY));
    // Only a layout with a node "1" shows single pieces, and it must then have 2 to 4 as well. The
    // numbers do not follow the order of the parts: the top is 3, the bottom 2.
    if (const Handle<Node> first = items->FindChild("1")) {
        _itemThumbnail = {{eParts::P_HAIR, first->Get("Item")},
                          {eParts::P_TOP, items->Get("3/Item")},
                          {eParts::P_BOTTOM, items->Get("2/Item")},
                          {eParts::P_SHOES, items->Get("4/Item")}};
    }
}

// The first exact match wins. The 0 for no match makes LimitTime close the window at its first
// run.
int WINDOW_ChristmasCountdown::findLimitTimeItem(std::string_view sku) {
    for (const Ref<LIMIT_TIME_ITEM_INFO>& item : DB::Account().limitTimePakages.items()) {
        if (item->m_szProductId == sku) return item->m_tLimitEndTime;
    }
    return 0;
}

void WINDOW_ChristmasCountdown::OpenWindow() {
    // Set before the clock is joined, since LimitTime runs at once and would otherwise read an old
    // end time.
    limitTime = findLimitTimeItem(PRODUCT_NAME());
    WINDOW_SeasonPackage::OpenWindow();
    const Action<> tick{this, &WINDOW_ChristmasCountdown::LimitTime};
    UTCTimer::instance().AddTicTocCheckCallback(tick);
    // Its first run, at once, may have closed the window before the clock listed it.
    if (!CheckOpen()) UTCTimer::instance().SubTicTocCheckCallback(tick);
}

void WINDOW_ChristmasCountdown::CloseWindow() {
    // Has to name the same object and method as OpenWindow did, or the entry would stay on the
    // clock.
    UTCTimer::instance().SubTicTocCheckCallback({this, &WINDOW_ChristmasCountdown::LimitTime});
    WINDOW_SeasonPackage::CloseWindow();
}

void WINDOW_ChristmasCountdown::LimitTime() {
    if (!ShowTimeLeft(_ulLabelLimitSec, limitTime)) GUIController::instance()->CloseWindow(key());
}

int WINDOW_ChristmasG::GiftValue(const VIPCharacterItem& item) const {
    return item.setitemindex;
}

void WINDOW_ChristmasG::BeforeClose() {
    if (_failCallback) _failCallback();
}

int WINDOW_ChristmasR::GiftValue(const VIPCharacterItem& item) const {
    return item.setitemindex;
}

void WINDOW_ChristmasR::BeforeClose() {
    if (_failCallback) _failCallback();
}

int WINDOW_ChristmasB::GiftValue(const VIPCharacterItem& item) const {
    return item.itemIndex;
}
