/*
 * Carries HttpRequests over libcurl, driven by calls to Poll. Start wraps a request in a Transfer,
 * which sets up an easy handle and adds it to the shared multi handle. Each Poll drops transfers
 * nobody wants, pumps the rest, reports their progress and finishes those that libcurl says have
 * ended. Results go back through the request's own methods, and nothing moves between polls.
 */
#include "platform/io/http_client.h"

#include <algorithm>
#include <string>

#include <curl/curl.h>

#include "platform/core/fault.h"
#include "platform/io/ip_address.h"
#include "platform/io/url.h"

namespace {

constexpr long kMaxRedirects = 8;
// One pass reads only a few buffers of each transfer, which once a frame would throttle a download.
constexpr int kMaxPassesPerFrame = 32;

// Callers join queries from plain text, and a space is not allowed in a request line.
std::string WithSpacesEscaped(const std::string& url) {
    std::string escaped;
    for (const char letter : url) letter == ' ' ? escaped += "%20" : escaped += letter;
    return escaped;
}

bool IsOnThisMachine(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    const std::string host = text;
    curl_free(text);
    const auto address = IpAddress::Parse(host);
    return host == "localhost" || host == "[::1]" || (address && address->isLoopback());
}

}  // namespace

// One request's easy handle and the reply gathered so far. libcurl holds this object's address, so
// it must not move: copying is deleted, and the client keeps it behind a unique_ptr.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const Handle<HttpRequest>& request)
        : multi_(multi), request_(request), maxBytes_(request->message().maxReplyBytes) {
        if (!easy_) throw Fault("Cannot start an HTTP transfer");
        const HttpMessage& message = request->message();
        SetAddress(WithSpacesEscaped(message.url));
        SetHeaders(message.headers);
        if (message.body) {
            // The size must be set before the body, because libcurl copies the body at once and
            // would otherwise measure it up to the first NUL.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(message.body->size()));
            Set(CURLOPT_COPYPOSTFIELDS, message.body->data());
        }
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Append);
        // Refuses a reply that says it is longer at once.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
        curl_multi_add_handle(multi_, easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up. The header list goes
        // last, since libcurl uses it without copying.
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool isWanted() const { return request_ && !request_->isDone(); }

    size_t received() const { return body_.size(); }

    void ReportProgress() const {
        curl_off_t expected = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // libcurl gives -1 for an unknown length, which is passed on as 0.
        request_->ReportProgress(received(), static_cast<size_t>(std::max<curl_off_t>(expected, 0)));
    }

    void Finish(CURLcode result) {
        // Asked first, because stopping in Append reaches this point as a general write error that
        // would hide the real reason.
        if (isTooLarge_ || result == CURLE_FILESIZE_EXCEEDED) return request_->FailAsTooLarge();
        if (result != CURLE_OK) return request_->Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // A 404 also arrives here, since for libcurl a reply with an error status is a successful
        // transfer.
        request_->Complete(static_cast<int>(status), std::move(body_));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void SetAddress(const std::string& url) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // A request that began on https may not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(url) == "https" ? "https" : "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate names the host being contacted.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A proxy named by the environment could not reach it.
        if (IsOnThisMachine(url)) Set(CURLOPT_PROXY, "");
    }

    void SetHeaders(const HttpFields& headers) {
        // Without this a large body waits for the server's go-ahead.
        headers_ = curl_slist_append(nullptr, "Expect:");
        // Each line is copied into the list, so the temporary string may go; the list itself must
        // last as long as the transfer.
        for (const auto& [name, value] : headers)
            headers_ = curl_slist_append(headers_, (name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    // Taking less than all ends the transfer.
    static size_t Append(char* bytes, size_t, size_t size, void* data) {
        auto& transfer = *static_cast<Transfer*>(data);
        // Catches replies that announced no size. With a limit of 100 and 90 bytes held, 10 more
        // are taken and 11 are refused. The body never exceeds the limit, so the subtraction
        // cannot wrap around, as a sum might.
        transfer.isTooLarge_ = size > transfer.maxBytes_ - transfer.body_.size();
        if (transfer.isTooLarge_) return 0;
        transfer.body_.append(bytes, size);
        return size;
    }

    CURLM* const multi_;
    CURL* const easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    const Handle<HttpRequest> request_;
    const size_t maxBytes_;
    std::string body_;
    bool isTooLarge_ = false;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The transfers' destructors still use the multi handle, so they must run before it is cleaned
    // up.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpClient::Start(Handle<HttpRequest> request) {
    transfers_.push_back(std::make_unique<Transfer>(multi_, request));
}

void HttpClient::Poll() {
    // Removing a transfer cancels it, which is how an abort, a time-out or an abandoned request
    // stops the download. Those left have a live request that the steps below can use.
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->isWanted(); });
    if (transfers_.empty()) return;

    Pump();
    for (const auto& transfer : transfers_) transfer->ReportProgress();
    int waiting = 0;
    while (const CURLMsg* ended = curl_multi_info_read(multi_, &waiting)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(ended->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The transfer stays in the list, now done, and the next Poll removes it. Its handle is
        // thus not freed while libcurl's message about it is in use.
        transfer->Finish(ended->data.result);
    }
}

void HttpClient::Pump() {
    size_t before = 0;
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        int running = 0;
        curl_multi_perform(multi_, &running);
        size_t received = 0;
        for (const auto& transfer : transfers_) received += transfer->received();
        // Stops once a pass brings no new bytes: totals of 40,000, 90,000 and 90,000 end after the
        // third pass. The total starts at 0, so a frame with nothing received yet takes a single
        // pass.
        if (std::exchange(before, received) == received) break;
    }
}
