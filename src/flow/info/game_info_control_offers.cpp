/*
 * Keeps the state of the two rotating offers in stored settings, under keys made of the offer's
 * name and a suffix. Each check reads the settings again and compares the end time with the
 * server's clock, both in seconds.
 */
#include "flow/info/game_info_control.h"
#include "framework/utc_timer.h"
#include "platform/io/stored_settings.h"

namespace {

constexpr int kVariants = 3;

int Purchased(std::string_view offer) {
    return StoredSettings::GetInt(GameInfoControl::GetStrOffer_IS_PURCHASE(offer));
}

int EndTime(std::string_view offer) {
    return StoredSettings::GetInt(GameInfoControl::GetStrOffer_TIME(offer));
}

int Now() {
    return UTCTimer::instance().serverTime();
}

}  // namespace

void GameInfoControl::initOfferPlayerPrefs() {
    for (const std::string_view offer : {OFFER_VORIN, OFFER_HOT}) {
        // With -1 stored, OfferNextNum starts the rotation at 0.
        StoredSettings::SetInt(GetStrOffer_NUMBER(offer), -1);
        StoredSettings::SetInt(GetStrOffer_IS_PURCHASE(offer), 0);
        StoredSettings::SetInt(GetStrOffer_TIME(offer), 0);
    }
}

std::string GameInfoControl::GetStrOffer_NUMBER(std::string_view offer) {
    return std::string(offer) + "_NUMBER";
}

std::string GameInfoControl::GetStrOffer_IS_PURCHASE(std::string_view offer) {
    return std::string(offer) + "_IS_PURCHASE";
}

std::string GameInfoControl::GetStrOffer_TIME(std::string_view offer) {
    return std::string(offer) + "_TIME";
}

std::string GameInfoControl::GetStrOffer_INFO(std::string_view offer) {
    return std::string(offer) + "_INFO";
}

int GameInfoControl::getMaxTime() {
    return Now() + LIMIT_LIFT_TIME_HOUR;
}

int GameInfoControl::getOfferName(std::string_view offer) {
    return offer == OFFER_VORIN ? 0 : offer == OFFER_HOT ? 1 : -1;
}

void GameInfoControl::OfferNextNum(std::string_view offer) {
    const std::string key = GetStrOffer_NUMBER(offer);
    const int last = StoredSettings::GetInt(key, -1);
    // The number runs 0, 1, 2 and back to 0; a stored value outside that range also restarts at 0.
    StoredSettings::SetInt(key, last < 0 || last >= kVariants - 1 ? 0 : last + 1);
}

bool GameInfoControl::OfferIsGameShow(std::string_view offer) {
    // True only while no end time has been set.
    return Purchased(offer) == 0 && EndTime(offer) < 1;
}

bool GameInfoControl::OfferCheckMini(std::string_view offer) {
    // True while at least 3600 - 300 = 3300 seconds are left. With an end time taken from
    // getMaxTime at 1000, which is 4600, it holds up to 1300 and fails from 1301.
    return Purchased(offer) == 0 && EndTime(offer) - Now() >= getLimitTime();
}

bool GameInfoControl::OfferIsShow(std::string_view offer) {
    // An end time of 0 lies in the past, so an offer that has just been reset passes.
    return Purchased(offer) != 1 && EndTime(offer) < Now();
}
