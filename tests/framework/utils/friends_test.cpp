/*
 * Checks how friends are filed by status, how many star friends are allowed, and how the block
 * list is stored. The tests fill DB by hand, call the helpers and read the lists in DB afterwards.
 */
#include "framework/utils/friends.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/define/social_enums.h"
#include "net/lobby/session.h"
#include "net/records/friend_records.h"

namespace {

using namespace Utils;
using enum FRIEND_STATUS;

void File(int64_t user, FRIEND_STATUS status) {
    const auto info = New<FRIEND_INFO>();
    info->m_usn = user;
    info->m_byStatus = static_cast<uint8_t>(status);
    SetFriendInfo(info);
}

std::vector<std::string> BlockedAfterRestart() {
    // Emptying the list in memory first proves that the names come from storage.
    DB::blockList().clear();
    BlockListLoad();
    return DB::blockList();
}

TEST(Friends, MoveFromListToList) {
    File(7, RECEIVED_FRIEND);
    EXPECT_FALSE(DB::Account().myfriendInfo.ContainsKey(7));
    File(7, FRIEND);
    File(8, FRIEND);
    // The new status must also take user 7 off the FRIEND list, which leaves just user 8.
    File(7, STARFRIEND);
    EXPECT_EQ(*DB::Account().myfriendStatusInfo[FRIEND], std::vector<int64_t>{8});
    EXPECT_EQ(GetMyStarFriendCount(), 1);
    File(9, SENT_FRIEND);
    // Filing a user again under the status it already has is an error, not a silent repeat.
    EXPECT_THROW(File(9, SENT_FRIEND), Fault);
}

TEST(Friends, StarSlotsComeFromWhatWasBought) {
    const auto rows = New<KeyedTable<StarFriendBuyTable>::Rows>();
    // The keys are added in descending order. Row 1 allows 5 star friends and row 3 allows 15, so
    // the largest count is not in the last row added.
    for (const int key : {3, 1}) rows->Add(key, New<StarFriendBuyTable>())->count_total = key * 5;
    DB::Table().starFriendBuyTable.set_value(rows);
    const auto login = New<CLLSLoginAck>();
    DB::Packet().cllsLoginAck.set_value(login);
    // Index 0 means that nothing was bought and has no row.
    EXPECT_EQ(GetBuyMaxStarFriendCount(false), 0);
    login->m_nGemFriendMaxIndex = 1;
    EXPECT_EQ(GetBuyMaxStarFriendCount(false), 5);
    EXPECT_EQ(GetBuyMaxStarFriendCount(true), 15);
}

TEST(BlockList, KeepsTheLatestTwentyNamesAcrossRuns) {
    std::vector<std::string> expected;
    for (int i = 1; i <= 21; ++i) BlockListAdd(expected.emplace_back("Player" + std::to_string(i)));
    // A name already on the list is not added again: it keeps its place and pushes nobody out. The
    // 21st name had already pushed out Player1.
    BlockListAdd("Player5");
    std::erase(expected, "Player1");
    EXPECT_EQ(BlockedAfterRestart(), expected);

    // One name from the middle, the last one, and one that is not listed, which must change
    // nothing.
    for (const char* name : {"Player10", "Player21", "Nobody"}) {
        BlockListRemove(name);
        std::erase(expected, name);
        EXPECT_EQ(BlockedAfterRestart(), expected);
    }
}

}  // namespace
