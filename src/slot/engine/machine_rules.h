#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/define/slot_enums.h"
#include "platform/core/vector.h"

// Where the engine treats some machines differently from the rest.
namespace MachineRules {

struct CellShape {
    Vector2 size;
    float spacing = 0;  // from one cell's middle to the next
};
CellShape CellShapeOf(SLOT_GAME_ID game, int reelCount);

// How many scatters put the next reel under tension. None leaves that to the machine.
std::optional<int> ScatterTensionThreshold(SLOT_GAME_ID game, int reelCount, int reelsWithScatter);

// The row of the first cell that pays, as the blueprint places the cells.
int FirstLineRow(SLOT_GAME_ID game, int reelCount);
bool DrawsItsOwnLines(SLOT_GAME_ID game);
bool HasBoxesBesideLines(SLOT_GAME_ID game);

// How long one match is shown. For boxes, none stands for the symbols' animation time.
float LineSeconds(SLOT_GAME_ID game);
std::optional<float> BoxSeconds(SLOT_GAME_ID game);

int LeastBucks(SLOT_GAME_ID game);

// A bucks win that is shown by animating symbols by key. Without keys, it is not shown at all.
struct BucksShow {
    std::vector<uint8_t> keys;
    std::string animationType;
    std::string freeSpinSound;
};
// As the machine's description says. None where the bucks are lifted and framed.
std::optional<BucksShow> BucksShowOf(SLOT_GAME_ID game);

bool HasAllWinBanner(SLOT_GAME_ID game);
bool HasOwnSymbolChangeNotice(SLOT_GAME_ID game);
bool ShowsAverageBet(SLOT_GAME_ID game);
bool SkipsBonusBanners(SLOT_GAME_ID game);
bool SkipsFreeSpinBanner(SLOT_GAME_ID game);

}  // namespace MachineRules
