/*
 * Defines the messages for listing daily quests and achievements and for claiming their rewards. A
 * client first gets a list, then claims one entry by its number, and the ack carries a result and
 * the amount added. The server can also send a fresh quest list or news of a single quest on its
 * own, so a stored list may have to be replaced between requests.
 */
#pragma once

#include "net/lobby/packet_type.h"
#include "net/records/account_records.h"

struct CLLSGetUserDailyQuestListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_QUEST_LIST_REQ);
};

struct CLLSGetUserDailyQuestListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_QUEST_LIST_ACK);

    std::vector<USER_QUEST_INFO> m_DailyQuestList;
};

struct CLLSGetUserDailyQuestRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_QUEST_REWARD_REQ);

    CLLSGetUserDailyQuestRewardReq() = default;
    /* Claims one quest at a time; a client with three finished quests sends three requests. */
    explicit CLLSGetUserDailyQuestRewardReq(int32_t questNo) : m_nQuestNo(questNo) {}

    int32_t m_nQuestNo = 0;
};

struct CLLSGetUserDailyQuestRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_DAILY_QUEST_REWARD_ACK);
    /* Separates a reward already taken (2) from a quest not yet finished (3). The achievement ack
       below uses the same numbering in its own enum. */
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_DAILY_QUEST_REWARD_ERR_INVALID = 1,
                      RET_GET_USER_DAILY_QUEST_REWARD_ERR_ALREADY_REWARDED = 2,
                      RET_GET_USER_DAILY_QUEST_REWARD_ERR_NOT_COMPLETE = 3);

    ResultType m_Result{};
    MoneyText m_iAddRewardMoney;
};

struct CLLSGetNewQuestListNty final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_NEW_QUEST_LIST_NTY);

    /* Same element type as in CLLSGetUserDailyQuestListAck, so both packets can feed the same
       quest list. */
    std::vector<USER_QUEST_INFO> m_DailyQuestList;
    int32_t m_tQuestResetNextTime = 0;
};

struct CLLSGetUserAchievementsListReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_ACHIEVEMENTS_LIST_REQ);

    CLLSGetUserAchievementsListReq() = default;
    explicit CLLSGetUserAchievementsListReq(bool reload) : m_bReload(reload) {}

    /* False unless the caller asks for a reload, so a default request is the plain one. */
    bool m_bReload = false;
};

struct CLLSGetUserAchievementsListAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_ACHIEVEMENTS_LIST_ACK);

    std::vector<USER_ACHIEVEMENTS_INFO> m_AchievementsList;
};

struct CLLSGetUserAchievementsRewardReq final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_ACHIEVEMENTS_REWARD_REQ);

    CLLSGetUserAchievementsRewardReq() = default;
    explicit CLLSGetUserAchievementsRewardReq(int32_t achievementsIdx)
        : m_nAchievementsIdx(achievementsIdx) {}

    int32_t m_nAchievementsIdx = 0;
};

struct CLLSGetUserAchievementsRewardAck final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_GET_USER_ACHIEVEMENTS_REWARD_ACK);
    NAMED_MEMBER_ENUM(ResultType, uint8_t, SUCCESS = 0, RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_INVALID = 1,
                      RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_ALREADY_REWARDED = 2,
                      RET_GET_USER_ACHIEVEMENTS_LIST_REWARD_ERR_NOT_COMPLETE = 3);

    ResultType m_Result{};
    MoneyText m_iAddRewardMoney;
    /* Only achievements can add gems here; the daily quest reward ack has money alone. */
    int64_t m_iAddRewardGem = 0;
};

struct CLLSDailyQuestAlarmNt final : QZPacketBase {
    LOBBY_MESSAGE(CLLS_DAILY_QUEST_ALARM_NT);

    /* A single quest, not a list, so it updates one entry and says nothing about the others. */
    USER_QUEST_INFO m_DailyQuest;
    MoneyText m_iAddRewardMoney;
};
