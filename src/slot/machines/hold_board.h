#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ordered_map.h"
#include "platform/core/vector.h"
#include "platform/scene/node.h"
#include "slot/engine/match_box_info.h"

struct PayLineInfo;
struct SlotGame;

// What the boards of ready-made symbols that some machines lay over their reels have in common: the grid, how
// their objects are made, placed and sorted, how an object plays a state, and how the wilds of a win merge
// into long objects and light along a pay line. A board decides nothing; it shows what the machine hands it.
//
// The board's node has one child per reel, in reel order: the anchors, under which every object hangs. A
// place counts the window reel by reel and each reel from the top, as a result's keys do: place i is cell i %
// col of reel i / col, cells counted from 0.
struct HoldGrid {
    int row = 0;  // the number of reels
    int col = 0;  // cells of a reel

    // From the machine's row of the slot-game table; in free games a board may take its free cells.
    static HoldGrid Of(const SlotGame& game, bool isFree = false);

    int places() const { return row * col; }
    int Place(int reel, int cell) const { return reel * col + cell; }
    // As the engine names the cell: its reel, and its row from 1.
    IntPosition PositionOf(int place) const { return {place / col, place % col + 1}; }
};

namespace HoldBoard {

// The states of an object's animation node, by name; the node's children are the states.
inline constexpr std::string_view DEFAULT = "DEFAULT";
inline constexpr std::string_view PAYLINE = "PAYLINE";
inline constexpr std::string_view APPEAR = "APPEAR";
inline constexpr std::string_view EFFECT = "EFFECT";

// A board's objects, set by set under the name of their blueprint, in the order in which they were made.
using ObjectSets = OrderedMap<std::string, std::vector<Handle<Node>>>;

// The set of a name; empty for a name that the board did not make.
const std::vector<Handle<Node>>& SetOf(const ObjectSets& sets, std::string_view name);
// Object `index` of a set; none outside the set.
Handle<Node> ObjectAt(const std::vector<Handle<Node>>& set, int index);

// A set of objects has one for each place, object j under the anchor of reel j / col, or one for each reel,
// object j under the anchor of reel j.
enum class Objects { ByPlace, ByReel };

// A set of objects of a blueprint of the pack, each hidden, at local position zero, and named after the
// blueprint. Each keeps the scale of its blueprint, as a symbol of the reels does, so that an object made
// from a symbol's blueprint covers its cell as the symbol would. Empty, and logged as a miss, when the pack
// lacks the blueprint.
std::vector<Handle<Node>> MakeObjects(Handle<Node> board, const HoldGrid& grid, std::string_view pack,
                                      std::string_view blueprint, Objects set);

// Raises the draw order of the node and everything below it by `by`, on the layer "GAME": sprite renderers,
// particles and skeletal parts by their order, masks by their front and back orders.
void SymbolSort(Handle<Node> node, int by);

// Places an object over `sameCount` cells of its reel from `cell` (from 0) and shows it: one cell at its own
// place, two or three at the run's bottom cell, four at the anchor itself. Any other count keeps the place.
void SetPos(Handle<Node> node, int cell, int sameCount, Vector2 leftTopPos, Vector2 symbolSize);

// Hides every state of the animation node, then shows the state's: DEFAULT child 0, PAYLINE child 2, APPEAR
// children 0 and 3, EFFECT child 4. APPEAR and EFFECT pass over a node too small for them, as does any other
// name.
void PlayState(Handle<Node> animationNode, std::string_view state);

// The names of the objects that are their own animation node; any other object plays its states on its last
// child.
using SelfAnimated = std::span<const std::string_view>;
void PlaySymbolAnimation(Handle<Node> object, std::string_view state, SelfAnimated selfAnimated);

// Hides every object that is visible in the scene tree; what the board holds does not change.
void AllHide(const ObjectSets& sets);
void AllHide(const std::vector<Handle<Node>>& objects);

// Gives each object whose root carries a sorting group the order start + step × n on the layer "GAME", n
// counting those objects through the sets in the order in which they were made.
void SortGroups(const ObjectSets& sets, int start, int step);

// Which matched rows of one reel (from 1) a win draws as one object: the first run of two or more adjacent
// rows, else a single cell, which follows the latest row while no run is found.
struct Run {
    int top = 0;
    int sameCount = 0;
};
Run FirstRun(std::vector<int> rows);

// An object shown for a win, and the cells (reel, row from 1) that it covers.
struct WinData {
    Handle<Node> tf;
    std::vector<IntPosition> posList;

    static WinData Of(Handle<Node> tf, int reel, int top, int sameCount);
    bool IsMatch(IntPosition position) const;
};
// Adds the datum of an object over `sameCount` cells of a reel from row `top` (from 1).
void AddWinData(std::vector<WinData>& winDatas, Handle<Node> tf, int reel, int top, int sameCount);

// How a board draws the wilds of a win: which key is wild, and the sets of the objects over one cell and over
// runs of two, three and four cells of a reel (a board without an object for a length names none).
struct WildMerge {
    uint8_t wildKey = 0;
    std::string_view single;
    std::array<std::string_view, 3> runs;
    // The first reel is drawn whole, over all its cells, as soon as any of its wilds is matched.
    bool isFirstReelWhole = false;
    // A matched wild outside a reel's run keeps its single object, for the first such row.
    bool keepsOneOutside = false;
};

// Draws the matched wilds of each reel and returns a win datum for each object shown. A reel with no two
// adjacent shows each as its single; on one with a run the first run of two or more adjacent rows is drawn as
// one object, and the others are hidden but for the one that `keepsOneOutside` keeps. `keyAt` is the key
// shown at a cell.
std::vector<WinData> MergeWilds(const std::set<IntPosition>& matched, const HoldGrid& grid,
                                const ObjectSets& sets, const WildMerge& merge,
                                const std::function<uint8_t(IntPosition)>& keyAt, Vector2 leftTopPos,
                                Vector2 symbolSize);

// For each win datum, whether the pay line lights it: along the line's cells from reel 0, for as long as the
// line's first match covers the reel, the first datum over each cell. None for a line without matches.
std::vector<bool> LitBy(const PayLineInfo& line, const std::vector<WinData>& winDatas);
// Plays PAYLINE on the win data that the line lights and DEFAULT on the others; nothing for a line without
// matches.
void ShowWinAnimation(const PayLineInfo& line, const std::vector<WinData>& winDatas,
                      SelfAnimated selfAnimated);

}  // namespace HoldBoard
