/*
 * Puts copies of a machine's symbols into pay table slots, and picks and sorts the pay rows to be
 * listed. Fill places one copy for each cell that a symbol spans and leaves a different part of it
 * visible in each. Place does the loading and resets the copy's transform, so scale and part are
 * set after it.
 */
#include "slot/features/pay_table/pay_table_symbols.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/utils/scene_tree.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/content_pack_names.h"

namespace PayTableSymbols {
namespace {

constexpr int kMostCells = 3;

}  // namespace

Handle<Node> Place(SLOT_GAME_ID game, std::string_view blueprintName, Handle<Node> slot) {
    const auto blueprint = blueprintName.empty() ? nullptr
                                                 : ContentPackManager::LoadAsset<Blueprint>(
                                                       ContentPackNames::Blueprint(game), blueprintName);
    // An empty name, a blueprint that does not load and a missing slot all end here, so callers
    // must expect null.
    if (!blueprint || !slot) {
        Debug::LogError("____ !!!!! Err Not Load SymbolObj !!!!");
        return nullptr;
    }
    const Handle<Node> copy = blueprint->Instantiate(slot);
    copy->name = blueprintName;
    Utils::ResetTransform(copy);
    // A long symbol is drawn in parts, which would all lie over one another: its second stands for it.
    if (copy->Find("expanding_1")) ShowOnlyPart(copy, 1);
    return copy;
}

// Part numbers that the copy does not have are passed over. A copy with none of these parts stays
// as it is.
void ShowOnlyPart(Handle<Node> copy, int part) {
    for (int each = 0; each < kMostCells; ++each) {
        if (const Handle<Node> found = copy->Find(Format("expanding_{0}", each)))
            found->SetActive(each == part);
    }
}

// Reads the cell count from the number behind logType: 2 and 3 stand for themselves, and
// everything else, such as 0 or 4, counts as one cell.
int CellsOf(const SymbolInfo& symbol) {
    const int cells = static_cast<int>(symbol.logType);
    return cells > 1 && cells <= kMostCells ? cells : 1;
}

void Fill(SLOT_GAME_ID game, const SymbolInfo& symbol, Handle<Node> group, Vector3 scale) {
    const int cells = CellsOf(symbol);
    for (int cell = 0; cell < cells; ++cell) {
        const Handle<Node> copy = Place(game, symbol.blueprintName, group->Get(Format("Symbol_{0}", cell)));
        // The other cells use the same blueprint, so there is no point in trying them.
        if (!copy) return;
        copy->set_localScale(scale);
        // Place has left part 1 visible in every copy. Here cell 0 gets part 0, cell 1 part 1, and
        // so on.
        if (cells > 1) ShowOnlyPart(copy, cell);
    }
}

PayInfos ListedRows(const SymbolInfos& symbols, const PayInfos& pays) {
    // A place of 0 means not listed, which also covers a row whose symbol is unknown.
    const auto placeOf = [&](const Ref<PayInfo>& row) {
        const Ref<SymbolInfo> symbol = symbols.GetOr(row->key);
        return symbol ? symbol->checkPayTable : 0;
    };
    PayInfos listed;
    for (const Ref<PayInfo>& row : pays) {
        if (placeOf(row) != 0 && !PayTexts::RowOf(listed, row->key)) listed.push_back(row);
    }
    // Stable, so symbols that share a place keep the order of `pays`. With A at 2, B at 1 and C at
    // 0, rows A, B, A, C come out as B, A.
    std::ranges::stable_sort(listed, {}, placeOf);
    return listed;
}

}  // namespace PayTableSymbols
