/*
 * Turns each baccarat message from the server into a packet that keeps only chosen fields of it.
 * Every constructor hands its message's own kPacketType to the TempPacket base, which ties the
 * packet to the kind of message it came from. Apart from the bet answer, the values are copied as
 * they come, with no check of range or table number.
 */
#include "tables/baccarat/snapshots.h"

TempBaccaratTurnInfoRoomBr::TempBaccaratTurnInfoRoomBr(const BaccaratTurnInfoRoomBr& message)
    : TempPacket(BaccaratTurnInfoRoomBr::kPacketType),
      m_byTableNo(message.m_byTableNo),
      m_byStatus(message.m_byStatus),
      m_nNextTurnTime(message.m_nNextTurnTime) {}

TempBaccaratGameInfoBr::TempBaccaratGameInfoBr(const BaccaratGameInfoBr& message)
    : TempPacket(BaccaratGameInfoBr::kPacketType),
      m_byTableNo(message.byTableNo),
      m_nPlayerCard(message.m_nPlayerCard),
      m_nBackerCard(message.m_nBackerCard) {}

TempEnterBaccaratRoomBr::TempEnterBaccaratRoomBr(const EnterBaccaratRoomBr& message)
    : TempPacket(EnterBaccaratRoomBr::kPacketType) {
    // Four fields are taken over one by one; anything else the message's record holds is left
    // behind, so code that needs another field must have it copied here first.
    const GAME_ROOM_MEMBER& member = message.m_EnterMember;
    m_EnterMember.m_szNickName = member.m_szNickName;
    m_EnterMember.m_TotalMoney = member.m_TotalMoney;
    m_EnterMember.m_usn = member.m_usn;
    m_EnterMember.m_CharInfo = member.m_CharInfo;
}

// isLevelUp has no source in the message and starts as false.
TempBaccaratGameResultBr::TempBaccaratGameResultBr(const BaccaratGameResultBr& message)
    : TempPacket(BaccaratGameResultBr::kPacketType),
      byTableNo(message.byTableNo),
      byResultType(message.byResultType),
      m_ResultUserInfo(message.m_ResultUserInfo) {}

TempBettingBaccaratRoomBr::TempBettingBaccaratRoomBr(const BettingBaccaratRoomBr& message)
    : TempPacket(BettingBaccaratRoomBr::kPacketType),
      m_usn(message.m_usn),
      m_byTableNo(message.m_byTableNo),
      m_BettingInfoList(message.m_BettingInfoList) {}

// Every result other than SUCCESS becomes false, so the particular reason for a refusal ends here.
TempBettingBaccaratRoomAck::TempBettingBaccaratRoomAck(const BettingBaccaratRoomAck& message)
    : TempPacket(BettingBaccaratRoomAck::kPacketType),
      isSuccess(message.m_Result == BettingBaccaratRoomAck::QZMMPacketResultType::SUCCESS) {}

TempBaccaratBettingClearBr::TempBaccaratBettingClearBr(const BaccaratBettingClearBr& message)
    : TempPacket(BaccaratBettingClearBr::kPacketType),
      m_byTableNo(message.m_byTableNo),
      m_usn(message.m_usn) {}

// Table number and scores both sit one level down, in the message's m_ScoreBoardInfo.
TempBaccaratBaseTableSettingBr::TempBaccaratBaseTableSettingBr(const BaccaratBaseTableSettingBr& message)
    : TempPacket(BaccaratBaseTableSettingBr::kPacketType),
      m_byTableNo(message.m_ScoreBoardInfo.m_byTableNo),
      m_ScoreInfo(message.m_ScoreBoardInfo.m_ScoreInfo) {}
