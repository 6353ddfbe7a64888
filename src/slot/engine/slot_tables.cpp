/*
 * Turns table rows into the structs that a slot machine is set up from. The archive readers share
 * ForEachRowOf and take cells by column number, while the pack readers look them up by column
 * name, so a changed layout affects the two differently. Rows are picked by the machine's id,
 * except for reel speeds, which go by a motion set found through the game table. DeriveSpecialKeys
 * reads no table: it works on symbols that were read before.
 */
#include "slot/engine/slot_tables.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "model/db/table.h"
#include "model/tables/machine_records.h"
#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "model/tables/table_row.h"
#include "platform/assets/text_asset.h"

namespace {

constexpr float kSecondsPerMillisecond = 0.001f;

// Walks the rows whose first cell is `id`.
void ForEachRowOf(std::string_view table, uint8_t id, const std::function<void(const TableRow&)>& read) {
    // A missing table throws instead of counting as empty, so an empty result from a reader means
    // that the table has no rows for this id.
    const std::optional<Bytes> file = ProcTable::LoadTable(table);
    if (!file) throw Fault(Format("The table {0} is missing", table));
    ForEachRow(Json::Parse(AsText(*file)), RowRule::All, [&](const TableRow& row) {
        if (row.Byte(0) == id) read(row);
    });
}

PayLineInfos ReadLines(std::string_view table, uint8_t gameId) {
    PayLineInfos lines;
    ForEachRowOf(table, gameId, [&](const TableRow& row) {
        const auto line = New<PayLineInfo>();
        line->key = row.Byte(1);
        line->type = row.Byte(2);
        // The cells start at column 3 and end at the first 0 or at the end of the row: a row of 7,
        // 1, 2, 3, 3, 3, 0 gives game 7 the line with key 1, type 2 and the three entries 3, 3, 3.
        // An entry can therefore never be 0.
        for (int column = 3; column < row.size() && row.Byte(column) != 0; ++column)
            line->indice.push_back(row.Byte(column));
        lines.Add(line->key, line);
    });
    return lines;
}

// A game without a row is logged and gets set 0, and ReelSpeeds then goes on to look for the rows
// of that set.
uint8_t MotionSetOf(uint8_t gameId) {
    if (DB::Table().slotGames.ContainsKey(gameId)) return DB::Table().slotGames[gameId]->animationId;
    Debug::LogErrorFormat("Game {0} has no row in the game table", gameId);
    return 0;
}

// False for a symbol that only its type tells apart.
bool TakeSpecialKind(SymbolInfo& symbol, SlotSymbolConfig& config) {
    // The first test that holds wins, so the order matters for a symbol that meets several. When
    // two symbols are of the same kind the later key replaces the earlier one; only nudges are
    // gathered in a list.
    if (symbol.IsExpandingWild()) {
        config.EXWILD = symbol.key;
        // Changes the symbol that the caller's map holds. Returning true keeps it out of the
        // switch in DeriveSpecialKeys, so despite its new type it isn't counted as a plain wild.
        symbol.type = SYMBOL_VIEW_TYPE::WILD;
    } else if (symbol.IsBigScatter()) {
        // Only a flag is set, and the symbol skips the switch, so its key doesn't become
        // config.SCATTER here.
        config.LONG_SCATTER = true;
    } else if (symbol.IsStickyWild()) {
        config.STICKY_WILD = symbol.key;
    } else if (symbol.IsNudgeWild()) {
        config.NUDGE_WILD = symbol.key;
    } else if (symbol.IsDividend_X2Wild()) {
        config.DIVIDENDX2_WILD = symbol.key;
    } else if (symbol.lsDividend_X3Wild()) {
        config.DIVIDENDX3_WILD = symbol.key;
    } else if (symbol.lsDividend_X5Wild()) {
        config.DIVIDENDX5_WILD = symbol.key;
    } else if (symbol.IsNudge()) {
        config.NUDGE_LIST.push_back(symbol.key);
    } else {
        return false;
    }
    return true;
}

// The shape of one entry in the colour table. PayLineColors unpacks it by position, so the fields
// have to stay in the order r, g, b, a.
struct ColorBytes {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    JSON_FIELDS(r, g, b, a)
};

}  // namespace

SymbolInfos SlotTables::Symbols(uint8_t gameId) {
    SymbolInfos symbols;
    // The key is in column 2, after the name, and serves both as the map's key and as a field.
    // Column 8 is not read, hence the step from 7 to 9.
    ForEachRowOf("Slot Symbol table.json", gameId, [&](const TableRow& row) {
        symbols.Add(row.Byte(2), New<SymbolInfo>(SymbolInfo{.name = row.Text(1),
                                                            .key = row.Byte(2),
                                                            .group = row.Byte(3),
                                                            .type = SYMBOL_VIEW_TYPE{row.Byte(4)},
                                                            .value1 = row.Int(5),
                                                            .value2 = row.Int(6),
                                                            .logType = SymbolIconType{row.Int(7)},
                                                            .checkPayTable = row.Byte(9),
                                                            .blueprintName = row.Text(10)}));
    });
    // An id that matches no row passes silently through ForEachRowOf, so it is caught here.
    if (symbols.empty()) throw Fault(Format("Game {0} has no symbols", gameId));
    return symbols;
}

SymbolInfos SlotTables::PackedSymbols(uint8_t gameId) {
    const auto asset = ContentPackManager::LoadAsset<TextAsset>(TableFiles::kPack, "SlotSymbol");
    if (!asset) throw Fault("The pack of tables has no symbols");
    return PackedSymbols(Json::Parse(asset->text, "SlotSymbol"), gameId);
}

// The table is keyed by the id as decimal text, so game 12 reads "12". If that isn't an object no
// symbol is added, and the check at the end throws.
SymbolInfos SlotTables::PackedSymbols(const Json& table, uint8_t gameId) {
    SymbolInfos symbols;
    const Json rows = table[std::to_string(gameId)];
    if (rows.isObject()) {
        for (const auto& [key, row] : rows.members()) {
            // Each symbol is filed under its "key" column, not under the name of its JSON member.
            // The columns cast to uint8_t have to lie within 0 to 255, as a cast drops the higher
            // bits.
            const auto number = [&row](std::string_view column) { return row.at(column).AsInt(); };
            symbols.Add(
                static_cast<uint8_t>(number("key")),
                New<SymbolInfo>(SymbolInfo{.name = row.at("name").AsString(),
                                           .key = static_cast<uint8_t>(number("key")),
                                           .group = static_cast<uint8_t>(number("group")),
                                           .type = SYMBOL_VIEW_TYPE(number("type")),
                                           .value1 = number("value1"),
                                           .value2 = number("value2"),
                                           .logType = SymbolIconType{number("logType")},
                                           .checkPayTable = static_cast<uint8_t>(number("checkPayTable")),
                                           .blueprintName = row.at("blueprint").AsString()}));
        }
    }
    if (symbols.empty()) throw Fault(Format("Game {0} has no symbols in the pack of tables", gameId));
    return symbols;
}

void SlotTables::DeriveSpecialKeys(const SymbolInfos& symbols, SlotSymbolConfig& config) {
    // Noted before the loop, because the loop itself writes config.WILD. Tested later, the first
    // wild found would pass for a preset and a second one would go unnoticed instead of throwing.
    const bool isWildPreset = config.WILD != 0;
    for (const auto& [key, symbol] : symbols) {
        if (TakeSpecialKind(*symbol, config)) continue;
        switch (symbol->type) {
            // For these types a repeated symbol is no error: the last one visited gives the key.
            // Only plain wilds have to be unique.
            case SYMBOL_VIEW_TYPE::BONUS: config.BONUS = key; break;
            case SYMBOL_VIEW_TYPE::SCATTER: config.SCATTER = key; break;
            case SYMBOL_VIEW_TYPE::EMPTY: config.EMPTY = key; break;
            case SYMBOL_VIEW_TYPE::BONUS_EXTEND: config.EXTEND_BONUS = key; break;
            case SYMBOL_VIEW_TYPE::WILD:
                if (isWildPreset) break;
                if (config.WILD != 0)
                    throw Fault("와일드가 여럿입니다. 프로그래머에게 수동으로 세팅해 달라고 하세요.");
                config.WILD = key;
                break;
            default: break;
        }
    }
}

PayLineInfos SlotTables::PayLines(uint8_t gameId) {
    return ReadLines("Slot pay line table.json", gameId);
}

PayLineInfos SlotTables::FreePayLines(uint8_t gameId) {
    return ReadLines("Slot pay line free table.json", gameId);
}

std::vector<Ref<PayInfo>> SlotTables::Pays(uint8_t gameId) {
    std::vector<Ref<PayInfo>> pays;
    ForEachRowOf("Slot pay table.json", gameId, [&](const TableRow& row) {
        const auto pay = New<PayInfo>(PayInfo{.key = row.Byte(1), .groupExistence = row.Bool(2)});
        int column = 3;
        // Reads as many cells as `multiples` has entries, starting at column 3, so the entry at
        // index 2 comes from column 5. Values have to fit in 16 bits.
        for (uint16_t& multiple : pay->multiples) multiple = static_cast<uint16_t>(row.Int(column++));
        pays.push_back(pay);
    });
    return pays;
}

ReelSpeedInfos SlotTables::ReelSpeeds(uint8_t gameId) {
    // Speeds belong to a motion set, not to a game, so several games can share the same rows.
    const uint8_t set = MotionSetOf(gameId);
    ReelSpeedInfos speeds;
    ForEachRowOf("Slot Animation Table.json", set, [&](const TableRow& row) {
        // The table holds times in milliseconds: 250 becomes 0.25 seconds. Heights and counts are
        // taken as they are, and the speed changes its sign, so 30 in the table becomes -30.
        const auto seconds = [&](int column) { return row.Float(column) * kSecondsPerMillisecond; };
        speeds.Add(row.Byte(1), New<ReelSpeedInfo>(ReelSpeedInfo{.speedLevel = row.Byte(1),
                                                                 .reelSpeed = -row.Float(2),
                                                                 .reelStartHeight = row.Float(3),
                                                                 .reelStartTime = seconds(4),
                                                                 .reelMiddleWaitTime = seconds(5),
                                                                 .reelMiddleSkipTime = seconds(6),
                                                                 .reelStopHeight = row.Float(7),
                                                                 .reelStopTime = seconds(8),
                                                                 .reelStopIntervalCount = row.Int(9),
                                                                 .tensionCount = row.Int(10),
                                                                 .symbolAnimationTime = seconds(11)}));
    });
    if (speeds.empty()) Debug::LogErrorFormat("The reel motion set {0} has no rows", set);
    return speeds;
}

std::vector<Color> SlotTables::PayLineColors() {
    const auto asset = ContentPackManager::LoadAsset<TextAsset>(TableFiles::kPack, "SlotPayLineColor");
    // A missing asset gives an empty list here, whereas PackedSymbols throws.
    return asset ? PayLineColors(Json::Parse(asset->text)) : std::vector<Color>();
}

// The colours keep the order of the table.
std::vector<Color> SlotTables::PayLineColors(const Json& table) {
    std::vector<Color> colors;
    for (const auto& [r, g, b, a] : FromJson<std::vector<ColorBytes>>(table))
        colors.push_back(Color::Bytes(r, g, b, a));
    return colors;
}
