#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "model/define/window_key.h"
#include "net/lobby/fwd.h"
#include "net/records/clan_codes.h"
#include "net/records/fwd.h"
#include "platform/core/action.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

struct CLLSGuildInfoAck;

// Clan requests to the lobby server. The senders do not wait: a reply reaches its handler, which keeps what
// it brings and tells the window that asked through one of the callbacks below.
//
//     control->OnCLLSGuildMissionInfoAck_CallBack = {this, &WINDOW_Clan_Mission::Refresh};
//     control->Request_CLLSGuildMissionInfoReq();
//
// A clan is loaded with LoadClan, which also waits for the members and names the window they go to.
class GuildNetworkControl : public ComponentSingleton<GuildNetworkControl> {
public:
    // What LoadClan brings back.
    struct ClanLoad {
        Ref<CLLSGuildInfoAck> info;
        // False, with nothing changed, after a refusal, no reply, or no members within the usual time.
        bool isLoaded = false;
    };

    static constexpr float kMemberWaitSeconds = 30;

    void OnCreated() override;

    Action<Ref<CLLSGuildJoinAck>> OnCLLSGuildJoinAck_CallBack;
    Action<> OnCLLSCreateGuildAck_CallBack;
    Action<> OnCLLSGuildUserInviteRequestAck_CallBack;
    Action<> CLLSGuildUserInviteSelectAck_CallBack;
    Action<> OnCLLSGuildInviteInfoAck_CallBack;
    Action<bool> OnCLLSGuildInviteSelectAck_CallBack;
    Action<int, std::string> OnCLLSGuildDonationAck_CallBack;
    Action<> OnCLLSGuildLeaveAck_Callback;
    Action<int64_t> OnCLLSGuildExpelAck_Callback;
    Action<> OnCLLSGuildBonusListAck_CallBack;
    Action<> OnLLSGuildUpdateAck_CallBack;
    Action<> OnCLLSGuildMissionInfoAck_CallBack;
    Action<> OnCLLSGuildMissionContributionInfoAck_CallBack;

    // The last member lists: of the clan home, and of any other window.
    Ref<CLLSGuildMemberInfoAck> m_ClanMemeberInfoAck;
    Ref<CLLSGuildMemberInfoAck> m_AnotherClanMemeberInfoAck;

    void Request_CLLSGuildJoinReq(int guildindex);
    void Request_CLLSCreateGuildReq(std::string guildname, int symbolindex, int invitetype, int userlevel,
                                    int guildguard);
    void Request_CLLSGuildUserInviteRequestReq();
    void Request_CLLSGuildUserInviteSelectReq(int index, bool isok);
    // The members that follow go to `requester`: the clan home's list, or else DB::Account().guildMemberList.
    void Request_CLLSGuildLoadReq(eGUILD_LOAD_TYPE type, int guildindex, bool isinfoonly = false,
                                  WINDOW_KEY requester = WINDOW_KEY::clan_main);
    void Request_CLLSGuildInviteInfoReq();
    void Request_OnCLLSGuildInviteSelectReq(int64_t usn, bool isaccept);
    void Request_OnCLLSGuildDonationReq(int64_t chips, int64_t gems);
    void Request_OnCLLSGuildLeaveReq();
    void Request_OnCLLSGuildExpelReq(int64_t usn);
    void OnCLLSGuildBonusListReq();
    void Request_CLLSGuildUpdateReq(int symbolindex, int invitetype, int userlevel, int guildguard);
    void Request_CLLSGuildMissionInfoReq();
    void Request_CLLSGuildMissionContributionInfoReq(int mission_id);
    void Request_CLLSGuildMemberFlagUpdateReq(int flag);

    // Locks touch and shows the circle until the clan and, unless `isinfoonly`, its members have come. For
    // the clan home, a load that succeeds replaces the clan on screen (ClanCommon) all at once.
    Routine LoadClan(eGUILD_LOAD_TYPE type, int guildindex, bool isinfoonly, WINDOW_KEY requester,
                     Ref<ClanLoad> load);

    void OnCLLSGuildMissionInfoAck(Ref<CLLSGuildMissionInfoAck> ack);
    void OnCLLSGuildMissionContributionInfoAck(Ref<CLLSGuildMissionContributionInfoAck> ack);
    void OnCLLSGuildMemberInfoAck(Ref<CLLSGuildMemberInfoAck> ack);

    // Registered by whoever needs them.
    void OnCLLSGuildJoinAck(Ref<CLLSGuildJoinAck> ack);
    void OnCLLSCreateGuildAck(Ref<CLLSGuildCreateAck> ack);
    void OnCLLSGuildUserInviteRequestAck(Ref<CLLSGuildUserInviteRequestAck> ack);
    void OnCLLSGuildUserInviteSelectAck(Ref<CLLSGuildUserInviteSelectAck> ack);
    void OnCLLSGuildInviteInfoAck(Ref<CLLSGuildInviteInfoAck> ack);
    void OnCLLSGuildInviteSelectAck(Ref<CLLSGuildInviteSelectAck> ack);
    void OnCLLSGuildDonationAck(Ref<CLLSGuildDonationAck> ack);
    void OnCLLSGuildLeaveAck(Ref<CLLSGuildLeaveAck> ack);
    void OnCLLSGuildBonusListAck(Ref<CLLSGuildBonusListAck> ack);
    void OnCLLSGuildUpdateAck(Ref<CLLSGuildUpdateAck> ack);

    static void PacketErrorRecive(uint16_t code);

    // Mission replies so far, refusals too.
    int missionReplies() const { return missionReplies_; }

private:
    WINDOW_KEY memberListFor_ = WINDOW_KEY::clan_main;
    // While LoadClan waits for the home's members, they are kept here.
    Ref<std::vector<Ref<PGUILD_MEMBER_INFO>>> pendingMembers_;
    int memberPages_ = 0;
    int missionReplies_ = 0;
};
