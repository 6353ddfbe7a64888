/*
 * Keeps the latest server messages as observable references, so that the code which receives a
 * message and the code which shows it need not know each other. Setting a field replaces the
 * message before it; only the follow list gathers several. A null reference means that there is
 * nothing to handle, and AccountSection::SetValues uses it at login to drop reward notices which
 * the new balance already covers.
 */
#pragma once

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "platform/core/ref.h"

// Declarations are enough, because the section holds only references to these types. A source that
// reads a message's fields must include the header that defines it.
struct CLGSBJEvenMoneyBr;
struct CLGSChangeSlotBetMoney;
struct CLGSPushLikeBJRoomBr;
struct CLGSResetCardDeckBr;
struct CLGSServeDrinkBJRoomAck;
struct CLGSServeDrinkBJRoomBr;
struct CLGSSlotPayAllInRewardNT;
struct CLGSSpecialBonusNt;
struct CLGSUpdateCharacterInfoBr;
struct CLGSUpdateUserInfoNt;
struct CLGSUserLevelUpNt;
struct CLLSBuyItemAck;
struct CLLSDailyQuestAlarmNt;
struct CLLSFriendLoginStateUpdateNt;
struct CLLSGetFollowListAck;
struct CLLSGetGameUnLockListAck;
struct CLLSGetOnlyOnePurchaseListAck;
struct CLLSGetUserInfoAck;
struct CLLSGetWelcomeBonusAck;
struct CLLSGuildMissionAlarmBr;
struct CLLSLinkFaceBookAck;
struct CLLSLoginAck;
struct CLLSOfferHotNt;
struct CLLSOfferSpecialNt;
struct CLLSOfferVorinNt;
struct CLLSServerInfoAck;
struct CLLSSlotHitJackPotBr;
struct CLLSSocialFriendInviteEventRewardNt;
struct CLLSSocialFriendInviteEventTimeNt;
struct CLLSSocialFriendInviteListAck;
struct CLLSTutorialRewardRq;
struct CLLSUserInviteAck;
struct CLLSUserInviteBr;
struct EnterBJRoomAck;
struct EnterBaccaratRoomAck;
struct EnterSlotRoomAck;
struct EnterSlotRoomBr;
struct GetBaccaratRoomListAck;
struct RoomChattingBr;
struct SLOT_TOURNAMENT_INFO;
struct SLOT_USER_MATCHING_INFO;
struct SOfferInfo;
struct SpinReelAck;

// The last message of each kind that more than one place needs. They are shared: a reader must not change
// one.
struct PacketSection {
    // Logging in.
    SubjectValue<Ref<CLLSServerInfoAck>> cllsServerInfoAck;
    // The same type of reply that AccountSection::SetValues spreads over the account's fields.
    SubjectValue<Ref<CLLSLoginAck>> cllsLoginAck;
    SubjectValue<Ref<CLLSGetWelcomeBonusAck>> cllsGetWelcomeBonus;
    SubjectValue<Ref<CLLSLinkFaceBookAck>> cllsLinkFaceBookAck;
    // Holds the reply with the purchases, in spite of the Req in its name.
    SubjectValue<Ref<CLLSGetOnlyOnePurchaseListAck>> cllsGetOnlyOnePurchaseListReq;
    SubjectValue<Ref<CLLSGetGameUnLockListAck>> cllsGetGameUnLockListAck;

    // Other players.
    SubjectValue<Ref<CLLSUserInviteBr>> cllsUserInviteBr;
    SubjectValue<Ref<CLLSUserInviteAck>> cllsUserInviteAck;
    SubjectValue<Ref<CLLSGetUserInfoAck>> cllsGetUserInfoAck;
    SubjectValue<Ref<CLLSFriendLoginStateUpdateNt>> cllsSFriendLoginStateUpdateNt;
    SubjectValue<Ref<CLLSSocialFriendInviteEventTimeNt>> cllsSocialFriendInviteEventTimeNt;
    SubjectValue<Ref<CLLSSocialFriendInviteListAck>> cllsSocialFriendInviteListAck;  // never set
    SubjectValue<Ref<CLLSSocialFriendInviteEventRewardNt>> cllsSocialFriendInviteEventRewardNt;
    SubjectValue<Ref<SLOT_USER_MATCHING_INFO>> matchingInfo;
    SubjectValue<Ref<CLLSSlotHitJackPotBr>> lobbyJackPotBr;
    SubjectList<Ref<CLLSGetFollowListAck>> cllsGetFollowListAck;  // every page so far

    // Rewards and offers.
    SubjectValue<Ref<CLLSDailyQuestAlarmNt>> cllsDailyQuestAlarmNt;
    SubjectValue<Ref<CLLSGuildMissionAlarmBr>> cllsGuildMissionAlarmBr;
    // Set to null at each login, so a reader must be ready to find no reward here even if one was
    // waiting before.
    SubjectValue<Ref<CLLSTutorialRewardRq>> tutorialRewardRQ;
    SubjectValue<Ref<CLLSOfferSpecialNt>> cllsOfferSpecialNt;
    SubjectValue<Ref<CLLSOfferHotNt>> cllsOfferHotNt;
    SubjectValue<Ref<CLLSOfferVorinNt>> cllsOfferVorinNt;
    SubjectValue<Ref<SOfferInfo>> sHotOfferInfo;
    // Has the same type as sHotOfferInfo but a field of its own, so one offer does not overwrite
    // the other.
    SubjectValue<Ref<SOfferInfo>> sVorinOfferInfo;

    // Any room.
    SubjectValue<Ref<CLGSServeDrinkBJRoomAck>> cllsServeDrinkBJRoomAck;
    // Named clls, though the message is a CLGS one; the same goes for the drink reply above and
    // the like below. Go by the type when looking for the sender.
    SubjectValue<Ref<CLGSServeDrinkBJRoomBr>> cllsServeDrinkBJRoomBr;
    SubjectValue<Ref<CLGSPushLikeBJRoomBr>> cllsPushLikeBJRoomBr;
    SubjectValue<Ref<RoomChattingBr>> roomchattingBr;
    SubjectValue<Ref<CLGSUpdateCharacterInfoBr>> clgsUpdateCharacterInfoBr;
    SubjectValue<Ref<CLGSUpdateUserInfoNt>> clgsUpdateUserInfoNt;
    SubjectValue<Ref<CLGSUserLevelUpNt>> clgsUserLevelUpNt;
    // Cleared at login together with clgSSpecialBonusNtCheck; code that drops the notice elsewhere
    // should consider the flag as well.
    SubjectValue<Ref<CLGSSpecialBonusNt>> clgSSpecialBonusNt;
    SubjectValue<Ref<CLGSBJEvenMoneyBr>> clgSEvenMoneyBr;  // never set
    // A plain flag and not a message. It goes back to false at login, along with the notice that
    // it accompanies.
    SubjectValue<bool> clgSSpecialBonusNtCheck;

    // Slots.
    SubjectValue<Ref<EnterSlotRoomAck>> enterSlotRoomAck;
    SubjectValue<Ref<EnterSlotRoomBr>> enterSlotRoomBr;
    SubjectValue<Ref<SpinReelAck>> spin_reel_ack;
    SubjectValue<Ref<CLLSBuyItemAck>> lobbyBuyItemAck;  // never set
    SubjectValue<Ref<CLGSChangeSlotBetMoney>> changeSlotBetMoney;
    // Null after each login, because the balance in the login reply already includes a rescue that
    // was paid earlier.
    SubjectValue<Ref<CLGSSlotPayAllInRewardNT>> clgsSlotPayAllInRewardNT;
    SubjectValue<Ref<SLOT_TOURNAMENT_INFO>> loginSlotTournamentInfo;  // never set
    // Has the same type as loginSlotTournamentInfo, which stays empty, so tournament data is to be
    // read from here.
    SubjectValue<Ref<SLOT_TOURNAMENT_INFO>> slotTournamentInfo;

    // Card tables.
    SubjectValue<Ref<EnterBJRoomAck>> enterBJRoomAck;
    SubjectValue<Ref<EnterBaccaratRoomAck>> enterBaccaratRoomAck;
    SubjectValue<Ref<CLGSResetCardDeckBr>> clgsResetCardDeckBr;
    SubjectValue<Ref<GetBaccaratRoomListAck>> baccaratRoomList;
    // The same message type as baccaratRoomList, held apart so that storing one answer leaves the
    // other in place.
    SubjectValue<Ref<GetBaccaratRoomListAck>> baccaratSectionInfo;
};
