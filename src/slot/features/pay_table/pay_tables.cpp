/*
 * Opens the kind of pay table that a machine's SlotPayWindow record asks for. Machine::Of gathers
 * what the windows need from the slot, and Open chooses the window, which is registered under one
 * shared key, and hands the data over. Some windows are opened first and filled afterwards, others
 * take their data before they open. Where a window is localized, the machine's own callback runs
 * after the general filling, so it can work on finished content.
 */
#include "slot/features/pay_table/pay_tables.h"

#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "model/tables/pay_window_records.h"
#include "model/tables/slot_records.h"
#include "platform/core/incidents.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/slot_base.h"
#include "slot/features/pay_table/pay_table_symbols.h"
#include "slot/features/pay_table/window_slot_gold_bonus_pay_table.h"
#include "slot/features/pay_table/window_slot_nine_jackpot_pay_table.h"
#include "slot/features/pay_table/window_slot_pay_table.h"
#include "slot/features/pay_table/window_slot_pay_table2.h"
#include "slot/features/pay_table/window_slot_pay_table_ex.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace PayTables {
namespace {

constexpr WINDOW_KEY kKey = WINDOW_KEY::slot_paytable;
constexpr std::string_view kCommonPack = "slot/common/blueprints";

// The window is already open when the caller gets it, so whatever the caller sets comes after the
// opening. Callers check the handle for null.
template <class Window>
Handle<Window> OpenFrom(std::string_view pack, std::string_view asset) {
    const auto window = GUIController::instance()->RegistWindow<Window>(pack, asset, kKey);
    GUIController::instance()->OpenWindow(kKey);
    return window;
}

template <class Window>
Handle<Window> OpenOwn(const Machine& machine) {
    return OpenFrom<Window>(ContentPackNames::Window(machine.game), machine.windowName);
}

void Fill(Handle<WINDOW_Slot_PayTable2> window, const Machine& machine, const BigInteger& bet) {
    if (!window) return;
    window->SetGameType(machine.game, machine.symbols, machine.pays, bet);
    machine.localize(window->node());
}

}  // namespace

// Hands everything over by name in a Parameter. The names and the types of the values have to
// agree with what the window reads from it. Unlike the windows from OpenFrom, this one is filled
// and localized before it opens.
void OpenDataDriven(const Machine& machine, const BigInteger& bet) {
    const auto gui = GUIController::instance();
    const auto window = gui->RegistWindow<WINDOW_Slot_PayTable_Ex>(kCommonPack, "WINDOW_PayTable_ex", kKey);
    if (!window) return;
    const auto bag = New<Parameter>("GameID", machine.game);
    bag->Set("SymbolInfoList", machine.symbols);
    bag->Set("PayInfoList", machine.pays);
    bag->Set("PayLineInfoList", machine.lines.lines);
    bag->Set("BetMoney", bet);
    bag->Set("ReelCount", machine.lines.reelCount);
    bag->Set("SymbolCount", machine.lines.symbolCount);
    window->SetGameType(bag);
    machine.localize(window->node());
    gui->OpenWindow(kKey);
}

namespace {

// The pays for three of the rows at the positions that the machine shows, scaled for the display only.
std::vector<int64_t> ShownThrees(const PayInfos& pays, const std::vector<SlotPayTableShownRow>& shown) {
    std::vector<int64_t> multiples;
    // A row is found by its position in `pays`, and at() throws if there is no such row. Its third
    // multiple is then scaled: a multiple of 5 shown 10 times gives 50.
    for (const auto& [position, times] : shown) multiples.push_back(pays.at(position)->multiples[2] * times);
    return multiples;
}

// Opens the machine's own window of pages and fills it in the form that its record names: whole
// rows, sets, threes only, the listed symbols, or no pays at all.
void OpenPaged(const Machine& machine, const BigInteger& bet) {
    const auto window = OpenOwn<WINDOW_Slot_PayTable>(machine);
    if (!window) return;
    // Both sets of lines are in place before SetGameType is called below.
    window->payLines = machine.lines;
    window->freePayLines = machine.freeLines;

    const SLOT_GAME_ID game = machine.game;
    const SlotPagedPayTable own = SlotPayWindow::Of(game).pages;
    const WINDOW_Slot_PayTable::PayPage page{.paylineCount = static_cast<int>(machine.lines.lines.size()),
                                             .betMoney = bet,
                                             .symbolPage = own.payPage,
                                             .isBetMulti = own.inChips};
    // 0 leaves the window at the depth it got on opening. Otherwise the value is an offset from
    // the game's window: depth 100 with 5 gives 105.
    if (own.aboveGame != 0) window->SetDepth(machine.gameWindowDepth + own.aboveGame);
    switch (own.pays) {
        case SLOT_PAY_TABLE_PAYS::ROWS: window->SetGameType(game, machine.pays, page); break;
        case SLOT_PAY_TABLE_PAYS::SETS: window->SetGameType(game, machine.pays, own.sets, page); break;
        case SLOT_PAY_TABLE_PAYS::THREES:
            window->SetGameType(game, ShownThrees(machine.pays, own.shown), page);
            break;
        case SLOT_PAY_TABLE_PAYS::LISTED:
            window->SetGameType(game, PayTableSymbols::ListedRows(machine.symbols, machine.pays), page);
            break;
        case SLOT_PAY_TABLE_PAYS::NONE: window->SetGameType(game); break;
    }
    // One text is enough for all three labels to be bound and written. With none, the labels keep
    // what the window came with.
    if (!own.wild.empty() || !own.scatter.empty() || !own.rules.empty()) {
        window->InitGuideLabels("Page/Page_2/WildScatter/Wild/Label", "Page/Page_2/WildScatter/Scatter/Label",
                                "Page/Page_2/WildScatter/GameRules/Label");
        window->SetGuideLabels(Utils::GetTableText(own.wild), Utils::GetTableText(own.scatter),
                               Utils::GetTableText(own.rules));
    }
    machine.localize(window->node());
}

// paylineCnt holds either a number of lines or the marker kAllWays, which means that the machine
// has no fixed lines.
bool PaysOnAllWays(SLOT_GAME_ID game) {
    return DB::Table().slotGames[static_cast<int>(game)]->paylineCnt == PayTexts::kAllWays;
}

}  // namespace

// The table is indexed by the game's number. Its `row` becomes the reel count and its `column` the
// symbol count, following the order of PayLineSet's members. Free lines share the reel count but
// have a symbol count of their own. The `freeLines` flag decides whether the main set comes from
// normalPayLineInfos or from payLineInfos.
Machine Machine::Of(Handle<SlotBase> slot, int gameWindowDepth) {
    const SlotGame& row = *DB::Table().slotGames[slot->gameNo()];
    const auto game = static_cast<SLOT_GAME_ID>(slot->gameNo());
    return {.game = game,
            .windowName = slot->GetSlotPayTableWindowName(),
            .symbols = slot->GetSlotSymbolInfo(),
            .pays = slot->GetPayInfos(),
            .lines = {SlotPayWindow::Of(game).pages.freeLines ? slot->normalPayLineInfos : slot->payLineInfos,
                      row.row, row.column},
            .freeLines = {slot->freePayLineInfos, row.row, row.free_column},
            .gameWindowDepth = gameWindowDepth,
            .localize = {slot.get(), &SlotBase::SlotPayTableLocalize}};
}

// BY_LINES settles between two windows by the game's table row: a machine with fixed lines gets
// its own pages, and one that pays on all ways falls through to the shared window of WAYS.
void Open(const Machine& machine, const BigInteger& bet) {
    switch (SlotPayWindow::Of(machine.game).kind) {
        case SLOT_PAY_WINDOW::GOLD_BONUS_WINDOW:
            // This window takes only the pay rows. It gets no bet and no localizing call.
            if (const auto window = OpenOwn<WINDOW_SlotGoldBonus_PayTable>(machine))
                window->SetGameInfo(machine.pays);
            return;
        case SLOT_PAY_WINDOW::OWN_WAYS: return Fill(OpenOwn<WINDOW_Slot_PayTable2>(machine), machine, bet);
        case SLOT_PAY_WINDOW::DATA: return OpenDataDriven(machine, bet);
        case SLOT_PAY_WINDOW::NINE_JACKPOT_WINDOW: {
            const auto gui = GUIController::instance();
            const auto window = gui->RegistWindow<WINDOW_SlotNineJackpot_PayTable>(
                ContentPackNames::Window(machine.game), machine.windowName, kKey);
            // Set before the window opens, so the game is known by the time OpenWindow runs.
            if (window) window->game = machine.game;
            gui->OpenWindow(kKey);
            return;
        }
        case SLOT_PAY_WINDOW::PAGES: return OpenPaged(machine, bet);
        case SLOT_PAY_WINDOW::BY_LINES:
            if (!PaysOnAllWays(machine.game)) return OpenPaged(machine, bet);
            [[fallthrough]];
        case SLOT_PAY_WINDOW::WAYS:
            return Fill(OpenFrom<WINDOW_Slot_PayTable2>(kCommonPack, "WINDOW_PayTable"), machine, bet);
    }
}

}  // namespace PayTables
