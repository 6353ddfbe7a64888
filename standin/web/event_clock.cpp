/*
 * Answers the clock page with an array that holds just the casino's time.
 */
#include "standin/core/handlers.h"

namespace standin {
namespace {

WebReply TellTime(Casino& casino, const WebRequest&) {
    return WebReply::Of(Json::Array({casino.now()}));
}

const Handlers kEventClockHandlers{OnEventPage("unixtime.php", TellTime)};

}  // namespace

}  // namespace standin
