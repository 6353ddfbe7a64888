/*
 * Checks the web requests against a scripted network that hands out its canned replies in the
 * order the requests go out. WebServer turns an object's fields into a form and passes on the part
 * of the JSON reply named by a key; WWWHelper reports every finished request, failed or not.
 */
#include "net/web/web_server.h"

#include <gmock/gmock.h>

#include "net/web/www_helper.h"
#include "support/frames.h"
#include "support/scripted_network.h"

namespace {

using testing::ElementsAre;

constexpr char kUrl[] = "http://lobby.example/page";

struct Search {
    int Rank = -3;
    std::optional<std::string> Tag;
    std::string SearchName = "a&USN=1";
    JSON_FIELDS(Rank, Tag, SearchName)
};

struct Row {
    int GuildIndex = 0;
    JSON_FIELDS(GuildIndex)
};

TEST(WebServer, PostsAnEscapedFormAndHandsOverOnlyGoodReplies) {
    ScriptedNetwork& network = ScriptedNetwork::Install();
    // Seven replies for the seven sends below. The first five are dropped: no reply, no JSON, a
    // ResultCode of 0, a code that is not a number, and a row whose field has the wrong type.
    network.webReplies = {
        std::nullopt,
        "<html>",
        R"({"ResultCode":0,"ResultMessage":"no","ResultData":{"List":[{"GuildIndex":1}]}})",
        R"({"ResultCode":"one","ResultData":{"List":[{"GuildIndex":2}]}})",
        R"({"ResultCode":1,"ResultData":{"List":[{"GuildIndex":"three"}]}})",
        R"({"Result":true,"ResultCode":1,"ResultData":{"List":[{"GuildIndex":4}]}})",
        R"({"ResultCode":1,"ResultData":{"GuildIndex":5}})",
    };
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) {
        WebServer::instance()->Send<std::vector<Row>>(
            kUrl, Search(), "List",
            {NoOwner, [&](const std::vector<Row>& rows) { seen.push_back(rows.at(0).GuildIndex); }});
    }
    WebServer::instance()->Send<Row>(kUrl, Search(), "ResultData",
                                     {NoOwner, [&](const Row& row) { seen.push_back(row.GuildIndex); }});
    RunFrames(2);
    // The fields follow the order in JSON_FIELDS, and an empty optional still sends its name.
    // Unescaped, the & in SearchName would start a second field, USN.
    EXPECT_EQ(network.webRequests.at(0).body, "GameCode=K730V&Rank=-3&Tag=&SearchName=a%26USN%3D1");
    EXPECT_THAT(seen, ElementsAre(4, 5));
}

TEST(WWWHelper, AnnouncesEachRequestAfterItsDelay) {
    ScriptedNetwork& network = ScriptedNetwork::Install();
    network.webReplies = {"fine"};
    std::vector<std::pair<int, bool>> ended;
    WWWHelper::Instance()->OnHttpRequest.Add(
        NoOwner, [&](int id, const Ref<HttpRequest>& request) { ended.emplace_back(id, request->failed()); });
    WWWHelper::Instance()->get(1, kUrl, 0.5f);
    WWWHelper::Instance()->post(2, kUrl, {{"a", "b"}}, 0);
    RunSeconds(1);
    EXPECT_EQ(network.webRequests.at(0).body, "a=b");
    // The post has no delay, so it goes first and takes the only reply; the get leaves at 0.5
    // seconds, finds none and fails.
    EXPECT_THAT(ended, ElementsAre(std::pair(2, false), std::pair(1, true)));
}

}  // namespace
