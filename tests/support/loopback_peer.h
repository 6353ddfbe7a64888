/*
 * Gives a test a real TCP server on the loopback interface, and a wait that polls a condition. The
 * constructor binds a port; the test calls Listen and then Accept before it reads or writes.
 * Accept and ReadToEnd block the calling thread.
 */
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

// Waits in real time, for twenty seconds at most.
inline bool Eventually(const std::function<bool()>& condition) {
    for (int waits = 0; waits < 20'000 && !condition(); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The condition is asked again even after the loop saw it hold, so it must stay true once it
    // is.
    return condition();
}

// The far end of a connection, driven by the test's own thread.
class LoopbackPeer {
public:
    LoopbackPeer() {
        // The port is left at 0, so the system picks a free one, which getsockname reads back
        // below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~LoopbackPeer() {
        HangUp();
        close(listener_);
    }

    void Listen() { listen(listener_, SOMAXCONN); }
    void Accept() { connection_ = accept(listener_, nullptr, nullptr); }
    void Write(std::string_view bytes) { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Leaves -1 behind, so that a second call, as from the destructor, cannot close a descriptor
    // number that is in use again.
    void HangUp() { close(std::exchange(connection_, -1)); }

    void Break() {
        // A linger time of zero makes close send a reset in place of an orderly end.
        const linger reset{.l_onoff = 1, .l_linger = 0};
        setsockopt(connection_, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        HangUp();
    }

    std::string ReadToEnd() {
        std::string all;
        char buffer[0x10000];
        // Ends at 0, the client's orderly close, and at -1, an error, alike.
        for (ssize_t size; (size = recv(connection_, buffer, sizeof buffer, 0)) > 0;)
            all.append(buffer, size);
        return all;
    }

    uint16_t port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int connection_ = -1;
};
