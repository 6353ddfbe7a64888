#pragma once

#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/io/http.h"

// The system's HTTP transport, behind `Network::Default()`. It never blocks: all work is done in `Poll`.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    void Start(Handle<HttpRequest> request);
    void Poll();

private:
    class Transfer;

    void Pump();

    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};
