#include "standin/core/handlers.h"

namespace standin {
namespace {

WebReply TellTime(Casino& casino, const WebRequest&) {
    return WebReply::Of(Json::Array({casino.now()}));
}

const Handlers kHandlers{OnEventPage("unixtime.php", TellTime)};

}  // namespace

}  // namespace standin
