/*
 * Offers a frame to the listeners in turn and stops at the first that succeeds or fails.
 */
#include "net/connections/network_handler.h"

RESULT NetworkHandler::OnNetworkMsg(int packetType, const Bytes& frame) {
    // Walks a copy, since a listener may change NetEvent while it runs.
    for (const auto& listener : std::vector(NetEvent)) {
        if (!listener) continue;
        const RESULT result = listener(packetType, frame);
        if (result == RESULT::SUCCEEDED || result == RESULT::ERROR) return result;
    }
    return RESULT::NOT_PROCESSED;
}
