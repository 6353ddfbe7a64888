#pragma once

#include <cstdint>
#include <vector>

#include "model/define/baccarat_enums.h"
#include "platform/core/ref.h"

// One finished hand of a table, decoded from its score byte: the winner in the high nibble (1 Player,
// 2 Banker, 3 Tie), the pairs in the low one (1 Player pair, 2 Banker pair, 3 both). The roads place the
// record itself in their grids and write their drawing state into it, so a road is drawn from a copy.
class BaccaratEachWinInfo {
public:
    explicit BaccaratEachWinInfo(uint8_t scoreByte);
    BaccaratEachWinInfo(const BaccaratEachWinInfo& other);
    BaccaratEachWinInfo& operator=(const BaccaratEachWinInfo&) = delete;
    // A cell that a road marks before any hand stands in it.
    explicit BaccaratEachWinInfo(int) {}

    int32_t resultType() const { return resultType_; }
    void set_resultType(int32_t value) { resultType_ = value; }
    // On a derived road the colour of its mark (BACCARAT_3ROADTYPE), else 0.
    int32_t winnerType() const { return winnerType_; }
    void set_winnerType(int32_t value) { winnerType_ = value; }
    // Part of a run that turned right: the view draws a link line.
    bool bLinked() const { return bLinked_; }
    void set_bLinked(bool value) { bLinked_ = value; }
    // Ties followed this hand on the big road.
    bool bTie() const { return bTie_; }
    void set_bTie(bool value) { bTie_ = value; }
    // The first cell of a big road, when ties came before its first Player or Banker hand.
    bool bFirstTie() const { return bFirstTie_; }
    void set_bFirstTie(bool value) { bFirstTie_ = value; }
    int32_t tieCount() const { return tieCount_; }
    void set_tieCount(int32_t value) { tieCount_ = value; }

    // A road changed this record after its cell was drawn: the cell is drawn again.
    bool bDrawAgain = false;

private:
    int32_t resultType_ = -1;
    int32_t winnerType_ = 0;
    bool bLinked_ = false;
    bool bTie_ = false;
    bool bFirstTie_ = false;
    int32_t tieCount_ = 0;
};

using BaccaratHistoryList = std::vector<Ref<BaccaratEachWinInfo>>;

// A table's hands, oldest first.
class BaccaratHistoryInfo {
public:
    BaccaratHistoryInfo() = default;
    // A deep copy: every record is copied, so the roads drawn from it leave the given list as it was.
    explicit BaccaratHistoryInfo(const BaccaratHistoryList& list);

    BaccaratHistoryList historyList;
};

// The records of a list of score bytes.
BaccaratHistoryList DecodeScores(const std::vector<uint8_t>& scores);
