#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "net/game/account.h"
#include "net/game/rooms.h"
#include "platform/core/big_integer.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

// A copy of a game message that a card table applies later, often many frames after it arrived: the
// connection reads every message of a type into one object, which the next such message overwrites. A
// snapshot holds nothing of that object.
class TempPacket : public Object {
public:
    int16_t GetPacketType() const { return m_PacketType; }

    const int16_t m_PacketType;

protected:
    explicit TempPacket(int16_t packetType) : m_PacketType(packetType) {}
};

// The level-up of a player; the baccarat room also builds one to show several tables' level-ups at once.
class TempUserLevelUp final : public TempPacket {
public:
    explicit TempUserLevelUp(const CLGSUserLevelUpNt& message);

    int64_t m_usn;
    int16_t m_sLevel;
    BigInteger m_RewardMoney;
    std::vector<int32_t> m_RewardItemList;
    // The experience of the result that brought the level-up; the table that receives it fills it in.
    int64_t addExp = 0;
};

// The dealer's new shoe at one of the room's tables.
class TempCLGSResetCardDeckBr final : public TempPacket {
public:
    explicit TempCLGSResetCardDeckBr(const CLGSResetCardDeckBr& message);

    uint8_t byGameType;
    uint8_t byTableNo;
};

// Another player has left the room.
class TempLeaveBJRoomBr final : public TempPacket {
public:
    explicit TempLeaveBJRoomBr(const LeaveGameRoomBr& message);

    int64_t m_usn;
};

// The snapshots of a room, oldest first, for all its tables together.
class TempPacketQueue {
public:
    void Add(Ref<TempPacket> packet) { packets_.push_back(std::move(packet)); }
    // -1 appends; 0 puts a snapshot back in front, to be taken next.
    void Insert(int index, Ref<TempPacket> packet);
    // Takes the oldest out; none when the queue is empty or held.
    Ref<TempPacket> PacketFront();
    void Clear() { packets_.clear(); }

    // The reply for a new room has come, often while the table of the room being left is still up: what is
    // left of that room goes, and what follows is the new room's, held until its table starts.
    void BeginRoom() {
        packets_.clear();
        isHeld_ = true;
    }
    void Release() { isHeld_ = false; }
    bool isHeld() const { return isHeld_; }

    size_t size() const { return packets_.size(); }
    bool empty() const { return packets_.empty(); }

private:
    std::deque<Ref<TempPacket>> packets_;
    bool isHeld_ = false;
};
