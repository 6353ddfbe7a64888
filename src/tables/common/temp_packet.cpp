/*
 * Copies the fields of a received message into a snapshot tagged with that message's packet type,
 * and hands the snapshots out one at a time from the front of a queue.
 */
#include "tables/common/temp_packet.h"

#include <iterator>

TempUserLevelUp::TempUserLevelUp(const CLGSUserLevelUpNt& message)
    : TempPacket(CLGSUserLevelUpNt::kPacketType),
      m_usn(message.m_usn),
      m_sLevel(message.m_sLevel),
      m_RewardMoney(BigInteger::Parse(message.m_RewardMoney)),
      m_RewardItemList(message.m_RewardItemList) {}

TempCLGSResetCardDeckBr::TempCLGSResetCardDeckBr(const CLGSResetCardDeckBr& message)
    : TempPacket(CLGSResetCardDeckBr::kPacketType),
      byGameType(message.byGameType),
      byTableNo(message.byTableNo) {}

TempLeaveBJRoomBr::TempLeaveBJRoomBr(const LeaveGameRoomBr& message)
    : TempPacket(LeaveGameRoomBr::kPacketType), m_usn(message.m_usn) {}

void TempPacketQueue::Insert(int index, Ref<TempPacket> packet) {
    // Any index outside the queue appends: -1 does, and so does 0 on an empty queue or 3 when
    // three are waiting.
    if (index < 0 || index >= std::ssize(packets_)) {
        packets_.push_back(std::move(packet));
        return;
    }
    packets_.insert(packets_.begin() + index, std::move(packet));
}

Ref<TempPacket> TempPacketQueue::PacketFront() {
    // Held and empty look the same to the caller; a held queue keeps its snapshots.
    if (isHeld_ || packets_.empty()) return nullptr;
    Ref<TempPacket> front = std::move(packets_.front());
    packets_.pop_front();
    return front;
}
