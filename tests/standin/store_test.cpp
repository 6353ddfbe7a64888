/*
 * Buys products as a device does: it pays over HTTP, makes a receipt from the answer and presents
 * that to the lobby server, which credits the account. The tests read the balance from the
 * server's accounts, so a wrong credit shows even where the reply looks right. The codes they
 * expect are 0 for credited, 1 for a receipt that does not match its order, 2 for an order
 * credited before and 3 for a product that is sold only once.
 */
#include "net/lobby/store.h"

#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/records/common.h"
#include "standin/shop/purchases.h"
#include "standin/shop/store_bonus.h"
#include "standin_test.h"

namespace {

class StandinStore : public StandinTest {
protected:
    // As the device's store gets it from the store's server.
    Json Pay(const std::string& product) {
        const auto reply = Fetch("/store/purchases", Json::Object({{"productId", product}}).Dump());
        return Json::Parse(reply->body());
    }

    // The product is passed apart from the payment, so a test can present a paid order under
    // another product's name.
    static CLLSBuyItemReq Receipt(const Json& paid, const std::string& product) {
        CLLSBuyItemReq request;
        request.m_byMarketType = 1;
        request.m_szProductId = product;
        request.m_szDeveloperPayload = paid["orderId"].AsString();
        request.m_szPurchaseSignature = paid["payload"].Dump();
        return request;
    }

    BigInteger ChipsOf(const Visitor& visitor) {
        // Looks the account up by the number its login was given, so the visitor has to have
        // logged in to these servers.
        return servers.casino().accounts.Find(visitor.login.m_usn)->Balance();
    }
};

TEST_F(StandinStore, EveryOrderIsCreditedOnceAndOnlyWithItsOwnSignature) {
    Visitor player(servers, "buyer");
    const BigInteger chips = ChipsOf(player);
    const Json paid = Pay("chips_3");

    CLLSBuyItemReq forged = Receipt(paid, "chips_3");
    // Keeps the signed text and replaces the signature alone by 64 zeros. The other two receipts
    // keep the true signature and change the product or the order number.
    forged.m_szPurchaseSignature =
        Json::Object({{"json", paid["payload"]["json"]}, {"signature", std::string(64, '0')}}).Dump();
    CLLSBuyItemReq otherProduct = Receipt(paid, "chips_8");
    CLLSBuyItemReq otherOrder = Receipt(paid, "chips_3");
    otherOrder.m_szDeveloperPayload = "GPA.made-up";
    for (const CLLSBuyItemReq& refused : {forged, otherProduct, otherOrder})
        EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(refused)), 1);
    // The refusals leave the balance alone, and they do not use up the order either: the true
    // receipt is still credited below.
    EXPECT_EQ(ChipsOf(player), chips);

    const auto credited = player.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"));
    EXPECT_EQ(Code(credited), 0);
    EXPECT_EQ(credited.m_iAddMoney, "150000000");
    EXPECT_EQ(credited.m_nTotalCashPoint, 499);
    EXPECT_EQ(ChipsOf(player), chips + BigInteger(150'000'000));
    EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"))), 2);
    EXPECT_EQ(ChipsOf(player), chips + BigInteger(150'000'000));

    const Json gems = Pay("gems_5");
    const auto gemReply = player.lobby.Ask<CLLSBuyItemAck>(Receipt(gems, "gems_5"));
    // The order brings 1400 gems and no chips, which the reply states as the text "0".
    EXPECT_EQ(gemReply.m_iAddGem, 700 * 2);
    EXPECT_EQ(gemReply.m_iAddMoney, "0");
}

TEST_F(StandinStore, AnOrderIsCreditedOnceWhicheverAccountPresentsIt) {
    const Json paid = Pay("chips_3");
    {
        Visitor buyer(servers, "buyer");
        EXPECT_EQ(Code(buyer.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"))), 0);
        Visitor other(servers, "other");
        const BigInteger chips = ChipsOf(other);
        EXPECT_EQ(Code(other.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"))), 2);
        EXPECT_EQ(ChipsOf(other), chips);
    }

    // Data from before the credited orders were kept together: what an account was credited stays credited.
    servers.Stop();
    // Done while the servers are stopped, so that the next start finds no such table and has to
    // learn of the credited orders from the accounts.
    Database::Open(folder / "StandIn/accounts.db").Execute("DROP TABLE credited_orders");
    servers.Start();
    // A third account, which never held the order, has to be refused as well, so what is restored
    // applies to everybody and not just to the buyer.
    Visitor third(servers, "third");
    const BigInteger chips = ChipsOf(third);
    EXPECT_EQ(Code(third.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"))), 2);
    EXPECT_EQ(ChipsOf(third), chips);
    // A newly paid order for the same product must still go through, or refusing everything after
    // the loss of the table would pass as well.
    const Json fresh = Json::Parse(
        Fetch("/store/purchases", Json::Object({{"productId", "chips_3"}, {"device", "another"}}).Dump())
            ->body());
    EXPECT_EQ(Code(third.lobby.Ask<CLLSBuyItemAck>(Receipt(fresh, "chips_3"))), 0);
}

TEST_F(StandinStore, AOnceOnlyProductIsSoldOnceAndListedAtTheNextLogin) {
    Visitor player(servers, "buyer");
    EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(Receipt(Pay("package_welcome"), "package_welcome"))), 0);
    // This is a new payment and not the first receipt again, hence code 3 for the product instead
    // of 2 for the order.
    EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(Receipt(Pay("package_welcome"), "package_welcome"))), 3);
    const auto bought = player.lobby.Ask<CLLSGetOnlyOnePurchaseListAck>(CLLSGetOnlyOnePurchaseListReq());
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(bought.m_ProductIDList.size(), 1);
    EXPECT_EQ(bought.m_ProductIDList[0].m_szProductId, "package_welcome");
}

// A device that lost the answer to a payment pays again with the same key, or asks for the order by it: it is
// one order, charged and credited once. A key that paid nothing finds nothing.
TEST_F(StandinStore, APaymentIsOneOrderByItsKeyAndCanBeAskedFor) {
    const auto pay = [&](const std::string& device, const std::string& key) {
        const std::string order =
            Json::Object({{"productId", "chips_3"}, {"device", device}, {"key", key}}).Dump();
        return Json::Parse(Fetch("/store/purchases", order)->body());
    };
    const auto ask = [&](const std::string& device, const std::string& key) {
        return Fetch(fmt::format("/store/orders?device={}&key={}", device, key));
    };
    const Json paid = pay("d1", "k1");
    EXPECT_EQ(pay("d1", "k1"), paid);
    // An order belongs to the device and the key together: the same key from another device, or
    // another key from the same device, pays anew.
    EXPECT_NE(pay("d2", "k1")["orderId"], paid["orderId"]);
    EXPECT_NE(pay("d1", "k2")["orderId"], paid["orderId"]);
    EXPECT_EQ(Json::Parse(ask("d1", "k1")->body()), paid);
    // The first pair is a known device with an unused key, the second a used key from a device
    // that never paid. Both are simply not found, while an empty key is a bad request.
    for (const auto& [device, key] : {std::pair{"d1", "k3"}, {"d3", "k1"}})
        EXPECT_EQ(ask(device, key)->status(), 404);
    EXPECT_EQ(ask("d1", "")->status(), 400);

    // Kept over a restart of the servers.
    servers.Stop();
    servers.Start();
    EXPECT_EQ(Json::Parse(ask("d1", "k1")->body()), paid);
    Visitor player(servers, "buyer");
    const BigInteger chips = ChipsOf(player);
    EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(Receipt(paid, "chips_3"))), 0);
    // Paying again with the same key returns the order that has just been credited, so its receipt
    // is refused and the chips are added once.
    EXPECT_EQ(Code(player.lobby.Ask<CLLSBuyItemAck>(Receipt(pay("d1", "k1"), "chips_3"))), 2);
    EXPECT_EQ(ChipsOf(player), chips + BigInteger(150'000'000));
}

// A new player's first free bonus is taken in the store's lesson, which it ends with a reward of its own,
// once: the next login has the lesson done. A seasoned player's bonus brings the bonus alone.
TEST_F(StandinStore, TheFirstFreeBonusEndsTheStoresLessonOnce) {
    const BigInteger bonus(standin::StoreBonus::kChips);
    {
        Visitor newcomer(servers, "newcomer");
        EXPECT_FALSE(newcomer.login.m_bFreeStoreBonusTutorialCompleted);
        const BigInteger chips = ChipsOf(newcomer);
        EXPECT_EQ(Code(newcomer.lobby.Ask<CLLSGetFreeStoreBonusAck>(CLLSGetFreeStoreBonusReq())), 0);
        // The lesson's reward is pushed after the answer to the bonus, so it is awaited and not
        // asked for. The balance then holds both sums.
        const auto reward = newcomer.lobby.Await<CLLSTutorialRewardRq>();
        EXPECT_EQ(reward.byTutorialType, Common::TUTORIAL_TYPE_FREEBONUS);
        const BigInteger lessonChips = BigInteger::Parse(reward.m_iRewardMoney);
        EXPECT_GT(lessonChips, BigInteger(0));
        EXPECT_EQ(ChipsOf(newcomer), chips + bonus + lessonChips);
    }
    // The first visitor has gone out of scope, so this is a fresh login, and it reads the state
    // from the account.
    EXPECT_TRUE(Visitor(servers, "newcomer").login.m_bFreeStoreBonusTutorialCompleted);

    // The account is made before the login, with its lesson already behind it; a device seen for
    // the first time would start as a newcomer.
    servers.Enrol("veteran", Veteran());
    Visitor veteran(servers, "veteran");
    EXPECT_TRUE(veteran.login.m_bFreeStoreBonusTutorialCompleted);
    const BigInteger chips = ChipsOf(veteran);
    EXPECT_EQ(Code(veteran.lobby.Ask<CLLSGetFreeStoreBonusAck>(CLLSGetFreeStoreBonusReq())), 0);
    EXPECT_EQ(ChipsOf(veteran), chips + bonus);
}

}  // namespace
