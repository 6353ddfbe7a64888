#pragma once

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "platform/core/ref.h"

struct USER_PROFILE_INFO;
struct Web_ConfigVersion_JsonWebData;
struct Web_ServerList_JsonWebData;

struct ServerSection {
    SubjectValue<Ref<Web_ConfigVersion_JsonWebData>> versionInfo;
    SubjectList<Ref<Web_ServerList_JsonWebData>> lobbyServerInfo;
    SubjectList<Ref<Web_ServerList_JsonWebData>> gameServerInfo;
    SubjectValue<Ref<Web_ServerList_JsonWebData>> curlobbyServerInfo;
    SubjectValue<Ref<Web_ServerList_JsonWebData>> serverInfo;  // the game server to connect to

    SubjectValue<Ref<USER_PROFILE_INFO>> userProfileInfo;  // the profile being shown

    SubjectValue<bool> isCLGSEnterRoomAckFailed;
    // An EnterSlotRoomAck::QZMMPacketResultType; "invalid" until a room has answered.
    SubjectValue<uint8_t> CLGSEnterRoomAckResult{10};

    // Hears of an invitation to a couple's room: the machine, the sender's nickname and their user number.
    SubjectValue<Action<int, std::string, int64_t>> ReciveInvite_Event;
};
