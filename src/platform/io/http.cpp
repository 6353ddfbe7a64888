/*
 * Sends HTTP requests and brings each to a single outcome. Send checks the message, puts the
 * request under the Watchdog and, if nothing objects, hands it to the current Network. The
 * transport then reports through ReportProgress, Complete and Fail, while the Watchdog counts
 * frames without progress. Whichever outcome comes first sets isDone_, and later ones change
 * nothing.
 */
#include "platform/io/http.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/clock.h"
#include "platform/core/encoding.h"
#include "platform/core/frame.h"
#include "platform/io/network.h"
#include "platform/io/url.h"

namespace {

// Why the message must not leave; empty if it may.
std::string_view Objection(const HttpMessage& message) {
    constexpr std::string_view kLineEnds("\r\n\0", 3);
    if (!Url::IsWeb(message.url)) return "Not an http or https address";
    for (const auto& [name, value] : message.headers) {
        // A line break inside a name or value would start a header of its own.
        if ((name + value).find_first_of(kLineEnds) != std::string::npos) return "Line break in a header";
    }
    return {};
}

// Sees to it that every request ends, whichever transport carries it.
class Watchdog : public Object {
public:
    Watchdog() { Frame::At(Frame::Phase::Services).Add(this, &Watchdog::Check); }

    void Watch(Handle<HttpRequest> request, std::string_view objection) {
        // The objection can be kept as a view because Objection returns only literals.
        watched_.push_back({request, objection});
    }

private:
    struct Watched {
        Handle<HttpRequest> request;
        std::string_view objection;
    };

    void Check() {
        // Requests that are done or no longer held are dropped first, so the loop below can use
        // each handle.
        std::erase_if(watched_,
                      [](const Watched& entry) { return !entry.request || entry.request->isDone(); });
        for (const auto& [request, objection] : watched_) {
            // A refused message fails here rather than in Send, so the caller meets it like any
            // other failure, by waiting for completion.
            objection.empty() ? request->Age() : request->Fail(std::string(objection));
        }
    }

    std::vector<Watched> watched_;
};

}  // namespace

Routine HttpRequest::Completion() {
    co_yield WaitUntil([this] { return isDone_; });
}

void HttpRequest::ReportProgress(size_t received, size_t expected) {
    // The announced size counts as well: with a limit of 8 MiB, a reply announced as 9 MiB fails
    // at the first report, however little has arrived.
    if (std::max(received, expected) > message_.maxReplyBytes) return FailAsTooLarge();
    // An unchanged count returns before the stall clock is reset, so repeated reports do not put
    // off the time-out.
    if (isDone_ || received == received_) return;
    received_ = received;
    stalledSeconds_ = 0;
    // 300 of 1200 bytes give 0.25. An expected size of 0 means unknown and leaves the share alone.
    if (expected > 0) progress_ = std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected));
}

void HttpRequest::Complete(int status, std::string body) {
    if (body.size() > message_.maxReplyBytes) return FailAsTooLarge();
    if (std::exchange(isDone_, true)) return;
    status_ = status;
    body_ = std::move(body);
    progress_ = 1;
    // Status and body are kept for a 404 too; only the error text makes it count as failed.
    if (status < 200 || status > 299) error_ = fmt::format("HTTP status {}", status);
}

void HttpRequest::Fail(std::string error) {
    if (std::exchange(isDone_, true)) return;
    // failed() looks only at whether this text is empty, so a failure must never leave it so.
    error_ = error.empty() ? "Request failed" : std::move(error);
}

void HttpRequest::FailAsTooLarge() {
    Fail(fmt::format("reply too large: over {} bytes", message_.maxReplyBytes));
}

// Frames are counted because a transfer cannot move while the app is paused.
void HttpRequest::Age() {
    stalledSeconds_ += Clock::kFrameSeconds;
    if (stalledSeconds_ > message_.timeout) Fail("Request timed out");
}

namespace Http {

Ref<HttpRequest> Send(HttpMessage message) {
    // Must run before the message is moved into the request.
    const std::string_view objection = Objection(message);
    auto request = New<HttpRequest>(std::move(message));
    Immortal<Watchdog>().Watch(request, objection);
    if (objection.empty()) Network::Current().StartHttp(request);
    return request;
}

Ref<HttpRequest> Get(std::string url, HttpFields headers) {
    return Send({.url = std::move(url), .headers = std::move(headers)});
}

Ref<HttpRequest> Post(std::string url, std::string body, HttpFields headers) {
    return Send({.url = std::move(url), .body = std::move(body), .headers = std::move(headers)});
}

Ref<HttpRequest> PostForm(std::string url, const HttpFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // The fields a=1 and b=2 become "a=1&b=2". Encoding keeps a "&" or "=" within a value from
        // being read as a separator.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return Post(std::move(url), std::move(body));
}

}  // namespace Http
