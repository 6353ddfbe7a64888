/*
 * Picks the items the mascot's shop offers and runs that shop window from the checks before it
 * opens to the tier-up after a purchase. ItemBuyTutorialCheck puts one lesson item in
 * DB::Window().shopItemList, while BuyNaliaConditionCheck fills the list with the player's tier.
 * Both then go through OpenBuyNalia, which needs the list filled beforehand and starts
 * BuyNaliaShow. OnBuyNaliaEnd hands control back to the caller, or to the next tutorial step.
 * BuyItemSuccess follows a purchase and calls its own callback last, once the gift and tier-up
 * windows that apply are done.
 */
#include <algorithm>

#include "avatar/character_renderer.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/money.h"
#include "framework/utils/offers.h"
#include "framework/utils/tiers.h"
#include "hud/window_tier_up.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/avatar_enums.h"
#include "model/vipshop_iteminfo.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "shop/store/window_buy_chip.h"
#include "shop/store/window_mega_spin.h"
#include "shop/window_buy_nalia.h"
#include "shop/window_free_gift.h"
#include "ui/gui_controller.h"
#include "ui/windows/window_tooltip_controller.h"

namespace {

// From this tier on, the shop also offers the items of higher ones.
constexpr int kOpenEndedTier = 4;
// An item counts as affordable only with gems to spare: one priced 1000 needs about 1200.
constexpr double kPriceMargin = 1.2;
constexpr float kPauseBeforeShop = 0.5f;

Ref<VIPCharacterItem> FindItem(int index) {
    return DB::Table().vipCharacterItems.Find(index);
}

// An index with no item in the table is not affordable, so GetMyTierShopItem can test every index
// of an entry without checking it first.
bool CanAfford(int index) {
    const Ref<VIPCharacterItem> item = FindItem(index);
    return item && Utils::RateMultiplication(item->price, kPriceMargin) <= DB::Account().gem.value();
}

bool IsOnOffer(const VIPCharacterItem& item, int tierIndex) {
    // At tier 3 only items of vipLevel 3 fit; at tier 4 those of 4, 5 and above do.
    const bool fitsTier =
        tierIndex >= kOpenEndedTier ? item.vipLevel >= tierIndex : item.vipLevel == tierIndex;
    return fitsTier && item.isVIP && item.isBuy && item.gender == DB::Account().gender.value() &&
           item.moneyType == MONEY_TYPE::GEM;
}

// What the item-buy tutorial sells at that step; 0 when the player is not there yet, or has it already.
int TutorialItem(int step) {
    const Ref<LevelItemBuy> row = DB::Table().levelItemBuy.Find(step);
    const AccountSection& account = DB::Account();
    // Rows may run one tier ahead of the player: at tierlevel 2 a row of tier_level 3 still
    // passes, one of 4 does not.
    if (!row || account.level.value() < row->level || row->tier_level > account.tierlevel.value() + 1)
        return 0;
    const int index =
        GENDER{account.gender.value()} == GENDER::MAN ? row->male_itemIndex : row->female_itemIndex;
    // A result above 0 has been found in the table, which is why ItemBuyTutorialCheck dereferences
    // FindItem without testing it again.
    return index > 0 && FindItem(index) && !Utils::OwnsItem(index) ? index : 0;
}

}  // namespace

bool GameInfoControl::ItemBuyTutorialCheck(Action<bool> callback) {
    if (DB::Account().level.value() < DB::Table().levelItemBuy.Find(1)->level) {
        callback(false);
        return false;
    }

    const int stage = DB::Packet().cllsLoginAck.value()->m_byLevelItemTutorialCompletedStage;
    // The server keeps the last completed stage, so stage 0 asks for row 1 of the table.
    const int item = TutorialItem(stage + 1);
    // Set before the early return, so that a true left by an earlier check does not outlive the
    // lesson.
    DB::Game().isItemBuyTuto.set_value(item != 0);
    if (item == 0) return false;

    // The list is shared with the ordinary offer, so its old entries must go before the lesson's
    // single item is added.
    DB::Window().shopItemList.Clear();
    DB::Window().shopItemList.Add(Utils::MakeShopEntry(*FindItem(item), false));
    // Only the first lesson has the mascot's popup before the shop; later ones open it directly.
    // The popup's handler reads isItemBuyTuto when it runs, not when it is made.
    if (stage == 0) {
        NaliaPopupOpen(
            NALIA_POPUP_TYPE::LEVEL_ITEM_TUTO1,
            {this, [this, callback] { OpenBuyNalia(DB::Game().isItemBuyTuto.value(), callback); }});
    } else {
        OpenBuyNalia(true, callback);
    }
    return true;
}

bool GameInfoControl::BuyNaliaConditionCheck(Action<bool> callback) {
    // The ordinary offer has to wait until the silver tier tutorial is complete, and also needs
    // buyNaliaOpenPossible.
    if (DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage <
            Common::TUTORIAL_MAX_STAGE_SILVER_TIER ||
        !DB::Window().buyNaliaOpenPossible.value()) {
        callback(false);
        return false;
    }
    BuyNaliaItemSetting(false);
    return OpenBuyNalia(false, callback);
}

// The tutorial skips the isShowBuyNalia test but not the one for an empty list. True means only
// that the opening has been started; the callback follows when the shop ends.
bool GameInfoControl::OpenBuyNalia(bool isTuto, Action<bool> callback) {
    if (DB::Window().shopItemList.count() == 0 || (!isTuto && !Utils::isShowBuyNalia())) {
        callback(false);
        return false;
    }
    // The next opening is timed from here, not from the closing of the window. BuyItemSuccess sets
    // the time back to 0.
    DB::Window().buyNaliaOpenTime.set_value(UTCTimer::instance().serverTime() +
                                            DB::Table().popupReopenTimeTable[0]->timeSec);
    StartRoutine(BuyNaliaShow(callback));
    return true;
}

Routine GameInfoControl::BuyNaliaShow(Action<bool> callback) {
    co_yield WaitUntil([] { return !MainScene::instance()->IsLoading(); });
    co_yield Seconds(kPauseBeforeShop);
    // The handler holds its own copy of the callback, because this routine is over before the
    // window closes.
    WINDOW_BuyNalia::Open({this, [this, callback] { OnBuyNaliaEnd(callback); }});
}

void GameInfoControl::OnBuyNaliaEnd(const Action<bool>& callback) {
    // The offer may have come over a lesson's page.
    WINDOW_ToolTipController::BringBackPageSetAside();
    // Applies when the item lessons are complete but the silver tier tutorial is not.
    // NaliaConditionCheck then receives the callback, so calling it here as well after a true
    // result would let the caller go on twice.
    if (DB::Packet().cllsLoginAck.value()->m_byLevelItemTutorialCompletedStage ==
            Common::TUTORIAL_MAX_STAGE_LEVELITEM &&
        DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage <
            Common::TUTORIAL_MAX_STAGE_SILVER_TIER) {
        // The caller goes on when no further step of the mascot takes over.
        if (!NaliaConditionCheck(NALIA_POPUP_TYPE::NONE, callback)) callback(true);
    } else {
        callback(true);
    }
}

void GameInfoControl::BuyNaliaItemSetting(bool isPopupMall) {
    DB::Window().shopItemList.Clear();
    DB::Window().shopItemList.AddRange(GetMyTierShopItem(isPopupMall));
}

// A tierIndex of 0 stands for the player's own tier. isPopupMall keeps only items with
// shopPosition 1, and isShop also keeps entries that the player cannot afford.
GameInfoControl::ShopItems GameInfoControl::GetMyTierShopItem(bool isPopupMall, int tierIndex, bool isShop) {
    if (tierIndex == 0) tierIndex = Utils::getTierIndex(Utils::getMyTierIndex());

    ShopItems entries;
    for (const auto& [index, item] : *DB::Table().vipCharacterItems.value()) {
        if (!IsOnOffer(*item, tierIndex) || (isPopupMall && item->shopPosition != 1)) continue;
        const Ref<VIPSHOP_ITEMINFO> entry = Utils::MakeShopEntry(*item, isPopupMall);
        // An entry can hold several items. It drops out only when all are owned, and outside the
        // shop one affordable item is enough to keep it.
        if (!entry->isAllOwned() && (isShop || std::ranges::any_of(entry->nItemIndex, CanAfford)))
            entries.push_back(entry);
    }
    return entries;
}

// With bAutoOn the order is gift window, avatar update, tier-up; without it the tier-up comes at
// once. The callback is passed along to the last step.
void GameInfoControl::BuyItemSuccess(int index, bool bAutoOn, bool isTierUp, Action<> callback) {
    DB::Window().buyNaliaOpenTime.set_value(0);
    if (!bAutoOn) return ItemBuyTierUp(isTierUp, callback);
    // Captures by value, since it runs after this method has returned.
    const auto goOn = [this, isTierUp, callback] {
        // The server may have refused to put it on, also to a player who has no avatar yet.
        if (const Ref<CHARACTER_INFO>& wardrobe = DB::Account().characterInfos.value())
            CharacterRenderer::instance()->Equip(*wardrobe);
        ItemBuyTierUp(isTierUp, callback);
    };
    WINDOW_FreeGift::Open()->SetItemInfo(index, {this, goOn});
}

// Without a tier-up the callback runs immediately; otherwise it waits until the tier window
// closes.
void GameInfoControl::ItemBuyTierUp(bool isTierUp, Action<> callback) {
    if (!isTierUp) return callback();
    WINDOWBase_TierRise::Open()->RegisterCloseCallback(std::move(callback));
}

void GameInfoControl::UpdateTopBarByTierUp(Action<> callback) {
    const auto bar = WINDOW_TopBar::Register();
    bar->UpdateGem(DB::Account().gem.value());
    // The callback belongs to the tier icon's update; the window updates below do not wait for it.
    bar->UPDATE_ICOTIER(std::move(callback));
    // The store's VIP card and the bonus it gives follow the tier too, also when the store is open meanwhile;
    // so do the room's mega spins, whose bets the tier raises.
    const auto gui = GUIController::instance();
    if (const auto store = gui->GetWindow<WINDOW_BuyChip>(WINDOW_KEY::buy)) store->UPDATE_UI();
    if (const auto megaSpins = gui->GetWindow<WINDOW_MegaSpin>(WINDOW_KEY::slot_mega_spins2))
        megaSpins->UpdateTier();
}
