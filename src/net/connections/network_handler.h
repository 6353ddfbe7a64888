#pragma once

#include <vector>

#include "platform/core/action.h"
#include "platform/core/bytes.h"

enum class RESULT { SUCCEEDED, ERROR, NOT_PROCESSED, CONTINUE_PROCESS };

// Hears what happens to one connection.
class NetworkHandler : public Object {
public:
    virtual void OnConnection() {}
    // Also after an attempt that failed.
    virtual void OnDisconnection(bool /*bForceDisconnect*/) {}
    // Not raised by the connection, which reports a failed attempt as a disconnection.
    virtual void OnConnectFailed() {}

    // For a frame that no registration takes: offers it to NetEvent until one entry succeeds or fails.
    virtual RESULT OnNetworkMsg(int packetType, const Bytes& frame);

    std::vector<Callback<RESULT(int, Bytes)>> NetEvent;
};
