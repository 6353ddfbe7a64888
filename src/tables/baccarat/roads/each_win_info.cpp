/*
 * Turns a table's score bytes into records, one for each byte and in the same order, and makes the
 * deep copies that the roads draw on and write to.
 */
#include "tables/baccarat/roads/each_win_info.h"

#include "framework/log/debug.h"

namespace {

constexpr int kResultsPerWinner = 4;
constexpr int kBothPairs = 3;

}  // namespace

// 0x21 splits into winner 2 and pairs 1, which gives 4 x (2 - 1) + 1 + 1 = 6, a Banker win with a
// Player pair.
BaccaratEachWinInfo::BaccaratEachWinInfo(uint8_t scoreByte) {
    const int winner = scoreByte >> 4;
    const int pairs = scoreByte & 0x0F;
    if (winner < 1 || winner > 3) {
        // A byte such as 0x41 still yields a record, so users of the list must expect END in it.
        resultType_ = static_cast<int32_t>(BACCARAT_RESULT_TYPE::END);
        Debug::LogWarning(Format("Value is Problem : {0}", static_cast<int>(scoreByte)));
        return;
    }
    // A low nibble above both pairs means none.
    resultType_ = kResultsPerWinner * (winner - 1) + 1 + (pairs <= kBothPairs ? pairs : 0);
}

BaccaratEachWinInfo::BaccaratEachWinInfo(const BaccaratEachWinInfo& other)
    : resultType_(other.resultType_),
      winnerType_(other.winnerType_),
      bLinked_(other.bLinked_),
      bTie_(other.bTie_),
      bFirstTie_(other.bFirstTie_),
      tieCount_(other.tieCount_) {}

BaccaratHistoryInfo::BaccaratHistoryInfo(const BaccaratHistoryList& list) {
    historyList.reserve(list.size());
    for (const Ref<BaccaratEachWinInfo>& record : list)
        historyList.push_back(New<BaccaratEachWinInfo>(*record));
}

BaccaratHistoryList DecodeScores(const std::vector<uint8_t>& scores) {
    BaccaratHistoryList list;
    list.reserve(scores.size());
    for (const uint8_t score : scores) list.push_back(New<BaccaratEachWinInfo>(score));
    return list;
}
