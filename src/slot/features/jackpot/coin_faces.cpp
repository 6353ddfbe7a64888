#include "slot/features/jackpot/coin_faces.h"

#include <algorithm>

#include "platform/core/fault.h"
#include "platform/core/random.h"

namespace {

// A draw from 0 to 99 goes to the first grade whose figure it does not exceed and that has a coin left.
constexpr ByGrade<int> _CoinRandomRate{{0, 35, 55, 70, 85, 100}};

}  // namespace

CoinFaces::CoinFaces(eJackPotGrade won) : won_(won) {
    for (const eJackPotGrade grade : kJackpotGrades)
        _CoinSelectRemainCount[grade] = grade == won ? RESULT_COINT_COUNT : RESULT_COINT_COUNT - 1;
}

void CoinFaces::AllowTheRest() {
    for (const eJackPotGrade grade : kJackpotGrades) {
        if (grade != won_) ++_CoinSelectRemainCount[grade];
    }
}

eJackPotGrade CoinFaces::GetCoinRandomIndex() {
    while (std::ranges::max(_CoinSelectRemainCount.values) > 0) {
        const int draw = Random::Range(0, 100);
        for (const eJackPotGrade grade : kJackpotGrades) {
            if (draw > _CoinRandomRate[grade] || _CoinSelectRemainCount[grade] == 0) continue;
            --_CoinSelectRemainCount[grade];
            return grade;
        }
    }
    throw Fault("Every face of the jackpot's coins has been drawn");
}
