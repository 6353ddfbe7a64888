#pragma once

#include <vector>

#include "framework/scenes/base_scene.h"
#include "net/records/player_records.h"
#include "platform/core/handle.h"
#include "tables/common/temp_packet.h"

class BaccaratTableManager;
struct CLGSUpdateUserInfoNt;
struct CLLSOfferSpecialNt;
struct EnterBaccaratRoomAck;
struct LeaveGameRoomAck;

// The three-table baccarat room. Its handlers copy every table message into a snapshot and queue it for the
// table manager, which applies them one a frame; the few that act at once (the leave reply, the back key,
// offers) it handles itself.
class BaccaratScene final : public BaseScene {
public:
    BaccaratScene();

    // The oldest snapshot, taken out of the queue; none when it is empty or held for a room's tables.
    Ref<TempPacket> PacketFront() { return packetQueue.PacketFront(); }
    void AddPacketBaccaratTutorial(Ref<TempPacket> packet) { packetQueue.Add(std::move(packet)); }
    size_t queuedPackets() const { return packetQueue.size(); }
    // The room's tables have set up from its reply: what came after the reply is theirs to play.
    void TakeHeldPackets() { packetQueue.Release(); }

    Handle<BaccaratTableManager> btMgr;

    // Members who came or went before the room's screen had its list of them.
    static inline std::vector<GAME_ROOM_MEMBER> earlyEnterUser;
    static inline std::vector<GAME_ROOM_MEMBER> earlyLeaveUser;

private:
    Routine OnSceneLoadingAsync() override;
    bool OnSceneStart() override;
    void OnSceneUpdate() override {}
    void OnSceneEnd() override;

    template <class Snapshot, class Message>
    void Queue(Ref<Message> message) {
        packetQueue.Add(New<Snapshot>(*message));
    }

    void LeaveBaccaratAck(Ref<LeaveGameRoomAck> reply);
    void ResetCardDeckBr(Ref<CLGSResetCardDeckBr> br);
    void UserLevelUpBr(Ref<CLGSUserLevelUpNt> notice);
    void OnOfferSpecialNt(Ref<CLLSOfferSpecialNt> notice);
    void OnChangedBalance(BigInteger balance);
    void OnTestChips(Ref<CLGSUpdateUserInfoNt> notice);
    void OnEnterReply(Ref<EnterBaccaratRoomAck> reply);
    void OnEscape();
    // The player chose another picture for others to see.
    void OnEditProfileImage(bool wear);

    TempPacketQueue packetQueue;
    // From the loading that registers the room's handlers to the scene's end: the tables take what comes.
    bool isRoomOpen_ = false;
    // The lesson's room: its bets are the lesson's own, never taken from the balance.
    bool isLessonRoom_ = false;
};
