#pragma once

#include <string>
#include <vector>

#include "model/define/slot_enums.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"

// Which of the pay-table windows a machine opens: by default the shared one of pages for all ways, and on a
// machine with lines the pages of its own blueprint.
NAMED_ENUM(SLOT_PAY_WINDOW, uint8_t, BY_LINES, PAGES, WAYS, OWN_WAYS, DATA, GOLD_BONUS_WINDOW,
           NINE_JACKPOT_WINDOW);
// What the window of pages writes into its pay labels.
NAMED_ENUM(SLOT_PAY_TABLE_PAYS, uint8_t, NONE, ROWS, SETS, THREES, LISTED);
// The symbol beside the wild and the scatter on the data-driven window's second page.
NAMED_ENUM(SLOT_PAY_FEATURE, uint8_t, NONE, SYMBOL, BONUS, EXPANDING_WILD, MULTIPLIER);

// A symbol that the window of pages puts on a page itself.
struct SlotPayTablePlace {
    std::string blueprint;
    std::string at;  // below the page
    int page = 1;
    JSON_FIELDS(blueprint, at, page)
};

// A row of the pay list, and what its three-of-a-kind pay is shown times.
struct SlotPayTableShownRow {
    int position = 0;
    int times = 1;
    JSON_FIELDS(position, times)
};

// The window of pages (`WINDOW_Slot_PayTable`). An empty text is none.
struct SlotPagedPayTable {
    int count = 0;          // of its pages; 0: as many as its blueprint has
    std::string lineColor;  // of the cells that a line passes; none: the lines' own
    bool freeLines =
        false;  // the page before the last lists the lines of paid spins, the last those of free ones
    std::string symbolLayer = "POPUP";  // of the symbols that it places
    std::vector<SlotPayTablePlace> places;
    SLOT_PAY_TABLE_PAYS pays = SLOT_PAY_TABLE_PAYS::NONE;
    int payPage = 1;                     // from 1
    bool inChips = false;                // chips for the bet, rather than multiples
    std::vector<std::vector<int>> sets;  // positions in the pay list; the first of each is shown
    std::vector<int> setLabels;          // positions of their labels among the page's
    int wholeBetKey = 0;                 // a symbol whose set pays for the whole bet
    std::vector<SlotPayTableShownRow> shown;
    int aboveGame = 0;                 // depth over the machine's game window; 0: its own
    std::string wild, scatter, rules;  // keys of the guide labels' texts
    JSON_FIELDS(count, lineColor, freeLines, symbolLayer, places, pays, payPage, inChips, sets, setLabels,
                wholeBetKey, shown, aboveGame, wild, scatter, rules)
};

// The window of two pages for all ways (`WINDOW_Slot_PayTable2`). An empty text is the window's own.
struct SlotWaysPayTable {
    bool tenSymbols = false;   // lays out ten symbols, however many rows of pays there are
    bool longScatter = false;  // its scatter is shown in three parts, one above the other
    std::string wild, scatter, scatterTitle, rules;  // text keys
    std::string freeSpins;    // the count that the scatter's text says in place of its own 10
    int scatterPaysRow = -1;  // the position in the pay list of the scatter pays shown; none below 0
    bool darkScatterPays = false;
    JSON_FIELDS(tenSymbols, longScatter, wild, scatter, scatterTitle, rules, freeSpins, scatterPaysRow,
                darkScatterPays)
};

// The data-driven window (`WINDOW_Slot_PayTable_Ex`). An empty text is the window's own.
struct SlotDataPayTable {
    std::string wild, scatter, rules;  // text keys
    SLOT_PAY_FEATURE feature = SLOT_PAY_FEATURE::NONE;
    int featureKey = 0;        // of the symbol that stands for it
    std::string featureText;   // a text key
    std::string featureTitle;  // shown as it stands
    int smallerKey = 0;        // a symbol drawn smaller beside the others
    std::string jackpotPays;   // the pay of its first symbol that reads "JACKPOT"
    float cellHeight = 0;      // of the symbol list; 0: by its tallest symbol
    std::string multiWild;     // the title under which its last wild is shown in place of the first
    JSON_FIELDS(wild, scatter, rules, feature, featureKey, featureText, featureTitle, smallerKey, jackpotPays,
                cellHeight, multiWild)
};

// What a machine's description says of its pay table's window, from its <payWindow>.
struct SlotPayWindow {
    // The machine's, or the defaults.
    static SlotPayWindow Of(SLOT_GAME_ID game);

    int gameID = 0;
    SLOT_PAY_WINDOW kind = SLOT_PAY_WINDOW::BY_LINES;
    SlotPagedPayTable pages;
    SlotWaysPayTable ways;
    SlotDataPayTable data;
    JSON_FIELDS(gameID, kind, pages, ways, data)
};
