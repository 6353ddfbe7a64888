#pragma once

#include <string>
#include <type_traits>

#include "framework/singleton.h"
#include "model/web_records.h"

// Posts clan requests to the web lobby. A request and a reply are records with JSON_FIELDS.
class WebServer : public ComponentSingleton<WebServer> {
public:
    // The envelope of every reply, the same as the web front's.
    using WebStruct = WebData;

    // The clan addresses, under the web lobby's base as it stands at the call.
    static std::string GuildRankInfoURL();
    static std::string GuildRankURL();
    static std::string GuildSearchURL();

    // Calls back with the member `findname` of the reply's data, or with all of it for "ResultData". A
    // failure, or data not of the shape of T, is only logged.
    template <class T, JsonRecord Request>
    void Send(std::string url, const Request& request, std::string findname,
              std::type_identity_t<Action<T>> callback) {
        StartRoutine(Post(std::move(url), GetParam(ToJson(request)), std::move(findname),
                          {NoOwner, [callback](const Json& data) {
                               if (const std::optional<T> reply = ReadWebRecord<T>(data))
                                   return callback(*reply);
                               LogUnreadable(data);
                           }}));
    }

    // The form of a request: the game's code, then each field in order.
    static std::string GetParam(const Json& request);

private:
    static void LogUnreadable(const Json& data);
    static Routine Post(std::string url, std::string form, std::string findname, Action<Json> callback);
};
