/*
 * Works out star-friend limits, files friends by status, keeps the block list and sends friend
 * requests. A friend's record is held in DB::Account() by m_usn, and the same number stands in a
 * list for its status, so SetFriendInfo has to change both together. The block list lives in
 * DB::blockList() and is copied to stored settings under numbered keys. BlockListLoad has to run
 * before the first BlockListAdd, which would otherwise write over the stored names from the start.
 */
#include "framework/utils/friends.h"

#include <algorithm>

#include "framework/log/debug.h"
#include "framework/utils/tiers.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/social_enums.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "net/records/friend_records.h"
#include "platform/io/stored_settings.h"

namespace {

using enum FRIEND_STATUS;

constexpr int kMaxBlocked = 20;

// Creates a missing list on first use, so callers can count, erase or append without a null check.
std::vector<int64_t>& FiledUnder(FRIEND_STATUS status) {
    auto& users = (*DB::Account().myfriendStatusInfo.dictionary())[status];
    if (!users) users = New<std::vector<int64_t>>();
    return *users;
}

std::string BlockKey(int position) {
    return Format("BL{0}", position);
}

// An empty text ends the stored list.
void StoreBlockListFrom(int position) {
    const auto& names = DB::blockList();
    for (; position < std::ssize(names); ++position)
        StoredSettings::SetString(BlockKey(position), names[position]);
    // A full list has no end mark, since the loader stops at kMaxBlocked by itself.
    if (position < kMaxBlocked) StoredSettings::SetString(BlockKey(position), "");
}

}  // namespace

namespace Utils {

int GetBuyMaxStarFriendCount(bool isTableMax) {
    const auto& table = DB::Table().starFriendBuyTable;
    int key = 0;
    if (!isTableMax) {
        key = DB::Packet().cllsLoginAck.value()->m_nGemFriendMaxIndex;
    } else if (table.count() > 0) {
        key = std::ranges::max(table.value()->Keys());
    }
    const auto row = table.Find(key);
    if (!row) Debug::LogFormat("!!!!! Check GetMaxStarFriendCount -> key : {0}", key);
    return row ? row->count_total : 0;
}

int GetMaxStarFriendCount() {
    return GetBuyMaxStarFriendCount(false) + getTierTable(getMyTierIndex())->starFriends;
}

int GetMyStarFriendCount() {
    return static_cast<int>(FiledUnder(STARFRIEND).size());
}

void SetFriendInfo(Ref<FRIEND_INFO> info) {
    const auto status = static_cast<FRIEND_STATUS>(info->m_byStatus);
    // Swaps in the new record and takes the number out of the lists for the earlier stages, so
    // that the friend isn't counted under two of them.
    const auto replace = [&](std::initializer_list<FRIEND_STATUS> left) {
        DB::Account().myfriendInfo.SetAt(info->m_usn, info);
        for (const FRIEND_STATUS earlier : left) std::erase(FiledUnder(earlier), info->m_usn);
    };
    switch (status) {
        // Add comes before the filing below, so a repeated request throws before its number is
        // listed twice.
        case SENT_FRIEND: DB::Account().myfriendInfo.Add(info->m_usn, info); break;
        case FRIEND: replace({RECEIVED_FRIEND}); break;
        case SENT_STARFRIEND: replace({FRIEND}); break;
        case STARFRIEND: replace({FRIEND, RECEIVED_STARFRIEND}); break;
        // Returning here, not breaking, keeps other statuses from being filed.
        default: return;
    }
    FiledUnder(status).push_back(info->m_usn);
}

void BlockListLoad() {
    auto& names = DB::blockList();
    // A list that already has names is left alone, so a second call doesn't double it.
    if (!names.empty()) return;
    for (int position = 0; position < kMaxBlocked; ++position) {
        std::string name = StoredSettings::GetString(BlockKey(position));
        if (name.empty()) return;
        names.push_back(std::move(name));
    }
}

void BlockListAdd(std::string name) {
    auto& names = DB::blockList();
    if (std::ranges::find(names, name) != names.end()) return;
    names.push_back(std::move(name));
    const bool isOverfull = std::ssize(names) > kMaxBlocked;
    if (isOverfull) names.erase(names.begin());
    // Dropping the oldest name moves the others down one place, so all the keys are rewritten.
    // Otherwise the new last name is enough: a third name is written to "BL2" and the end mark to
    // "BL3".
    StoreBlockListFrom(isOverfull ? 0 : static_cast<int>(names.size()) - 1);
}

void BlockListRemove(std::string name) {
    auto& names = DB::blockList();
    // The position is taken before erasing, since the names behind it move down. Removing the
    // second of three rewrites "BL1" and ends the list at "BL2". For an unknown name nothing is
    // erased or stored.
    const auto position = static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (std::erase(names, name) > 0) StoreBlockListFrom(position);
}

Ref<CLLSApplyFriendReq> ApplyFriendRequest(const FRIEND_INFO& info) {
    const auto request = New<CLLSApplyFriendReq>();
    request->m_iFriendUsn = info.m_usn;
    request->m_iMoney = info.m_iMoney;
    request->m_CharInfo = info.m_CharInfo;
    request->m_szNickName = info.m_szNickName;
    request->m_wLevel = info.m_wLevel;
    request->m_nTierLevel = info.m_nTierLevel;
    return request;
}

bool IsTaken(const CLLSApplyFriendAck& reply) {
    // The result counts only once an answer has come, so silence is no success.
    return reply.answered() && reply.m_Result == CLLSApplyFriendAck::ResultType::SUCCESS;
}

Routine ApplyFriend(Ref<FRIEND_INFO> asked, uint8_t status, Ref<CLLSApplyFriendAck> reply) {
    // The old status is kept across the wait, and the new one is set before sending so that it
    // shows meanwhile.
    const uint8_t before = asked->m_byStatus;
    asked->m_byStatus = status;
    co_yield LobbyServerUtil::Send_Routine(ApplyFriendRequest(*asked), reply);
    if (!IsTaken(*reply)) asked->m_byStatus = before;
}

}  // namespace Utils
