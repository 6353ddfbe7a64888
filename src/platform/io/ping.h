#pragma once

#include <atomic>
#include <string>
#include <utility>

// The round trip to a host, started by `Network::StartPing`. It is never done if the host does not answer.
class Ping {
public:
    explicit Ping(std::string address) : address_(std::move(address)) {}

    const std::string& address() const { return address_; }
    bool isDone() const { return milliseconds_ >= 0; }
    // In milliseconds; -1 until done.
    int time() const { return milliseconds_; }

    // For the `Network`, on any thread.
    void Complete(int milliseconds) { milliseconds_ = milliseconds; }

private:
    std::string address_;
    std::atomic<int> milliseconds_ = -1;
};
