/*
 * Builds ready-made symbol objects under the reel anchors and shows, sorts and animates them for a
 * machine's board. MakeObjects fills the sets that the other functions look up through SetOf and
 * ObjectAt. For a win, MergeWilds picks and places the objects and returns them as win data, which
 * LitBy and ShowWinAnimation then match against one pay line at a time. The functions keep no
 * state of their own: the caller holds the sets and the win data. Cells count from 0 in placing
 * and rows from 1 in win data, so the code converts between the two.
 */
#include "slot/machines/hold_board.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "model/tables/slot_records.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/matched_pay_line_info.h"
#include "slot/engine/pay_line_info.h"

namespace {

constexpr std::string_view kLayer = "GAME";

// The children of an animation node that show each state.
constexpr int kDefaultChild = 0;
// Child 1 belongs to no state here: PlayState hides it with the others and never shows it.
constexpr int kPayLineChild = 2;
constexpr int kAppearChild = 3;
constexpr int kEffectChild = 4;

constexpr int kWholeReel = 4;

}  // namespace

HoldGrid HoldGrid::Of(const SlotGame& game, bool isFree) {
    return {game.row, isFree ? game.free_column : game.column};
}

namespace HoldBoard {

// The result refers into `sets`, or to a static empty list for an unknown name, so it holds only
// as long as the caller's sets do.
const std::vector<Handle<Node>>& SetOf(const ObjectSets& sets, std::string_view name) {
    static const std::vector<Handle<Node>> kNone;
    const std::vector<Handle<Node>>* found = sets.Find(std::string(name));
    return found ? *found : kNone;
}

Handle<Node> ObjectAt(const std::vector<Handle<Node>>& set, int index) {
    return index >= 0 && index < std::ssize(set) ? set[index] : nullptr;
}

std::vector<Handle<Node>> MakeObjects(Handle<Node> board, const HoldGrid& grid, std::string_view pack,
                                      std::string_view blueprint, Objects set) {
    std::vector<Handle<Node>> objects;
    const Ref<Blueprint> source = ContentPackManager::LoadAsset<Blueprint>(pack, blueprint);
    if (!source) return objects;
    const int count = set == Objects::ByPlace ? grid.places() : grid.row;
    for (int j = 0; j < count; ++j) {
        // By place, the anchor is the reel of the place: with 3 cells a reel, object 7 hangs under
        // child 2. A grid without cells has no places, so the division is never reached with zero.
        const Handle<Node> object =
            source->InstantiateInactive(board->Child(set == Objects::ByPlace ? j / grid.col : j));
        // PlaySymbolAnimation later compares this name with the self-animated names, so it must
        // stay the blueprint's.
        object->name = std::string(blueprint);
        object->set_localPosition({});
        objects.push_back(object);
    }
    return objects;
}

// The amount is added to the orders that the parts already have, which keeps their order among
// themselves; a second call on the same node raises them again.
void SymbolSort(Handle<Node> node, int by) {
    for (const Handle<Sortable>& part : node->GetComponentsInChildren<Sortable>(Search::All)) {
        // A sorting group keeps its own order and layer, which SortGroups sets; the parts below it
        // are still raised.
        if (part.As<SortingGroup>()) continue;
        if (const auto mask = part.As<SpriteMask>()) {
            // Both ends of the mask's range move by the same amount, so it goes on spanning the
            // parts that were raised with it.
            mask->frontSortingOrder += by;
            mask->backSortingOrder += by;
            mask->frontSortingLayer = mask->backSortingLayer = SortingLayerNamed(kLayer);
        } else {
            part->sortingOrder += by;
        }
        part->set_sortingLayerName(kLayer);
    }
}

// For a run of two from cell 1, with a top of 100 and a cell height of 50, the bottom cell is 1 +
// 2 - 1 = 2 and y is 100 - 50 × 2 = 0. A run of four ignores `cell`. Whatever the count, the
// object ends up shown.
void SetPos(Handle<Node> node, int cell, int sameCount, Vector2 leftTopPos, Vector2 symbolSize) {
    if (sameCount == 1) {
        node->set_localPosition({0, leftTopPos.y - symbolSize.y * static_cast<float>(cell), 0});
    } else if (sameCount == 2 || sameCount == 3) {
        node->set_localPosition(
            {0, leftTopPos.y - symbolSize.y * static_cast<float>(cell + sameCount - 1), 0});
    } else if (sameCount == kWholeReel) {
        node->set_localPosition({});
    }
    node->SetActive(true);
}

void PlayState(Handle<Node> animationNode, std::string_view state) {
    const int count = animationNode->childCount();
    // The check comes before anything is hidden, so a node that lacks the state's child, or gets
    // an unknown name, keeps what it was showing.
    const bool isKnown = state == DEFAULT || state == PAYLINE || (state == APPEAR && count > kAppearChild) ||
                         (state == EFFECT && count > kEffectChild);
    if (!isKnown) return;
    for (int i = 0; i < count; ++i) animationNode->Child(i)->SetActive(false);
    const auto show = [&](int child) {
        if (child < count) animationNode->Child(child)->SetActive(true);
    };
    if (state == DEFAULT || state == APPEAR) show(kDefaultChild);
    if (state == PAYLINE) show(kPayLineChild);
    if (state == APPEAR) show(kAppearChild);
    if (state == EFFECT) show(kEffectChild);
}

void PlaySymbolAnimation(Handle<Node> object, std::string_view state, SelfAnimated selfAnimated) {
    if (!object) return;
    if (std::ranges::count(selfAnimated, std::string_view(object->name)) > 0) return PlayState(object, state);
    // An object that is not self-animated and has no children is passed over silently.
    if (object->childCount() > 0) PlayState(object->Child(object->childCount() - 1), state);
}

void AllHide(const ObjectSets& sets) {
    for (const auto& [name, objects] : sets) AllHide(objects);
}

void AllHide(const std::vector<Handle<Node>>& objects) {
    for (const Handle<Node>& object : objects) {
        // An object under a hidden parent is passed over too, and its own active flag stays as it
        // was.
        if (object && object->activeInHierarchy()) object->SetActive(false);
    }
}

void SortGroups(const ObjectSets& sets, int start, int step) {
    int n = 0;
    for (const auto& [name, objects] : sets) {
        for (const Handle<Node>& object : objects) {
            const Handle<SortingGroup> group = object ? object->GetComponent<SortingGroup>() : nullptr;
            if (!group) continue;
            // The counter moves only for objects that have a group, so skipped ones leave no gap:
            // start 100 and step 10 give 100, 110, 120.
            group->sortingOrder = start + step * n++;
            group->set_sortingLayerName(kLayer);
        }
    }
}

// Rows 1, 3, 4 give top 3 with a count of 2, as the lone 1 is replaced; rows 1, 2, 4 keep top 1
// with a count of 2; rows 1 and 3 give the single cell 3. An empty list gives a count of 0.
Run FirstRun(std::vector<int> rows) {
    if (rows.empty()) return {};
    std::ranges::sort(rows);
    Run run{rows.front(), 1};
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i] == run.top + run.sameCount)
            ++run.sameCount;
        else if (run.sameCount == 1)
            run.top = rows[i];
    }
    return run;
}

WinData WinData::Of(Handle<Node> tf, int reel, int top, int sameCount) {
    WinData data{std::move(tf), {}};
    for (int k = 0; k < sameCount; ++k) data.posList.push_back({reel, top + k});
    return data;
}

void AddWinData(std::vector<WinData>& winDatas, Handle<Node> tf, int reel, int top, int sameCount) {
    winDatas.push_back(WinData::Of(std::move(tf), reel, top, sameCount));
}

bool WinData::IsMatch(IntPosition position) const {
    return std::ranges::count(posList, position) > 0;
}

// Works in two passes: the matched wild rows are gathered by reel, then each reel is drawn either
// as singles or as one long object. Objects left over from an earlier win are not hidden here,
// apart from the singles of matched rows that a run replaces.
std::vector<WinData> MergeWilds(const std::set<IntPosition>& matched, const HoldGrid& grid,
                                const ObjectSets& sets, const WildMerge& merge,
                                const std::function<uint8_t(IntPosition)>& keyAt, Vector2 leftTopPos,
                                Vector2 symbolSize) {
    std::vector<std::vector<int>> rowsOf(std::max(grid.row, 0));
    for (const IntPosition position : matched) {
        // The reel is checked before `keyAt` is asked, so the callback never gets a reel outside
        // the grid.
        if (position.x < 0 || position.x >= grid.row || keyAt(position) != merge.wildKey) continue;
        std::vector<int>& rows = rowsOf[position.x];
        if (std::ranges::count(rows, position.y) == 0) rows.push_back(position.y);
    }
    const std::vector<Handle<Node>>& singles = SetOf(sets, merge.single);
    const auto single = [&](int reel, int row) { return ObjectAt(singles, grid.Place(reel, row - 1)); };
    std::vector<WinData> winDatas;
    for (int reel = 0; reel < grid.row; ++reel) {
        std::vector<int>& rows = rowsOf[reel];
        if (rows.empty()) continue;
        std::ranges::sort(rows);
        Run run = FirstRun(rows);
        // The run replaces whatever was found, even a lone wild, so this reel skips the branch for
        // singles and covers rows 1 to 4.
        if (reel == 0 && merge.isFirstReelWhole) run = {1, kWholeReel};
        // A count of 1 means that no two rows are adjacent, so every row, such as 1 and 3, gets
        // its own object.
        if (run.sameCount == 1) {
            for (const int y : rows) {
                const Handle<Node> object = single(reel, y);
                if (!object) continue;
                SetPos(object, y - 1, 1, leftTopPos, symbolSize);
                AddWinData(winDatas, object, reel, y, 1);
            }
            continue;
        }
        // The long object takes the place of these singles, which may still be visible from an
        // earlier hold.
        for (const int y : rows) {
            if (const Handle<Node> object = single(reel, y)) object->SetActive(false);
        }
        if (merge.keepsOneOutside) {
            // The rows are sorted, so this finds the topmost one outside: rows 1, 3, 4 with the
            // run 3 to 4 keep the single of row 1.
            const auto outside = std::ranges::find_if(
                rows, [&](int y) { return y < run.top || y >= run.top + run.sameCount; });
            const Handle<Node> object = outside != rows.end() ? single(reel, *outside) : nullptr;
            if (object) {
                SetPos(object, *outside - 1, 1, leftTopPos, symbolSize);
                AddWinData(winDatas, object, reel, *outside, 1);
            }
        }
        const int length = std::min(run.sameCount, kWholeReel);
        // Runs of 2, 3 and 4 cells use entries 0, 1 and 2. The long sets must be made by reel,
        // since the reel is the index.
        const Handle<Node> object = ObjectAt(SetOf(sets, merge.runs.at(length - 2)), reel);
        if (!object) continue;
        SetPos(object, run.top - 1, run.sameCount, leftTopPos, symbolSize);
        AddWinData(winDatas, object, reel, run.top, run.sameCount);
    }
    return winDatas;
}

std::vector<bool> LitBy(const PayLineInfo& line, const std::vector<WinData>& winDatas) {
    std::vector<bool> lit(winDatas.size(), false);
    if (line.matches.empty()) return lit;
    const MatchedPayLineInfo& first = *line.matches.front();
    // The walk ends at the first reel that the match does not cover. A match over reels 0 to 2 of
    // a line with rows 2, 2, 1, 3, 1 tests the cells (0, 2), (1, 2) and (2, 1).
    for (int reel = 0; reel < std::ssize(line.indice) && first.IsMatched(reel); ++reel) {
        const IntPosition cell{reel, line.indice[reel]};
        const auto found =
            std::ranges::find_if(winDatas, [&](const WinData& data) { return data.IsMatch(cell); });
        if (found != winDatas.end()) lit[found - winDatas.begin()] = true;
    }
    return lit;
}

void ShowWinAnimation(const PayLineInfo& line, const std::vector<WinData>& winDatas,
                      SelfAnimated selfAnimated) {
    if (line.matches.empty()) return;
    const std::vector<bool> lit = LitBy(line, winDatas);
    // Objects off the line are set back to DEFAULT, which ends the highlight that a line shown
    // before may have left on them.
    for (int k = 0; k < std::ssize(winDatas); ++k)
        PlaySymbolAnimation(winDatas[k].tf, lit[k] ? PAYLINE : DEFAULT, selfAnimated);
}

}  // namespace HoldBoard
