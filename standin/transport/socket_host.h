#pragma once

#include <memory>

namespace standin {

class Casino;

// Serves a casino over TCP and HTTP, on free ports of the loopback interface. The casino is only ever called
// on the thread that is in `Run` or `Poll`.
class SocketHost {
public:
    // Listens at once, and tells the casino its addresses.
    explicit SocketHost(Casino& casino);
    ~SocketHost();

    // Until the process is interrupted or asked to end.
    void Run();
    // Does what there is to do without waiting.
    void Poll();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace standin
