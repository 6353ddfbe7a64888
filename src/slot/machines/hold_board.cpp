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
constexpr int kPayLineChild = 2;
constexpr int kAppearChild = 3;
constexpr int kEffectChild = 4;

constexpr int kWholeReel = 4;

}  // namespace

HoldGrid HoldGrid::Of(const SlotGame& game, bool isFree) {
    return {game.row, isFree ? game.free_column : game.column};
}

namespace HoldBoard {

std::vector<Handle<Node>> MakeObjects(Handle<Node> board, const HoldGrid& grid, std::string_view pack,
                                      std::string_view blueprint, Objects set) {
    std::vector<Handle<Node>> objects;
    const Ref<Blueprint> source = ContentPackManager::LoadAsset<Blueprint>(pack, blueprint);
    if (!source) return objects;
    const int count = set == Objects::ByPlace ? grid.places() : grid.row;
    for (int j = 0; j < count; ++j) {
        const Handle<Node> object =
            source->InstantiateInactive(board->Child(set == Objects::ByPlace ? j / grid.col : j));
        object->name = std::string(blueprint);
        object->set_localPosition({});
        objects.push_back(object);
    }
    return objects;
}

void SymbolSort(Handle<Node> node, int by) {
    for (const Handle<Sortable>& part : node->GetComponentsInChildren<Sortable>(Search::All)) {
        if (part.As<SortingGroup>()) continue;
        if (const auto mask = part.As<SpriteMask>()) {
            mask->frontSortingOrder += by;
            mask->backSortingOrder += by;
            mask->frontSortingLayer = mask->backSortingLayer = SortingLayerNamed(kLayer);
        } else {
            part->sortingOrder += by;
        }
        part->set_sortingLayerName(kLayer);
    }
}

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

bool WinData::IsMatch(IntPosition position) const {
    return std::ranges::count(posList, position) > 0;
}

std::vector<bool> LitBy(const PayLineInfo& line, const std::vector<WinData>& winDatas) {
    std::vector<bool> lit(winDatas.size(), false);
    if (line.matches.empty()) return lit;
    const MatchedPayLineInfo& first = *line.matches.front();
    for (int reel = 0; reel < std::ssize(line.indice) && first.IsMatched(reel); ++reel) {
        const IntPosition cell{reel, line.indice[reel]};
        const auto found =
            std::ranges::find_if(winDatas, [&](const WinData& data) { return data.IsMatch(cell); });
        if (found != winDatas.end()) lit[found - winDatas.begin()] = true;
    }
    return lit;
}

}  // namespace HoldBoard
