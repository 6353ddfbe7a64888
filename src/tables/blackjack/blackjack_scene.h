#pragma once

#include <algorithm>
#include <utility>

#include "framework/log/debug.h"
#include "framework/scenes/base_scene.h"
#include "net/game/fwd.h"
#include "net/lobby/fwd.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"
#include "tables/common/temp_packet.h"

class BlackJackGameController;

// A blackjack room. Its handlers copy every table message into a snapshot at the end of its queue, for the
// table to take one a frame; the leave reply, the back key and the offers it handles itself.
class BlackJackScene final : public BaseScene {
public:
    BlackJackScene();

    // The oldest snapshot, taken out of the queue; none when it is empty or held for a room's table.
    Ref<TempPacket> PacketFront() { return packetQueue.PacketFront(); }
    // -1 appends; 0 puts a snapshot back in front, to be taken next.
    void InsertPacket(int index, Ref<TempPacket> packet) { packetQueue.Insert(index, std::move(packet)); }
    size_t queuedPackets() const { return packetQueue.size(); }
    // The tutorial starts on a table of its own.
    void ClearPackets() { packetQueue.Clear(); }

    void ShowProfile(int64_t usn);
    void OnEditProfileImage(bool wear);
    void OnEscape();

    Handle<BlackJackGameController> controller;
    bool isKnockedDown = true;
    // From the reply for a room until its table starts: the queue is that room's, and the table being left
    // must play none of it.
    bool isRoomReplyPending() const { return packetQueue.isHeld(); }
    // From the loading that registers the room's handlers to the scene's end: the table takes what comes.
    bool isRoomOpen() const { return isRoomOpen_; }

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    // A handler's fixed line for the debug log, as a template argument.
    template <size_t N>
    struct LogLine {
        constexpr LogLine(const char (&line)[N]) { std::copy_n(line, N, text); }
        char text[N];
    };

    // The seats' messages write no line.
    template <class Snapshot, class Message, LogLine log = "">
    void Queue(Ref<Message> message) {
        if constexpr (sizeof(log.text) > 1) Debug::Log(log.text);
        packetQueue.Add(New<Snapshot>(*message));
    }

    // The gestures of the room go to the table at once, while it is there.
    template <class Message, void (BlackJackGameController::*handler)(Ref<Message>)>
    void Forward(Ref<Message> message);

    void LeaveBJRoomAck(Ref<LeaveGameRoomAck> reply);
    void ResetCardDeckBr(Ref<CLGSResetCardDeckBr> message);
    void CLLSOfferSpecialNt(Ref<::CLLSOfferSpecialNt> notice);
    void OnChangedBalance(BigInteger value);
    void OnTestChips(Ref<CLGSUpdateUserInfoNt> notice);
    void OnEnterReply(Ref<EnterBJRoomAck> reply);
    void UserLevelUpBr(Ref<CLGSUserLevelUpNt> notice);
    void CLGSServeDrinkBJRoomAck(Ref<::CLGSServeDrinkBJRoomAck> reply);
    Routine RequestProfile(int64_t usn);
    void OnCLLSGetUserInfoAck(Ref<CLLSGetUserInfoAck> reply);

    TempPacketQueue packetQueue;
    bool isUserInfoReq = false;
    bool isUserInfoArrived = false;
    bool isRoomOpen_ = false;
};
