/*
 * Checks which shop items a player is offered, when the tutorial may sell its item, and how stored
 * offers rotate. The item tests empty the real item table and stock their own, for a player of
 * gender 1 with 120 gems. What is offered depends on global account, login and window data, which
 * the tests change directly between calls. The other real tables stay, as the tutorial's level,
 * item and cool-down come from them.
 */
#include "flow/info/game_info_control.h"

#include <gmock/gmock.h>

#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/vipshop_iteminfo.h"
#include "net/lobby/session.h"
#include "net/records/account_records.h"
#include "platform/core/answer.h"
#include "platform/io/stored_settings.h"
#include "support/shell.h"
#include "support/tables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MascotShopTest : public testing::Test {
protected:
    MascotShopTest() {
        LoadRealTables();
        DB::Table().vipCharacterItems.value()->clear();
        DB::Account().gender.set_value(1);
        DB::Account().gem.set_value(120);
        DB::Packet().cllsLoginAck.set_value(login);
    }

    // The defaults describe an item that the fixture's player is offered at tier 2, so a test
    // names just what should differ. The table keeps the item alive, so it can still be changed
    // through the returned reference.
    static VIPCharacterItem& Stock(int index, int position = 1, int price = 100, int tier = 2) {
        const auto item = New<VIPCharacterItem>();
        item->itemIndex = index;
        item->shopPosition = position;
        item->price = price;
        item->vipLevel = tier;
        item->isVIP = item->isBuy = true;
        item->gender = 1;
        item->moneyType = MONEY_TYPE::GEM;
        DB::Table().vipCharacterItems.value()->Add(index, item);
        return *item;
    }

    static void Own(int index) {
        DB::Account().inventoryInfos.Add(New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = index}));
    }

    static std::vector<int> Designs(bool isPopupMall, int tier, bool isShop = false) {
        std::vector<int> designs;
        for (const auto& entry : GameInfoControl::GetMyTierShopItem(isPopupMall, tier, isShop))
            designs.push_back(entry->nIndex);
        return designs;
    }

    Ref<CLLSLoginAck> login = New<CLLSLoginAck>();
};

TEST_F(MascotShopTest, OffersWhatFitsThePlayerAndLeavesAFifthToSpare) {
    Stock(10);
    Stock(20, 1, 101);
    Stock(30).gender = 2;
    Stock(40).moneyType = MONEY_TYPE::CHIP;
    Stock(50).isBuy = false;
    Stock(60);
    Own(60);
    for (const int tier : {3, 4, 5}) Stock(tier * 100, 1, 1, tier);

    // A price of 100 needs 120 gems once a fifth is added, which the player has exactly; 101 needs
    // more. The shop listing does not ask for the margin, so 101 passes there, and with 119 gems
    // even 100 fails outside it.
    EXPECT_THAT(Designs(false, 2), ElementsAre(10));
    EXPECT_THAT(Designs(false, 2, true), ElementsAre(10, 20));
    EXPECT_THAT(Designs(false, 3), ElementsAre(300));
    // Tier 4 takes in the items of tier 5 as well, while tier 3 keeps to its own.
    EXPECT_THAT(Designs(false, 4), ElementsAre(400, 500));
    DB::Account().gem.set_value(119);
    EXPECT_THAT(Designs(false, 2), IsEmpty());
}

TEST_F(MascotShopTest, TheMallCollectsUpToThreeVariantsWithinTheLastDigit) {
    Stock(18);
    Stock(19, 3);
    Stock(20, 2);
    Own(18);
    Stock(31, 1, 500);
    Stock(32, 0);
    Stock(33, 2, 0);  // counts, but is not for sale
    Stock(34, 3);
    Stock(35, 2);
    Stock(41);
    Own(41);

    const auto entries = GameInfoControl::GetMyTierShopItem(true, 2);
    ASSERT_EQ(entries.size(), 2u);
    // Slots follow shopPosition and a group ends with its ten, so 18 and 19 share an entry that 20
    // does not join. The empty slot holds 0 and counts as owned; the entry stays because 19 is not
    // owned yet. In the thirties 31, 33 and 34 make up the three, so 35 comes too late, and 32
    // with position 0 does not count.
    EXPECT_THAT(entries[0]->nItemIndex, ElementsAre(18, 0, 19));
    EXPECT_THAT(entries[0]->isOwned, ElementsAre(true, true, false));
    EXPECT_THAT(entries[1]->nItemIndex, ElementsAre(31, 0, 34));
}

TEST_F(MascotShopTest, TheTutorialSellsItsItemOnceThePlayerHasTheLevel) {
    MakeBareShell();
    const Ref<LevelItemBuy> step = DB::Table().levelItemBuy.Find(1);
    (*DB::Table().levelItemBuy.value())[2] = step;
    // With stage 1 completed, the step filed under 2 above comes next, and its level and item are
    // known to the test.
    login->m_byLevelItemTutorialCompletedStage = 1;
    Stock(step->male_itemIndex);
    const auto info = GameInfoControl::instance();

    const Answer<bool> tooEarly;
    DB::Account().level.set_value(step->level - 1);
    EXPECT_FALSE(info->ItemBuyTutorialCheck(tooEarly.Receiver()));
    EXPECT_TRUE(tooEarly.hasArrived());

    // It also comes during the shop's cool-down, which it starts again.
    DB::Account().level.set_value(step->level);
    DB::Window().buyNaliaOpenTime.set_value(UTCTimer::instance().serverTime() + 1);
    EXPECT_TRUE(info->ItemBuyTutorialCheck());
    EXPECT_EQ(DB::Window().shopItemList[0]->nSelectIndex, step->male_itemIndex);
    EXPECT_EQ(DB::Window().buyNaliaOpenTime.value(),
              UTCTimer::instance().serverTime() + DB::Table().popupReopenTimeTable[0]->timeSec);
    EXPECT_FALSE(info->OpenBuyNalia(false));

    const Answer<bool> owned;
    Own(step->male_itemIndex);
    // An item already owned ends the check without calling back, unlike a level that is too low.
    EXPECT_FALSE(info->ItemBuyTutorialCheck(owned.Receiver()));
    EXPECT_FALSE(owned.hasArrived() || DB::Game().isItemBuyTuto.value());
}

TEST(StoredOffers, RotateThroughThreeVariantsAndShowByTheirEndTime) {
    constexpr std::string_view kOffer = GameInfoControl::OFFER_HOT;
    GameInfoControl::initOfferPlayerPrefs();
    for (const int variant : {0, 1, 2, 0}) {
        GameInfoControl::OfferNextNum(kOffer);
        EXPECT_EQ(StoredSettings::GetInt("HOT_OFFER_NUMBER"), variant);
    }
    EXPECT_TRUE(GameInfoControl::OfferIsGameShow(kOffer) && GameInfoControl::OfferIsShow(kOffer));

    // 3300 seconds left still passes the mini check; one second less does not.
    for (const int left : {3300, 3299}) {
        StoredSettings::SetInt("HOT_OFFER_TIME", UTCTimer::instance().serverTime() + left);
        EXPECT_EQ(GameInfoControl::OfferCheckMini(kOffer), left == 3300);
        EXPECT_FALSE(GameInfoControl::OfferIsGameShow(kOffer) || GameInfoControl::OfferIsShow(kOffer));
    }
}

}  // namespace
