/*
 * Answers questions about how a machine's room looks and behaves. Nearly all answers come from the
 * machine's SlotRoomRules, looked up anew on each call, with no state kept here. The functions
 * turn the special values of those rules into defaults or empty optionals, so callers need not
 * know them.
 */
#include "slot/engine/machine_rules.h"

#include "model/tables/slot_records.h"
#include "slot/engine/slot_tables.h"

namespace MachineRules {
namespace {

constexpr int kClassicReelCount = 3;

}  // namespace

CellShape CellShapeOf(SLOT_GAME_ID game, int reelCount) {
    // Every other cell of a classic reel is empty, so its symbols overlap their neighbours. Three reels
    // without blanks take the cells of their display.
    const auto hasBlanks = [game] {
        for (const auto& [key, symbol] : SlotTables::Symbols(static_cast<uint8_t>(game))) {
            if (symbol->type == SYMBOL_VIEW_TYPE::EMPTY) return true;
        }
        return false;
    };
    // The reel count is tested first, so the symbols are searched only for three-reel machines.
    if (reelCount == kClassicReelCount && hasBlanks()) return {{240, 164}, 87.5f};
    const SlotRoomRules rules = SlotRoomRules::Of(game);
    return {{rules.cellWidth, rules.cellHeight}, rules.cellSpacing};
}

std::optional<int> ScatterTensionThreshold(SLOT_GAME_ID game, int reelCount, int reelsWithScatter) {
    if (reelCount == kClassicReelCount) return std::nullopt;
    const int threshold = SlotRoomRules::Of(game).scatterTension;
    if (threshold > 0) return threshold;
    // A negative setting means tension only in one case: with scatters on exactly three reels the
    // threshold is 1, with two or four there is none. Zero turns it off.
    if (threshold < 0 && reelsWithScatter == 3) return 1;
    return std::nullopt;
}

int FirstLineRow(SLOT_GAME_ID game, int reelCount) {
    const int row = SlotRoomRules::Of(game).firstLineRow;
    // Row 0 is a valid setting, so only a negative one falls back to the default: the second row
    // on three reels, the first elsewhere.
    if (row >= 0) return row;
    return reelCount == kClassicReelCount ? 1 : 0;
}

bool DrawsItsOwnLines(SLOT_GAME_ID game) {
    return !SlotRoomRules::Of(game).lineViews;
}

bool HasBoxesBesideLines(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).boxesBesideLines;
}

float LineSeconds(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).lineSeconds;
}

std::optional<float> BoxSeconds(SLOT_GAME_ID game) {
    const float seconds = SlotRoomRules::Of(game).boxSeconds;
    // Zero or less counts as no time set.
    return seconds > 0 ? std::optional(seconds) : std::nullopt;
}

int LeastBucks(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).bucksCounted;
}

std::optional<BucksShow> BucksShowOf(SLOT_GAME_ID game) {
    // A local copy, so its strings can be moved into the result. An unset key list means no show,
    // whereas an empty one still gives a show, without keys.
    SlotRoomRules rules = SlotRoomRules::Of(game);
    if (!rules.bucksShow) return std::nullopt;
    BucksShow show{{}, std::move(rules.bucksAnimation), std::move(rules.bucksSound)};
    for (const int key : *rules.bucksShow) show.keys.push_back(static_cast<uint8_t>(key));
    return show;
}

bool HasAllWinBanner(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).allWinBanner;
}

bool HasOwnSymbolChangeNotice(SLOT_GAME_ID game) {
    return SlotRoomRules::Of(game).ownSymbolChangeNotice;
}

bool ShowsAverageBet(SLOT_GAME_ID game) {
    // Follows the endless free spins setting; there is no separate one for the average bet.
    return SlotRoomRules::Of(game).endlessFreeSpins;
}

bool SkipsBonusBanners(SLOT_GAME_ID game) {
    return !SlotRoomRules::Of(game).bonusBanners;
}

bool SkipsFreeSpinBanner(SLOT_GAME_ID game) {
    return !SlotRoomRules::Of(game).freeSpinBanner;
}

}  // namespace MachineRules
