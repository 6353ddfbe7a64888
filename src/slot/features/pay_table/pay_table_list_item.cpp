/*
 * Draws pay lines as small grids of cells, one item for each line. FillGrid makes the items from a
 * blueprint chosen by screen size and runs Init and SetData on each. Init looks up the label and
 * the cells, so it has to come before SetData, which only writes to what was found.
 */
#include "slot/features/pay_table/pay_table_list_item.h"

#include "flow/content/content_pack_manager.h"
#include "framework/utils/colors.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/pay_line_info.h"

REGISTER_COMPONENT(PayTableListItem);

// The asset is named after the screen size: five reels of three symbols load
// "PayTable5-3Line_ListItemObj".
Ref<Blueprint> PayTableListItem::BlueprintFor(const PayLineSet& set) {
    return ContentPackManager::LoadAsset<Blueprint>(
        "slot/common/blueprints", Format("PayTable{0}-{1}Line_ListItemObj", set.reelCount, set.symbolCount));
}

std::vector<Handle<PayTableListItem>> PayTableListItem::FillGrid(Handle<UxGrid> grid, const PayLineSet& set,
                                                                 std::string_view onColor,
                                                                 std::string_view offColor) {
    const Ref<Blueprint> blueprint = BlueprintFor(set);
    // With no blueprint for this size the grid stays untouched and the result is empty.
    if (!blueprint) return {};
    std::vector<Handle<PayTableListItem>> items;
    for (const Ref<PayLineInfo>& line : set.lines) {
        const auto item = blueprint->Instantiate(grid->node())->GetOrAddComponent<PayTableListItem>();
        item->Init(set.reelCount, set.symbolCount, onColor, offColor);
        // The size before the push is the line's index from 0, so the first item gets 0 and shows
        // "1".
        item->SetData(line->indice, static_cast<int>(items.size()));
        items.push_back(item);
    }
    grid->Reposition();
    return items;
}

void PayTableListItem::Init(int reelCount, int symbolCount, std::string_view onColor,
                            std::string_view offColor) {
    if (reelCount >= 1) ReelCount = reelCount;
    if (symbolCount >= 1) SymbolCount = symbolCount;
    if (!onColor.empty()) OnColor = Utils::HexToColorRGBA(onColor);
    if (!offColor.empty()) OffColor = Utils::HexToColorRGBA(offColor);
    // The cells are looked up once only. A second pass would append the same reels to
    // m_reelUIObjList again.
    if (m_labelNumber) return;

    m_labelNumber = node()->Get<UxLabel>("Label");
    for (int reel = 1; reel <= ReelCount; ++reel) {
        auto& cells = m_reelUIObjList.emplace_back();
        for (int row = 1; row <= SymbolCount; ++row)
            cells.push_back(node()->Get<UxWidget>(Format("Reel{0}_{1}", reel, row)));
    }
}

// With no rows given, only the number changes and the cells keep their colours.
void PayTableListItem::SetData(std::span<const uint8_t> indice, int index) {
    m_labelNumber->set_text(std::to_string(index + 1));
    if (indice.empty()) return;
    for (size_t reel = 0; reel < m_reelUIObjList.size(); ++reel) {
        // Rows count from 1, so 0 lights nothing. On a screen of five reels by three, {2, 2, 2}
        // lights the middle cell of the first three reels and leaves the last two unlit.
        const size_t lit = reel < indice.size() ? indice[reel] : 0;
        size_t row = 0;
        for (const Handle<UxWidget>& cell : m_reelUIObjList[reel])
            cell->set_color(++row == lit ? OnColor : OffColor);
    }
}

void PayTableListItem::SetLabelColor(Color color) {
    m_labelNumber->set_color(color);
}
