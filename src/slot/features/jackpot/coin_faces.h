#pragma once

#include "slot/features/jackpot/jackpot_grade.h"

// Draws what the 15 coins of a pick show. The server has decided the grade, so the draws see to it that it
// is the first to appear three times.
class CoinFaces {
public:
    static constexpr int RESULT_COINT_COUNT = 3;
    static constexpr int COINMAX = RESULT_COINT_COUNT * kJackpotGrades.size();

    CoinFaces() = default;
    explicit CoinFaces(eJackPotGrade won);

    bool isDecided() const { return _CoinSelectRemainCount[won_] == 0; }
    // Once decided: lets the other grades have their third coins, for those that were not picked.
    void AllowTheRest();
    // Throws when no face is left.
    eJackPotGrade GetCoinRandomIndex();

private:
    eJackPotGrade won_{};
    ByGrade<int> _CoinSelectRemainCount;
};
