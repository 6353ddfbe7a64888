/*
 * Turns the raw numbers and hex text of tier records into percent texts and colours.
 */
#include "model/tables/progress_records.h"

#include "framework/utils/colors.h"
#include "platform/core/format.h"

std::string TierTable::ReserveReward() const {
    // The float divisor keeps the fraction: 150 becomes 1.5 and reads "1.5%", where integer
    // division would give 1.
    return Format("{0:0.##}%", _ReserveReward / 100.f);
}

std::string TierTable::buyChips() const {
    return Format("{0}%", _buyChips);
}

std::string TierTable::dailyBonus() const {
    return _dailyBonus + "%";
}

Color TierInfo::TierColor() const {
    return Utils::HexToColor(_TierColor);
}

Color TierInfo::IcoTierColorIn() const {
    return Utils::HexToColorRGBA(_IcoTierColorIn);
}

Color TierInfo::IcoTierColorOut() const {
    return Utils::HexToColorRGBA(_IcoTierColorOut);
}

Ref<TierInfo> TierInfo::Clone() const {
    const auto clone = New<TierInfo>(*this);
    // Only the copy is cleared; the source keeps its colours.
    clone->_IcoTierColorIn.clear();
    clone->_IcoTierColorOut.clear();
    return clone;
}
