#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "net/lobby/store.h"

// An offer of two products, as the lobby pushes it. The time-offer window shows a rate as it comes, the
// special offer's adds "%".
template <class Notice>
Notice OfferOf(std::string_view stem, std::string chipA, std::string chipB) {
    const std::string percent = std::is_same_v<Notice, CLLSOfferSpecialNt> ? "" : "%";
    Notice notice;
    notice.m_AProductId = std::string(stem) + "_1";
    notice.m_AChip = std::move(chipA);
    notice.m_APrice = 299;
    notice.m_ARate = "150" + percent;
    notice.m_BProductId = std::string(stem) + "_2";
    notice.m_BChip = std::move(chipB);
    notice.m_BPrice = 799;
    notice.m_BRate = "200" + percent;
    return notice;
}
