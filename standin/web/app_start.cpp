/*
 * Answers what a client asks while it starts: whether its version will do, which servers there
 * are, and some calls that need no more than a success. The constant at the end ties each path to
 * its function. The server list depends on the casino's addresses, which have to be filled in
 * before the first request.
 */
#include "platform/core/text.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// The client that asks was built from the same sources, so its version is the current one.
WebReply CheckVersion(Casino&, const WebRequest& request) {
    // The version that asks is sent back as the current one, without its spaces: "1.2 3" becomes
    // "1.23".
    return WebReply::Success(Json::Object({{"Version", Replace(request.Field("Ver"), " ", "")},
                                           {"ForcedUpdateVersion", "0.0.0"},
                                           {"OpenYN", 1},
                                           {"Notice", ""},
                                           {"UpdateLink", "https://www.viduvedizu.example/download"},
                                           {"IOS_UpdateGuide", ""}}));
}

WebReply ListServers(Casino& casino, const WebRequest&) {
    // The web lobby alone passes a domain; the other entries send the field empty rather than
    // leave it out.
    const auto entry = [](int number, const char* name, int type, int port, const std::string& domain = {}) {
        return Json::Object({{"serveridx", number},
                             {"serverName", name},
                             {"serverType", type},
                             {"ip", Addresses::kHost},
                             {"domain", domain},
                             {"port", port}});
    };
    // Read at each request, since the ports are known only once the listeners are bound.
    const Addresses& at = casino.addresses;
    const Json servers = Json::Array({entry(Addresses::kLobbyServerNo, "Local lobby", 1, at.lobbyPort),
                                      entry(Addresses::kGameServerNo, "Local games", 2, at.gamePort),
                                      entry(99, "Local web lobby", 99, at.webPort, at.webUrl())});
    return WebReply::Success(Json::Object({{"Servers", servers}}));
}

// Neither looks at the request nor changes the casino, so every body gets the same answer.
WebReply Acknowledge(Casino&, const WebRequest&) {
    return WebReply::Success();
}

// Both server list paths lead to the same function and so give the same list.
const Handlers kAppStartHandlers{
    OnWeb("/WebFront/v100/AppStart/VersionCheck", CheckVersion),
    OnWeb("/WebFront/v100/AppStart/ServerList", ListServers),
    OnWeb("/WebFront/v100/AppStart/ServerListAll", ListServers),
    OnWeb("/WebLobby/v100/AppStart/WebApiProcess", Acknowledge),
    OnWeb("/WebLobby/v100/Push/PushRegister", Acknowledge),
    // The tracking pages.
    OnWeb("/viduvedizu/", Acknowledge),
};

}  // namespace

}  // namespace standin
