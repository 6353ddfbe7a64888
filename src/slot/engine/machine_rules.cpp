#include "slot/engine/machine_rules.h"

#include <algorithm>

#include "slot/engine/symbol_animation_type.h"

namespace MachineRules {
namespace {

using enum SLOT_GAME_ID;

constexpr int kClassicReelCount = 3;

bool IsOneOf(SLOT_GAME_ID game, std::initializer_list<SLOT_GAME_ID> games) {
    return std::ranges::find(games, game) != games.end();
}

bool LingersOnMatches(SLOT_GAME_ID game) {
    return IsOneOf(game, {IMMORTAL_VAMPIRE, ANGEL_DEMON, NINE_JACKPOT, BUFFALO_FREEDOM, CABARET_CASH});
}

}  // namespace

CellShape CellShapeOf(SLOT_GAME_ID game, int reelCount) {
    // Every other cell of a classic reel is empty, so its symbols overlap their neighbours.
    if (reelCount == kClassicReelCount) return {{240, 164}, 87.5f};
    if (game == GOLD_BONUS) return {{136, 136}, 136};
    if (IsOneOf(game, {BUFFALO_RUSH, BUFFALO_FREEDOM})) return {{170, 175}, 175};
    return {{164, 164}, 164};
}

std::optional<int> ScatterTensionThreshold(SLOT_GAME_ID game, int reelCount, int reelsWithScatter) {
    if (reelCount == kClassicReelCount || game == PUMPKIN_FARM) return std::nullopt;
    if (IsOneOf(game, {JUNGLE_KING, GOLDEN_VEGAS, BUFFALO_FREEDOM, MEDUSA_QUEEN, CABARET_CASH, GOD_OF_THUNDER,
                       BLAZING_WILD})) {
        return 2;
    }
    if (reelsWithScatter == 3) return 1;
    return std::nullopt;
}

int FirstLineRow(SLOT_GAME_ID game, int reelCount) {
    return reelCount == kClassicReelCount && !IsOneOf(game, {JUNGLE_KING, JACKPOT_STAR}) ? 1 : 0;
}

bool DrawsItsOwnLines(SLOT_GAME_ID game) {
    return game == MEDUSA_QUEEN;
}

bool HasBoxesBesideLines(SLOT_GAME_ID game) {
    return game == GOLD_BONUS;
}

float LineSeconds(SLOT_GAME_ID game) {
    return LingersOnMatches(game) || IsOneOf(game, {JUNGLE_KING, GOLDEN_VEGAS}) ? 2.0f : 1.5f;
}

std::optional<float> BoxSeconds(SLOT_GAME_ID game) {
    return LingersOnMatches(game) ? std::optional(2.0f) : std::nullopt;
}

int LeastBucks(SLOT_GAME_ID game) {
    switch (game) {
        case NINE_JACKPOT: return 4;
        case BUFFALO_FREEDOM: return 0;
        default: return 3;
    }
}

std::optional<BucksShow> BucksShowOf(SLOT_GAME_ID game) {
    using namespace SYMBOL_ANIMATION_TYPE;
    switch (game) {
        case GOLDEN_VEGAS: return BucksShow{{12}, PAYLINE, {}};
        case NINE_JACKPOT: return BucksShow{{7, 8}, PAYLINE, {}};
        case BUFFALO_FREEDOM: return BucksShow{{2, 3, 4}, DIVIDEND, "E_Slot_VevererUredari_Buffalobonus"};
        case BLAZING_WILD: return BucksShow{};
        default: return std::nullopt;
    }
}

bool HasAllWinBanner(SLOT_GAME_ID game) {
    return game != KILLER_WHALE;
}

bool HasOwnSymbolChangeNotice(SLOT_GAME_ID game) {
    return game == DRAGON_QUEEN;
}

bool ShowsAverageBet(SLOT_GAME_ID game) {
    return game == ANGEL_DEMON;
}

bool SkipsBonusBanners(SLOT_GAME_ID game) {
    return IsOneOf(game, {FOOT_BALL_WORLD, JACKPOT_STAR});
}

bool SkipsFreeSpinBanner(SLOT_GAME_ID game) {
    return game == ANGEL_DEMON;
}

}  // namespace MachineRules
