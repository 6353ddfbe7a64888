#include "tables/common/temp_packet.h"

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

Ref<TempPacket> TempPacketQueue::PacketFront() {
    if (packets_.empty()) return nullptr;
    Ref<TempPacket> front = std::move(packets_.front());
    packets_.pop_front();
    return front;
}
