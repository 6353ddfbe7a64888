/*
 * Checks the web requests and the shared picture cache against a scripted network, which hands out
 * prepared replies and records what was asked of it. Requests are routines: a test runs one as a
 * job, lets frames pass and then reads the Answer that the callback filled. An Answer tells an
 * empty reply that arrived from one that did not, and the failure cases rest on that.
 */
#include <gmock/gmock.h>

#include "framework/jobs/job.h"
#include "framework/web/web_requests.h"
#include "framework/web/web_texture_cache.h"
#include "platform/assets/image_texture.h"
#include "platform/core/answer.h"
#include "platform/core/encoding.h"
#include "platform/core/json.h"
#include "support/frames.h"
#include "support/jpegs.h"
#include "support/scripted_network.h"

namespace {

constexpr char kUrl[] = "http://web.example/page";

class WebTest : public testing::Test {
protected:
    void Finish(Routine routine) {
        const auto job = Job::Make(std::move(routine));
        // A failed ASSERT returns from this helper alone, and the calling test goes on to its own
        // expectations.
        ASSERT_TRUE(RunUntil([&] { return !job->routine().isRunning(); }));
    }

    // Starts the request without running frames, so that several can be under way at once. The
    // picture arrives in the returned Answer later.
    Answer<Ref<Texture>> AskForPicture() {
        Answer<Ref<Texture>> picture;
        Job::Make(WebTextureCache::instance()->GetTexture(kUrl, picture.Receiver()));
        return picture;
    }

    ScriptedNetwork& network = ScriptedNetwork::Install();
    const std::string png{AsText(Image(3, 2).EncodePng())};
};

TEST_F(WebTest, EachRequestHasItsFormAndGivesNoneOnFailure) {
    const struct {
        Routine (*start)(Action<WebReply>);
        std::optional<std::string> body;
        size_t headers;
    } cases[] = {
        {[](Action<WebReply> done) { return Utils::WebRequestDataForJson(kUrl, "[1]", done); }, "[1]", 1},
        {[](Action<WebReply> done) { return Utils::JsonWebRequestCors(kUrl, "[2]", done); }, "[2]", 6},
        {[](Action<WebReply> done) { return Utils::WebRequest(kUrl, done); }, std::nullopt, 1},
        {[](Action<WebReply> done) { return Utils::DownloadString(kUrl, done); }, std::nullopt, 0},
    };
    for (const auto& request : cases) {
        // Each request runs once with a reply and once without. The callback must come both times
        // and pass on the empty reply as it is.
        for (const WebReply& given : {WebReply("reply"), WebReply()}) {
            network.webReplies = {given};
            const Answer<WebReply> reply;
            Finish(request.start(reply.Receiver()));
            EXPECT_TRUE(reply.hasArrived());
            EXPECT_EQ(reply.value(), given);
            EXPECT_EQ(network.webRequests.back().body, request.body);
            EXPECT_EQ(network.webRequests.back().headers.size(), request.headers);
        }
    }

    // A PNG has zero bytes and bytes above 127, so handling it as text on the way would show.
    network.webReplies = {png};
    const Answer<std::optional<Bytes>> bytes;
    Finish(Utils::DownloadData(kUrl, bytes.Receiver()));
    EXPECT_EQ(bytes.value(), ToBytes(png));
}

TEST_F(WebTest, AFailedFormPostDoesNotCallBack) {
    const Answer<std::string> reply;
    // No reply is scripted, so the request fails. A missing form is still sent, as a single dot.
    Finish(Utils::WebRequestData(kUrl, std::nullopt, reply.Receiver()));
    EXPECT_EQ(network.webRequests.back().body, ".");
    EXPECT_FALSE(reply.hasArrived());
}

TEST_F(WebTest, AShareLinkCarriesItsThreeTexts) {
    const std::string link = Utils::GetFeedUrl("win", ">>>>", "Zoë");
    // 24 is the length of the text searched for, so the tail starts right after it.
    std::string tail = link.substr(link.find("facebooklink_v2.php?req=") + 24);
    EXPECT_THAT(tail, testing::HasSubstr("_"));
    // The link carries base64 with its plus signs as underscores, since a plus in a query can be
    // read as a space. The second text is there to produce one: three ">" in a row encode as
    // "Pj4+".
    std::ranges::replace(tail, '_', '+');
    EXPECT_EQ(AsText(FromBase64(tail).value()), R"(["win",">>>>","Zo\u00EB"])");
}

TEST_F(WebTest, CallersShareAPicturesDownloadsAndThenItsTexture) {
    // A failed download, a picture that does not decode and a good one: three requests in all,
    // although two callers ask.
    network.webReplies = {std::nullopt, std::string(AsText(JpegOf(Jpegs::kSpoiled))), png};
    const auto first = AskForPicture(), second = AskForPicture();
    RunFrames(10);
    EXPECT_EQ(network.webRequests.size(), 3);
    ASSERT_TRUE(first.value());
    EXPECT_TRUE(first.value()->decodesInBands()) << "it keeps no pixels of its own";
    EXPECT_EQ(second.value(), first.value());
    // No frame runs before value() is read, so a cached texture has to be given within the call.
    EXPECT_EQ(AskForPicture().value(), first.value());

    // With the entry gone and the replies used up, the cache tries four times, then answers with
    // no texture.
    WebTextureCache::instance()->RemoveAt(kUrl);
    const auto lost = AskForPicture();
    RunFrames(10);
    EXPECT_EQ(network.webRequests.size(), 3 + 4);
    EXPECT_TRUE(lost.hasArrived());
    EXPECT_FALSE(lost.value());
}

}  // namespace
