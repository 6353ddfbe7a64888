/*
 * Writes the table rows of one machine, as text, from its description. TableRows makes a
 * RowWriter, whose Write calls one method per group of tables; each adds a title, a line of
 * columns and its rows to the shared text. Cells are placed by position, so a row must list its
 * values in the order of its column line. Row puts the machine's number first and writes the other
 * cells as JSON, which quotes strings and keeps a list in one cell.
 */
#include "packer/machines/rows.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "packer/machines/room_rules.h"

namespace packer::machines {
namespace {

using Json = nlohmann::json;

// Takes the place of the line count for a machine that has no lines.
constexpr int kAllWays = 250;
// The most cells that a symbol's picture spans in a pay table.
constexpr int kMostPayTableCells = 3;

// The game's numbers for a symbol's type, and for what its first value means.
enum SymbolType {
    kNormal = 1,
    kWild = 2,
    kExpanding = 3,
    kBonus = 7,
    kScatter = 8,
    kEmpty = 9,
    kBucks = 12,
    kExtendBonus = 13,
    kMultiplier = 14
};
enum SymbolValue {
    kKeptWhole = 1,
    kExpandsAsWild = 2,
    kIsLongScatter = 4,
    kNudges = 6,
    kMultiplies = 7,
    kBucksWild = 8
};

// Kinds without a number of their own count as normal. SymbolRows overrides the result for a tall
// plain symbol that nudges.
SymbolType TypeOf(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::Wild: return kWild;
        case SymbolKind::ExpandingWild: return kExpanding;
        case SymbolKind::Scatter: return kScatter;
        case SymbolKind::Bonus: return kBonus;
        case SymbolKind::ExtendBonus: return kExtendBonus;
        case SymbolKind::Empty: return kEmpty;
        case SymbolKind::Bucks: return kBucks;
        case SymbolKind::Multiplier: return kMultiplier;
        default: return kNormal;
    }
}

// True if at least one reel has a weight above 0, so 0 0 5 0 0 counts. There must be at least one
// weight, as an empty range has no maximum.
bool IsOnAReel(const std::vector<int>& weights) {
    return std::ranges::max(weights) > 0;
}

class RowWriter {
public:
    explicit RowWriter(const Description& machine) : machine_(machine) {}

    std::string Write() {
        Game();
        Button();
        Symbols();
        Pays();
        Lines();
        Reels();
        Features();
        RoomRules();
        // Moves the text out, so a writer is good for one call.
        return std::move(text_);
    }

private:
    void Table(std::string_view title, std::string_view columns) {
        text_ += fmt::format("{}\n{}\n", title, columns);
    }

    // Every row starts with the machine's number; `rest` adds a cell for each of its numbers.
    void Row(std::initializer_list<Json> cells, const std::vector<int>& rest = {}) {
        // For machine 7 the cells 1 and true with the rest 5 and 10 give "7 1 true 5 10". Without
        // a rest the row ends in a space.
        text_ += fmt::to_string(machine_.id);
        for (const Json& cell : cells) text_ += " " + cell.dump();
        text_ += fmt::format(" {}\n", fmt::join(rest, " "));
    }

    void Game() {
        const Description& m = machine_;
        // A machine with 20 lines writes 20. The free spins further down use their own lines if
        // there are any, and otherwise this same number.
        const int lines = m.lines.empty() ? kAllWays : int(m.lines.size());
        const int motion = m.Find(SymbolKind::Empty) ? 2 : 1;
        // With 1 only the middle row counts towards tension, also for scatters, which pay anywhere.
        const int bonusHitRule = m.Find(SymbolKind::Bonus) ? 1 : 0;
        Table("[Slot Game ID Table]",
              "id name_ENG reels cells payLineType specialTypeWild specialAllocationWild wildType paylineCnt "
              "scatterHitRule bonusHitRule BettingRangeType spare1 spare2 spare3 free_reels free_cells "
              "free_paylineCnt animationId explain name_KOR");
        // The title fills both name columns, and the free spins get the same number of reels but
        // their own number of rows.
        Row({m.title,
             m.reels,
             m.rows,
             1,
             0,
             0,
             1,
             lines,
             1,
             bonusHitRule,
             m.betRange,
             0,
             0,
             0,
             m.reels,
             m.freeRows,
             m.freeLines.empty() ? lines : int(m.freeLines.size()),
             motion,
             fmt::format("SLOT_EXPLAIN_{}", m.id),
             m.title});
    }

    void Button() {
        const Description& m = machine_;
        constexpr int kComingSoon = 3;
        // Joined with commas into one string, so that several packs still make one cell.
        const std::string packs = fmt::format("{}", fmt::join(m.Packs(), ","));
        Table("[Slot Button Info Table]",
              "slotNumber builtIn contentPackNames imageContentPackName "
              "imageAssetName imageSpriteName open newslot megaspin");
        // The column newslot has three states: 0 or 1 for a machine that can be played, by whether
        // it is new, and 3 for one that cannot, whatever isNew says.
        Row({m.isBuiltIn, packs, "atlases/sloticon", "SlotIcon", "Slot_" + m.name, m.isPlayable,
             m.isPlayable ? int(m.isNew) : kComingSoon, m.sellsMegaSpins});
    }

    // Both symbol tables are written from these records, so their values agree. The field logType
    // carries the number of cells that the picture spans in the pay table.
    struct SymbolRow {
        std::string name;
        int key, group, type, value1, value2, logType, checkPayTable;
        std::string blueprint;
    };

    std::vector<SymbolRow> SymbolRows() const {
        std::vector<SymbolRow> rows;
        for (const Symbol& symbol : machine_.symbols) {
            // Times of 1 means no multiplier. Bucks are left out here, but their times still reach
            // value2 below.
            const bool multiplies = symbol.times > 1 && symbol.kind != SymbolKind::Bucks;
            // The first match wins: a wild that nudges and has times 3 gets value1 6 for the nudge
            // and keeps the 3 in value2.
            const int value = symbol.kind == SymbolKind::ExpandingWild ? kExpandsAsWild
                              : symbol.nudges                          ? kNudges
                              : multiplies                             ? kMultiplies
                              : symbol.isBucksWild                     ? kBucksWild
                                                                       : 0;
            // A tall plain symbol that nudges is one that its reel keeps whole.
            const bool isKeptWhole = symbol.nudges && symbol.kind == SymbolKind::Normal;
            // A long symbol stands as tall in the pay table as on its reel, where there is room.
            const int payTableCells =
                symbol.isLong && symbol.parts() <= kMostPayTableCells ? symbol.parts() : 1;
            // A symbol kept whole overrides three cells at once: type 3, value1 1 and value2 1,
            // even if it has times. The last number is the symbol's key if it pays, and 0 if it
            // does not.
            rows.push_back({symbol.name, symbol.key, symbol.group,
                            isKeptWhole ? kExpanding : TypeOf(symbol.kind), isKeptWhole ? kKeptWhole : value,
                            isKeptWhole        ? kKeptWhole
                            : symbol.times > 1 ? symbol.times
                                               : 0,
                            payTableCells, symbol.pays.empty() ? 0 : symbol.key, symbol.blueprint()});
        }
        // It takes a row of its own, which no reel uses, to say that the scatter is long.
        if (const Symbol* scatter = machine_.Find(SymbolKind::Scatter); scatter && scatter->isLong)
            rows.push_back({"Long", int(machine_.symbols.size()) + 1, 0, kExpanding, kIsLongScatter, 0, 0, 0,
                            scatter->blueprint()});
        // With 12 symbols, whose keys run from 1 to 12, the extra row for a long scatter has key
        // 13 and stands last.
        return rows;
    }

    // In the table archive, and again in the pack "tables" for the machines that read their rows from there.
    void Symbols() {
        const std::vector<SymbolRow> rows = SymbolRows();
        Table("[Slot Symbol table]",
              "gameID name key group type value1 value2 logType spare checkPayTable blueprint");
        for (const SymbolRow& r : rows)
            Row({r.name, r.key, r.group, r.type, r.value1, r.value2, r.logType, 0, r.checkPayTable,
                 r.blueprint});
        Table("[SlotSymbol] pack groups",
              "gameID key name group type value1 value2 logType checkPayTable blueprint");
        // The same records again, but with the key before the name and without the spare cell, to
        // fit this table's columns.
        for (const SymbolRow& r : rows)
            Row({r.key, r.name, r.group, r.type, r.value1, r.value2, r.logType, r.checkPayTable,
                 r.blueprint});
    }

    // The pay table's windows take row n for the symbol with key n, so no key before the last is left out.
    void Pays() {
        Table("[Slot pay table]", "gameID key isGroup pays...");
        // A copy, because the symbols at the end that pay nothing are dropped from it.
        // PayWindowReader::RowOf finds the same end on its own.
        std::vector<Symbol> listed = machine_.symbols;
        while (!listed.empty() && listed.back().pays.empty()) listed.pop_back();
        // A symbol in the middle that pays nothing gets five zeros, which holds its place in the
        // list.
        for (const Symbol& symbol : listed)
            Row({symbol.key, false}, symbol.pays.empty() ? std::vector<int>(5) : symbol.pays);
        // Groups follow the symbols and are told apart by true in the column isGroup, as their
        // numbers may equal a symbol's key.
        for (const GroupPay& group : machine_.groups) Row({group.number, true}, group.pays);
    }

    void Lines() {
        const auto write = [&](const std::vector<std::string>& lines) {
            int key = 0;
            for (const std::string& line : lines) {
                std::vector<int> rows;
                // Each character is the row on one reel: "10210" becomes 1 0 2 1 0. One digit per
                // reel limits the rows to 0 to 9.
                for (char digit : line) rows.push_back(digit - '0');
                // The count starts again at 1 for each of the two tables, since it lives inside
                // the lambda.
                Row({++key, 1}, rows);
            }
        };
        Table("[Slot pay line free table]", "gameID key type rows...");
        write(machine_.freeLines);
        Table("[Slot pay line table]", "gameID key type rows...");
        write(machine_.lines);
    }

    std::vector<int> KeysWhere(auto matches) const {
        std::vector<int> keys;
        for (const Symbol& symbol : machine_.symbols)
            if (matches(symbol)) keys.push_back(symbol.key);
        return keys;
    }

    // A plain wild also shows wherever the expanding wild can. The inner call asks about a symbol
    // of another kind, so it goes only one level deep. Empty and placed symbols pass before the
    // weights are read; any other needs a weight for this reel in both lists.
    bool CanShow(int reel, const Symbol& symbol) const {
        const Symbol* expanding = machine_.Find(SymbolKind::ExpandingWild);
        if (symbol.kind == SymbolKind::Wild && expanding && CanShow(reel, *expanding)) return true;
        return symbol.kind == SymbolKind::Empty || symbol.isPlaced || symbol.weights[reel] > 0 ||
               symbol.freeWeights[reel] > 0;
    }

    void Reels() {
        Table("[Slot Reel Config]", "gameID kind symbols...");
        // The row does not say which reel it is for, so the order of the rows has to tell.
        for (int reel = 0; reel < machine_.reels; ++reel)
            Row({"reel"}, KeysWhere([&](const Symbol& symbol) { return CanShow(reel, symbol); }));
        Row({"ignoreNormal"}, KeysWhere([](const Symbol& symbol) { return !IsOnAReel(symbol.weights); }));
        Row({"ignoreFree"}, KeysWhere([&](const Symbol& symbol) {
                // In free spins the symbols in turned are ignored too, even if they have weights
                // there.
                return !IsOnAReel(symbol.freeWeights) ||
                       std::ranges::count(machine_.freeSpins.turned, symbol.key);
            }));
    }

    void Features() {
        const FreeSpins& free = machine_.freeSpins;
        Table("[SlotMainSymbolTable] pack list", "gameID freeSpinIndex mainSymbolID");
        // The free spin's index counts from 1 and follows the order of the list.
        int index = 0;
        for (int key : free.mains) Row({++index, key});

        // A row of a choice is of type 1; one of type 2 holds the spins that the bonus game wins.
        if (!free.choices.empty() || free.isBonusPrize) {
            constexpr int kChoiceRow = 1;
            constexpr int kBonusPrizeRow = 2;
            constexpr int kScattersForFreeSpins = 3;
            // A bonus prize goes before the choices and has a single count.
            std::vector<int> counts = free.isBonusPrize ? std::vector{free.count} : free.choices;
            // Fills the five count columns: choices of 8, 12 and 15 become 8 12 15 0 0, and values
            // after the fifth would be cut off.
            counts.resize(5);
            Table("[Slot_FreespinCnt Table]",
                  "gameID type scatterCnt freespinCnt1 freespinCnt2 freespinCnt3 freespinCnt4 freespinCnt5");
            Row({free.isBonusPrize ? kBonusPrizeRow : kChoiceRow, kScattersForFreeSpins}, counts);
        }
        Table("[Slot Feature Table]", "gameID freeSpins shared turned mains wheels");
        // Lists are one cell each here, as [2,5], or [] when empty. The main symbols appear a
        // second time, after their rows above.
        Row({free.count, free.isShared, free.turned, free.mains, machine_.wheels});
        Table("[Slot Odds Table]", "gameID key isLong tall alone weights freeWeights");
        // A long symbol with a height of its own is told by the column tall, so isLong is true
        // only when tall is 0. The weights are two JSON lists, each in one cell.
        for (const Symbol& symbol : machine_.symbols)
            Row({symbol.key, symbol.isLong && symbol.tall == 0, symbol.tall, symbol.isAlone, symbol.weights,
                 symbol.freeWeights});
    }

    // Brings its own title and columns, and expects one cell per rule in the order that
    // ReadRoomRules gives.
    void RoomRules() { text_ += RoomRulesTable({{machine_.id, machine_.roomRules}}); }

    // Only a reference, so the description must live until Write is done.
    const Description& machine_;
    std::string text_;
};

}  // namespace

std::string TableRows(const Description& machine) {
    return RowWriter(machine).Write();
}

}  // namespace packer::machines
