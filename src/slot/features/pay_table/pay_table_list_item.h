#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/node.h"

class Blueprint;
class UxGrid;
class UxLabel;
class UxWidget;
struct PayLineInfo;

// A machine's pay lines, with the size of the screen that they cross.
struct PayLineSet {
    std::vector<Ref<PayLineInfo>> lines;
    int reelCount = 5;
    int symbolCount = 3;
};

// One pay line, drawn as a small screen of cells.
class PayTableListItem : public Component {
public:
    // For a screen of that size, from the slot rooms' common pack.
    static Ref<Blueprint> BlueprintFor(const PayLineSet& set);
    // Gives the grid an item for each line. The colours are as for Init.
    static std::vector<Handle<PayTableListItem>> FillGrid(Handle<UxGrid> grid, const PayLineSet& set,
                                                          std::string_view onColor = {},
                                                          std::string_view offColor = {});

    // A count below 1 or an empty colour keeps the default. Colours are "RRGGBBAA".
    void Init(int reelCount, int symbolCount, std::string_view onColor, std::string_view offColor);
    // `indice` has the row on each reel, from 1 at the top; `index` counts the lines from 0.
    void SetData(std::span<const uint8_t> indice, int index);
    void SetLabelColor(Color color);

    Color OnColor = Color::Rgb(0x6782E7);
    Color OffColor = Color::Rgb(0xE2E2E2);
    int ReelCount = 5;
    int SymbolCount = 3;

private:
    Handle<UxLabel> m_labelNumber;
    std::vector<std::vector<Handle<UxWidget>>> m_reelUIObjList;  // by reel, then from the top
};
