#include "slot/features/pay_table/pay_tables.h"

#include "framework/utils/texts.h"
#include "model/db/table.h"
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

using enum SLOT_GAME_ID;

constexpr WINDOW_KEY kKey = WINDOW_KEY::slot_paytable;
constexpr std::string_view kCommonPack = "slot/common/blueprints";
constexpr int kAboveThunderMachines = 1200;

// By their position in the pay list, with what each one's pay for three is shown times.
constexpr std::pair<size_t, int> kZuruRows[] = {{13, 20}, {12, 12}, {11, 8}, {10, 1}, {0, 1}, {2, 1},
                                                {4, 1},   {6, 1},   {8, 1},  {1, 1},  {5, 1}};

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

std::vector<int64_t> ZuruMultiples(const PayInfos& pays) {
    std::vector<int64_t> multiples;
    for (const auto& [position, times] : kZuruRows)
        multiples.push_back(pays.at(position)->multiples[2] * times);
    return multiples;
}

void OpenPaged(const Machine& machine, const BigInteger& bet) {
    const auto window = OpenOwn<WINDOW_Slot_PayTable>(machine);
    if (!window) return;
    window->payLines = machine.lines;
    window->freePayLines = machine.freeLines;

    const SLOT_GAME_ID game = machine.game;
    const WINDOW_Slot_PayTable::PayPage page{
        .paylineCount = static_cast<int>(machine.lines.lines.size()),
        .betMoney = bet,
        .symbolPage = game == MEDUSA_QUEEN || game == GOD_OF_THUNDER ? 2 : 1,
        .isBetMulti = game == BUFFALO_FREEDOM};
    switch (game) {
        case GOD_OF_THUNDER:
            window->SetDepth(machine.gameWindowDepth + kAboveThunderMachines);
            [[fallthrough]];
        case BUFFALO_FREEDOM:
        case MEDUSA_QUEEN: window->SetGameType(game, machine.pays, page); break;
        case GOLDEN_KNIGHT: {
            const std::vector<int> symbolSet[] = {{8, 7, 6}, {5, 4}, {2}, {3}};
            window->SetGameType(game, machine.pays, symbolSet, page);
            break;
        }
        case ZAZODUVE_ZURU: window->SetGameType(game, ZuruMultiples(machine.pays), page); break;
        case HONEY_BEE:
            window->SetGameType(game, PayTableSymbols::ListedRows(machine.symbols, machine.pays), page);
            window->InitGuideLabels("Page/Page_2/WildScatter/Wild/Label",
                                    "Page/Page_2/WildScatter/Scatter/Label",
                                    "Page/Page_2/WildScatter/GameRules/Label");
            window->SetGuideLabels(Utils::GetTableText("SLOT_PAYTALBE_GOLDBONUS_WILD"),
                                   Utils::GetTableText("SLOT_PAYTALBE_VURIVOZAZ_SCATTER"),
                                   Utils::GetTableText("SLOT_PAYTALBE_GOLDBONUS_GAMERULES"));
            break;
        default: window->SetGameType(game);
    }
    machine.localize(window->node());
}

}  // namespace

Machine Machine::Of(Handle<SlotBase> slot, int gameWindowDepth) {
    const SlotGame& row = *DB::Table().slotGames[slot->gameNo()];
    const auto game = static_cast<SLOT_GAME_ID>(slot->gameNo());
    return {
        .game = game,
        .windowName = slot->GetSlotPayTableWindowName(),
        .symbols = slot->GetSlotSymbolInfo(),
        .pays = slot->GetPayInfos(),
        .lines = {game == MEDUSA_QUEEN ? slot->normalPayLineInfos : slot->payLineInfos, row.row, row.column},
        .freeLines = {slot->freePayLineInfos, row.row, row.free_column},
        .gameWindowDepth = gameWindowDepth,
        .localize = {slot.get(), &SlotBase::SlotPayTableLocalize}};
}

void Open(const Machine& machine, const BigInteger& bet) {
    switch (machine.game) {
        case GOLD_BONUS:
            if (const auto window = OpenOwn<WINDOW_SlotGoldBonus_PayTable>(machine))
                window->SetGameInfo(machine.pays);
            return;
        case SHOOT_THE_CANNON:
        case BUFFALO_RUSH: return Fill(OpenOwn<WINDOW_Slot_PayTable2>(machine), machine, bet);
        case RIO_CARNIVAL:
        case JUNGLE_KING:
        case BLAK_KNIGHT:
        case LAMP_OF_GINIE:
        case BURNING7:
        case IMMORTAL_VAMPIRE:
        case PIGGY_MONEY:
        case CABARET_CASH:
        case BLAZING_WILD: return OpenDataDriven(machine, bet);
        case NINE_JACKPOT: OpenOwn<WINDOW_SlotNineJackpot_PayTable>(machine); return;
        case BUFFALO_FREEDOM:
        case MEDUSA_QUEEN:
        case GOLDEN_KNIGHT:
        case ZAZODUVE_ZURU:
        case GOD_OF_THUNDER:
        case HONEY_BEE: return OpenPaged(machine, bet);
        default:
            if (DB::Table().slotGames[static_cast<int>(machine.game)]->paylineCnt != PayTexts::kAllWays)
                return OpenPaged(machine, bet);
            Fill(OpenFrom<WINDOW_Slot_PayTable2>(kCommonPack, "WINDOW_PayTable"), machine, bet);
    }
}

}  // namespace PayTables
