/*
 * Puts together the support address and the links from GameConfig at each call, so a host changed
 * by an override shows in the next call.
 */
#include "model/define/string_value.h"

#include "model/game_config.h"

std::string Define::StringValue::SUPPORT_EMAIL() {
    return GameConfig::instance().supportEmail;
}

std::string Define::SupportValue::FACEBOOK_SARED_STORE_URL() {
    return GameConfig::instance().hosts.product + "/viduvedizu/facebooklink_new.php?img={0}&val={1}";
}

// Ends with a slash, so that a picture's name can follow directly.
std::string Define::SupportValue::FACEBOOK_SARED_URL_BASE() {
    return GameConfig::instance().hosts.live.packs + "/ViduvEdizu/FBimage/";
}

std::string Define::SupportValue::WEB_PRIVACY() {
    return GameConfig::instance().hosts.maker + "/terms-of-service-1";
}

std::string Define::SupportValue::WEB_SERVICE() {
    return GameConfig::instance().hosts.maker + "/terms-of-service";
}
