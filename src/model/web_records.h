#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/fault.h"
#include "platform/core/json_record.h"

enum class PUSH_ID : int32_t;

// What the web services answer, read with FromJson. The fields' names are the members' names on the wire.

// The envelope of every reply of the web front and the web lobby.
struct WebData {
    int ResultCode = 0;
    std::string ResultMessage;
    Json ResultData;
    JSON_FIELDS(ResultCode, ResultMessage, ResultData)

    bool succeeded() const { return ResultCode == 1; }
    // All of the data for "ResultData", else its member of that name; none when there is no such member.
    std::optional<Json> Part(std::string_view name) const;
};

// None when the text is not JSON of that shape, so that a reply is taken whole or not at all.
std::optional<WebData> ReadWebData(std::string_view text);

// None when the JSON is not of that shape.
template <class T>
std::optional<T> ReadWebRecord(const Json& json) {
    try {
        return FromJson<T>(json);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

struct Web_ConfigVersion_JsonWebData {
    std::string Version;
    std::string ForcedUpdateVersion;  // the oldest version that may play
    int OpenYN = 0;
    std::string Notice;  // shown while the service is closed
    std::string UpdateLink;
    std::string IOS_UpdateGuide;
    JSON_FIELDS(Version, ForcedUpdateVersion, OpenYN, Notice, UpdateLink, IOS_UpdateGuide)
};

struct Web_ServerList_JsonWebData {
    // Values of serverType. The web lobby's entry has its base URL in `domain`.
    static constexpr int kLobbyServer = 1;
    static constexpr int kGameServer = 2;
    static constexpr int kWebLobby = 99;

    int serveridx = 0;
    std::string serverName;
    int serverType = 0;
    std::string ip;
    std::string domain;
    int port = 0;
    JSON_FIELDS(serveridx, serverName, serverType, ip, domain, port)
};

// An account that a social login leads to, shown before the player confirms it.
struct Web_IntroFacebook_JsonWebData {
    int PlatformType = 0;
    std::string Name;
    int Level = 0;
    std::string Money;
    JSON_FIELDS(PlatformType, Name, Level, Money)
};

struct Web_NoticeList_JsonWebData {
    std::string Idx;
    std::string Type;
    std::string Image;
    std::string Value;
    std::string OpenFlag;
    std::string Only1Flag;
    std::string LinkReadCnt;  // the server's count
    int readCount = 0;        // the client's
    JSON_FIELDS(Idx, Type, Image, Value, OpenFlag, Only1Flag, LinkReadCnt, readCount)
};

// The link that a friend's invitation carries.
struct Web_InviteLink_JsonWebData {
    std::string LinkUrl;
    JSON_FIELDS(LinkUrl)
};

// A sale banner. Dates are server times.
struct Web_EventShopList_JsonWebData {
    std::string ImgLink;
    int StartDate = 0;
    int EndDate = 0;
    std::string ProductId1;
    std::string ProductId2;
    int AddOn = 0;  // 1 when there is one
    int AddOnDate = 0;
    std::string AddOnImgLink;
    std::string AddOnProductId;
    JSON_FIELDS(ImgLink, StartDate, EndDate, ProductId1, ProductId2, AddOn, AddOnDate, AddOnImgLink,
                AddOnProductId)
};

// A banner whose pictures have been fetched.
struct EVENT_SHOP_INFO : Web_EventShopList_JsonWebData {};

// A seasonal sale for which local notifications are planned.
struct EVENT_SHOP_PUSH_INFO {
    std::string productName;
    int startDate = 0;
    int endDate = 0;
};

struct EVENT_SHOP_PUSH_SENDER_DATA {
    PUSH_ID pushid{};
    std::string title;
    std::string msg;
    int mhour = 0;
};

// A promotion of the event service.
struct Web_Event_Data {
    std::string event_type;
    std::string event_id;
    std::string event_start;
    std::string event_end;
    std::string pid;  // the product of a purchase event
    // Seconds since 1970, plus four hours.
    int64_t tick_start = 0;
    int64_t tick_end = 0;
    std::vector<std::string> items;
    std::vector<std::string> items2;
    int state = 0;
    int state2 = 0;
    int visit = 0;
    int visit2 = 0;
    bool is_vip = false;
    std::vector<int64_t> scales;
    std::string evtkey;

    // Forgets which event this was. The product, the ticks, items2 and the player's progress stay.
    void Clear() {
        event_type = event_id = event_start = event_end = evtkey = "";
        items.clear();
        scales.clear();
    }
};
