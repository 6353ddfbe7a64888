#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/enum_names.h"

struct CLLSOfferHotNt;
struct CLLSOfferVorinNt;
struct CLLSOfferSpecialNt;
struct CLLSUserOfferInfoAck;

// One time-limited offer of the lobby server: two store products to choose from, side A ([0]) and side B
// ([1]). Nothing changes it once made.
struct SOfferInfo {
    // The numbers are the server's offer types.
    NAMED_MEMBER_ENUM(OfferType, uint8_t, None = 0, SpeciaOffer = 2, VorinOffer = 3, HotOffer = 4);

    SOfferInfo() = default;
    SOfferInfo(OfferType type, std::string productIdA, std::string chipA, std::string rateA,
               std::string productIdB, std::string chipB, std::string rateB, int32_t priceA, int32_t priceB,
               int32_t regTime);
    // A pushed offer; a hot or brand one counts from its arrival, a special one has no registration time.
    explicit SOfferInfo(const CLLSOfferHotNt* notice);
    explicit SOfferInfo(const CLLSOfferVorinNt* notice);
    explicit SOfferInfo(const CLLSOfferSpecialNt* notice);
    // Stays empty unless the reply is there and succeeded.
    explicit SOfferInfo(const CLLSUserOfferInfoAck* reply);

    OfferType GetOfferType() const { return m_offerType; }
    const std::array<std::string, 2>& GetProductId() const { return m_productId; }
    const std::array<std::string, 2>& GetChip() const { return m_chip; }
    const std::array<float, 2>& GetPrice() const { return m_price; }
    const std::array<std::string, 2>& GetBRate() const { return m_rate; }
    int32_t GetRegTime() const { return m_nRegTime; }

    // Prices travel in cents.
    static float PriceOf(int32_t cents);

private:
    template <typename Message>
    void TakeSides(const Message& message);

    OfferType m_offerType = OfferType::VorinOffer;
    std::array<std::string, 2> m_productId;
    std::array<std::string, 2> m_chip;
    std::array<float, 2> m_price{};
    std::array<std::string, 2> m_rate;
    int32_t m_nRegTime = 0;
};
