/*
 * Builds one offer record with two sides, A and B, from plain values or from one of four server
 * messages. TakeSides copies what the messages have in common, and PriceOf turns prices from cents
 * into whole units, so 499 becomes 4.99. The constructors differ in where the offer type and the
 * registration time come from.
 */
#include "shop/offer_info.h"

#include "framework/log/debug.h"
#include "framework/utc_timer.h"
#include "net/lobby/store.h"

SOfferInfo::SOfferInfo(OfferType type, std::string productIdA, std::string chipA, std::string rateA,
                       std::string productIdB, std::string chipB, std::string rateB, int32_t priceA,
                       int32_t priceB, int32_t regTime)
    : m_offerType(type),
      m_productId{std::move(productIdA), std::move(productIdB)},
      m_chip{std::move(chipA), std::move(chipB)},
      m_price{PriceOf(priceA), PriceOf(priceB)},
      m_rate{std::move(rateA), std::move(rateB)},
      m_nRegTime(regTime) {}

SOfferInfo::SOfferInfo(const CLLSOfferHotNt* notice) : m_offerType(OfferType::HotOffer) {
    // Without a notice the record keeps its type, but its sides and time stay as they were
    // initialised.
    if (!notice) {
        Debug::LogError("___ !!! Err Null CLLSOfferHotNt !!!");
        return;
    }
    TakeSides(*notice);
    // The time is that of the server clock as the notice is handled, not a value from the message.
    m_nRegTime = UTCTimer::instance().serverTime();
}

SOfferInfo::SOfferInfo(const CLLSOfferVorinNt* notice) : m_offerType(OfferType::VorinOffer) {
    if (!notice) {
        Debug::LogError("___ !!! Err Null CLLSOfferVorinNt !!!");
        return;
    }
    TakeSides(*notice);
    m_nRegTime = UTCTimer::instance().serverTime();
}

SOfferInfo::SOfferInfo(const CLLSOfferSpecialNt* notice) : m_offerType(OfferType::SpeciaOffer) {
    if (!notice) {
        Debug::LogError("___ !!! Err Null CLLSOfferSpecialNt !!!");
        return;
    }
    // Unlike the hot and Vorin offers, this one sets no registration time.
    TakeSides(*notice);
}

SOfferInfo::SOfferInfo(const CLLSUserOfferInfoAck* reply) {
    // A missing or refused reply leaves the whole record at its initial values, the type included.
    if (!reply || reply->m_Result != CLLSUserOfferInfoAck::ResultType::SUCCESS) return;
    m_offerType = static_cast<OfferType>(reply->m_bOfferType);
    TakeSides(*reply);
    // The reply brings its own registration time, so asking again does not restart the offer's
    // clock.
    m_nRegTime = reply->m_nRegTime;
}

float SOfferInfo::PriceOf(int32_t cents) {
    // Divided rather than multiplied by 0.01, which would show 99 as 0.9899999.
    return static_cast<float>(cents) / 100.0f;
}

// Works for any message with these A and B fields. Side A is always index 0 and side B index 1, so
// one index selects product, chips, price and rate together.
template <typename Message>
void SOfferInfo::TakeSides(const Message& message) {
    m_productId = {message.m_AProductId, message.m_BProductId};
    m_chip = {message.m_AChip, message.m_BChip};
    m_price = {PriceOf(message.m_APrice), PriceOf(message.m_BPrice)};
    m_rate = {message.m_ARate, message.m_BRate};
}
