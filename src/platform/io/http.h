#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

// Names and values in order: headers, or the fields of a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpMessage {
    // What a JSON reply or a picture may take.
    static constexpr size_t kMaxReplyBytes = 8 << 20;

    std::string url;
    // With a body the request is a POST, of a form unless a header says otherwise; without one it is a GET.
    std::optional<std::string> body;
    HttpFields headers;
    // Real seconds without progress after which the request fails. A slow download may take longer in all.
    double timeout = 30;
    // The reply is kept in memory whole, so one that is longer, or says that it will be, fails the request as
    // too large.
    size_t maxReplyBytes = kMaxReplyBytes;
};

// One exchange with a web server. It always ends, a frame or more after it was sent, and is abandoned when
// its last holder lets go.
//
//     auto request = Http::Get(url);
//     co_yield request->Completion();
//     if (!request->failed()) Use(request->body());
class HttpRequest : public Object {
public:
    explicit HttpRequest(HttpMessage message) : message_(std::move(message)) {}

    const HttpMessage& message() const { return message_; }
    bool isDone() const { return isDone_; }
    // No complete reply came, or its status is not one of 200 to 299.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    // 0 without a reply.
    int status() const { return status_; }
    // The reply's bytes or text, also those of an error page.
    const std::string& body() const { return body_; }
    // Share of the reply that has arrived, 0 to 1. It stays 0 to the end when the server names no size.
    float progress() const { return progress_; }

    // Ends when the request is done.
    Routine Completion();
    void Abort() { Fail("Request aborted"); }

    // For the `Network` that carries the request. None of these changes a request that is done. A reply
    // beyond the message's limit fails it, as `FailAsTooLarge` does.
    void ReportProgress(size_t received, size_t expected);
    void Complete(int status, std::string body);
    void Fail(std::string error);
    void FailAsTooLarge();

    // Counts one frame towards the time-out.
    void Age();

private:
    HttpMessage message_;
    bool isDone_ = false;
    std::string error_;
    int status_ = 0;
    std::string body_;
    float progress_ = 0;
    size_t received_ = 0;
    double stalledSeconds_ = 0;
};

// Main thread only. Only http and https addresses are served, and certificates are verified.
namespace Http {

Ref<HttpRequest> Send(HttpMessage message);
Ref<HttpRequest> Get(std::string url, HttpFields headers = {});
// The body is sent as it stands.
Ref<HttpRequest> Post(std::string url, std::string body, HttpFields headers = {});
Ref<HttpRequest> PostForm(std::string url, const HttpFields& fields);

}  // namespace Http
