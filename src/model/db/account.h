#pragma once

#include <bitset>

#include "framework/observables/subject_dictionary.h"
#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/define/social_enums.h"
#include "model/define/window_key.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"

struct CHARACTER_INFO;
struct CLLSGetUserRankInfoAck;
struct EVENT_SHOP_INFO;
struct FRIEND_INFO;
struct GuildRankAck;
struct GuildSearchAck;
struct Guild_Data;
struct Guild_Mission_Achivement;
struct INVENTORY_INFO;
struct LIMIT_TIME_ITEM_INFO;
struct PGUILD_INVITE_INFO;
struct PGUILD_INVITE_REQUEST;
struct PGUILD_MISSION_INFO;
struct RANK_INFO;
struct SLOT_TOURNAMENT_RESULT_INFO;
struct USER_ACHIEVEMENTS_INFO;
struct USER_PROFILE_LIST_INFO;
struct Web_EventShopList_JsonWebData;
struct Web_Event_Data;
struct Web_NoticeList_JsonWebData;
struct CLLSGetUserDailyInfoAck;
struct CLLSLoginAck;
class Node;

// The signed-in player. Times are server times, in seconds.
class AccountSection : public Object {
public:
    // Money that is not a decimal number throws a Fault.
    void SetValues(const CLLSLoginAck& ack);
    void SetValues(const CLLSGetUserDailyInfoAck& ack);

    // Builds the player's 2D character, unless they have none yet or it is there already.
    void LoadCharacter();
    void ClearRankingList();

    // Rebuilds eventPayList from the complete banners, adding each once its pictures have been asked for.
    Routine MakeEventPayList(std::vector<Ref<Web_EventShopList_JsonWebData>> banners);

    SubjectValue<bool> bloginSuccess;  // turns true with the daily info that follows the login
    SubjectValue<int64_t> usn;
    SubjectValue<std::string> nickname{"기본 이름"};
    SubjectValue<std::string> notice;  // the profile's message
    SubjectValue<std::string> area;
    SubjectValue<std::string> encryptKey;  // the session key for the game server: never log it
    SubjectValue<int64_t> facebookLoginState;

    SubjectValue<int16_t> level;
    SubjectValue<int64_t> exp;
    SubjectValue<int> tierlevel;

    SubjectValue<BigInteger> balance;
    SubjectValue<BigInteger> gem;
    SubjectValue<BigInteger> comp;
    SubjectValue<BigInteger> DailyMaxMoney;

    // Purchases and offers.
    SubjectValue<int> cashPoint{100000};
    SubjectValue<int> m_cumulativePaymentBuffPercent;
    SubjectValue<int> m_nTotalUseCash;
    SubjectValue<bool> firstPurchase;
    SubjectValue<bool> showBuyTutorial;
    SubjectList<std::string> onlyOnePackageList{nullptr};  // the once-only products already bought
    SubjectList<Ref<LIMIT_TIME_ITEM_INFO>> limitTimePakages{nullptr};
    SubjectList<Ref<EVENT_SHOP_INFO>> eventPayList;
    std::vector<Ref<Web_Event_Data>> web_evnet_data;
    std::vector<Ref<Web_NoticeList_JsonWebData>> listNoticeInfo;

    // Rewards.
    SubjectValue<bool> dailyBonus;  // the daily wheel is due
    SubjectValue<int> nextDailyBonusTime;
    SubjectValue<bool> isMileageReward;
    SubjectValue<bool> isDailyGemReward;
    SubjectValue<uint8_t> dailyGemRewardIndex;  // a WINDOW_GEM
    SubjectValue<int> freeStoreBonusNextTime{-1};
    SubjectValue<int> tQuestResetNextTime{-1};
    SubjectValue<int> adsNextTime;
    SubjectValue<int> SetReserveRewardTime;
    SubjectValue<int> LastReviewRewardTime;
    SubjectValue<bool> isFacebookReward;
    SubjectValue<BigInteger> updateRewardMoney;  // for updating the app
    SubjectValue<Ref<SLOT_TOURNAMENT_RESULT_INFO>> lastTournamentRewardInfo;
    SubjectList<Ref<USER_ACHIEVEMENTS_INFO>> progressedAchievementList{nullptr};
    // The tutorials whose reward step the mascot has left: a reward pushed for one of them has no step to
    // wait for.
    std::bitset<256> leftTutorialRewards;
    // The blackjack lesson's start was answered after her circle gave up, and it has not been taken up since:
    // the player may have chosen another game from the lobby meanwhile, which comes first.
    bool blackjackLessonBegunLate = false;

    // The avatar.
    SubjectValue<uint8_t> gender;  // a GENDER; 0 before the character is made
    SubjectValue<uint8_t> race;
    SubjectValue<Ref<CHARACTER_INFO>> characterInfos;
    SubjectList<Ref<INVENTORY_INFO>> inventoryInfos;
    SubjectValue<Handle<Node>> character;

    // Gestures left today.
    SubjectValue<int> likeCount;
    SubjectValue<int> drinkCount;
    SubjectValue<int> emoticonCount;

    // Friends and couples.
    SubjectDictionary<int64_t, Ref<FRIEND_INFO>> myfriendInfo;
    SubjectDictionary<FRIEND_STATUS, Ref<std::vector<int64_t>>> myfriendStatusInfo;
    SubjectList<Ref<CHARACTER_INFO>> starFriendGiftInfos{nullptr};
    SubjectValue<int> newPostCount;
    SubjectValue<int> SlotMatchingIndex{1};
    SubjectValue<int> nextSlotMatchingTime;
    SubjectList<Ref<USER_PROFILE_LIST_INFO>> matchingUsers;

    // Rankings.
    SubjectValue<Ref<CLLSGetUserRankInfoAck>> myRankInfo;
    SubjectValue<bool> friendRankingListUpdate;  // asks the ranking window to fetch its lists again
    SubjectList<Ref<FRIEND_INFO>> friendRankingListInfos{nullptr};
    SubjectList<Ref<RANK_INFO>> rankTierChipLeaderListInfos{nullptr};
    SubjectList<Ref<RANK_INFO>> rankWorldChipLeaderListInfos{nullptr};
    SubjectList<Ref<RANK_INFO>> rankWorldLevelLeaderListInfos{nullptr};

    // The clan.
    SubjectList<Ref<PGUILD_INVITE_REQUEST>> guild_User_InviteList;  // invitations to the player
    SubjectList<Ref<PGUILD_INVITE_INFO>> guildInviteRequestList;    // requests to join the player's clan
    SubjectList<Ref<Guild_Data>> guildMemberList;
    SubjectList<Ref<PGUILD_MISSION_INFO>> guildMissionList;
    SubjectList<Ref<Guild_Mission_Achivement>> guildMissionContrivutionList;
    SubjectList<Ref<GuildRankAck>> guildRankList;
    SubjectList<Ref<GuildRankAck>> guildVorinRankList;
    SubjectList<Ref<GuildSearchAck>> guild_User_SearchList;  // the web search's rows; nothing sends it
    SubjectValue<int> Co_LeaderCount;
    SubjectValue<int> MyMemberFlag;
    SubjectValue<WINDOW_KEY> isOpenGuild;
};
