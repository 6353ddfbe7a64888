/*
 * Checks how SOfferInfo is built from a login reply and from three kinds of pushed message. The A
 * and B sides of a message become entries 0 and 1 of each list, and one template fills the same
 * sample fields in all four message types.
 */
#include "shop/offer_info.h"

#include <gtest/gtest.h>

#include "framework/utc_timer.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "platform/core/format.h"

namespace {

using Type = SOfferInfo::OfferType;

template <class Message>
Message Sides() {
    Message message;
    message.m_AProductId = "viduvedizu_nalias_hot_item_1";
    message.m_AChip = "1500000";
    message.m_APrice = 499;
    message.m_ARate = "150";
    message.m_BProductId = "viduvedizu_nalias_hot_item_2";
    // Larger than a 64-bit integer can hold, so the amount survives only if it stays text.
    message.m_BChip = "40000000000000000000";
    message.m_BPrice = 1;
    message.m_BRate = "300";
    return message;
}

// Whole cents become units without trailing zeros: 499 gives 4.99, and 1000 gives 10.
TEST(SOfferInfo, PricesTravelInCents) {
    for (const auto& [cents, shown] :
         {std::pair{0, "0"}, {1, "0.01"}, {99, "0.99"}, {499, "4.99"}, {1000, "10"}})
        EXPECT_EQ(Format("{0}", SOfferInfo::PriceOf(cents)), shown) << cents;
}

TEST(SOfferInfo, ALoginReplyMakesAnOfferOnlyWhenItSucceeded) {
    // The result field is left at its default, which counts as success.
    auto reply = Sides<CLLSUserOfferInfoAck>();
    reply.m_bOfferType = 2;
    reply.m_nRegTime = 1'800'000'000;
    const SOfferInfo offer(&reply);
    EXPECT_EQ(offer.GetOfferType(), Type::SpeciaOffer);
    EXPECT_EQ(offer.GetProductId()[1], "viduvedizu_nalias_hot_item_2");
    EXPECT_EQ(offer.GetChip()[1], "40000000000000000000");
    EXPECT_EQ(offer.GetPrice()[0], SOfferInfo::PriceOf(499));
    EXPECT_EQ(offer.GetBRate()[0], "150");
    EXPECT_EQ(offer.GetRegTime(), 1'800'000'000);

    // An unsuccessful reply and a null one both leave the defaults, even though the reply still
    // carries its products and prices.
    reply.m_Result = CLLSUserOfferInfoAck::ResultType::RET_NONE;
    for (const SOfferInfo& empty :
         {SOfferInfo(&reply), SOfferInfo(static_cast<const CLLSUserOfferInfoAck*>(nullptr))}) {
        EXPECT_EQ(empty.GetOfferType(), Type::VorinOffer);
        EXPECT_EQ(empty.GetProductId()[0], "");
        EXPECT_EQ(empty.GetPrice()[1], 0.0f);
        EXPECT_EQ(empty.GetRegTime(), 0);
    }
}

TEST(SOfferInfo, APushedOfferCountsFromItsArrivalUnlessItIsSpecial) {
    // Pinning the clock makes the time read here equal to the one each constructor reads later.
    Calendar::Pin(DateTime(2026, 12, 24, 20, 30));
    const int now = UTCTimer::instance().serverTime();
    ASSERT_GT(now, 0);
    const auto hot = Sides<CLLSOfferHotNt>();
    const auto brand = Sides<CLLSOfferVorinNt>();
    const auto special = Sides<CLLSOfferSpecialNt>();
    EXPECT_EQ(SOfferInfo(&hot).GetOfferType(), Type::HotOffer);
    EXPECT_EQ(SOfferInfo(&hot).GetRegTime(), now);
    EXPECT_EQ(SOfferInfo(&brand).GetOfferType(), Type::VorinOffer);
    EXPECT_EQ(SOfferInfo(&brand).GetRegTime(), now);
    EXPECT_EQ(SOfferInfo(&special).GetOfferType(), Type::SpeciaOffer);
    EXPECT_EQ(SOfferInfo(&special).GetRegTime(), 0);
    EXPECT_EQ(SOfferInfo(&special).GetChip()[0], "1500000");
    // The type follows from the constructor chosen, so even a null message gives a hot offer. The
    // cast picks that constructor.
    EXPECT_EQ(SOfferInfo(static_cast<const CLLSOfferHotNt*>(nullptr)).GetOfferType(), Type::HotOffer);
}

}  // namespace
